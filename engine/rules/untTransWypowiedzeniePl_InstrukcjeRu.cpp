// SPDX-License-Identifier: GPL-3.0-or-later
// The verbs of Russian help's instructions and conditions in Polish.
//
// Russian help states a condition with если and a bare infinitive: "если
// щёлкнуть объект, появятся маркеры", "Если это окно закрыть кнопкой
// «Отмена», …". Polish has no such infinitive after jeśli ("jeśli kliknąć
// obiekt" is no Polish); its help says it to the reader in the second person
// singular: "jeśli klikniesz obiekt", "Jeśli zamkniesz to okno". After a word
// of need (Если необходимо использовать) the infinitive stays.
//
// позволять with an infinitive, "what a thing lets one do", is translated by
// its computing sense umożliwiać, which takes a noun: Polish help names the
// action with its verbal noun, "Позволяет обрезать изображение" is
// "Umożliwia przycięcie obrazu", not "Umożliwia przyciąć". Where a noun
// cannot stand (быстро находить, не допустить) Polish says it with pozwalać
// and the infinitive: "Pozwala szybko znajdować"; позволит is pozwoli.
//
// может быть after its subject (Текст может быть изменён) is the modal and
// its infinitive, "może być"; only on its own, set off by commas or opening
// the sentence, is it "być może" (perhaps).
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
// The Polish present, whose perfective is the future (klikniesz), in the
// second person singular.
constexpr int kPresentForm = 1;
constexpr int kSecondSingular = 2;

} // namespace

void TRegulyOprogramowania::RenderRussianConditionalInfinitives() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int e = 0; e < WordList.Count(); ++e) {
        if (!WordIs(e, "esli", kAnyCase)) continue;
        int first, last;
        ClauseSpan(e, first, last);
        // The condition runs to its comma; a finite verb or a word of need
        // there is its own predicate.
        // A comma before а, и, или and an infinitive goes on with the
        // condition (если щёлкнуть объект, а затем щёлкнуть повторно).
        const auto goesOn = [&](int comma) {
            if (!WordIn(comma + 1, "<a><i><ili>", kAnyCase)) return false;
            const int v = SkipClasses(comma + 2, WordClassBit(kClassAdverb), false);
            return ValidWord(v) && Word(v).Category == cat::Infinitive;
        };
        int end = e + 1;
        while (ValidWord(end) && end <= last &&
               (!WordIn(end, "<,><;><:>") || (WordIs(end, ",") && goesOn(end))))
            ++end;
        bool predicate = false;
        for (int k = e + 1; k < end && !predicate; ++k)
            predicate = cat::FiniteVerbForms.Has(Word(k).Category) || IsRussianPredicative(k) ||
                        WordIn(k, "<vy><ty><ona><on><oni><my><â>"_cp, kAnyCase);
        if (predicate) continue;
        // Each infinitive of the condition (щёлкнуть один раз, а затем
        // щёлкнуть повторно) that no other verb governs.
        for (int k = e + 1; k < end; ++k) {
            if (Word(k).Category != cat::Infinitive || HasFlag(k, wf::ForcedEquivalent)) continue;
            const int before = SkipClasses(k - 1, WordClassBit(kClassAdverb), true);
            if (ValidWord(before) && before > e && Word(before).Category == cat::Infinitive) continue;
            Word(k).TenseOverride = kPresentForm;
            Word(k).PersonOverride = kSecondSingular;
        }
        e = end;
    }
}

void TRegulyOprogramowania::RenderRussianLettingDo() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        const bool imperfective = WordEquals(i, "pozvolât'"_cp);
        if ((!imperfective && !WordEquals(i, "pozvolit'")) || HasFlag(i, wf::ForcedEquivalent)) continue;
        // The one let may stand between: позволяет пользователю вводить.
        int next = i + 1;
        if (IsNounGroupStart(next) && !InPrepositionalGroup(next) && GroupCaseIn(next, "3C", false))
            next = GroupEnd(next) + 1;
        next = SkipClasses(next, WordClassBit(kClassAdverb), false);
        if (WordIs(next, "ne", kAnyCase)) ++next;
        if (!ValidWord(next) || Word(next).Category != cat::Infinitive) continue;
        if (NameLetActionsAsNouns(i, next)) continue;
        Word(i).ForceEquivalent(imperfective ? "pozwalać *5"_cp.view() : "pozwolić *6"_cp.view());
    }
}

