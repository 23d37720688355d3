// SPDX-License-Identifier: GPL-3.0-or-later
// Russian "то, что" where что is the relative pronoun.
//
// After a form of то and its comma, что opens either a clause that says what
// the то is (рад тому, что ты пришёл: z tego, że przyszedłeś) or a relative
// clause in which что itself is the subject or the object (того, что
// случилось: tego, co się stało; того, что он сказал: tego, co powiedział).
// The source preparation reads it as the conjunction; where the clause shows
// что in a role of its own, it is the pronoun: a verb of the third person
// singular right after it has что as its subject, and a verb of saying,
// knowing or doing that closes the clause after its subject pronoun has что
// as its object.
//
// The form of тот before the comma stands for the clause, as это would
// (горжусь тем, что: jestem dumny z tego, że; думаю о том, что: myślę o tym,
// że): it is read as the form of это, which the government of the verb or
// adjective before it puts in the Polish case, never the far tamten. After
// gladness Polish joins the clause to the verb alone (рад тому, что ты
// пришёл: cieszę się, że przyszedłeś).
#include "engine/rules/RegulyZrodla.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

void TRegulyZrodla::ChooseRussianRelativeAfterTo() {
    constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kTo = "<to><togo><tomu><tem><tom>";
    static const std::string kSubjects = "<â><ty><on><ona><my><vy><oni>"_cp;
    static const std::string kObjectVerbs =
        "<skazat'><govorit'><delat'><sdelat'><videt'><uvidet'><znat'><hotet'><učit'><vyučit'><prosit'>"
        "<obeşat'><pisat'><napisat'><čitat'><pročitat'><kupit'><slyšat'><uslyšat'><pomnit'><ponimat'>"
        "<ponât'><rasskazat'><predložit'><prigotovit'><najti><polučit'><ždat'><ožidat'><rešit'><vybrat'>"_cp;
    for (int i = 2; i < WordList.Count(); ++i) {
        if (!WordIs(i - 1, ",") || !WordIn(i - 2, kTo, kMatch)) continue;
        // A clause of manner, place or time says what the то is as well
        // (доволен тем, как прошёл день: zadowolony z tego, jak minął
        // dzień); before, after and until it, the words are a conjunction
        // of time of their own (перед тем, как: zanim).
        if (WordIn(i, "<kak><gde><kogda><kuda><otkuda><počemu><skol'ko><naskol'ko>"_cp, kMatch) &&
            !WordIn(i - 3, "<pered><peredo><do><posle>"_cp, kMatch)) {
            ReadRussianCorrelativeAsThis(i - 2);
            continue;
        }
        if (!WordEquals(i, "čto1"_cp)) continue;
        int j = i + 1;
        while (WordIn(j, "<uže><eşë><eşe><ne><tože><takže><vsegda><často>"_cp, kMatch)) ++j;
        if (!ValidWord(j)) continue;
        const int c = Word(j).Category;
        bool relative = c == cat::Past3SgNeut || c == cat::Present3Sg || c == cat::Future3Sg;
        if (!relative && WordIn(j, kSubjects, kMatch) && ValidWord(j + 1) &&
            WordInList(j + 1, kObjectVerbs) && cat::FiniteVerbForms.Has(Word(j + 1).Category))
            relative = !ValidWord(j + 2) || WordIn(j + 2, "<,><.><!><?><;><:>");
        if (relative) Word(i).ReanalyseAsKey(rules::RuleKeyText("čto2", kLangRussian));
        ReadRussianCorrelativeAsThis(i - 2);
    }
}

void TRegulyZrodla::ReadRussianCorrelativeAsThis(int t) {
    constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const struct {
        const char* form;
        const char* self;
    } kForms[] = {{"togo", "ětogo"}, {"tomu", "ětomu"}, {"tem", "ětim"}, {"tom", "ětom"}};
    for (const auto& f : kForms) {
        if (!WordIs(t, f.form, kMatch)) continue;
        const bool capital = Word(t).SentenceStart;
        Word(t).SetTextAndAnalyse(Utf8ToCp1250Text(f.self));
        if (capital) Word(t).SentenceStart = true;
        if (WordIs(t, "ětomu"_cp, kMatch) && WordIn(t - 1, "<rad><rada><rady><rado>", kMatch))
            Word(t).Emitted = false;
        return;
    }
}

} // namespace pramik2
