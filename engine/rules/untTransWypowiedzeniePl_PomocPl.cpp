// SPDX-License-Identifier: GPL-3.0-or-later
// Words of Polish help whose software sense a neighbour or the capital
// letter of the form hides.
//
// In text about software a word takes its computing sense (strona is the
// page of a document: страница). Beside a word of direction it is still the
// side (po prawej stronie: с правой стороны; z jednej strony; po obu
// stronach; stroną do dołu): a page has no right or left. karta is the tab
// of a dialog, but a SIM card, a memory card or a graphics card stays карта.
// jako is как (wyświetlane jako wpisy: отображаются как записи); в качестве
// only after a verb of use or role (użyć jako podstawy: использовать в
// качестве основы).
// również is также in help (Można również kliknąć: Можно также щёлкнуть).
//
// Polish help offers the reader what can be done in the second person
// (Możesz także wpisać…), where Russian help says можно (Можно также
// ввести…): the reader's możesz is the impersonal można.
//
// The headword strony (сторона, without forms) is dropped beside the
// readings of strona, whose form it is, and so is the letter (list) beside
// the list (lista) that shares its form (na liście: в списке).
//
// A help sentence often opens with the name of a field or a control (Pole
// Wiersz musi zawierać…), whose capital form the word-form index holds as
// another word (Pole: a form of the surname Polo). In software text a first
// word with no software sense whose lower-case form has one is that
// lower-case word.
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransRodzajTekstu.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <utility>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The side of a thing, in engine text: the Russian noun and its code.
constexpr auto kSide = "storona *2"_cp;
// с with the genitive: from a side.
constexpr auto kFrom = "s $2"_cp;

// A card of a device or a bank, in engine text, and the words after karta
// that name one (karta SIM, karta pamięci, karta graficzna): the tab of a
// dialog is karta before its label.
constexpr auto kCard = "karta *2"_cp;
const std::string kCardKinds =
    "<sim><pamięć><graficzny><sieciowy><dźwiękowy><muzyczny><kredytowy><płatniczy><debetowy><podarunkowy>"
    "<sd><microsd><rozszerzeń><rozszerzenie><telefoniczny><miejski><biblioteczny><pin>"_cp.str();

// как with the nominative or the accusative, and the verbs of use and role after which Russian
// says в качестве (использовать в качестве основы).
constexpr auto kAs = "kak $1"_cp;
const std::string kVerbsOfUse =
    "<użyć><używać><stosować><zastosować><wykorzystać><wykorzystywać><służyć><posłużyć><wybrać><wybierać>"
    "<ustawić><ustawiać><wskazać><wskazywać><przyjąć><przyjmować>"_cp.str();

// также, the also of help text.
constexpr auto kAlso = "takže *93"_cp;

// Lemmas of the modifiers that make strona a side, not a page.
const std::string kSideModifiers = "<prawy><lewy><oba><obydwa><obie><przeciwny><jeden>"_cp.str();

// Whether some sense of the word's readings is a sense of software text.
bool HasSoftwareSense(TCustomWypSlowo& w) {
    for (int m = 0; m < w.Meanings.Count(); ++m) {
        TZnaczenie& reading = w.Meanings.Item(m);
        for (int s = 0; s < reading.Entry.SubRecords.Count(); ++s) {
            TTransSlownikPodrekord* sub = reading.Entry.SubRecords.GetItem(s);
            if (!sub) continue;
            for (int k = 0; k < sub->Senses.Count(); ++k) {
                const TTransSlownikZnaczenie* sense = sub->Senses.GetItem(k);
                if (sense && sense->Qualifiers.Has(kSubjectSoftwareText)) return true;
            }
        }
    }
    return false;
}

} // namespace

void TRegulyOprogramowania::ReadHelpWordForms() {
    // strony is also a headword of its own (сторона, without forms), which
    // would take the form of strona from its page; a form of both lista and
    // list (na liście, pola listy) is the list of a program, not a letter.
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Meanings.Count() < 2) continue;
        for (const auto& [kept, dropped] : {std::pair{"strona", "strony"}, std::pair{"lista", "list"}}) {
            if (!w.SelectMeaningByLemma(kept, false)) continue;
            for (int k = w.Meanings.Count() - 1; k > 0; --k)
                if (w.Meanings.Item(k).Lemma == dropped) w.Meanings.Delete(k);
        }
    }
    ReadHelpTermsWithCapital();
    ReadReaderAbilityAsImpersonal();
}

