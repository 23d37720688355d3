// SPDX-License-Identifier: GPL-3.0-or-later
// The agreement helpers of the phrase-group rules: the cases a modifier form
// can stand in, and the cases in which a modifier agrees with its head.
#include "engine/untTransWypowiedzeniePl.h"

#include "EngineTestSupport.h"
#include "engine/untTransWypSlowa.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace pramik2;
using pramik2::testing::Cp;

namespace {

// Genders asked about: 0..6, any (255) and unset (-1).
constexpr std::array<int, 9> kGenders = {0, 1, 2, 3, 4, 5, 6, 255, -1};

// Fixture that builds one utterance word by word and asks its agreement helpers about it. SetUp
// calls test::StartEngine(2) before each test. The helpers return word indices, and the tests pass
// those indices back to CaseStringOfForm and AgreementCaseString.
class AgreementTest : public ::testing::Test {
  protected:
    void SetUp() override { test::StartEngine(2); }

    // Appends a word with a trailing blank and the given category, and returns its index. An empty
    // text becomes "x", so a form can be named by its category alone. The first call on an empty
    // list returns 0.
    int Add(std::string_view utf8, int category = 0) {
        // A form given by its category alone still needs a text to be a word.
        u.Words().AddToken(utf8.empty() ? "x" : Cp(utf8), "", TCechySlowa{}, 0, 0, false, u"", " ");
        // Read after AddToken, Count() - 1 is the position of the word just appended.
        const int i = u.Words().Count() - 1;
        u.Word(i).Category = category;
        return i;
    }
    // Adds a category-1 word with every listed gender in GenderSet, the first one as Gender, and
    // the given CaseString. For example, Head("panie", {3}, "7A") gives gender set {3}, gender 3
    // and cases "7A". The list must not be empty, because its first element is dereferenced.
    int Head(std::string_view utf8, std::initializer_list<int> genders, std::string_view cases) {
        const int i = Add(utf8, 1);
        for (int g : genders) u.Word(i).GenderSet.Add(g);
        u.Word(i).Gender = RodzajFromStored(*genders.begin());
        u.Word(i).CaseString = cases;
        return i;
    }

