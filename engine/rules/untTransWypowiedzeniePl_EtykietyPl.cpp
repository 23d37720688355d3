// SPDX-License-Identifier: GPL-3.0-or-later
// Polish labels named the way Russian interfaces name them.
//
// Polish help names a button or a command by its label right after the verb
// of clicking or choosing (kliknij Otwórz, wybierz Połącz, naciśnij
// Anuluj) or after the control's name (pole wyboru Drukuj), with its
// capital and often without quotes. The label is the Polish imperative; the
// Russian label is the infinitive or, for a few actions, a noun: Печать,
// Отмена, Обзор, and the adverb Далее. Word by word the imperative was
// conjugated into the sentence (нажмите Откройте, поле выбора Печатайте).
// A label that is an action keeps its object inside its quotes
// («Сохранить оригинальный код»), not the opening word alone.
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <string_view>
#include <utility>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The verbs whose object is a control named by its label, and the controls
// (the label rule of the help register names them before a label too).
const std::string kLabelVerbs =
    "<kliknąć><klikać><wybrać><wybierać><nacisnąć><naciskać><wskazać><kliknąć przycisk><klikać przycisk>"
    "<przycisk><polecenie><opcja><ikona><pasek><karta><zakładka><menu><okno><okno dialogowe><pole>"
    "<pole wyboru><lista>"_cp.str();

// The actions Russian interfaces name by a noun or an adverb (internal
// letters): the label alone, with no object of its own.
const std::pair<std::string, std::string> kLabelNouns[] = {{"drukować"_cp.str(), "Pečat'"_cp.str()},
                                                           {"wydrukować"_cp.str(), "Pečat'"_cp.str()},
                                                           {"anulować"_cp.str(), "Otmena"},
                                                           {"przeglądać"_cp.str(), "Obzor"},
                                                           {"szukać"_cp.str(), "Poisk"},
                                                           {"dalej", "Dalee"}};

const std::string* LabelNoun(const std::string& lemma) {
    for (const auto& [polish, russian] : kLabelNouns)
        if (lemma == polish) return &russian;
    return nullptr;
}

bool Opens(const std::string& text) {
    return text.find_first_of("\xAB\x84\"") != std::string::npos;
}

} // namespace

// Whether word i is the name of a control after the word that names it or the
// verb that acts on it (kliknij Otwórz, pole wyboru Drukuj).
bool TRegulyOprogramowania::IsPolishLabelAfterItsVerb(int i) {
    if (!ValidWord(i - 1) || !Word(i).CapitalisedSource || Word(i).SentenceStart) return false;
    if (Opens(WordList.BeforeAfter(i).Before)) return true;
    if (InAngleList(Word(i - 1).Lemma, kLabelVerbs, true, true)) return true;
    // pole wyboru, a check box (zaznacz pole wyboru Drukuj).
    return WordIs(i - 1, "wyboru") && InAngleList(Word(i - 2).Lemma, "<pole>", true, true);
}

// The last word of a Polish label of an action that begins at i: its object
// right after it, lower-case nouns and adjectives (Zapisz oryginalny kod,
// Utwórz scenariusz), and jako with its noun (Zapisz jako pakiet); a
// preposition, a verb, a mark or a capital ends it.
int TRegulyOprogramowania::PolishLabelEnd(int i) {
    int end = i;
    for (int k = i + 1; ValidWord(k) && k <= i + 3; ++k) {
        const TCustomWypSlowo& w = Word(k);
        if (w.CapitalisedSource || Opens(WordList.BeforeAfter(k).Before)) break;
        const bool jako = k == i + 1 && WordIs(k, "jako");
        if (!jako && !ClassIs(k, kClassNoun) && !ClassIs(k, kClassAdjective) &&
            !cat::PolishVerbalNouns.Has(w.Category))
            break;
        if (!jako) end = k;
        // jako closes the label when no noun of it follows (W oknie Zapisz
        // jako wpisz nazwę: «Сохранить как»).
        if (jako && (!ValidWord(k + 1) || Word(k + 1).CapitalisedSource ||
                     WordList.BeforeAfter(k).After.find_first_not_of(' ') != std::string::npos ||
                     !(ClassIs(k + 1, kClassNoun) || ClassIs(k + 1, kClassAdjective))))
            end = k;
        if (WordList.BeforeAfter(k).After.find_first_not_of(' ') != std::string::npos) break;
    }
    return end;
}

void TRegulyOprogramowania::QuotePolishActionLabels() {
    for (int i = 1; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const bool action = w.Category == cat::Imperative2Sg;
        const std::string* noun = action ? nullptr : LabelNoun(w.Lemma);
        if ((!action && !noun) || !IsPolishLabelAfterItsVerb(i)) continue;
        if (noun) w.NumberText = *noun;
        if (action) w.IncludeFlag(wf::InstructionToNoOne);
        // A menu of a path (Wybierz Wklej specjalnie - Wiersze) is named
        // unquoted.
        if (Opens(WordList.BeforeAfter(i).Before) || EndsBeforeMenuPathItem()) continue;
        WordList.BeforeAfter(i).Before.push_back('\xAB');
        WordList.BeforeAfter(i).LabelQuotes++;
        WordList.BeforeAfter(i).After.insert(std::size_t{0}, 1, '\xBB');
    }
}

// The object of a quoted label of an action joins it inside the quotes, once
// the words stand in their Russian order (Definiuj pozycję bibliograficzną:
// «Определить библиографическую позицию»).
void TRegulyOprogramowania::ExtendPolishLabelQuotes() {
    for (int i = 1; i < WordList.Count(); ++i) {
        if (Word(i).Category != cat::Imperative2Sg || !HasFlag(i, wf::InstructionToNoOne)) continue;
        std::string& after = WordList.BeforeAfter(i).After;
        if (after.empty() || after[0] != '\xBB' || !Opens(WordList.BeforeAfter(i).Before)) continue;
        const int end = PolishLabelEnd(i);
        if (end == i) continue;
        // Zapisz jako: Сохранить как, the label's own как.
        if (WordIs(i + 1, "jako")) Word(i + 1).ForceEquivalent("kak");
        after.erase(0, 1);
        WordList.BeforeAfter(end).After.insert(std::size_t{0}, 1, '\xBB');
    }
}

// A label that is the whole text or stands alone after its verb or control
// (Drukuj; przycisk Anuluj): the noun a Russian interface names it by.
void TRegulyOprogramowania::NamePolishLabelsAsRussianNouns() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!w.HasFlag(wf::InstructionToNoOne) || w.Category != cat::Imperative2Sg) continue;
        const std::string* noun = LabelNoun(w.Lemma);
        if (!noun) continue;
        // An object after it makes it the action (Drukuj dokument).
        const int next = i + 1;
        if (ValidWord(next) && !ClassIs(next, kClassNone) && !Word(next).CapitalisedSource &&
            WordList.BeforeAfter(i).After.find('\xBB') == std::string::npos)
            continue;
        w.NumberText = w.CapitalisedSource || w.SentenceStart ? *noun : LowerCase1250(*noun);
    }
}

} // namespace pramik2
