// SPDX-License-Identifier: GPL-3.0-or-later
// Polish participles into Russian.
//
// Some active participles in -ący share their forms with a noun made from
// them (służący the servant, służąca the maid): the word index puts the noun
// first. After a noun the participle can agree with (funkcje służące do
// definiowania kolorów), or governing what follows it (służące do, służące
// wstawianiu), the word is the participle: функции, служащие для
// определения цветов, not функции служанок.
//
// Russian sets off with commas a participle phrase that follows its noun
// (Wyrażenie numeryczne zawierające numer: Числовое выражение, содержащее
// номер; symbole należące do podzestawu są wyświetlane: символы,
// принадлежащие поднабору, отображаются); Polish writes none.
//
// A participle takes a Russian verb that has one: the participle of być is
// będący, являющийся (elementy będące dokumentami: элементы, являющиеся
// документами), not будущий, and a passive participle cannot be made of a
// reflexive equivalent (dołączony plik: присоединённый файл, not
// присоединиться).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// являться, the Russian verb whose participle says what a thing is.
constexpr auto kBeing = "âvlât'sâ *5"_cp;

// Marks that end a participle phrase, and the conjunctions that may join
// the clause's verb to it.
const std::string kPhraseEnds = "<,><;><:><.><!><?><(><)><-><\"><'>";
const std::string kJoining = "<i><oraz><a><lub><albo><ani>";
// Words that open a clause of their own inside the phrase: a verb after
// them is not the one the phrase stands before.
const std::string kClauseOpeners =
    "<który><która><które><którzy><którego><której><którym><którą><których><którymi><że><aby><żeby><gdy>"
    "<jeśli><jeżeli><gdzie><kiedy><co><czy><jak>"_cp.str();

} // namespace

// ---- step 15 ----

// After zostać a form that is both a noun and a passive participle
// (przełożony the superior, przełożone put off; oskarżony) is the passive
// in the nominative: Zebranie zostało przełożone is Собрание было
// перенесено, not осталось главы. Whether the word at i was so read.
bool TRegulyZPolskiego::ReadPolishPassiveAfterZostac(int i) {
    TCustomWypSlowo& w = Word(i);
    int v = i - 1;
    while (v > 0 && ClassIs(v, kClassAdverb)) --v;
    if (!ValidWord(v) || !InAngleList(Word(v).Lemma, "<zostać><zostawać>"_cp, false, false) ||
        w.CaseString.find_first_of("1A") == std::string::npos)
        return false;
    int participle = -1;
    for (int k = 0; k < w.Meanings.Count() && participle < 0; ++k)
        if (cat::PassiveParticiples.Has(w.Meanings.Item(k).Category)) participle = k;
    if (participle < 0) return false;
    const std::string lemma = w.Meanings.Item(participle).Lemma;
    w.SelectMeaning(participle, false);
    for (int k = w.Meanings.Count() - 1; k > 0; --k)
        if (w.Meanings.Item(k).Lemma != lemma) w.Meanings.Delete(k);
    return true;
}