    // Shared by the helpers and the test bodies. Words pile up within one test unless the test
    // calls Words().Clear() first.
    TWypowiedzeniePl u;
};

// One row: the form (text, or a category), then the answer for genders
// 0..6 and for any gender; an unset gender must answer as any.
struct FormRow {
    const char* text;
    int category;
    // Eight answers, where column k answers for kGenders[k]: genders 0..6 and then 255 (any).
    std::array<const char*, 8> cases;
};

// Every row is asked for each of the first eight genders. Then gender -1 must give the same answer
// as column 7, so an unset gender behaves like "any".
TEST_F(AgreementTest, CaseStringOfFormEveryRowEveryGender) {
    const std::vector<FormRow> rows = {
        {"tę", 0, {"", "", "", "4", "", "", "", "4"}},
        {"", 93, {"", "", "", "4", "", "", "", "4"}},
        {"to", 0, {"", "", "", "", "147", "", "", "147"}},
        {"samo", 0, {"", "", "", "", "147", "", "", "147"}},
        {"", 94, {"", "", "", "", "147", "", "", "147"}},
        {"te", 0, {"", "AD", "AD", "AD", "AD", "", "", "AD"}},
        {"", 95, {"", "AD", "AD", "AD", "AD", "", "", "AD"}},
        {"obydwa", 0, {"", "AD", "AD", "", "AD", "", "", "AD"}},
        {"dwaj", 0, {"A", "", "", "", "", "", "", "A"}},
        {"obiedwie", 0, {"", "", "", "AD", "", "", "", "AD"}},
        {"dwóch", 0, {"ABDF", "BF", "BF", "BF", "BF", "BF", "BF", "ABDF"}},
        {"obu", 0, {"ABCDF", "BCF", "BCF", "BCF", "BCF", "BCF", "BCF", "ABCDF"}},
        {"dwóm", 0, {"C", "C", "C", "C", "C", "C", "C", "C"}},
        {"czterema", 0, {"E", "E", "E", "E", "E", "E", "E", "E"}},
        {"obiema", 0, {"", "", "", "E", "", "", "", "E"}},
        {"cztery", 0, {"", "AD", "AD", "AD", "AD", "", "", "AD"}},
        {"pięć", 0, {"", "AD", "AD", "AD", "AD", "", "", "AD"}},
        {"", 65, {"", "AD", "AD", "AD", "AD", "", "", "AD"}},
        {"sta", 0, {"B", "B", "B", "B", "B", "", "", "B"}},
        {"stu", 0, {"ABCDF", "BCF", "BCF", "BCF", "BCF", "BCF", "BCF", "ABCDF"}},
        {"", 66, {"ABCDF", "BCF", "BCF", "BCF", "BCF", "BCF", "BCF", "ABCDF"}},
        {"pięcioma", 0, {"E", "E", "E", "E", "E", "E", "E", "E"}},
        {"", 67, {"E", "E", "E", "E", "E", "E", "E", "E"}},
    };
    // A single placeholder word serves every row, since the form's text and category are passed as
    // separate arguments.
    const int w = Add("x");
    for (const FormRow& r : rows) {
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_EQ(u.CaseStringOfForm(w, Cp(r.text), kGenders[k], r.category), r.cases[k])
                << r.text << " " << r.category << " gender " << kGenders[k];
        EXPECT_EQ(u.CaseStringOfForm(w, Cp(r.text), -1, r.category), r.cases[7]) << r.text << r.category;
    }
}

TEST_F(AgreementTest, CaseStringOfFormByAdjectiveAndParticipleCategory) {
    struct Row {
        std::vector<int> categories;
        std::array<const char*, 8> cases;
    };
    // Categories in one row share an answer table. For example, 81, 150 and 171 all give "17" for
    // gender 0 and "147" for any gender.
    const std::vector<Row> rows = {
        {{81, 150, 171}, {"17", "147", "17", "", "", "", "", "147"}},
        {{82, 152, 162, 172}, {"", "", "", "17", "", "", "", "17"}},
        {{83, 153, 163, 173}, {"", "AD", "AD", "AD", "147AD", "", "", "147AD"}},
        {{84, 154, 164, 174}, {"24", "2", "24", "", "2", "", "", "24"}},
        {{85, 155, 165, 175}, {"", "", "", "236", "", "", "", "236"}},
        {{86, 156, 166, 176}, {"3", "3", "3", "", "3", "", "", "3"}},
        {{87, 157, 167, 177}, {"", "", "", "45", "", "", "", "45"}},
        {{88, 158, 168, 178}, {"56C", "56C", "56C", "C", "56C", "", "", "56C"}},
        {{89, 159, 169, 179}, {"BDF", "BF", "BF", "BF", "BF", "", "", "BDF"}},
        {{90, 160, 170, 180}, {"E", "E", "E", "E", "E", "E", "E", "E"}},
        {{91, 151, 181}, {"A", "", "", "", "", "", "", "A"}},
        {{92, 161}, {"17A", "147", "17A", "", "", "", "", "147A"}},
        {{77, 100, 1}, {"", "", "", "", "", "", "", ""}},
    };
    const int w = Add("x");
    // The min clamps index 8 (gender -1) onto column 7, so unset is again checked against "any".
    for (const Row& r : rows)
        for (int c : r.categories)
            for (std::size_t k = 0; k < kGenders.size(); ++k)
                EXPECT_EQ(u.CaseStringOfForm(w, "", kGenders[k], c), r.cases[std::min<std::size_t>(k, 7)])
                    << "category " << c << " gender " << kGenders[k];
    // A gender outside 0..6 that is not "any" names no column.
    EXPECT_EQ(u.CaseStringOfForm(w, "", 7, 81), "");
    // Category 90 gives "E" for every listed gender, yet 254 gets nothing: only 0..6 and 255
    // select a column.
    EXPECT_EQ(u.CaseStringOfForm(w, "", 254, 90), "");
}

TEST_F(AgreementTest, CaseStringOfFormOfNumeralsInDigits) {
    const int one = Add("1", 241), five = Add("5", 241), fifth = Add("5", 66), plain = Add("5", 241);
    for (int i : {one, five, fifth}) u.Word(i).IncludeFlag(wf::Number);
    // The ordinal flag turns the digit 5 from a quantifier ("ABCDEF") into an adjective-like form
    // ("1234567").
    u.Word(fifth).IncludeFlag(wf::Ordinal);
    for (int g : kGenders) {
        EXPECT_EQ(u.CaseStringOfForm(one, "1", g, 241), "1234567");
        EXPECT_EQ(u.CaseStringOfForm(five, "5", g, 241), "ABCDEF");
        EXPECT_EQ(u.CaseStringOfForm(fifth, "5", g, 66), "1234567");
    }
    // Without the number flag (a digit token gets it) category 66 reads as
    // a quantifier.
    u.Word(plain).ExcludeFlag(wf::Number);
    // Without the flag, the digit answers from its category's table: category 66 at gender 3 gives
    // "BCF", the same as the bare-category row 66 in the first table.
    EXPECT_EQ(u.CaseStringOfForm(plain, "5", 3, 66), "BCF");
}

// One row: head genders, head cases, modifier (text, category), answer.
struct AgreeRow {
    std::vector<int> genders;
    const char* headCases;
    const char* modifier;
    int category;
    const char* expected;
};

// Each row rebuilds the list, so the modifier is always word 0 and the head word 1. The answer is
// the modifier's cases for the head's gender, narrowed by the head's cases.
TEST_F(AgreementTest, AgreementCaseStringEveryRow) {
    const char* all = "1234567ABCDEF";
    const std::vector<AgreeRow> rows = {
        {{3}, all, "tę", 0, "4"},
        {{4}, all, "tę", 0, ""},
        {{4}, all, "", 94, "147"},
        {{0}, all, "wszystko", 0, ""},
        {{5}, all, "te", 0, "AD"},
        {{0}, all, "", 95, ""},
        {{5}, all, "oba", 0, "AD"},
        {{3}, all, "dwa", 0, ""},
        {{6}, all, "dwaj", 0, "A"},
        {{3}, all, "dwaj", 0, ""},
        {{5}, all, "obie", 0, "AD"},
        {{0}, all, "dwie", 0, ""},
        {{0}, all, "dwóch", 0, "ABDF"},
        {{3}, all, "trzech", 0, "BF"},
        {{6}, all, "obydwu", 0, "ABCDF"},
        {{1}, all, "dwu", 0, "BCF"},
        {{3}, all, "trzem", 0, "C"},
        {{3}, all, "oboma", 0, "E"},
        {{5}, all, "dwiema", 0, "E"},
        {{0}, all, "obiema", 0, ""},
        {{4}, all, "trzy", 0, "AD"},
        {{0}, all, "cztery", 0, ""},
        {{2}, all, "sto", 0, "AD"},
        {{1}, all, "", 65, "AD"},
        {{0}, all, "pięciu", 0, "ABCDF"},
        {{4}, all, "", 66, "BCF"},
        {{4}, all, "pięcioma", 0, "E"},
        {{0}, all, "", 67, "E"},
        {{0}, all, "", 81, "17"},
        {{1}, all, "", 150, "147"},
        {{3}, all, "", 171, ""},
        {{0}, all, "", 91, "A"},
        {{1}, all, "", 181, ""},
        {{6}, all, "", 92, "17A"},
        {{1}, all, "", 161, "147"},
        {{3}, all, "", 82, "17"},
        {{4}, all, "", 83, "147AD"},
        {{5}, all, "", 153, "AD"},
        {{0}, all, "", 173, ""},
        {{2}, all, "", 84, "24"},
        {{4}, all, "", 154, "2"},
        {{3}, all, "", 85, "236"},
        {{1}, all, "", 86, "3"},
        {{3}, all, "", 86, ""},
        {{3}, all, "", 87, "45"},
        {{4}, all, "", 88, "56C"},
        {{6}, all, "", 158, "C"},
        {{0}, all, "", 89, "BDF"},
        {{5}, all, "", 179, "BF"},
        {{6}, all, "", 90, "E"},
        {{0}, all, "", 100, ""},
        // Intersected with the head's cases.
        {{0}, "2B", "", 84, "2"},
        {{1}, "1", "", 84, ""},
        // A head of several genders agrees by any of them.
        {{3, 4}, all, "", 83, "147AD"},
    };
    for (const AgreeRow& r : rows) {
        // Clearing keeps the indices of m and h at 0 and 1 for every row.
        u.Words().Clear();
        const int m = Add(r.modifier, r.category);
        const int h = Add("x", 1);
        for (int g : r.genders) u.Word(h).GenderSet.Add(g);
        u.Word(h).Gender = RodzajFromStored(r.genders.front());
        u.Word(h).CaseString = r.headCases;
        // Worked example: row {0}, "2B", 84 gives category 84's gender-0 cases "24", narrowed to
        // "2". Row {1}, "1", 84 gives "2" narrowed by "1", which is empty.
        EXPECT_EQ(u.AgreementCaseString(h, m), r.expected) << r.modifier << " " << r.category;
    }
}

TEST_F(AgreementTest, AgreementSpecialHeads) {
    // "Drogi panie": a vocative head whose gender fails the tests.
    const int m = Add("drogi", 81);
    // Category 81 lists no cases for gender 3, yet the vocative head "7A" still yields "7".
    const int h = Head("panie", {3}, "7A");
    EXPECT_EQ(u.AgreementCaseString(h, m), "7");
    // A head with neither gender set nor gender agrees with any gender.
    const int open = Add("x", 1);
    u.Word(open).CaseString = "1234567ABCDEF";
    EXPECT_EQ(u.AgreementCaseString(open, m), "17");
    // Numerals in digits; "rok" keeps them singular.
    const int five = Add("5", 241), rok = Head("roku", {1}, "2"), dom = Head("domów", {1}, "B");
    u.Word(five).IncludeFlag(wf::Number);
    EXPECT_EQ(u.AgreementCaseString(rok, five), "2");
    EXPECT_EQ(u.AgreementCaseString(dom, five), "B");
    // A numeral before "procent" agrees with its plural whatever the form.
    const int pct = Head("procent", {1}, "14"), piec = Add("pięć", 0);
    // The procent rule is keyed on the lemma, so Lemma is set explicitly. The answer "AD" lies
    // outside the head's own cases "14".
    u.Word(pct).Lemma = "procent";
    u.Word(piec).WordClass = kClassNumeral;
    EXPECT_EQ(u.AgreementCaseString(pct, piec), "AD");
    // An out-of-range head (-1) or modifier (99) yields an empty string rather than failing.
    EXPECT_EQ(u.AgreementCaseString(-1, m), "");
    EXPECT_EQ(u.AgreementCaseString(h, 99), "");
}

TEST_F(AgreementTest, SentenceInitialPanstwoTakesTheReadingItsModifierAgreesWith) {
    // Rebuilds the same three words from scratch. AgreementCaseString can rewrite the head's
    // Gender and CaseString, so each ordering starts from the original reading: gender 0, case
    // "A".
    auto setUp = [this] {
        u.Words().Clear();
        const int drogie = Add("drogie", 83); // agrees with the state noun only
        const int obca = Add("obca", 82);     // agrees with neither reading
        const int h = Head("państwo", {0}, "A");
        u.Word(h).Lemma = Cp("państwo");
        u.Word(h).SentenceStart = true;
        return std::array<int, 3>{drogie, obca, h};
    };
    std::array<int, 3> words = setUp();
    int drogie = words[0], obca = words[1], h = words[2];
    // The state-noun reading wins: the head becomes Neuter and, as checked below, its CaseString
    // becomes "147".
    EXPECT_EQ(u.AgreementCaseString(h, drogie), "147");
    EXPECT_EQ(u.Word(h).Gender, TRodzaj::Neuter);
    EXPECT_EQ(u.AgreementCaseString(h, obca), "");
    EXPECT_EQ(u.Word(h).Gender, TRodzaj::Neuter) << "a modifier agreeing with nothing keeps the reading";
    EXPECT_EQ(u.Word(h).CaseString, "147");

    words = setUp();
    drogie = words[0];
    obca = words[1];
    h = words[2];
    // Asking the non-agreeing modifier first leaves the head untouched ("A"). Order therefore
    // matters: only a modifier that agrees switches the reading.
    EXPECT_EQ(u.AgreementCaseString(h, obca), "");
    EXPECT_EQ(u.Word(h).CaseString, "A");
    EXPECT_EQ(u.AgreementCaseString(h, drogie), "147");
    EXPECT_EQ(u.Word(h).Gender, TRodzaj::Neuter);

    // "Drodzy Państwo": the polite plural agrees at once and stays.
    u.Words().Clear();
    const int drodzy = Add("drodzy", 91);
    const int p = Head("państwo", {0}, "A");
    u.Word(p).Lemma = Cp("państwo");
    u.Word(p).SentenceStart = true;
    // Category 91 matches the head's case "A" directly, and the head is set to MasculinePersonal.
    EXPECT_EQ(u.AgreementCaseString(p, drodzy), "A");
    EXPECT_EQ(u.Word(p).Gender, TRodzaj::MasculinePersonal);
    // Attempt 2 goes straight to the polite reading.
    const int genitive = Head("państwa", {4}, "2");
    u.Word(genitive).Lemma = Cp("państwo");
    u.Word(genitive).SentenceStart = true;
    const int drogich = Add("drogich", 89);
    // The third argument 2 selects the attempt. Here the gender-4 genitive head is switched to
    // MasculinePersonal, and the answer is "BD".
    EXPECT_EQ(u.AgreementCaseString(genitive, drogich, 2), "BD");
    EXPECT_EQ(u.Word(genitive).Gender, TRodzaj::MasculinePersonal);
}

class RussianAgreementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::StartEngine(1);
        // Unlike AgreementTest, this fixture points the utterance's word list at the engine
        // context before any word is added.
        u.WordList.SetContext(&test::Ctx());
    }
    TWypowiedzeniePl u;
};

