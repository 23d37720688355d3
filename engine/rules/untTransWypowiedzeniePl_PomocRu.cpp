// SPDX-License-Identifier: GPL-3.0-or-later
// Constructions of Russian manuals in Polish.
//
// A manual says what ought to be done with следует and an infinitive
// (Следует сохранить файл; Не следует использовать значение 0); Polish
// manuals say "należy" (Należy zapisać plik; Nie należy używać wartości 0).
// Word by word следовать is "wynikać" or "następować", which reads as
// "it follows to save the file".
//
// A double click is дважды щёлкнуть, the adverb first; Polish manuals put
// it after the verb: kliknij dwukrotnie, można kliknąć dwukrotnie.
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace pramik2 {

using namespace pramik2::literals;

// With следует and an infinitive nobody is the subject: in Следует
// сохранить документ the noun is what is to be saved, as after należy, so
// that the verb's object templates (zapisać dokument) see an object.
void TRegulyOprogramowania::MarkRussianSleduetObjects() {
    if (SourceLang() != kLangRussian) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIn(i, "<sleduet><sledovalo><rekomenduetsâ><rekomendovalos'>"_cp, kAnyCase) ||
            Word(i + 1).Category != cat::Infinitive || ClauseHasSubjectGroup(i, {.Nominative = true}))
            continue;
        int first, last;
        ClauseSpan(i, first, last);
        MakeSubjectOrObjectGroupsObjects(i + 2, last);
    }
}

void TRegulyOprogramowania::RenderRussianSleduet() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        const bool present = WordIs(i, "sleduet"_cp, kAnyCase);
        if ((!present && !WordIs(i, "sledovalo"_cp, kAnyCase)) || Word(i + 1).Category != cat::Infinitive ||
            HasFlag(i, wf::ForcedEquivalent))
            continue;
        // Whom it is advised to (Тебе следует отдохнуть) is a person's duty,
        // which Polish says with powinien in that person: Powinieneś
        // odpocząć. The reader of help or one spoken to politely (Вам
        // следует перезапустить компьютер) is told what to do, as without the
        // dative: Należy ponownie uruchomić komputer.
        const int before =
            WordIs(i - 1, "ne"_cp, kAnyCase) || WordIs(i - 1, "ne1"_cp, kAnyCase) ? i - 2 : i - 1;
        static const std::array<std::pair<std::string_view, std::string_view>, 6> kDuty{{
            {"mne"_cp.view(), "powinienem"_cp.view()},
            {"tebe"_cp.view(), "powinieneś"_cp.view()},
            {"emu"_cp.view(), "powinien"_cp.view()},
            {"ej"_cp.view(), "powinna"_cp.view()},
            {"nam"_cp.view(), "powinniśmy"_cp.view()},
            {"im"_cp.view(), "powinni"_cp.view()},
        }};
        std::string text = present ? "należy"_cp.str() : "należało"_cp.str();
        // In help вам is already the one reader (the key ty).
        if (WordIn(before, "<vam><ty>"_cp, kAnyCase)) {
            Word(before).Emitted = false;
        } else if (WordIn(before, "<mne><tebe><emu><ej><nam><im>"_cp, kAnyCase)) {
            if (!present) continue;
            for (const auto& [dative, duty] : kDuty)
                if (WordIs(before, dative, kAnyCase)) text = duty;
            Word(before).Emitted = false;
        }
        Word(i).NumberText = text;
        Word(i).FoundAfter.clear();
    }
}

void TRegulyOprogramowania::PlaceDoubleClickAdverb() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "dvaždy"_cp, kAnyCase) ||
            !WordInList(i + 1, "<şëlknut'><şelknut'><şëlkat'><şelkat'><nažat'><nažimat'>"_cp))
            continue;
        if (!WordList.BeforeAfter(i).After.empty() && WordList.BeforeAfter(i).After != " ") continue;
        WordList.MoveWord(i, i + 2);
        ++i;
    }
}

} // namespace pramik2
