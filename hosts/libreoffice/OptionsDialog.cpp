// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/libreoffice/OptionsDialog.h"

#include "hosts/libreoffice/OfficeText.h"

#include <com/sun/star/awt/ItemEvent.hpp>
#include <com/sun/star/awt/PosSize.hpp>
#include <com/sun/star/awt/PushButtonType.hpp>
#include <com/sun/star/awt/Toolkit.hpp>
#include <com/sun/star/awt/XCheckBox.hpp>
#include <com/sun/star/awt/XControl.hpp>
#include <com/sun/star/awt/XControlContainer.hpp>
#include <com/sun/star/awt/XControlModel.hpp>
#include <com/sun/star/awt/XDialog.hpp>
#include <com/sun/star/awt/XItemListener.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <cppuhelper/implbase1.hxx>

#include <algorithm>
#include <string>

namespace pramik2::office {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Sizes in the dialog's own units (a fraction of the font's size).
constexpr sal_Int32 kColumnWidth = 170, kMargin = 6, kRow = 12, kButtonWidth = 50, kButtonHeight = 14;

// Each control of the form is named "c", its page index, "_" and its index in the page, so page 1,
// control 2 becomes "c1_2"; the same name builds the control, finds its model again and finds its
// view for listeners, and labels and groups use "_label" and "g" names so they never collide with
// it.
rtl::OUString Name(std::size_t page, std::size_t control) {
    return "c" + rtl::OUString::number(static_cast<sal_Int64>(page)) + "_" +
           rtl::OUString::number(static_cast<sal_Int64>(control));
}

// The sequence is sized once and then filled by index, one converted string per item in order, so
// list positions match the form's item indices.
css::uno::Sequence<rtl::OUString> Strings(const std::vector<std::u16string>& items) {
    css::uno::Sequence<rtl::OUString> out(static_cast<sal_Int32>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) out.getArray()[i] = ToOU(items[i]);
    return out;
}

// Enables a control only while a check box is clear.
class EnableWhileClear : public cppu::WeakImplHelper1<css::awt::XItemListener> {
  public:
    // Holds the model of the control to switch; the check box that owns this listener keeps it
    // alive through its listener reference.
    explicit EnableWhileClear(const Reference<css::beans::XPropertySet>& target) : target_(target) {}
    // Selected 0 (clear) enables the target and any other state disables it, matching the initial
    // state set in EditOptionsInDialog; a failure is reported instead of being thrown back into
    // the office's event dispatch.
    void SAL_CALL itemStateChanged(const css::awt::ItemEvent& event) override {
        try {
            target_->setPropertyValue("Enabled", Any(event.Selected == 0));
        } catch (...) {
            ReportOfficeCaught("Enabling an options control");
        }
    }
    // Dropping the model here means the listener holds nothing once the check box goes away.
    void SAL_CALL disposing(const css::lang::EventObject&) override { target_.clear(); }

  private:
    Reference<css::beans::XPropertySet> target_;
};

// Builds a dialog model: the same model object is queried as the factory that makes control models
// and as the name container that holds them, so every control is created by and inserted into the
// dialog it belongs to.
class DialogBuilder {
  public:
    // UNO_QUERY_THROW makes construction fail at once if the dialog model cannot be made or lacks
    // either interface.
    explicit DialogBuilder(const Reference<css::uno::XComponentContext>& context) {
        model_.set(context->getServiceManager()->createInstanceWithContext(
                       "com.sun.star.awt.UnoControlDialogModel", context),
                   UNO_QUERY_THROW);
        factory_.set(model_, UNO_QUERY_THROW);
        container_.set(model_, UNO_QUERY_THROW);
    }

    // service is the middle of the model's service name, so "CheckBox" creates
    // "com.sun.star.awt.UnoControlCheckBoxModel"; the geometry is set before insertion, and
    // inserting a name already in the container throws.
    Reference<css::beans::XPropertySet> Add(const char* service, const rtl::OUString& name, sal_Int32 x,
                                            sal_Int32 y, sal_Int32 width, sal_Int32 height) {
        Reference<css::beans::XPropertySet> control(
            factory_->createInstance("com.sun.star.awt.UnoControl" + rtl::OUString::createFromAscii(service) +
                                     "Model"),
            UNO_QUERY_THROW);
        control->setPropertyValue("PositionX", Any(x));
        control->setPropertyValue("PositionY", Any(y));
        control->setPropertyValue("Width", Any(width));
        control->setPropertyValue("Height", Any(height));
        container_->insertByName(name, Any(control));
        return control;
    }

