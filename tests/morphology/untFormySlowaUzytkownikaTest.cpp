// SPDX-License-Identifier: GPL-3.0-or-later
// The forms of a word the user adds: the code proposed from its ending and
// the paradigm typed as the word-form index types its forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "grammar/untGramKody.h"
#include "morphology/untFormySlowaUzytkownika.h"

namespace pramik2 {
namespace {

using namespace pramik2::literals;

std::string Engine(std::u16string_view text, int language) {
    return WideToText(text, language);
}

TEST(UserWordForms, TheCodeOfANounFollowsItsEnding) {
    const struct {
        int language;
        std::u16string word;
        std::string code;
    } cases[] = {
        {kLangPolish, u"kobieta", "2"}, {kLangPolish, u"okno", "3"},   {kLangPolish, u"muzeum", "3"},
        {kLangPolish, u"stół", "1"},    {kLangRussian, u"кошка", "2"}, {kLangRussian, u"неделя", "2"},
        {kLangRussian, u"окно", "3"},   {kLangRussian, u"море", "3"},  {kLangRussian, u"стол", "1"},
        {kLangRussian, u"Кошка", "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposeInflectionCode(c.language, kClassNoun, Engine(c.word, c.language)), c.code)
            << Engine(c.word, c.language);
    // Other classes take their class's code.
    EXPECT_EQ(ProposeInflectionCode(kLangPolish, kClassAdjective, "zielony"), "8");
    EXPECT_EQ(ProposeInflectionCode(kLangRussian, kClassAdjective, Engine(u"новый", kLangRussian)), "7");
}

// The types of a form of the paradigm; empty when the paradigm lacks it.
std::vector<int> TypesOf(const std::vector<TFormaSlowaUzytkownika>& forms, std::string_view form) {
    for (const TFormaSlowaUzytkownika& f : forms)
        if (f.Form == form) return f.Types;
    return {};
}

TEST(UserWordForms, AFormCarriesTheTypesOfEverySlotItFills) {
    // A made-up masculine noun: the locative and vocative share a form.
    const auto noun = UserWordForms(kLangPolish, kClassNoun, "bubryk", "1");
    ASSERT_FALSE(noun.empty());
    EXPECT_EQ(noun.front().Form, "bubryk");
    EXPECT_EQ(TypesOf(noun, "bubryku"), NounTypesOfCases("67"));
    EXPECT_EQ(TypesOf(noun, "bubrykiem"), NounTypesOfCases("5"));
    EXPECT_EQ(TypesOf(noun, "bubrykami"), NounTypesOfCases("E"));

    // A made-up Russian adjective: one form for the feminine oblique cases.
    const std::string lemma = Engine(u"зелюмный", kLangRussian);
    const auto adjective = UserWordForms(kLangRussian, kClassAdjective, lemma, "7");
    ASSERT_FALSE(adjective.empty());
    EXPECT_EQ(TextToWide(adjective.front().Form, kLangRussian, true), u"зелюмный");
    EXPECT_EQ(TypesOf(adjective, Engine(u"зелюмную", kLangRussian)), std::vector<int>{87});
    EXPECT_EQ(TypesOf(adjective, Engine(u"зелюмной", kLangRussian)), std::vector<int>{85});
    EXPECT_EQ(TypesOf(adjective, Engine(u"зелюмных", kLangRussian)), std::vector<int>{92});

    // The Polish adjective: the feminine accusative and instrumental share a form.
    const auto polish = UserWordForms(kLangPolish, kClassAdjective, "zielumny", "8");
    EXPECT_EQ(TypesOf(polish, "zielumną"_cp), std::vector<int>{87});
    EXPECT_EQ(TypesOf(polish, "zielumni"), std::vector<int>{91});
}

TEST(UserWordForms, AnInfinitiveEndingProposesAVerbAndItsAspect) {
    const struct {
        int language;
        std::u16string word;
        int wordClass; // -1: no class proposed
        std::string aspect;
    } cases[] = {
        {kLangPolish, u"czytać", kClassVerb, "5"},
        {kLangPolish, u"krzyknąć", kClassVerb, "6"},
        {kLangPolish, u"móc", kClassVerb, "5"},
        {kLangPolish, u"radość", -1, ""},
        {kLangPolish, u"część", -1, ""},
        {kLangPolish, u"kot", -1, ""},
        {kLangPolish, u"bać się", kClassVerb, "5"},
        {kLangRussian, u"читать", kClassVerb, "5"},
        {kLangRussian, u"улыбнуться", kClassVerb, "6"},
        {kLangRussian, u"нести", kClassVerb, "5"},
        {kLangRussian, u"Крикнуть", kClassVerb, "6"},
        {kLangRussian, u"радость", -1, ""},
        {kLangRussian, u"гость", -1, ""},
    };
    for (const auto& c : cases) {
        const std::string word = Engine(c.word, c.language);
        EXPECT_EQ(ProposeWordClass(c.language, word), c.wordClass) << word;
        if (c.wordClass == kClassVerb) {
            EXPECT_EQ(ProposeInflectionCode(c.language, kClassVerb, word), c.aspect) << word;
        }
    }
}

TEST(UserWordForms, AVerbGivesEveryOneWordFormTypedByTenseAndPerson) {
    const auto verb = UserWordForms(kLangPolish, kClassVerb, "bubrzyć"_cp, "5");
    ASSERT_FALSE(verb.empty());
    EXPECT_EQ(verb.front().Form, "bubrzyć"_cp.str());
    const struct {
        std::string form;
        int type;
    } polish[] = {{"bubrzę"_cp, 101}, {"bubrzą"_cp, 106},     {"bubrzyła"_cp, 115}, {"bubrzyliśmy"_cp, 117},
                  {"bubrz", 107},     {"bubrzyłaby"_cp, 128}, {"bubrząc"_cp, 142},  {"bubrzącego"_cp, 164},
                  {"bubrzonej", 155}, {"bubrzenia", 182}};
    for (const auto& c : polish) EXPECT_EQ(TypesOf(verb, c.form), std::vector<int>{c.type}) << c.form;
    // Forms with an auxiliary word ("będę bubrzyć", "niech bubrzy") are no
    // single word of a text.
    for (const TFormaSlowaUzytkownika& f : verb) EXPECT_EQ(f.Form.find(' '), std::string::npos) << f.Form;
    // A reflexive verb: "się" stands apart in a text.
    const auto reflexive = UserWordForms(kLangPolish, kClassVerb, "bubrzyć się"_cp, "5");
    EXPECT_EQ(TypesOf(reflexive, "bubrzyła"_cp), std::vector<int>{115});
    EXPECT_EQ(reflexive.size(), verb.size());
    // A perfective verb has no present participle.
    const auto perfective = UserWordForms(kLangPolish, kClassVerb, "zbubrzyć"_cp, "6");
    EXPECT_EQ(TypesOf(perfective, "zbubrzę"_cp), std::vector<int>{101});
    EXPECT_TRUE(TypesOf(perfective, "zbubrząc"_cp).empty());

    const auto russian = UserWordForms(kLangRussian, kClassVerb, Engine(u"бубрить", kLangRussian), "5");
    const struct {
        std::u16string form;
        std::vector<int> types;
    } cyrillic[] = {{u"бубрю", {101}},        {u"бубрят", {106}}, {u"бубрила", {115}}, {u"бубри", {107}},
                    {u"бубрите", {105, 109}}, {u"бубря", {142}},  {u"бубрящую", {157}}};
    for (const auto& c : cyrillic)
        EXPECT_EQ(TypesOf(russian, Engine(c.form, kLangRussian)), c.types) << Engine(c.form, kLangRussian);
    const auto done = UserWordForms(kLangRussian, kClassVerb, Engine(u"забубрить", kLangRussian), "6");
    EXPECT_EQ(TypesOf(done, Engine(u"забубрив", kLangRussian)), std::vector<int>{143});
    EXPECT_TRUE(TypesOf(done, Engine(u"забубря", kLangRussian)).empty());
}

TEST(UserWordForms, NothingForAClassOrCodeWithoutAParadigmHere) {
    EXPECT_TRUE(UserWordForms(kLangPolish, kClassAdverb, "bubrzo", "9").empty());
    EXPECT_TRUE(UserWordForms(kLangPolish, kClassVerb, "bubrzyć"_cp, "").empty());
    EXPECT_TRUE(UserWordForms(kLangPolish, kClassNoun, "bubryk", "").empty());
    EXPECT_TRUE(UserWordForms(kLangPolish, kClassNoun, "", "1").empty());
}

} // namespace
} // namespace pramik2