TEST_F(RussianAgreementTest, GenderCaseSetsAreReadForTheGenderOrForAny) {
    u.Words().AddToken("novyj", "", TCechySlowa{}, 0, 0, false, u"", " ");
    u.Words().AddToken("dom", "", TCechySlowa{}, 0, 0, false, u"", " ");
    // Word 0 gets a noun meaning and an adjective meaning. With text "" and category 0, the
    // answers below come from the adjective's GenderCases.
    TZnaczenie& noun = u.Word(0).Meanings.Item(u.Word(0).Meanings.Add());
    noun.Category = 1;
    TZnaczenie& adj = u.Word(0).Meanings.Item(u.Word(0).Meanings.Add());
    adj.Category = 81;
    SetGenderCases(adj.GenderCases, TRodzajRu::MasculineAnimate, "1");
    SetGenderCases(adj.GenderCases, TRodzajRu::MasculineInanimate, "14");
    // Only the two masculine genders are filled in. Gender 255 and unset gender (-1) both read
    // "14", the masculine inanimate set.
    const std::array<const char*, 9> expected = {"1", "14", "", "", "", "", "", "14", "14"};
    for (std::size_t k = 0; k < kGenders.size(); ++k)
        EXPECT_EQ(u.CaseStringOfForm(0, "", kGenders[k], 0), expected[k]) << kGenders[k];
    SetGenderCases(u.Word(0).GenderCases, TRodzajRu::MasculineInanimate, "14");
    SetGenderCases(u.Word(1).GenderCases, TRodzajRu::MasculineInanimate, "4");
    SetGenderCases(u.Word(1).GenderCases, TRodzajRu::FeminineInanimate, "4");
    // Modifier "14" narrowed by head "4" gives "4".
    EXPECT_EQ(u.AgreementCaseString(1, 0), "4");
    // Word 1 has no meanings, so even "any" gender gives nothing.
    EXPECT_EQ(u.CaseStringOfForm(1, "", 255, 0), "") << "no modifier meaning";
}

} // namespace

