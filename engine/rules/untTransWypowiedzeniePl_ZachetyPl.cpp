// SPDX-License-Identifier: GPL-3.0-or-later
// Asking others to do something together. Polish has an imperative of the
// first person plural for it (Spotkajmy się jutro, Zróbmy to razem); Russian
// says давайте and the first person plural of the future (Давайте
// встретимся завтра, Давайте сделаем это вместе). The Russian imperative in
// -те built on that form (встретимтесь, сделаемте) is bookish, and of an
// imperfective verb no Russian at all (ходимте). The verbs of going keep it
// (Jedźmy: Едемте, Idźmy: Идёмте), which Russian says so; chodźmy, which
// calls others along rather than names a walking, is пойдём, and chodź,
// chodźcie иди, идите (Chodźmy do kina: Пойдём в кино, Chodź tutaj: Иди
// сюда), not ходи, which tells one to walk about. An imperfective
// verb has no future of its own to take: давайте and its infinitive
// (Róbmy to razem: Давайте делать это вместе).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The verb forms of the present and the person of the first plural.
constexpr int kPresentForm = 1;
constexpr int kFirstPersonPlural = 4;
// The form of the infinitive, and the grammar code of a Polish imperfective
// verb.
constexpr int kInfinitiveForm = 27;
constexpr char kImperfectiveCode = '5';

} // namespace

void TRegulyZPolskiego::RenderPolishLetUs() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (RenderPolishComeAlong(i)) continue;
        if (w.Category != cat::Imperative1Pl || HasFlag(i, wf::ForcedEquivalent)) continue;
        if (InAngleList(w.Lemma, "<iść><jechać><chodzić><jeździć><biec><lecieć><płynąć>"_cp, true, true))
            continue;
        // A negated request (Nie kłóćmy się: Давайте не будем ссориться)
        // has no first person plural of its own to take.
        if (WordIs(i - 1, "nie", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) continue;
        std::string code;
        w.Meanings.CodeOfClass(SourceLang(), kClassVerb, code);
        if (!code.empty() && code[0] == kImperfectiveCode) {
            w.TenseOverride = kInfinitiveForm;
        } else {
            w.TenseOverride = kPresentForm;
            w.PersonOverride = kFirstPersonPlural;
        }
        // The capital that opened the sentence goes to давайте.
        const bool opens = w.CapitalisedSource && (w.SentenceStart || i == 0);
        w.AddInsertedBefore(opens ? "Davajte" : "davajte");
        if (opens) {
            w.SentenceStart = false;
            w.CapitalisedSource = false;
        }
    }
}

bool TRegulyZPolskiego::RenderPolishComeAlong(int i) {
    TCustomWypSlowo& w = Word(i);
    if (w.Lemma != "chodzić"_cp.view() || HasFlag(i, wf::ForcedEquivalent)) return false;
    // Nie chodź tam: Не ходи туда.
    if (WordIs(i - 1, "nie", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return false;
    std::string russian;
    if (w.Category == cat::Imperative2Sg) russian = "idi";
    if (w.Category == cat::Imperative1Pl) russian = "pojdëm"_cp.str();
    if (w.Category == cat::Imperative2Pl) russian = "idite";
    if (russian.empty()) return false;
    w.NumberText = russian;
    w.TargetLanguage = TargetLang();
    return true;
}

} // namespace pramik2