void TRegulyZPolskiego::ReadPolishParticiplesOverNouns() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Meanings.Count() < 2 || !cat::NounForms.Has(w.Category)) continue;
        if (ReadPolishPassiveAfterZostac(i)) continue;
        int participle = -1;
        for (int k = 0; k < w.Meanings.Count() && participle < 0; ++k)
            if (cat::ActiveParticiples.Has(w.Meanings.Item(k).Category)) participle = k;
        if (participle < 0) continue;
        // A noun before it that it can describe, or a thing it governs after
        // it: do, a dative, a verbal noun (służące wstawianiu).
        const int p = i - 1, n = i + 1;
        // An adjective before it makes it the noun (nową służącą).
        const bool afterNoun =
            ValidWord(p) && (ClassIs(p, kClassNoun) || WordIs(p, ")") || CategoryIn(p, cat::VerbalNouns));
        const bool governs = ValidWord(n) && (WordIs(n, "do", kAny) || CategoryIn(n, cat::VerbalNouns) ||
                                              (ClassIs(n, kClassNoun) &&
                                               Word(n).CaseString.find_first_of("3C") != std::string::npos &&
                                               Word(n).CaseString.find_first_of("1A") == std::string::npos));
        // The object of a verb or of a preposition is the person (zatrudnił
        // służącą, ze służącą).
        const bool personSlot =
            ValidWord(p) &&
            (ClassIs(p, kClassVerb) || ClassIs(p, kClassPreposition) || ClassIs(p, kClassAdjective)) &&
            !CategoryIn(p, cat::VerbalNouns);
        if (personSlot || !(afterNoun || governs)) continue;
        const std::string lemma = w.Meanings.Item(participle).Lemma;
        w.SelectMeaning(participle, false);
        for (int k = w.Meanings.Count() - 1; k > 0; --k)
            if (w.Meanings.Item(k).Lemma != lemma) w.Meanings.Delete(k);
    }
}

// ---- step 68 ----

void TRegulyZPolskiego::ChooseRussianVerbsOfParticiples() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!ClassIs(i, kClassVerb) || !CategoryIn(i, cat::Participles) || HasFlag(i, wf::ForcedEquivalent))
            continue;
        if (w.Lemma == "być"_cp.view()) {
            if (!cat::ActiveParticiples.Has(w.Category)) continue;
            w.ForceEquivalent(kBeing);
            // являться keeps the instrumental of what the thing is
            // (będące dokumentami: являющиеся документами).
            if (!InNounGroup(i + 1) || InPrepositionalGroup(i + 1) || !GroupCaseIn(i + 1, "5E", false))
                continue;
            for (int k = GroupStart(i + 1); k <= GroupEnd(i + 1); ++k)
                if (ClassIs(k, kClassNoun) || ClassIs(k, kClassAdjective) || CategoryIn(k, cat::Participles))
                    Word(k).CaseOverride = TPrzypadek::Instrumental;
            continue;
        }
        if (!cat::PassiveParticiples.Has(w.Category) || w.Meanings.Count() == 0) continue;
        // The chosen sense's first word, and the first one of the reading
        // that is not reflexive.
        TZnaczenie& m = w.Meanings.Item(0);
        const int s = m.SubrecordIndex < 0 ? 0 : m.SubrecordIndex;
        TTransSlownikPodrekord* sub = m.Entry.SubRecords.GetItem(s);
        if (!sub || sub->Senses.Count() < 2) continue;
        auto reflexive = [](const std::string& t) {
            return EndsWithAnyOf(t, "sâ,s'"_cp.view(), false) ||
                   t.find("sâ "_cp.view()) != std::string::npos ||
                   t.find("s' "_cp.view()) != std::string::npos;
        };
        const TTransSlownikZnaczenie* first = sub->Senses.GetItem(0);
        if (!first || first->WordCount() == 0 || !reflexive(first->GetWordWithCode(0))) continue;
        for (int k = 1; k < sub->Senses.Count(); ++k) {
            const TTransSlownikZnaczenie* sense = sub->Senses.GetItem(k);
            if (!sense || sense->WordCount() != 1 || reflexive(sense->GetWordWithCode(0))) continue;
            w.ForceEquivalent(sense->GetWordWithCode(0));
            break;
        }
    }
}

// ---- step 90 ----

