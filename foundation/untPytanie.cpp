// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/untPytanie.h"

#include <algorithm>
#include <memory>

#include "foundation/InterfaceTextIds.h"
#include "platform/Desktop.h"

namespace pramik2 {

namespace {

std::unique_ptr<TfrmPytanie>& Instance() {
    static std::unique_ptr<TfrmPytanie> form;
    return form;
}

// Interface texts of the dialog.

QuestionButton MakeButton(int modalResult) {
    QuestionButton b;
    b.Bounds.Width = kQuestionButtonWidth;
    b.Bounds.Height = kQuestionButtonHeight;
    b.ModalResult = modalResult;
    return b;
}

} // namespace

QuestionLayout LayOutQuestion(QuestionService& metrics, std::optional<QuestionRect> owner,
                              std::u16string_view text, int buttons, int alignment, bool showCheckBox,
                              bool showProgressBar, const std::u16string& yesCaption) {
    if (buttons < 0 || buttons > 4) buttons = 0;
    QuestionLayout l;
    l.Text = std::u16string(text);
    l.Alignment = alignment;
    const QuestionRect ref = owner ? *owner : metrics.Screen();

    // The label first takes the width of the text on one line (at most the
    // maximum), then wraps at that width.
    QuestionRect& label = l.Label;
    label.Left = kQuestionLabelLeft;
    label.Top = kQuestionLabelTop;
    label.Width = std::clamp(metrics.TextWidth(text), 0, kQuestionLabelMaxWidth);
    label.Height = metrics.WrappedTextHeight(text, std::max(label.Width, 1));

    l.Yes = MakeButton(mrYes);
    l.No = MakeButton(mrNo);
    l.Cancel = MakeButton(mrCancel);
    l.Yes.Caption = yesCaption;

    int w = 0;
    switch (buttons) {
    case 0:
    case 4: w = l.Yes.Bounds.Width; break;
    case 1: w = l.Yes.Bounds.Width + l.No.Bounds.Width + 8; break;
    case 2: w = l.Yes.Bounds.Width + l.No.Bounds.Width + l.Cancel.Bounds.Width + 16; break;
    default: w = kQuestionWaitWidth; break;
    }
    label.Width = std::max(label.Width, kQuestionLabelMinWidth);
    if (label.Width < w) label.Width = w;

    const int x = label.Left + (label.Width - w) / 2;
    l.Yes.Bounds.Left = x;
    l.No.Bounds.Left = x + l.Yes.Bounds.Width + 8;
    l.Cancel.Bounds.Left = x + l.Yes.Bounds.Width + l.No.Bounds.Width + 16;

    l.Yes.Visible = buttons != 3;
    l.No.Visible = buttons == 1 || buttons == 2;
    l.Cancel.Visible = buttons == 2;
    switch (buttons) {
    case 0:
    case 4: l.EscapeResult = mrYes; break;
    case 1: l.EscapeResult = mrNo; break;
    case 2: l.EscapeResult = mrCancel; break;
    default: l.EscapeResult = mrNone; break;
    }

    const int below = 2 * label.Top + label.Height;
    l.CheckBoxVisible = showCheckBox;
    l.CheckBox = {label.Left, below, label.Width, metrics.CheckBoxHeight()};
    l.ProgressVisible = showProgressBar;
    l.Progress = {label.Left, below, label.Width, metrics.ProgressBarHeight()};

    l.YesIsActive = buttons != 3;
    l.ClientWidth = 2 * label.Left + label.Width;
    if (showCheckBox)
        l.ClientHeight = l.CheckBox.Top + l.CheckBox.Height + label.Top + l.Yes.Bounds.Height + 8;
    else if (showProgressBar)
        l.ClientHeight = l.Progress.Top + l.Progress.Height + label.Top + l.Yes.Bounds.Height + 8;
    else
        l.ClientHeight = below + l.Yes.Bounds.Height + 8;
    // The buttons sit on the bottom margin.
    const int buttonTop = l.ClientHeight - 8 - l.Yes.Bounds.Height;
    l.Yes.Bounds.Top = l.No.Bounds.Top = l.Cancel.Bounds.Top = buttonTop;

    l.FormLeft = ref.Left + (ref.Width - l.ClientWidth) / 2;
    l.FormTop = ref.Top + (ref.Height - l.ClientHeight) / 2;
    l.Modal = buttons <= 2;
    l.StayOnTop = !l.Modal;
    return l;
}

TfrmPytanie::TfrmPytanie() {
    OnAbort = nullptr;
    ApplyTexts();
}

void TfrmPytanie::ApplyTexts() {
    title_ = InterfaceText(0, TTextId::AttentionTitle, false);
    yes_ = InterfaceText(0, TTextId::Yes, false);
    no_ = InterfaceText(0, TTextId::No, false);
    cancel_ = InterfaceText(0, TTextId::Cancel, false);
    checkBox_ = InterfaceText(0, TTextId::DontShowWarningAgain, false);
}

int TfrmPytanie::Ask(std::optional<QuestionRect> owner, std::u16string_view text, int buttons, int alignment,
                     bool showCheckBox, bool showProgressBar) {
    ApplyTexts();
    if (buttons < 0 || buttons > 4) buttons = 0;
    std::u16string yesCaption = yes_;
    if (buttons == 0) yesCaption = u"OK";
    if (buttons == 4) yesCaption = InterfaceText(0, TTextId::Abort, false);

    QuestionService& service = Questions();
    layout_ =
        LayOutQuestion(service, owner, text, buttons, alignment, showCheckBox, showProgressBar, yesCaption);
    layout_.Title = title_;
    layout_.No.Caption = no_;
    layout_.Cancel.Caption = cancel_;
    layout_.CheckBoxCaption = checkBox_;
    dontShowAgain_ = false;

    if (!layout_.Modal) {
        std::function<void()> onAbort;
        // Read OnAbort at the click, so a caller may assign it after Ask.
        if (buttons == 4)
            onAbort = [this] {
                if (OnAbort) OnAbort();
            };
        service.ShowModeless(layout_, std::move(onAbort));
        Desktop().windows->ProcessMessages();
        return mrNone;
    }
    bool dont = false;
    const int result = service.ShowModal(layout_, dont);
    dontShowAgain_ = showCheckBox && dont;
    return result;
}

void TfrmPytanie::SetProgress(int position, int max) {
    Questions().SetProgress(position, max);
}

void TfrmPytanie::Hide() {
    Questions().Hide();
}

void InitPytanie() {
    Instance() = std::make_unique<TfrmPytanie>();
}

void DonePytanie() {
    Instance().reset();
}

TfrmPytanie& Pytanie() {
    if (!Instance()) InitPytanie();
    return *Instance();
}

} // namespace pramik2