    Reference<css::beans::XPropertySet> Model() const { return model_; }
    // Finds a control model by the name it was added under; an unknown name or a model without
    // properties throws.
    Reference<css::beans::XPropertySet> Control(const rtl::OUString& name) const {
        return Reference<css::beans::XPropertySet>(container_->getByName(name), UNO_QUERY_THROW);
    }

  private:
    Reference<css::beans::XPropertySet> model_;
    Reference<css::lang::XMultiServiceFactory> factory_;
    Reference<css::container::XNameContainer> container_;
};

// The height of a page's group: its caption, then its controls.
sal_Int32 ControlHeight(const AddinOptionControl& c) {
    // A check box takes one row; a choice takes a caption row, a drop-down row and 2 units of gap;
    // a ticked list takes a caption row and 62 units for its 58-unit list plus gap.
    switch (c.Type) {
    case AddinOptionControl::Kind::Check: return kRow;
    case AddinOptionControl::Kind::Choice: return 2 * kRow + 2;
    case AddinOptionControl::Kind::TickedList: return kRow + 62;
    }
    // Reached only for a value outside the three kinds.
    return kRow;
}

// The caption row plus 4, every control's height, then 4 at the bottom: a page with one check box
// and one choice is 16 + 12 + 26 + 4 = 58.
sal_Int32 PageHeight(const AddinOptionsPage& page) {
    sal_Int32 height = kRow + 4;
    for (const AddinOptionControl& c : page.Controls) height += ControlHeight(c);
    return height + 4;
}

// The dialog's model places it at the parent's top-left corner; over the
// middle of the document window is where the eye is.
void CentreOnParent(const Reference<css::awt::XControl>& dialog,
                    const Reference<css::awt::XWindowPeer>& parent) {
    // Without a window for either side (a null parent, for one) the dialog stays where the office
    // put it.
    const Reference<css::awt::XWindow> window(dialog, UNO_QUERY);
    const Reference<css::awt::XWindow> owner(parent, UNO_QUERY);
    if (!window.is() || !owner.is()) return;
    const css::awt::Rectangle outer = owner->getPosSize();
    const css::awt::Rectangle inner = window->getPosSize();
    // Only the position changes (PosSize::POS), so the zero width and height are ignored; a parent
    // 800 wide and a dialog 300 wide give x = 250, and a dialog larger than its parent is clamped
    // to 0.
    window->setPosSize(std::max<sal_Int32>(0, (outer.Width - inner.Width) / 2),
                       std::max<sal_Int32>(0, (outer.Height - inner.Height) / 2), 0, 0,
                       css::awt::PosSize::POS);
}

} // namespace