namespace {

// Words given as text/category pairs, with the readings the groups read.
class GroupTest : public AgreementTest {
  protected:
    // Same as Head, but overrides the category (Head sets 1) and sets the grammatical number from
    // its stored value.
    int Noun(std::string_view utf8, int category, std::initializer_list<int> genders, std::string_view cases,
             int number) {
        const int i = Head(utf8, genders, cases);
        u.Word(i).Category = category;
        u.Word(i).Number = LiczbaFromStored(number);
        return i;
    }
    // Each group is written as N or V followed by its first and last word index; noun groups also
    // get ":" and their cases. Every entry ends in a space, so expected strings end in one.
    std::string Groups() {
        std::string r;
        for (int g = 0; g < u.Words().GroupCount(); ++g) {
            const TCustomWypGrupa& gr = *u.Words().GetGroup(g);
            r += (gr.Kind == kGroupNoun ? "N" : "V") + std::to_string(gr.First()) + "-" +
                 std::to_string(gr.Last());
            if (gr.Kind == kGroupNoun) r += ":" + gr.CaseString;
            r += " ";
        }
        return r;
    }
};

TEST_F(GroupTest, AdjectiveNounVerbAdjectiveNoun) {
    // "Stary nauczyciel czyta interesującą książkę."
    Add("stary", 81);
    Noun("nauczyciel", 14, {0}, "1", 1);
    Add("czyta", 103);
    Add("interesującą", 87);
    Noun("książkę", 4, {3}, "4", 1);
    // Step 21 builds the phrase groups. Adjectives join the noun that follows them, and the verb
    // forms its own group.
    u.RunStepGroup(21);
    EXPECT_EQ(Groups(), "N0-1:1 V2-2 N3-4:4 ");
    EXPECT_TRUE(u.Word(1).HasFlag(wf::GroupHead));
    EXPECT_TRUE(u.Words().GetGroup(0)->HasFlag(gf::NounGroupBuilt));
}

TEST_F(GroupTest, DwajWithAFeminineHeadClosesTheGroup) {
    Add("dwaj", 65);
    Noun("kobiety", 40, {3}, "AD", 2);
    // A feminine plural head does not take "dwaj", so each word is a noun group of its own.
    u.RunStepGroup(21);
    EXPECT_EQ(Groups(), "N0-0:A N1-1:AD ");
}

TEST_F(GroupTest, KilkuBeforeMasculinePersonalGenitivePlural) {
    Add("kilku", 66);
    Noun("studentów", 55, {0}, "B", 2);
    u.RunStepGroup(21);
    ASSERT_EQ(u.Words().GroupCount(), 1);
    const TCustomWypGrupa& g = *u.Words().GetGroup(0);
    // The group's cases "ABD" differ from the head's "B".
    EXPECT_EQ(g.CaseString, "ABD");
    EXPECT_EQ(g.SourceNumber, TLiczba::Plural);
    EXPECT_TRUE(g.HasFlag(gf::NumeralTwoToFour));
}

TEST_F(GroupTest, FutureAuxiliaryTakesItsVerbOnlyInItsOwnClause) {
    // "Będzie czytać." : one verb group, the infinitive a compound future.
    Add("będzie", 108);
    Add("czytać", 100);
    u.RunStepGroup(21);
    // The auxiliary and the infinitive form one verb group. The infinitive becomes category 138
    // with the compound-future flag, and the auxiliary is not emitted.
    EXPECT_EQ(Groups(), "V0-1 ");
    EXPECT_EQ(u.Word(1).Category, 138);
    EXPECT_TRUE(u.Word(1).HasFlag(wf::CompoundFuture));
    EXPECT_FALSE(u.Word(0).Emitted);

    // "Będzie zimno, bo padało.": the verb after the comma keeps its tense
    // and the auxiliary its word.
    u.Words().Clear();
    Add("będzie", 108);
    Add("zimno", 218);
    Add(",", 0);
    const int bo = Add("bo", 212);
    // The word class, not the category, marks "bo" as a conjunction.
    u.Word(bo).WordClass = kClassConjunction;
    Add("padało", 116);
    u.RunStepGroup(21);
    EXPECT_EQ(u.Word(4).Category, 116);
    EXPECT_FALSE(u.Word(4).HasFlag(wf::CompoundFuture));
    // Across the comma and "bo", the auxiliary is emitted and keeps 108, and "padało" keeps 116.
    EXPECT_TRUE(u.Word(0).Emitted);
    EXPECT_EQ(u.Word(0).Category, 108);
}

TEST_F(GroupTest, TwoFiniteVerbsWithoutPunctuationAreCutBeforeTheSecondSubject) {
    // "Jan czyta Maria pisze": the boundary stands before "Maria".
    Noun("Jan", 1, {0}, "1", 1);
    Add("czyta", 103);
    Noun("Maria", 1, {3}, "1", 1);
    Add("pisze", 103);
    u.RunStepGroup(21);
    // Step 29 runs on the groups that step 21 built. ClauseStart is expected on words 0 and 2
    // only.
    u.RunStepGroup(29);
    EXPECT_TRUE(u.Word(0).HasFlag(wf::ClauseStart));
    EXPECT_FALSE(u.Word(1).HasFlag(wf::ClauseStart));
    EXPECT_TRUE(u.Word(2).HasFlag(wf::ClauseStart));
    EXPECT_FALSE(u.Word(3).HasFlag(wf::ClauseStart));
}

// Russian says the past of można as Polish does (Można było iść: Можно было
// идти): "było" stays a word of its own and is written.
TEST_F(GroupTest, ImpersonalPredicativeKeepsItsByloAsAWord) {
    Add("można", 218);
    Add("było", 116);
    Add("iść", 100);
    // Called without any group step, this call alone leaves word 0 as category 146 and a one-word
    // verb group "V0-0".
    u.MarkImpersonalPredicatives();
    EXPECT_EQ(u.Word(0).Category, 146);
    EXPECT_EQ(Groups(), "V0-0 ");
    EXPECT_TRUE(u.Word(1).Emitted);
}

} // namespace
