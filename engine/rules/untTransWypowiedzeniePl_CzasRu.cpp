// SPDX-License-Identifier: GPL-3.0-or-later
// Russian time and place phrases whose Polish preposition or case is not the
// one the words give alone: в воскресенье is w niedzielę (the accusative,
// though воскресенье reads as a locative too), в это время is w tym czasie,
// во дворе is na podwórzu, каждый раз is za każdym razem, в этот раз is tym
// razem, во сколько is o której, and раз after a number or a quantity word
// is razy. A mark or a test in a school subject (по математике) is z
// matematyki.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

void TRegulyZRosyjskiego::ChooseRussianTimePhrases() {
    if (SourceLang() != kLangRussian) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (HasFlag(i, wf::ForcedEquivalent)) continue;
        TCustomWypSlowo& w = Word(i);
        // раз read as the adverb "once" after a number or a quantity word is
        // the counted noun: пять раз, несколько раз, сколько раз (razy).
        if (WordIs(i, "raz", kAnyCase) && ClassIs(i, kClassAdverb) && ValidWord(i - 1) &&
            (ClassIs(i - 1, kClassNumeral) ||
             WordIn(i - 1, "<mnogo><neskol'ko><skol'ko><stol'ko><malo>"_cp, kAnyCase))) {
            w.ForceEquivalent("razy");
            continue;
        }
        // каждый раз: za każdym razem.
        if (WordIs(i, "každyj"_cp, kAnyCase) && WordIs(i + 1, "raz", kAnyCase)) {
            w.ForceEquivalent("za każdym"_cp);
            Word(i + 1).ForceEquivalent("razem");
            ++i;
            continue;
        }
        // A mark, homework or a test in a school subject is z + the
        // genitive: пятёрка по математике, piątka z matematyki.
        if (WordIs(i, "po", kAnyCase) && IsNounGroupStart(i + 1) && GroupCaseIn(i + 1, "3", false) &&
            WordInList(NounGroupHead(i + 1),
                       "<matematika><fizika><himiâ><biologiâ><istoriâ><geografiâ><literatura><informatika>"
                       "<algebra><geometriâ><ěkonomika><fizkul'tura><muzyka><âzyk><russkij><anglijskij>"
                       "<nemeckij><francuzskij>"_cp)) {
            w.ForceEquivalent("z $2");
            Word(i + 1).Group()->ChosenCase = TPrzypadek::Genitive;
            // So do the subjects joined to it (по математике и русскому
            // языку: z matematyki i języka rosyjskiego).
            // A form that is also a plural (истории) is the singular there.
            for (int k = GroupEnd(i + 1) + 1;
                 WordIn(k, "<i><,>") && IsNounGroupStart(k + 1) && NounGroupHead(k + 1) >= 0 &&
                 Word(NounGroupHead(k + 1)).CaseString.find('3') != std::string::npos;
                 k = GroupEnd(k + 1) + 1) {
                TCustomWypGrupa& joined = *Word(k + 1).Group();
                joined.ChosenCase = TPrzypadek::Genitive;
                joined.TargetNumber = TLiczba::Singular;
            }
            continue;
        }
        if (!WordIn(i, "<v><vo>", kAnyCase)) continue;
        // во сколько asks the hour: o której.
        if (WordIs(i + 1, "skol'ko"_cp, kAnyCase) && !WordIn(i + 2, "<raz><raza>"_cp, kAnyCase)) {
            w.ForceEquivalent("o której"_cp);
            Word(i + 1).Emitted = false;
            ++i;
            continue;
        }
        // в это время, в тот раз: the time named by a demonstrative is w tym
        // czasie; в этот раз is tym razem, with no preposition. The parse may
        // leave то outside the noun's group, as a conjunction.
        if (WordIn(i + 1, "<ěto><ětot><to><tot>"_cp, kAnyCase)) {
            const bool inGroup = IsNounGroupStart(i + 1) && NounGroupHead(i + 1) == i + 2;
            const bool before = !InGroup(i + 1) && IsNounGroupStart(i + 2) && NounGroupHead(i + 2) == i + 2;
            const bool time = WordEquals(i + 2, "vremâ"_cp), turn = WordIs(i + 2, "raz", kAnyCase);
            if ((inGroup || before) && (time || turn)) {
                w.ForceEquivalent(time ? "w $6" : "$5");
                Word(i + 2).Group()->ChosenCase = time ? TPrzypadek::Locative : TPrzypadek::Instrumental;
                if (before) Word(i + 1).ForceEquivalent("tym");
                continue;
            }
        }
        if (!IsNounGroupStart(i + 1)) continue;
        const int head = NounGroupHead(i + 1);
        // A day of the week after в is a point in time, always the accusative
        // (w niedzielę, never w niedzieli), though воскресенье reads as a
        // locative too; в среде is in an environment.
        if (WordInList(head, "<ponedel'nik><vtornik><sreda><četverg><pâtnica><subbota><voskresen'e>"_cp) &&
            (!WordEquals(head, "sreda") || GroupCaseIn(i + 1, "4", false))) {
            w.ForceEquivalent("w $4");
            Word(i + 1).Group()->ChosenCase = TPrzypadek::Accusative;
            continue;
        }
        // How often: раз в неделю is raz w tygodniu, два раза в месяц dwa razy
        // w miesiącu; with a number of its own the span is counted with na
        // (раз в четыре года: raz na cztery lata).
        if (WordIn(i - 1, "<raz><raza>"_cp, kAnyCase)) {
            if (head == i + 1 && WordInList(head, "<nedelâ><mesâc><god>"_cp) &&
                GroupCaseIn(i + 1, "4", false)) {
                w.ForceEquivalent("w $6");
                Word(i + 1).Group()->ChosenCase = TPrzypadek::Locative;
                continue;
            }
            if (head > i + 1 && ClassIs(i + 1, kClassNumeral)) {
                w.ForceEquivalent("na $4");
                continue;
            }
        }
        // A yard is a place one is on: na podwórzu, na podwórze.
        if (WordEquals(head, "dvor")) {
            const bool where = GroupCaseIn(i + 1, "6", false);
            w.ForceEquivalent(where ? "na $6" : "na $4");
            Word(i + 1).Group()->ChosenCase = where ? TPrzypadek::Locative : TPrzypadek::Accusative;
        }
    }
    // когда-нибудь asks whether a thing ever happened; its Polish kiedyś
    // follows the verb of the question: Ты когда-нибудь был в Париже? is
    // Byłeś kiedyś w Paryżu?, not Kiedyś byłeś (which reads "once you were").
    if (TargetLang() != kLangPolish || !EndsWith("?")) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i)
        if (WordEquals(i, "kogda-nibud'") && Word(i + 1).Emitted && IsFiniteVerb(i + 1)) {
            WordList.MoveWord(i, i + 2);
            return;
        }
}

} // namespace pramik2
