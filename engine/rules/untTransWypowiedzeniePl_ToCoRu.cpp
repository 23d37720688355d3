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
#include "foundation/untUtils_Text.h"

#include <algorithm>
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
    JoinRussianCorrelativeConjunctions();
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

// Я не понимаю, что вы говорите; Я не знаю, что он хочет: after a verb of
// knowing, seeing or asking, что opens an indirect question when the clause
// has no object of its own for a verb that wants one, or что is the subject
// of a verb that closes it (не знаю, что случилось: nie wiem, co się stało);
// Polish asks with co there, not with the conjunction że. A verb of saying or
// thinking before the comma keeps the conjunction (он сказал, что знает:
// powiedział, że wie).
void TRegulyZrodla::ChooseRussianWhatAfterKnowing() {
    constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kKnowing =
        "<znat'><ponimat'><ponât'><slyšat'><uslyšat'><videt'><uvidet'><pomnit'><zabyt'>"
        "<sprosit'><sprašivat'><pokazat'><pokazyvat'><ugadat'><predstavlât'>"_cp;
    static const std::string kSubjects = "<â><ty><on><ona><my><vy><oni><ěto>"_cp;
    static const std::string kObjectVerbs =
        "<skazat'><govorit'><delat'><sdelat'><hotet'><dumat'><značit'><pisat'><napisat'><čitat'><kupit'>"
        "<slyšat'><videt'><uvidet'><iskat'><predlagat'><predložit'><imet'><est'><vzât'><nesti><prinesti>"_cp;
    static const std::string kEnds = "<,><.><!><?><;><:>";
    for (int i = 2; i < WordList.Count(); ++i) {
        if (!WordIs(i - 1, ",") || !WordEquals(i, "čto1"_cp)) continue;
        bool governed = false;
        for (int k = i - 2; k >= 0 && !WordIn(k, kEnds) && !governed; --k)
            governed = WordInList(k, kKnowing) && ClassIs(k, kClassVerb);
        if (!governed) continue;
        int j = i + 1;
        while (WordIn(j, "<uže><eşë><eşe><ne><tože><tam><zdes'><sejčas>"_cp, kMatch)) ++j;
        if (!ValidWord(j)) continue;
        bool relative = false;
        const int c = Word(j).Category;
        // что случилось, что происходит: что is the subject.
        if ((c == cat::Past3SgNeut || c == cat::Present3Sg) && (WordIn(j + 1, kEnds) || !ValidWord(j + 1)))
            relative = true;
        // что вы говорите, что он хочет, что это значит (значит read as
        // the conjunction of its own).
        if (WordIn(j, kSubjects, kMatch) &&
            ((WordInList(j + 1, kObjectVerbs) && cat::FiniteVerbForms.Has(Word(j + 1).Category)) ||
             WordIs(j + 1, "značit"_cp, kMatch)))
            relative = WordIn(j + 2, kEnds) || !ValidWord(j + 2);
        // что у вас есть: what one has.
        if (WordIs(j, "u", kMatch) && WordIn(j + 1, "<menâ><tebâ><nego><neë><nas><vas><nih>"_cp, kMatch) &&
            WordIs(j + 2, "est'"_cp, kMatch))
            relative = WordIn(j + 3, kEnds) || !ValidWord(j + 3);
        if (relative) Word(i).ReanalyseAsKey(rules::RuleKeyText("čto2", kLangRussian));
    }
}

// Russian may set the comma of перед тем как, до того как, после того как, с
// тех пор как, для того чтобы and вместо того чтобы inside them, before the
// как or чтобы; Polish says each with a word of its own (zanim, po tym, jak,
// odkąd, po to, żeby, zamiast): the dictionary's headword, once the comma
// is out of the way (Перед тем, как он пришёл: Zanim przyszedł).
void TRegulyZrodla::JoinRussianCorrelativeConjunctions() {
    constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int m = WordList.Count() - 2; m >= 1; --m) {
        if (!WordIs(m, ",")) continue;
        const bool kak = WordIs(m + 1, "kak", kMatch), ctoby = WordIs(m + 1, "čtoby"_cp, kMatch);
        // для того, чтобы keeps its comma: po to, żeby.
        if (ctoby && m >= 2 && WordIs(m - 1, "togo", kMatch) && WordIs(m - 2, "dlâ"_cp, kMatch)) {
            Word(m - 2).ForceEquivalent("po to");
            Word(m - 1).Emitted = false;
            continue;
        }
        // The splitter found no headword across the comma: the words become
        // the headword here (перед тем как: zanim, вместо того чтобы: zamiast).
        std::string headword;
        if (kak && WordIs(m - 1, "tem", kMatch) && WordIn(m - 2, "<pered><peredo>"_cp, kMatch))
            headword = "pered tem kak"_cp;
        else if (kak && (WordIs(m - 1, "do togo", kMatch) ||
                         (WordIs(m - 1, "togo", kMatch) && WordIs(m - 2, "do", kMatch))))
            headword = "do togo kak";
        else if (kak && (WordIs(m - 1, "s teh por"_cp, kMatch) ||
                         (WordIs(m - 1, "por", kMatch) && WordIs(m - 2, "teh"_cp, kMatch))))
            headword = "s teh por kak"_cp;
        else if (ctoby && WordIs(m - 1, "togo", kMatch) && WordIs(m - 2, "vmesto", kMatch))
            headword = "vmesto togo čtoby"_cp;
        int first = -1;
        for (int k = m - 1; k >= std::max(0, m - 3) && first < 0 && !headword.empty(); --k)
            if (headword.starts_with(FoldAccents(LowerCase1250(Word(k).Text), kLangRussian, false) + " "))
                first = k;
        if (first < 0) continue;
        const bool capital = Word(first).SentenceStart;
        for (int k = m + 1; k > first; --k) WordList.DeleteWord(k);
        Word(first).SetTextAndAnalyse(headword);
        if (capital) Word(first).SentenceStart = true;
        // Polish sets the comma before the conjunction (Zadzwoń, zanim
        // wyjdziesz), where Russian had it after its first words.
        if (first > 0 && !ClassIs(first - 1, kClassNone) && !ClassIs(first - 1, kClassConjunction))
            Word(first - 1).InsertedAfter.assign(1, ',');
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