// The first word of the Russian clause's verb after a participle phrase that
// starts at p, or -1: the comma that closes the phrase goes before it.
int TRegulyZPolskiego::VerbAfterParticiplePhrase(int p) {
    for (int j = p + 1; ValidWord(j); ++j) {
        if (WordIn(j, kPhraseEnds) || WordIn(j, kClauseOpeners, kAny)) return -1;
        // A label names a control (w polu „Zamień”, kliknij Wstaw): its verb
        // is no verb of the clause.
        const TPrzedPo& marks = WordList.BeforeAfter(j);
        if ((marks.Before + marks.After).find_first_of("\"\x84\x94\xAB\xBB,") != std::string::npos ||
            Word(j).CapitalisedSource || Word(j).AllCapsSource)
            return -1;
        // The verb may be a form of być that Russian leaves out (są
        // wyświetlane: отображаются); the comma goes before it all the same.
        if (!CategoryIn(j, cat::FiniteVerbForms)) continue;
        if (ClassIs(j, kClassNoun) || CategoryIs(j, cat::ImpersonalPredicative)) return -1;
        int start = j;
        if (WordIn(start - 1, "<nie><nie1><nie2><się>"_cp, kAny)) --start;
        // A subject pronoun before the verb (put in or written) stays
        // after the comma: zamówienia złożone do 14 wyślemy: заказы,
        // сделанные до 14, мы вышлем.
        while (start - 1 > p + 1 && ClassIs(start - 1, kClassPronoun) && !WordIs(start - 1, "się"_cp, kAny))
            --start;
        if (WordIn(start - 1, kJoining, kAny)) --start;
        return start > p + 1 ? start : -1;
    }
    return -1;
}

void TRegulyZPolskiego::SetOffRussianParticiplePhrases() {
    auto comma = [this](int k) {
        std::string& after = WordList.BeforeAfter(k).After;
        if (after.find(',') == std::string::npos) after.insert(0, 1, ',');
    };
    for (int p = 1; p + 1 < WordList.Count(); ++p) {
        if (!Word(p).Emitted || !ClassIs(p, kClassVerb) || !CategoryIn(p, cat::Participles)) continue;
        const int b = p - 1, n = p + 1;
        // After its noun: the noun, its adjective or a label; not after a
        // verb (jest zapisany w folderze) nor a mark.
        if (!Word(b).Emitted || WordIn(b, kPhraseEnds)) continue;
        // A noun stands at b or before it in its group: after a determiner
        // or an ordinal alone (wszystkich istniejących modułów, pierwsza
        // obsługująca wersja) the participle goes before its noun.
        bool noun = ClassIs(b, kClassNoun);
        if (!noun && ClassIs(b, kClassAdjective) && InNounGroup(b))
            for (int k = GroupStart(b); k < b && !noun; ++k) noun = ClassIs(k, kClassNoun);
        if (!noun) continue;
        if (WordList.BeforeAfter(b).After.find(',') != std::string::npos) continue;
        // Something depends on it: a preposition, a noun, an adverb, się;
        // not the noun it stands before as an attribute (zaznaczonego
        // tekstu).
        if (!ValidWord(n) || WordIn(n, kPhraseEnds) || WordIn(n, kJoining, kAny)) continue;
        if (InNounGroup(p) && InNounGroup(n) && GroupStart(n) == p) continue;
        // Not a verb after it: the participle is then the predicate
        // (umieszczane jest, przeznaczony jest) or one of two attributes.
        if (CategoryIn(n, cat::VerbalForms) && !CategoryIs(n, cat::Infinitive) &&
            !CategoryIn(n, cat::VerbalNouns))
            continue;
        if (WordIn(n, "<nie><nie1><nie2>", kAny)) continue;
        if (!(ClassIn(n, WordClassBit(kClassPreposition) | WordClassBit(kClassNoun) |
                             WordClassBit(kClassAdverb) | WordClassBit(kClassAdjective) |
                             WordClassBit(kClassPronoun) | WordClassBit(kClassNumeral) |
                             WordClassBit(kClassDeterminer) | WordClassBit(kClassVerb)) ||
              WordIs(n, "się"_cp, kAny)))
            continue;
        comma(b);
        // The phrase closes before the clause's verb when it describes the
        // subject; one inside a place or a time put first (w akapitach
        // wyrównanych do lewej znaki pozostają) closes before the subject.
        if (InPrepositionalGroup(b)) continue;
        const int v = VerbAfterParticiplePhrase(p);
        if (v > 0) comma(v - 1);
    }
}

} // namespace pramik2