bool EditOptionsInDialog(const Reference<css::uno::XComponentContext>& context,
                         const Reference<css::awt::XWindowPeer>& parent, AddinOptionsForm& form) {
    DialogBuilder dialog(context);
    // The last page (the grammar of the source language) in a column of its
    // own beside the others.
    const std::size_t columns = form.Pages.size() > 1 ? 2 : 1;
    // Each column's entry is the next free y in it, starting below the top margin.
    std::vector<sal_Int32> columnHeights(columns, kMargin);
    for (std::size_t p = 0; p < form.Pages.size(); ++p) {
        const AddinOptionsPage& page = form.Pages[p];
        // With two columns only the last page goes to column 1; with a single page there is one
        // column and it goes to column 0.
        const std::size_t column = p + 1 == form.Pages.size() ? columns - 1 : 0;
        // Column 1 starts at 6 + 176 = 182.
        const sal_Int32 left = kMargin + static_cast<sal_Int32>(column) * (kColumnWidth + kMargin);
        sal_Int32 y = columnHeights[column];
        const sal_Int32 height = PageHeight(page);
        dialog
            .Add("GroupBox", "g" + rtl::OUString::number(static_cast<sal_Int64>(p)), left, y, kColumnWidth,
                 height)
            ->setPropertyValue("Label", Any(ToOU(page.Caption)));
        // Controls begin under the group's caption, 14 units below its top, inset 6 units on each
        // side.
        y += kRow + 2;
        const sal_Int32 x = left + 6, width = kColumnWidth - 12;
        for (std::size_t i = 0; i < page.Controls.size(); ++i) {
            const AddinOptionControl& c = page.Controls[i];
            const rtl::OUString name = Name(p, i);
            if (c.Type == AddinOptionControl::Kind::Check) {
                auto box = dialog.Add("CheckBox", name, x, y, width, kRow - 2);
                box->setPropertyValue("Label", Any(ToOU(c.Caption)));
                box->setPropertyValue("State", Any(static_cast<sal_Int16>(c.Value ? 1 : 0)));
            } else {
                dialog.Add("FixedText", name + "_label", x, y, width, kRow - 2)
                    ->setPropertyValue("Label", Any(ToOU(c.Caption)));
                const bool list = c.Type == AddinOptionControl::Kind::TickedList;
                // The list box sits one row below its caption label: 58 units tall for a ticked
                // list, one row for a drop-down.
                auto box = dialog.Add("ListBox", name, x, y + kRow, width, list ? 58 : kRow);
                box->setPropertyValue("StringItemList", Any(Strings(c.Items)));
                std::vector<sal_Int16> chosen;
                if (list) {
                    box->setPropertyValue("MultiSelection", Any(true));
                    box->setPropertyValue("Border", Any(static_cast<sal_Int16>(1)));
                    // The indices of the nonzero ticks become the list's selected items.
                    for (std::size_t k = 0; k < c.Ticks.size(); ++k)
                        if (c.Ticks[k]) chosen.push_back(static_cast<sal_Int16>(k));
                } else {
                    box->setPropertyValue("Dropdown", Any(true));
                    // For a choice, Value is the index of the chosen item.
                    chosen.push_back(static_cast<sal_Int16>(c.Value));
                }
                box->setPropertyValue(
                    "SelectedItems",
                    Any(css::uno::Sequence<sal_Int16>(chosen.data(), static_cast<sal_Int32>(chosen.size()))));
            }
            y += ControlHeight(c);
        }
        // The column moves on by the whole group and a margin, whatever the controls inside used.
        columnHeights[column] += height + kMargin;
    }
    // Two columns give a dialog 6 + 2 × 176 = 358 units wide.
    const sal_Int32 width = kMargin + static_cast<sal_Int32>(columns) * (kColumnWidth + kMargin);
    const sal_Int32 buttons = *std::max_element(columnHeights.begin(), columnHeights.end());
    // Both buttons sit right-aligned under the taller column: confirm at width − 112, cancel at
    // width − 56, a margin apart.
    auto confirm = dialog.Add("Button", "confirm", width - 2 * (kButtonWidth + kMargin), buttons,
                              kButtonWidth, kButtonHeight);
    confirm->setPropertyValue("Label", Any(ToOU(form.Confirm)));
    // An OK button makes execute return 1, a cancel button 0, which is what the check after
    // execute relies on.
    confirm->setPropertyValue("PushButtonType", Any(static_cast<sal_Int16>(css::awt::PushButtonType_OK)));
    confirm->setPropertyValue("DefaultButton", Any(true));
    auto cancel =
        dialog.Add("Button", "cancel", width - kButtonWidth - kMargin, buttons, kButtonWidth, kButtonHeight);
    cancel->setPropertyValue("Label", Any(ToOU(form.Cancel)));
    cancel->setPropertyValue("PushButtonType", Any(static_cast<sal_Int16>(css::awt::PushButtonType_CANCEL)));
    const Reference<css::beans::XPropertySet> model = dialog.Model();
    model->setPropertyValue("Title", Any(ToOU(form.Title)));
    model->setPropertyValue("Width", Any(width));
    // The dialog ends one margin below the buttons.
    model->setPropertyValue("Height", Any(buttons + kButtonHeight + kMargin));
    model->setPropertyValue("Moveable", Any(true));

    Reference<css::awt::XControl> control(
        context->getServiceManager()->createInstanceWithContext("com.sun.star.awt.UnoControlDialog", context),
        UNO_QUERY_THROW);
    control->setModel(Reference<css::awt::XControlModel>(model, UNO_QUERY_THROW));
    // Disposed on every path: the dialog's window must not outlive it.
    struct Dispose {
        Reference<css::lang::XComponent> component;
        ~Dispose() {
            try {
                component->dispose();
            } catch (...) {
                ReportOfficeCaught("Closing the options dialog");
            }
        }
    } dispose{Reference<css::lang::XComponent>(control, UNO_QUERY_THROW)};
    // The peer is the dialog's window, so it has to exist before CentreOnParent can read and set
    // its position.
    control->createPeer(Reference<css::awt::XToolkit>(css::awt::Toolkit::create(context), UNO_QUERY_THROW),
                        parent);
    CentreOnParent(control, parent);

    // A control enabled by a check box follows it while the dialog is open.
    Reference<css::awt::XControlContainer> controls(control, UNO_QUERY_THROW);
    for (std::size_t p = 0; p < form.Pages.size(); ++p)
        for (std::size_t i = 0; i < form.Pages[p].Controls.size(); ++i) {
            // EnabledBy names another control of the same page by index; a negative or
            // out-of-range index leaves the control always enabled.
            const int by = form.Pages[p].Controls[i].EnabledBy;
            if (by < 0 || static_cast<std::size_t>(by) >= form.Pages[p].Controls.size()) continue;
            const Reference<css::beans::XPropertySet> target = dialog.Control(Name(p, i));
            // The starting state follows the controlling check box's value in the form, 0 meaning
            // enabled, as the listener will later do.
            target->setPropertyValue("Enabled",
                                     Any(form.Pages[p].Controls[static_cast<std::size_t>(by)].Value == 0));
            // Listeners attach to the control view, not to its model, so the check box is looked
            // up in the dialog's control container; if it is no check box, the enabled state stays
            // as set above.
            Reference<css::awt::XCheckBox> box(controls->getControl(Name(p, static_cast<std::size_t>(by))),
                                               UNO_QUERY);
            if (box.is()) box->addItemListener(new EnableWhileClear(target));
        }

    Reference<css::awt::XDialog> shown(control, UNO_QUERY_THROW);
    // Cancelled or closed: false, and the form is left as it came in.
    if (shown->execute() != 1) return false;
    for (std::size_t p = 0; p < form.Pages.size(); ++p)
        for (std::size_t i = 0; i < form.Pages[p].Controls.size(); ++i) {
            AddinOptionControl& c = form.Pages[p].Controls[i];
            const Reference<css::beans::XPropertySet> m = dialog.Control(Name(p, i));
            if (c.Type == AddinOptionControl::Kind::Check) {
                sal_Int16 state = 0;
                m->getPropertyValue("State") >>= state;
                // Only state 1 counts as ticked; any other state, a tri-state's undetermined one
                // included, becomes 0.
                c.Value = state == 1 ? 1 : 0;
                continue;
            }
            css::uno::Sequence<sal_Int16> chosen;
            m->getPropertyValue("SelectedItems") >>= chosen;
            // A choice keeps its old value when nothing is selected or the first selection is out
            // of range.
            if (c.Type == AddinOptionControl::Kind::Choice) {
                if (chosen.getLength() > 0 && chosen[0] >= 0 &&
                    chosen[0] < static_cast<sal_Int16>(c.Items.size()))
                    c.Value = chosen[0];
            } else {
                // The ticks keep their count: all are cleared, then each in-range selected index
                // is set to 1 and others are ignored.
                std::fill(c.Ticks.begin(), c.Ticks.end(), 0);
                for (sal_Int16 k : chosen)
                    if (k >= 0 && static_cast<std::size_t>(k) < c.Ticks.size())
                        c.Ticks[static_cast<std::size_t>(k)] = 1;
            }
        }
    return true;
}

} // namespace pramik2::office