void TRegulyOprogramowania::ReadReaderAbilityAsImpersonal() {
    const std::size_t mark = SourceText.find_last_not_of(' ');
    if (mark != std::string::npos && SourceText[mark] == '?') return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIs(i, "możesz"_cp, TWordMatch::IgnoreCase)) continue;
        // Not when the reader is named (ty możesz) or denied (nie możesz:
        // не можете, not the permission of нельзя).
        if (WordIn(i - 1, "<nie><ty>", kAnyCase) || WordIs(i + 1, "ty", kAnyCase)) continue;
        const bool capital = Word(i).CapitalisedSource;
        if (Word(i).ReanalyseAsKey("można"_cp) && capital) Word(i).CapitalisedSource = true;
    }
}

void TRegulyOprogramowania::ReadHelpTermsWithCapital() {
    int first = 0;
    while (first < WordList.Count() && ClassIs(first, kClassNone)) ++first;
    if (!ValidWord(first)) return;
    TCustomWypSlowo& w = Word(first);
    if (!w.Translatable || w.AllCapsSource || w.Meanings.Count() == 0 || !StartsUpper(w.Text)) return;
    if (w.Text.find_first_of(" -") != std::string::npos || HasSoftwareSense(w)) return;
    const std::string written = w.Text;
    w.SetTextAndAnalyse(LowerCase1250(written));
    // The lower-case text stays, as for a function word at the start; the
    // word keeps its capital, also where no sentence starts (the item of a
    // menu path after its dash: Wstaw - Pole - Autor).
    if (w.Meanings.Count() > 0 && HasSoftwareSense(w)) {
        w.CapitalisedSource = true;
        return;
    }
    w.Text.clear();
    w.SetTextAndAnalyse(written);
}

void TRegulyOprogramowania::ChooseHelpSensesByNeighbours() {
    ChooseSideOverPage();
    KeepCardsOfDevices();
    RenderJakoAsKak();
    RenderRowniezAsTakzhe();
    DropProgramBeforeItsName();
}

// Polish help puts the word program before a program's name (w programie
// LibreOffice Calc, Program LibreOffice Draw tworzy); Russian help names the
// program alone (в LibreOffice Calc, LibreOffice Draw создаёт).
void TRegulyOprogramowania::DropProgramBeforeItsName() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassNoun) || Word(i).Lemma != "program" || !Word(i).Emitted) continue;
        const std::string& name = Word(i + 1).Text;
        if (!name.starts_with("LibreOffice") && !name.starts_with("OpenOffice") &&
            !name.starts_with("StarOffice") && !name.starts_with("Microsoft"))
            continue;
        if (WordList.BeforeAfter(i).After.find_first_not_of(' ') != std::string::npos) continue;
        Word(i).Emitted = false;
        std::string& before = WordList.BeforeAfter(i).Before;
        while (!before.empty() && before.back() == ' ') before.pop_back();
        // Opening the sentence, the name takes its place.
        if (before.empty() && i == 0) {
            std::string& next = WordList.BeforeAfter(i + 1).Before;
            while (!next.empty() && next.front() == ' ') next.erase(0, 1);
        }
    }
}

// Help adds what else can be done with również, which Russian help says
// with также (Można również kliknąć: Можно также щёлкнуть); тоже is of
// speech (ja również: я тоже).
void TRegulyOprogramowania::RenderRowniezAsTakzhe() {
    for (int i = 0; i < WordList.Count(); ++i)
        if (WordIs(i, "również"_cp, TWordMatch::IgnoreCase) && !HasFlag(i, wf::ForcedEquivalent))
            Word(i).ForceEquivalent(kAlso);
}

