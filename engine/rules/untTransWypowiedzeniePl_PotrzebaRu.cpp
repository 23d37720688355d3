// SPDX-License-Identifier: GPL-3.0-or-later
// Russian нужен with a thing needed: Polish says that the person needs it.
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

// Мне нужна помощь, если нам нужны продукты, Ему нужен компьютер: the dative
// person needs the nominative thing. Polish potrzebować takes the person as
// its subject and the thing in the genitive (Potrzebuję pomocy, jeśli
// potrzebujemy produktów, On potrzebuje komputera); word for word it came
// out "Mi potrzebna pomoc", an enclitic opening the sentence. With an
// infinitive (Мне нужно купить) it is the obligation, musieć, built elsewhere;
// without a person (Нужна помощь) the adjective stays.
void TRegulyKonstrukcji::TranslateRussianNeedOfThing() {
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kPresent[] = {
        "", "potrzebuję"_cp, "potrzebujesz", "potrzebuje", "potrzebujemy", "potrzebujecie", "potrzebują"_cp};
    static const std::string kPast[] = {"",
                                        "potrzebowałem"_cp,
                                        "potrzebowałeś"_cp,
                                        "potrzebował"_cp,
                                        "potrzebowaliśmy"_cp,
                                        "potrzebowaliście"_cp,
                                        "potrzebowali"};
    static const std::string kFuture[] = {"",
                                          "będę potrzebował"_cp,
                                          "będziesz potrzebował"_cp,
                                          "będzie potrzebował"_cp,
                                          "będziemy potrzebowali"_cp,
                                          "będziecie potrzebowali"_cp,
                                          "będą potrzebowali"_cp};
    for (int n = 0; n < WordList.Count(); ++n) {
        if (!Word(n).Emitted || !WordIn(n, "<nužen><nužna><nužno><nužny>"_cp, match)) continue;
        int first, last;
        ClauseSpan(n, first, last);
        if (first < 0) continue;
        // The clause marks may run past a comma (если нам нужны продукты,
        // лучше сходить): the words between the commas around нужен count.
        for (int k = n - 1; k >= first; --k)
            if (WordIs(k, ",")) first = k + 1;
        for (int k = n + 1; k <= last; ++k)
            if (WordIs(k, ",")) last = k - 1;
        int d = -1, thing = -1, tense = -1;
        bool infinitive = false;
        for (int k = first; k <= last; ++k) {
            if (CategoryIs(k, cat::Infinitive)) infinitive = true;
            if (k != n && IsFiniteVerbCategory(Word(k).Category) &&
                !WordIn(k, "<byl><byla><bylo><byli><budet><budut>"_cp, match))
                infinitive = true; // a verb of its own: нужен is no predicate here
            if (WordIn(k, "<byl><byla><bylo><byli><budet><budut>"_cp, match) && (k == n - 1 || k == n + 1))
                tense = k;
            if (k == n || !IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
            if (d < 0 && IsOneWordGroup(k) && ClassIs(k, kClassPronoun) && GroupCaseIn(k, "3C", false))
                d = k;
            else if (thing < 0 && GroupCaseIn(k, "1A", false) && !ClassIs(k, kClassPronoun))
                thing = k;
        }
        if (infinitive || d < 0 || thing < 0) continue;
        int person = PersonOfDativePronoun(d);
        bool feminine = false;
        const char* subject = nullptr;
        if (person == 0 && WordIn(d, "<emu><nemu>"_cp, match)) person = 3, subject = "on";
        if (person == 0 && WordIn(d, "<ej><nej>"_cp, match)) person = 3, feminine = true, subject = "ona";
        if (person == 6) subject = "oni";
        // вам said to one person is Pan or Pani with the third person after
        // the verb (Potrzebuje Pan torby?).
        std::string polite;
        if (WordIs(d, "vam", match) && VyChoice() >= 2 && OneOf(person, {3, 6})) {
            polite = " " + PoliteNounOfVy(VyChoice());
            subject = nullptr;
        }
        if (person == 0 || (person == 3 && !subject && polite.empty())) continue;
        const bool past = WordIn(tense, "<byl><byla><bylo><byli>"_cp, match);
        const bool future = tense >= 0 && !past;
        std::string verb = past ? kPast[person] : future ? kFuture[person] : kPresent[person];
        if ((feminine || VyChoice() == 3) && tense >= 0) verb += 'a';
        Word(n).NumberText = verb + polite;
        // The copula put before the short adjective has no place before a verb
        // (Вам пакет нужен? was "Torby jest potrzebujecie?").
        if (InGroup(n) && GroupStart(n) == n) {
            auto& before = Word(n).Group()->BeforeTexts;
            std::erase_if(before, [](const std::string& t) { return t == "jest" || t == "są"_cp.view(); });
        }
        if (tense >= 0) Word(tense).Emitted = false;
        if (subject)
            Word(d).NumberText = subject;
        else
            Word(d).Emitted = false;
        bool noun = false;
        for (int k = GroupStart(thing); k <= GroupEnd(thing); ++k) {
            Word(k).CaseOverride = TPrzypadek::Genitive;
            noun = noun || ClassIs(k, kClassNoun);
        }
        // Adjectives joined by a comma (недорогой, но надёжный ноутбук) reach
        // their noun past the group: they all go into the genitive.
        for (int k = GroupEnd(thing) + 1; !noun && ValidWord(k); ++k) {
            if (ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective))) {
                Word(k).CaseOverride = TPrzypadek::Genitive;
                noun = ClassIs(k, kClassNoun);
            } else if (!WordIs(k, ",") && !WordIn(k, "<no><i><a>", match)) {
                break;
            }
        }
    }
}

} // namespace pramik2