// umożliwia, the computing sense, names what it lets one do with a verbal
// noun, as Polish help does (Umożliwia przycięcie obrazu): each infinitive
// from v on joined by и, или is the noun, in the accusative, and its direct
// object is its genitive. Not with an adverb or a negation, which a
// noun cannot take (быстро находить, не допустить): false then.
bool TRegulyOprogramowania::NameLetActionsAsNouns(int i, int v) {
    if (Word(i).FirstEquivalent(true).rfind("umożliwi"_cp.view(), 0) != 0) return false;
    // The verbs whose noun of action is another word (zmiana, otwarcie, not
    // zmienienie, otworzenie) keep the infinitive.
    if (WordIn(v, "<izmenit'><otkryt'><predotvratit'>"_cp, kAnyCase)) return false;
    // Each action and the object after it (запускать систему и управлять
    // ею: uruchamianie systemu i zarządzanie nią).
    std::vector<std::pair<int, int>> actions;
    for (int a = v;;) {
        const int object = IsNounGroupStart(a + 1) && !InPrepositionalGroup(a + 1) ? a + 1 : -1;
        // The object's own genitives and names (систему справки
        // LibreOffice) run to the и or или of the next action.
        int after = a + 1;
        while (ValidWord(after) && !WordIn(after, "<i><ili><,>", kAnyCase) && !ClassIs(after, kClassVerb))
            ++after;
        if (WordIs(a - 1, "ne", kAnyCase) || ClassIs(a - 1, kClassAdverb) || ClassIs(a + 1, kClassAdverb))
            return false;
        actions.emplace_back(a, object);
        if (!WordIn(after, "<i><ili>", kAnyCase) || !ValidWord(after + 1) ||
            Word(after + 1).Category != cat::Infinitive)
            break;
        a = after + 1;
    }
    for (const auto& [a, object] : actions) {
        TCustomWypSlowo& w = Word(a);
        w.IncludeFlag(wf::VerbalNounForm);
        w.CaseOverride = TPrzypadek::Accusative;
        w.TargetNumber = TLiczba::Singular;
        if (object < 0 || !GroupCaseIn(object, "4D", false)) continue;
        TCustomWypGrupa& g = *Word(object).Group();
        g.ChosenCase = TPrzypadek::Genitive;
        g.ChosenCaseString.assign(1, '2');
    }
    return true;
}

void TRegulyOprogramowania::RenderRussianModalMayBe() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!WordIs(i, "možet byt'"_cp, kAnyCase) || WordIs(i - 1, ",") || WordIs(i + 1, ",")) continue;
        int first, last;
        ClauseSpan(i, first, last);
        // Its subject before it in the clause, the nominative of a noun
        // group, not a word that opens the sentence on its own.
        bool subject = false;
        for (int k = std::max(first, 0); k < i && !subject; ++k)
            subject = IsNounGroupStart(k) && !InPrepositionalGroup(k) &&
                      Word(k).Group()->CaseString.find_first_of("1A") != std::string::npos;
        if (!subject || !ValidWord(i + 1)) continue;
        Word(i).NumberText = "może być"_cp.str();
        // The copula the verbless clause was given before it goes: może is
        // its verb.
        for (int k = std::max(i - 1, 0); k <= i + 1; ++k) {
            if (InAngleList(Word(k).InsertedBefore, "<jest ><są >"_cp, false, false))
                Word(k).InsertedBefore.clear();
            if (IsGroupStart(k))
                std::erase_if(Word(k).Group()->BeforeTexts,
                              [](const std::string& t) { return t == "jest" || t == "są"_cp.view(); });
        }
    }
}

} // namespace pramik2
