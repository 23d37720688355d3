// SPDX-License-Identifier: GPL-3.0-or-later
// Russian words whose Polish form the word itself decides beyond its lemma:
// лучший and худший are read as forms of хороший and плохой, yet in running
// text they are the superlatives (мой лучший друг: mój najlepszy przyjaciel).
// Impersonal стало before a state (мне стало холодно) is zrobiło się, not
// zostało; the partitive народу (много народу) is ludzi.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>

namespace pramik2 {

using namespace pramik2::literals;

void TRegulyZRosyjskiego::ChooseRussianEquivalentsByForm() {
    if (SourceLang() != kLangRussian) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassAdjective) || Word(i).Degree != 0) continue;
        const std::string lemma = FoldAccents(Word(i).Lemma, kLangRussian, false);
        const std::string text = LowerCase1250(FoldAccents(Word(i).Text, kLangRussian, false));
        // The comparative stem of the lemma, in the internal transliteration.
        const bool best = lemma == "horošij"_cp.str() && text.starts_with("lučš"_cp.str());
        const bool worst = lemma == "plohoj" && text.starts_with("hudš"_cp.str());
        // The superlative in -ейший, -айший read under its positive lemma
        // (ближайшая аптека: najbliższa apteka, крупнейший город: największe
        // miasto); дальнейший is a lemma of its own and keeps its sense.
        const auto superlative = [&](const std::string& s) {
            return s.find("ejš"_cp.str()) != std::string::npos || s.find("ajš"_cp.str()) != std::string::npos;
        };
        // новейший stays новый: Polish nowy has no najnowszy in the
        // generator's forms, and najbardziej nowy is no Polish.
        // A form the analysis of unknown words read already says its degree
        // in front of it (сильнейший: bardzo silny).
        if (best || worst ||
            (superlative(text) && !superlative(lemma) && lemma != "novyj"_cp.view() &&
             Word(i).FoundBefore.empty()))
            Word(i).Degree = 2;
    }
    // народу after a quantity word or before было is the partitive (много
    // народу, народу было полно): people, never the nation; служу народу
    // keeps the dative of народ.
    for (int i = 0; i < WordList.Count(); ++i)
        if (WordIs(i, "narodu", TWordMatch::IgnoreCase) && !HasFlag(i, wf::ForcedEquivalent) &&
            (WordIn(i - 1, "<mnogo><malo><stol'ko><skol'ko><polno><nemalo><bol'še><men'še>"_cp,
                    TWordMatch::IgnoreCase) ||
             WordIn(i + 1, "<bylo><sobralos'><nabilos'>"_cp, TWordMatch::IgnoreCase)))
            Word(i).ForceEquivalent("ludzi");
    // привет opening a sentence before a name or a mark is the greeting
    // (Привет, Зося!: Cześć, Zosiu!); after a verb it is the regards
    // (передай привет: pozdrowienia).
    for (int i = 0; i < WordList.Count(); ++i)
        if (WordIs(i, "privet", TWordMatch::IgnoreCase) && !HasFlag(i, wf::ForcedEquivalent) &&
            (i == 0 || WordIn(i - 1, "<,><.><!><?><:><->")) &&
            (!ValidWord(i + 1) || WordIn(i + 1, "<,><.><!><?><:><->") || Word(i + 1).CapitalisedSource))
            Word(i).ForceEquivalent(Word(i).SentenceStart ? "Cześć"_cp : "cześć"_cp);
}

void TRegulyZRosyjskiego::ChooseImpersonalBecome() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || HasFlag(i, wf::ForcedEquivalent)) continue;
        const std::string text = LowerCase1250(FoldAccents(Word(i).Text, kLangRussian, false));
        if (text != "stalo" && text != "stanet") continue;
        // The person it happens to (мне, ему, детям) may stand between.
        int k = i + 1;
        while (ValidWord(k) && InNounGroup(k) && GroupCaseIn(k, "3", false)) k = GroupEnd(k) + 1;
        // A state is an adverb (холодно) or a comparative (теплее, лучше);
        // degree adverbs may come first (ещё холоднее, гораздо лучше).
        const auto state = [&](int w) {
            return ValidWord(w) && (ClassIs(w, kClassAdverb) || Word(w).Degree == 1 ||
                                    Word(w).Category == cat::RussianComparative ||
                                    WordIn(w, "<lučše><huže>"_cp, TWordMatch::IgnoreCase));
        };
        while (state(k) && state(k + 1) && ClauseStart(k + 1) == ClauseStart(k)) ++k;
        if (!state(k)) continue;
        // стало ясно, что…: what became clear is the clause (stało się
        // jasne), not a state one is in.
        const int next = WordIs(k + 1, ",") ? k + 2 : k + 1;
        if (WordIn(next, "<čto><kak><čtoby><počemu><gde><kogda><li>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            continue;
        // With a subject стало is a plain verb (погода стала лучше: the
        // weather became better).
        int first = -1, last = -1;
        ClauseSpan(i, first, last);
        bool subject = false;
        for (int s = std::max(first, 0); s <= last && ValidWord(s); ++s)
            subject = subject || GroupTypeIs(s, gt::Subject);
        if (subject) continue;
        Word(i).ForceEquivalent("zrobić *6"_cp);
        Word(i).IncludeFlag(wf::ReflexiveAcrossModal);
    }
}

} // namespace pramik2
