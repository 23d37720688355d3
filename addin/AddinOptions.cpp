// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/AddinOptions.h"

#include "foundation/InterfaceTextIds.h"

#include <array>
#include <initializer_list>

namespace pramik2 {

namespace {

// An interface text as a control's caption: no "&" marker, no blanks
// around it (group captions carry them for their frame).
std::u16string Caption(std::u16string_view shown) {
    std::u16string text;
    for (char16_t c : shown)
        if (c != u'&') text += c;
    // For u"  &Tak " the ampersand is dropped first, giving u"  Tak ", so first is 2, the last
    // non-blank is 4, and substr(2, 3) keeps "Tak".
    const auto first = text.find_first_not_of(u' ');
    // A text of blanks and ampersands only gives an empty caption, and the npos case never reaches
    // the length arithmetic below.
    if (first == std::u16string::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string Caption(TTextId id) {
    return Caption(InterfaceText(0, id, false));
}

// The captions keep the order of the ids, so an item's position is the number a Choice control
// holds and the number stored into the model.
std::vector<std::u16string> Captions(std::initializer_list<TTextId> ids) {
    std::vector<std::u16string> out;
    for (TTextId id : ids) out.push_back(Caption(id));
    return out;
}

// One control and the model field it edits.
struct Binding {
    // This is the index into the pages list, taken as pages.size() - 1 when the control is added.
    // Each control therefore belongs to the page pushed last, and a control added before any page
    // would underflow.
    std::size_t Page = 0;
    AddinOptionControl Control;
    bool* Flag = nullptr;
    int* Value = nullptr;
    std::vector<TTextKindItem>* Kinds = nullptr;
};

// The add-in's pages and their controls, bound to the model, in the order
// a host shows them.
std::vector<Binding> Bindings(TOpcjeTransModel& m, std::vector<std::u16string>& pages) {
    using Kind = AddinOptionControl::Kind;
    std::vector<Binding> out;
    // The control's Value starts at 0 here and is filled from the model in OptionsFormOf.
    const auto check = [&](TTextId caption, bool& flag) {
        out.push_back(
            {pages.size() - 1, {Kind::Check, Caption(caption), {}, 0, {}, -1}, &flag, nullptr, nullptr});
    };
    const auto choice = [&](std::u16string caption, std::vector<std::u16string> items, int& value) {
        out.push_back({pages.size() - 1,
                       {Kind::Choice, std::move(caption), std::move(items), 0, {}, -1},
                       nullptr,
                       &value,
                       nullptr});
    };

    // Pages and controls are pushed in a fixed order. StoreOptionsForm matches the form's controls
    // to these bindings by that order alone, so reordering these calls changes which model field
    // each form value lands in.
    pages.push_back(Caption(TTextId::Preferences)); // "Preferencje": the options of translating
    check(TTextId::GiveSecondMeaning, m.DrugieZnaczenie);
    check(TTextId::TranslateUpperCaseWords, m.TlumaczWielkimi);
    check(TTextId::TranslateCapitalisedWords, m.TlumaczZWielkiej);
    // This control exists only for some models. The bindings are rebuilt from the same model on
    // both sides, so the form and the store agree on whether it is there.
    if (m.ShowsPanPani()) check(TTextId::LowerCasePanPaniPolite, m.PanPaniGrzecznosciowe);
    // The two choices below share one three-item list, so each accepts the values 0 to 2.
    const std::array<TTextId, 3> conversions = m.ConversionItemIds();
    const std::vector<std::u16string> conversionItems =
        Captions({conversions[0], conversions[1], conversions[2]});
    choice(Caption(m.NietlumaczoneLabelId()), conversionItems, m.Nietlumaczone);
    choice(Caption(m.NieznaneLabelId()), conversionItems, m.Nieznane);

    pages.push_back(Caption(TTextId::TextKind)); // "Rodzaj tekstu"
    check(TTextId::AutomaticTextKind, m.RodzajTekstuAuto);
    // The list of kinds is of no use while the kind is chosen automatically.
    out.push_back({pages.size() - 1,
                   {Kind::TickedList, Caption(TTextId::TranslatedTextKindGroup), {}, 0, {}, 0},
                   nullptr,
                   nullptr,
                   &m.TextKinds});

    pages.push_back(Caption(TTextId::Grammar)); // "Gramatyka" of the source language
    // The grammar page has two controls for a Polish source and eight otherwise. A form made under
    // one source language fails the count check under the other.
    if (m.SourcePolish()) {
        choice(Caption(TTextId::CommandsGroup),
               Captions({TTextId::CommandsSecondSingular, TTextId::CommandsSecondPlural,
                         TTextId::CommandsInfinitive}),
               m.GramatykaPl.TrybRozkazujacy);
        check(TTextId::ReorderAdjectiveAttribute, m.GramatykaPl.ZmieniajSzyk);
    } else {
        TOpcjeGramatykaRu& g = m.GramatykaRu;
        // The Russian words these options are about are shown in Cyrillic.
        const auto russian = [](TTextId id) { return Caption(RussianGrammarCaption(id)); };
        choice(russian(TTextId::VyGroup),
               Captions({TTextId::VyAsWy, TTextId::VyAsWyWomen, TTextId::VyAsPan, TTextId::VyAsPani,
                         TTextId::VyAsPanowie, TTextId::VyAsPanie, TTextId::VyAsPanstwo,
                         TTextId::VyFromContext}),
               g.ZaimekVy);
        choice(russian(TTextId::MyGroup),
               Captions({TTextId::MyMasculinePersonal, TTextId::MyNonMasculinePersonal}), g.ZaimekMy);
        choice(russian(TTextId::OniGroup),
               Captions({TTextId::OniMasculinePersonal, TTextId::OniNonMasculinePersonal}), g.ZaimekOni);
        check(TTextId::OmitPersonalPronouns, g.PomijajZaimki);
        check(TTextId::CapitaliseTyWy, g.TyWyZWielkiej);
        choice(
            Caption(TTextId::FutureImperfectiveGroup),
            Captions({TTextId::FutureWithInfinitive, TTextId::FutureWithPastForm, TTextId::FutureAutomatic}),
            g.CzasPrzyszly);
        choice(Caption(TTextId::ImperativeGroup),
               Captions({TTextId::ImperativePan, TTextId::ImperativePani, TTextId::ImperativePanowie,
                         TTextId::ImperativePanie, TTextId::ImperativePanstwo,
                         TTextId::ImperativeProszeInfinitive, TTextId::ImperativeSecondSingular}),
               g.TrybRozkazujacy);
        choice(russian(TTextId::SovetskijGroup),
               Captions({TTextId::SovetskijRadziecki, TTextId::SovetskijSowiecki}), g.Sovetskij);
    }
    return out;
}

} // namespace

AddinOptionsForm OptionsFormOf(TOpcjeTransModel& model) {
    AddinOptionsForm form;
    form.Title = Caption(TTextId::Options);
    form.Confirm = Caption(TTextId::Confirm);
    form.Cancel = Caption(TTextId::Cancel);
    std::vector<std::u16string> pages;
    std::vector<Binding> bindings = Bindings(model, pages);
    // The pages are created empty first, so each binding can append to form.Pages[b.Page] in
    // binding order.
    for (const std::u16string& caption : pages) form.Pages.push_back({caption, {}});
    for (Binding& b : bindings) {
        AddinOptionControl c = b.Control;
        // A flag becomes 1 or 0. A choice takes the model's index as it stands.
        if (b.Flag) c.Value = *b.Flag ? 1 : 0;
        if (b.Value) c.Value = *b.Value;
        if (b.Kinds)
            for (const TTextKindItem& item : *b.Kinds) {
                c.Items.push_back(item.Name);
                c.Ticks.push_back(item.Checked ? 1 : 0);
            }
        form.Pages[b.Page].Controls.push_back(std::move(c));
    }
    return form;
}

bool StoreOptionsForm(const AddinOptionsForm& form, TOpcjeTransModel& model) {
    std::vector<std::u16string> pages;
    std::vector<Binding> bindings = Bindings(model, pages);
    // The shape first, so that a form of another shape changes nothing.
    std::vector<const AddinOptionControl*> controls;
    // The pages are counted, but controls are matched by their flattened order across all pages,
    // not page by page.
    if (form.Pages.size() != pages.size()) return false;
    for (const AddinOptionsPage& page : form.Pages)
        for (const AddinOptionControl& c : page.Controls) controls.push_back(&c);
    if (controls.size() != bindings.size()) return false;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const AddinOptionControl& c = *controls[i];
        const Binding& b = bindings[i];
        if (c.Type != b.Control.Type) return false;
        // A choice must index its own item list. For the three conversion items, 3 or -1 is
        // rejected.
        if (c.Type == AddinOptionControl::Kind::Choice &&
            (c.Value < 0 || c.Value >= static_cast<int>(b.Control.Items.size())))
            return false;
        // The ticks must match the model's current number of kinds, since the loop below indexes
        // c.Ticks by the model's kinds.
        if (b.Kinds && c.Ticks.size() != b.Kinds->size()) return false;
    }
    // This loop runs only after every control has passed the first loop, so a rejected form leaves
    // the model untouched.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const AddinOptionControl& c = *controls[i];
        const Binding& b = bindings[i];
        // Any nonzero value of a check counts as set.
        if (b.Flag) *b.Flag = c.Value != 0;
        if (b.Value) *b.Value = c.Value;
        if (b.Kinds)
            for (std::size_t k = 0; k < b.Kinds->size(); ++k) (*b.Kinds)[k].Checked = c.Ticks[k] != 0;
    }
    return true;
}

bool EditAddinOptions(TTransUstawienia& settings, int programMode,
                      const std::function<bool(AddinOptionsForm&)>& edit) {
    // The model is built for the given program mode and loaded from the settings before the form
    // is made, so the form shows the stored values.
    TOpcjeTransModel model(programMode);
    model.Load(settings);
    AddinOptionsForm form = OptionsFormOf(model);
    // The short circuit stores the form only after the host reports a confirmed edit. Any false
    // leaves the settings unsaved and unchanged.
    if (!edit || !edit(form) || !StoreOptionsForm(form, model)) return false;
    // The model's values go into the settings object first, and only then is everything written
    // out.
    model.Save(settings);
    // Kept for the next start of the office, not only for its next request.
    settings.SaveAll();
    return true;
}

} // namespace pramik2
