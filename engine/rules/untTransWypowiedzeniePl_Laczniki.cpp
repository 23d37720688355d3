// SPDX-License-Identifier: GPL-3.0-or-later
// Polish words that join a clause to the sentence, where Russian uses others.
//
// A pronoun to announcing the clause after it is Russian то in its case, not
// the pointing это (denerwuje mnie to, że ...: меня раздражает то, что ...;
// o tym, co powiedziałeś: о том, что ты сказал). zamiast before an
// infinitive is вместо того чтобы; kiedy tylko and gdy tylko opening a
// clause are как только; tak before an adjective is такой.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The words that open the clause a correlative to announces.
const std::string kClauseOpeners = "<że><żeby><aby><by><co><czego><czemu><czym><kto><kogo><komu><kim><jak>"
                                   "<gdzie><kiedy><czy><ile><dlaczego><skąd><dokąd>"_cp;

} // namespace

void TRegulyZPolskiego::TranslatePolishConnectives() {
    for (int i = 0; i < WordList.Count(); ++i) {
        // to, tego, temu, tym before a comma and a clause: Russian тот,
        // neuter, in the case of its form; after a preposition in the one
        // the preposition governs (o tym: о том, z tym: с тем).
        if (WordIn(i, "<to><tego><temu><tym>", kAnyPo) && WordIs(i + 1, ",") &&
            WordIn(i + 2, kClauseOpeners, kAnyPo) && (!InGroup(i) || GroupStart(i) == GroupEnd(i)) &&
            // dwadzieścia lat temu is "ago"; oznacza to, że says это.
            !(WordIs(i, "temu", kAnyPo) && !ClassIs(i - 1, kClassPreposition)) &&
            !WordIn(i - 1, "<oznacza><znaczy><oznaczało><znaczyło><oznaczać>"_cp, kAnyPo)) {
            std::string cases = WordIs(i, "tego", kAnyPo)   ? "2"
                                : WordIs(i, "temu", kAnyPo) ? "3"
                                : WordIs(i, "tym", kAnyPo)  ? "56"
                                                            : "14";
            if (ClassIs(i - 1, kClassPreposition)) {
                std::string governed;
                WordList.Word(i - 1)->GovernedCases(governed);
                if (const std::string kept = CommonChars(cases, governed); !kept.empty()) cases = kept;
            }
            TCustomWypSlowo& w = Word(i);
            w.ForceEquivalent("tot *96"_cp);
            w.TargetGender = TRodzaj::Neuter;
            w.TargetNumber = TLiczba::Singular;
            w.CaseOverride = PrzypadekFromStored(cases.front() - '0');
            if (InNounGroup(i)) {
                w.Group()->TargetGender = TRodzaj::Neuter;
                w.Group()->TargetNumber = TLiczba::Singular;
                w.Group()->ChosenCase = w.CaseOverride;
            }
            continue;
        }
        // tak before an adjective is такой, agreeing with it as a word of
        // its group (był tak nudny: был такой скучный).
        if (WordIs(i, "tak", kAnyPo) && !InGroup(i) && IsNounGroupStart(i + 1) &&
            cat::AdjectiveForms.Has(Word(i + 1).Category)) {
            Word(i + 1).Group()->SetFirstWord(i);
            Word(i).ForceEquivalent("takoj *96"_cp);
            continue;
        }
        // zamiast siedzieć: вместо того чтобы сидеть.
        if (WordIs(i, "zamiast", kAnyPo) && CategoryIs(i + 1, cat::Infinitive)) {
            Word(i).ForceEquivalent("vmesto togo čtoby"_cp);
            continue;
        }
        // Kiedy tylko zapadnie zmrok: Как только стемнеет.
        if (WordIn(i, "<kiedy><gdy>", kAnyPo) && WordIs(i + 1, "tylko", kAnyPo) &&
            ClassIs(i, kClassConjunction) && (i == 0 || WordIn(i - 1, "<,><;><:><i><a><ale>", kAnyPo))) {
            Word(i).ForceEquivalent("kak tol'ko"_cp);
            Word(i + 1).Emitted = false;
            ++i;
        }
    }
}

void TRegulyZPolskiego::DropCommaBeforePolishAnd() {
    // The comma stays where it closes what stands between: a subordinate
    // clause (…, что он придёт, и …), an adverbial participle (…, катаясь на
    // лыжах, и …), an inserted word, a repeated и (и хлеб, и молоко) or the
    // last of a row of ни (ни света, ни воды, и …); ani X, ani Y keeps its
    // commas as ни X, ни Y does.
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kAnd = "<i><ili><libo>"_cp;
    static const std::string kOpeners =
        "<čto><čtoby><kotoryj><kogda><esli><potomu čto><tak kak><hotâ><poka><kak><gde><kuda><otkuda><li>"
        "<esli by><čem><ibo><poskol'ku><kak tol'ko><kto><čej><skol'ko><začem><počemu><ni>"_cp;
    for (int k = 1; k + 1 < WordList.Count(); ++k) {
        if (!WordIs(k, ",") || !Word(k).Emitted || !WordIn(k + 1, kAnd, kAny)) continue;
        int start = k - 1;
        while (start > 0 && !WordIn(start - 1, "<,><;><:><.><!><?><(><)><->")) --start;
        // A single word set off by commas (Конечно, и …) is parenthetical.
        bool closes = k - start <= 1;
        for (int j = start; j < k && !closes; ++j)
            closes = (j <= start + 1 && (WordIn(j, kOpeners, kAny) || WordInList(j, kOpeners))) ||
                     WordIn(j, kAnd, kAny) ||
                     rules::OneOf(Word(j).Category,
                                  {cat::AdverbialParticiplePresent, cat::AdverbialParticiplePast});
        if (!closes) Word(k).Emitted = false;
    }
}
void TRegulyZPolskiego::AddCommaBeforeRussianAnd() {
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kMarks = "<,><;><:><.><!><?><(><)><->";
    static const std::string kSubordinators =
        "<że><żeby><aby><bo><ponieważ><gdyż><który><która><które><którzy><kiedy><gdy><jeśli><jeżeli><gdyby>"
        "<czy><jak><chociaż><choć><zanim><dopóki><skoro><co><gdzie>"_cp;
    auto finite = [this](int j) { return cat::FiniteVerbForms.Has(Word(j).Category) && Word(j).Emitted; };
    for (int k = 1; k + 1 < WordList.Count(); ++k) {
        if (!WordIs(k, "i", kAny) || !ClassIs(k, kClassConjunction) || WordIn(k - 1, kMarks)) continue;
        bool left = false, right = false, subject = false;
        int start = k - 1;
        for (; start >= 0 && !WordIn(start, kMarks); --start) left = left || finite(start);
        // Two clauses under one że or bo share it, without a comma: что в
        // поездах тишина и никто не говорит.
        if (WordIn(start + 1, kSubordinators, kAny) || WordInList(start + 1, kSubordinators)) continue;
        for (int j = k + 1; ValidWord(j) && !WordIn(j, kMarks) && !WordIs(j, "i", kAny); ++j) {
            // The subject comes before its verb in the second clause (i
            // kotlety się spaliły, i ona pamięta), or is a pronoun put in.
            if (!right && InNounGroup(j) && GroupTypeIs(j, gt::Subject) && Word(j).Emitted &&
                !WordIn(j, "<nic><coś><to>"_cp, kAny))
                subject = true;
            right = right || finite(j);
        }
        if (!left || !right || !subject) continue;
        std::string& after = WordList.BeforeAfter(k - 1).After;
        if (after.find(',') == std::string::npos) after.insert(0, 1, ',');
    }
}

} // namespace pramik2