void TRegulyOprogramowania::RenderJakoAsKak() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIs(i, "jako", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
            !ClassIs(i, kClassPreposition) || HasFlag(i, wf::ForcedEquivalent))
            continue;
        bool use = false;
        for (int k = i - 1; k >= 0 && !use; --k) {
            if (WordIn(k, "<.><;><:><?><!>")) break;
            use = ClassIs(k, kClassVerb) && InAngleList(Word(k).Lemma, kVerbsOfUse, false, false);
        }
        // The jako of a label or a menu item after its capitalised verb
        // (Plik - Zapisz jako, Eksportuj jako PDF) is the label's как.
        if (!use && ValidWord(i - 1) && Word(i - 1).CapitalisedSource && !Word(i - 1).SentenceStart &&
            Word(i - 1).Category == cat::Imperative2Sg) {
            Word(i).ForceEquivalent("kak");
            continue;
        }
        if (use || !ValidWord(i + 1)) continue;
        // как keeps the case of what it names, as jako does (zapisz plik jako
        // kopię: сохраните файл как копию); a genitive after jako
        // (wstawianie obiektu jako kopii) stays в качестве копии.
        const std::string& cases = InGroup(i + 1) ? Word(i + 1).Group()->CaseString : Word(i + 1).CaseString;
        if (cases.find_first_of("2B") != std::string::npos) continue;
        // A form that is nominative or accusative is named in the
        // nominative, which Russian things mostly share with the accusative
        // (zapisany jako ciąg: сохранён как строка).
        const bool nominative = cases.find_first_of("1A") != std::string::npos;
        const bool accusative = !nominative && cases.find_first_of("4D") != std::string::npos;
        if (!nominative && !accusative) continue;
        Word(i).ForceEquivalent(kAs);
        if (!accusative || !InGroup(i + 1)) continue;
        for (int k = GroupStart(i + 1); k <= GroupEnd(i + 1); ++k)
            if (ClassIs(k, kClassNoun) || ClassIs(k, kClassAdjective))
                Word(k).CaseOverride = TPrzypadek::Accusative;
    }
}

void TRegulyOprogramowania::KeepCardsOfDevices() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (Word(i).Lemma != "karta" || HasFlag(i, wf::ForcedEquivalent) || !ValidWord(i + 1)) continue;
        const std::string next =
            LowerCase1250(Word(i + 1).Lemma.empty() ? Word(i + 1).Text : Word(i + 1).Lemma);
        if (!InAngleList(next, kCardKinds, false, false)) continue;
        Word(i).ForceEquivalent(kCard);
        if (HasFlag(i, wf::GroupHead)) MakeGroupHead(i);
    }
}

void TRegulyOprogramowania::ChooseSideOverPage() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (Word(i).Lemma != "strona" || HasFlag(i, wf::ForcedEquivalent)) continue;
        bool side = false;
        // A modifier of direction or of both sides in its group (po prawej
        // stronie, po obu stronach, z jednej strony).
        if (InNounGroup(i))
            for (int k = GroupStart(i); k < i && !side; ++k)
                side = InAngleList(Word(k).Lemma, kSideModifiers, false, false);
        // z drugiej strony: on the other hand, with no page named after it.
        if (!side && WordIs(i - 1, "drugiej") && WordIn(i - 2, "<z><ze>", kAnyCase))
            side = !ValidWord(i + 1) || !ClassIs(i + 1, kClassNoun);
        // stroną do dołu, w górę: the face of a thing.
        if (!side && WordIn(i + 1, "<do><w><ku>") &&
            WordIn(i + 2, "<dołu><góry><górę><dół>"_cp, TWordMatch::IgnoreCase))
            side = true;
        if (!side) continue;
        Word(i).ForceEquivalent(kSide);
        if (HasFlag(i, wf::GroupHead)) MakeGroupHead(i);
        // From a side is с: с правой стороны, с другой стороны (из is out of
        // a place), and so is where a thing stands: po prawej stronie okna,
        // с правой стороны окна (по правой стороне is along a road).
        const int p = InNounGroup(i) ? GroupStart(i) - 1 : i - 1;
        if (WordIn(p, "<z><ze><po>", kAnyCase) && !HasFlag(p, wf::ForcedEquivalent))
            Word(p).ForceEquivalent(kFrom);
    }
}

} // namespace pramik2
