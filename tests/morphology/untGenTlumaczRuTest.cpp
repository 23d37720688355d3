// SPDX-License-Identifier: GPL-3.0-or-later
// The Russian single-form generator, verb form types and the conjugation table.
#include "TestNames.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ByteSet.h"
#include "foundation/Cp1250Lit.h"
#include "grammar/untGramFunkcje.h"
#include "morphology/untGenRusCzasownik.h"
#include "morphology/untGenTlumaczRu.h"

namespace pramik2 {
namespace {

using namespace pramik2::literals;

// Unlike the Polish generator, the code travels as its own argument. It may carry a leading "*" or
// trailing bytes, and an unknown or empty code returns the lemma.
struct GenCase {
    std::string lemma, code;
    int cas, number, gender, subjGender, subjNumber, tense, person, degree;
    bool afterPreposition, afterVVoNa, shortForm;
    std::string expected;
};

class Generate : public ::testing::TestWithParam<GenCase> {};

// The test name is built from the case index, the lemma and the expected form, so a failing
// instance can be identified from its name.
std::string GenName(const ::testing::TestParamInfo<GenCase>& info) {
    return test::CaseName(info.index, {info.param.lemma, info.param.expected});
}

// The instances below show several rules. Persons 1 and 10 both give the first person singular.
// Persons 0 and 9 give the third singular, and 52 gives the second plural. Tense 2 with subject
// gender 3 gives the feminine past. Degree 2 on an adjective prefixes "samogo". Case 9 falls back
// to the nominative lemma. Degree 7 on an adverb leaves it unchanged.
TEST_P(Generate, Form) {
    const GenCase& c = GetParam();
    // result starts as "junk" so that each row proves the generator replaces the whole output.
    std::string result = "junk";
    // The table keeps the numbers as requests carry them, out-of-range ones too.
    GenerateRussianForm(
        c.lemma, c.code, PrzypadekFromStored(c.cas), LiczbaFromStored(c.number), RodzajFromStored(c.gender),
        RodzajFromStored(c.subjGender), LiczbaFromStored(c.subjNumber), c.tense, c.person, c.degree,
        {.AfterPreposition = c.afterPreposition, .AfterVVoNa = c.afterVVoNa, .ShortForm = c.shortForm},
        result);
    EXPECT_EQ(result, c.expected) << c.lemma << " / " << c.code;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dispatch, Generate, ::testing::Values(
    // verbs: code cleaning and person normalisation
    GenCase{"čitat'"_cp, "*5", 0, 0, 0, 0, 0, 1, 1, 0, false, false, false, "čitaű"_cp},
    GenCase{"čitat'"_cp, "5\x86zz", 0, 0, 0, 0, 0, 1, 1, 0, false, false, false, "čitaű"_cp},
    GenCase{"čitat'"_cp, "5", 0, 0, 0, 0, 0, 1, 52, 0, false, false, false, "čitaete"_cp},
    GenCase{"čitat'"_cp, "5", 0, 0, 0, 0, 0, 1, 10, 0, false, false, false, "čitaű"_cp},
    GenCase{"čitat'"_cp, "5", 0, 0, 0, 0, 0, 1, 0, 0, false, false, false, "čitaet"_cp},
    GenCase{"čitat'"_cp, "5", 0, 0, 0, 0, 0, 1, 9, 0, false, false, false, "čitaet"_cp},
    GenCase{"čitat'"_cp, "5", 0, 0, 0, 3, 0, 2, 1, 0, false, false, false, "čitala"_cp},
    GenCase{"čitat'"_cp, "5", 0, 0, 0, 3, 2, 2, 1, 0, false, false, false, "čitali"_cp},
    GenCase{"čitat'"_cp, "5", 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, "čitat'"_cp},
    // nouns, pronouns, adjectives
    GenCase{"dom", "1", 2, 0, 0, 0, 0, 0, 0, 0, false, false, false, "doma"},
    GenCase{"on", "90", 3, 0, 0, 0, 0, 0, 0, 0, true, false, false, "nemu"},
    GenCase{"nego", "901", 2, 0, 0, 0, 0, 0, 0, 0, false, false, false, "ego"},
    GenCase{"nego", "901", 2, 0, 0, 0, 0, 0, 0, 0, true, false, false, "nego"},
    GenCase{"ničëm"_cp, "901", 5, 0, 0, 0, 0, 0, 0, 0, false, false, false, "ničem"_cp},
    GenCase{"nego", "901", 1, 0, 0, 0, 0, 0, 0, 0, false, false, false, "nego"},   // nominative: lemma
    GenCase{"novyj", "7", 2, 0, 1, 0, 0, 0, 0, 0, false, false, false, "novogo"},
    GenCase{"novyj", "7", 2, 0, 1, 0, 0, 0, 0, 2, false, false, false, "samogo novogo"},
    GenCase{"novyj", "7", 9, 0, 9, 0, 0, 0, 0, 0, false, false, false, "novyj"},   // out of range: nominative
    // adverbs, predicatives, unknown codes
    // the superlative of an adverb is its comparative with vsego; one
    // without a comparative keeps naibolee
    GenCase{"bystro", "9", 0, 0, 0, 0, 0, 0, 0, 2, false, false, false, "bystree vsego"},
    GenCase{"ploho", "9", 0, 0, 0, 0, 0, 0, 0, 2, false, false, false, "huže vsego"_cp},
    GenCase{"vsegda", "9", 0, 0, 0, 0, 0, 0, 0, 2, false, false, false, "naibolee vsegda"},
    // the comparative of an adverb made from an adjective is the adjective's
    GenCase{"bystro", "9", 0, 0, 0, 0, 0, 0, 0, 1, false, false, false, "bystree"},
    GenCase{"legkó"_cp, "9", 0, 0, 0, 0, 0, 0, 0, 1, false, false, false, "legče"_cp},
    GenCase{"tiho", "9", 0, 0, 0, 0, 0, 0, 0, 1, false, false, false, "tiše"_cp},
    GenCase{"ploho", "9", 0, 0, 0, 0, 0, 0, 0, 1, false, false, false, "huže"_cp},
    GenCase{"vysoko", "9", 0, 0, 0, 0, 0, 0, 0, 1, false, false, false, "vyše"_cp},
    GenCase{"vsegda", "9", 0, 0, 0, 0, 0, 0, 0, 1, false, false, false, "bolee vsegda"},
    GenCase{"očen'"_cp, "9", 0, 0, 0, 0, 0, 0, 0, 1, false, false, false, "bolee"},   // bardziej
    GenCase{"očen'"_cp, "9", 0, 0, 0, 0, 0, 0, 0, 2, false, false, false, "naibolee"}, // najbardziej
    GenCase{"bystro", "9", 0, 0, 0, 0, 0, 0, 0, 7, false, false, false, "bystro"},
    GenCase{"dolžen"_cp, "X", 0, 0, 0, 4, 0, 0, 0, 0, false, false, false, "dolžno"_cp},
    GenCase{"dolžen"_cp, "X", 0, 0, 0, 3, 0, 0, 0, 0, false, false, false, "dolžna"_cp},
    GenCase{"dolžen"_cp, "X", 0, 0, 0, 1, 0, 0, 0, 0, false, false, false, "dolžen"_cp},
    GenCase{"dolžen"_cp, "X", 0, 0, 0, 6, 2, 0, 0, 0, false, false, false, "dolžen"_cp},
    GenCase{"vynuždennym"_cp, "X", 0, 0, 0, 3, 0, 2, 0, 0, false, false, false, "vynuždena"_cp},
    GenCase{"vynuždennym"_cp, "X", 0, 0, 0, 1, 0, 2, 0, 0, false, false, false, "vynužden"_cp},
    GenCase{"vynuždennym"_cp, "X", 0, 0, 0, 3, 0, 61, 0, 0, false, false, false, "vynuždennym"_cp},
    GenCase{"slovo", "Z1", 2, 0, 0, 0, 0, 0, 0, 0, false, false, false, "slovo"},
    GenCase{"slovo", "", 2, 0, 0, 0, 0, 0, 0, 0, false, false, false, "slovo"},
    GenCase{"slovo", "*", 2, 0, 0, 0, 0, 0, 0, 0, false, false, false, "slovo"}), GenName);
// clang-format on

TEST(DecodeRussianTypeId, Table) {
    struct Case {
        int type;
        bool known;
        int person, tense, gender, number;
        ByteSet persons;
    };
    // none is the empty set expected for types that imply no person set.
    const ByteSet none;
    // Types 115 to 130 carry gender and number: singular rows get persons {1, 2, 3} and plural
    // rows get {4, 5, 6}. Every other known type leaves gender and number at -1. The unknown ids
    // (99, 150, 190, 208, 238) still reset the outputs.
    const Case cases[] = {
        {99, false, 0, 0, -1, -1, none},
        {100, true, 0, 27, -1, -1, none},
        {103, true, 3, 1, -1, -1, none},
        {148, true, 5, 1, -1, -1, none},
        {107, true, 2, 5, -1, -1, none},
        {108, true, 4, 5, -1, -1, none},
        {109, true, 5, 5, -1, -1, none},
        {110, true, 0, 0, -1, -1, none},
        {115, true, 0, 2, 2, 1, ByteSet{1, 2, 3}},
        {116, true, 0, 2, 4, 1, ByteSet{1, 2, 3}},
        {117, true, 0, 2, -1, 2, ByteSet{4, 5, 6}},
        {127, true, 0, 4, 0, 1, ByteSet{1, 2, 3}},
        {130, true, 0, 4, -1, 2, ByteSet{4, 5, 6}},
        {139, true, 4, 3, -1, -1, none},
        {149, true, 5, 3, -1, -1, none},
        {142, true, 0, 6, -1, -1, none},
        {143, true, 0, 8, -1, -1, none},
        {150, false, 0, 0, -1, -1, none},
        {160, true, 0, 61, -1, -1, none},
        {175, true, 0, 69, -1, -1, none},
        {185, true, 0, 9, -1, -1, none},
        {190, false, 0, 0, -1, -1, none},
        {200, true, 0, 7, -1, -1, none},
        {208, false, 0, 0, -1, -1, none},
        {230, true, 0, 79, -1, -1, none},
        {238, false, 0, 0, -1, -1, none},
    };
    for (const auto& c : cases) {
        int person = 7, tense = 7, gender = 7, number = 7, cas = 7;
        // The set is seeded with 9 so that the equality check proves the decoder replaces the set
        // rather than adding to it.
        ByteSet persons{9};
        EXPECT_EQ(DecodeRussianTypeId(c.type, person, tense, gender, number, cas, persons), c.known)
            << c.type;
        EXPECT_EQ(person, c.person) << c.type;
        EXPECT_EQ(tense, c.tense) << c.type;
        EXPECT_EQ(gender, c.gender) << c.type;
        EXPECT_EQ(number, c.number) << c.type;
        // The case output is always written as 0, whatever the type.
        EXPECT_EQ(cas, 0) << c.type;
        EXPECT_TRUE(persons == c.persons) << c.type;
    }
}

TEST(RussianConjugationTable, ImperfectiveVerb) {
    // The table starts with a stale row to show that RussianConjugationTable replaces its
    // contents.
    TOdmianaTabArray table{{"stale", "rows", "go"}};
    ASSERT_TRUE(RussianConjugationTable("čitat'"_cp, "5", table));
    // Each row is flattened to label|singular|plural. at() throws if the table is shorter than the
    // index asked for.
    auto row = [&](std::size_t i) {
        return table.at(i).Label + "|" + table.at(i).Singular + "|" + table.at(i).Plural;
    };
    ASSERT_GE(table.size(), 30u);
    EXPECT_EQ(row(0), "|pojedyncza|mnoga");
    // A section header is a row labelled TenseName(6, tense) with empty Singular and Plural.
    EXPECT_EQ(row(1), TenseName(6, 27) + "||");
    EXPECT_EQ(row(2), "|" + "čitat'"_cp.str() + "|");
    EXPECT_EQ(row(3), TenseName(6, 1) + "||");
    EXPECT_EQ(row(4), "1|" + "čitaű|čitaem"_cp.str());
    EXPECT_EQ(row(6), "3|" + "čitaet|čitaűt"_cp.str());
    EXPECT_EQ(row(8), "masculin|" + "čital|čitali"_cp.str());
    EXPECT_EQ(row(9), "féminin|čitala|čitali"_cp.str());
    EXPECT_EQ(row(10), "neutrum|" + "čitalo|čitali"_cp.str());
    // the imperative: two rows, the first person singular as "---"
    std::size_t imperative = 0;
    // The scan keeps the last matching header. The check that follows relies on index 0 being the
    // column header, never an imperative section.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Label == TenseName(6, 5) && table[i].Singular.empty()) imperative = i;
    ASSERT_GT(imperative, 0u);
    EXPECT_EQ(row(imperative + 1), "1|---|" + "čitaemte"_cp.str());
    EXPECT_EQ(row(imperative + 2), "2|" + "čitaj|čitajte"_cp.str());
    // The imperative has only the first and second person rows, so the row after them is not a
    // third-person row.
    EXPECT_NE(table[imperative + 3].Label, "3");
}

TEST(RussianConjugationTable, SectionsAndRefusals) {
    // The table contains the section only if a row carries the tense name with an empty Singular.
    auto hasSection = [](const TOdmianaTabArray& t, int tense) {
        for (const auto& r : t)
            if (r.Label == TenseName(6, tense) && r.Singular.empty()) return true;
        return false;
    };
    // One table is reused across calls, so each call must reset it; the empty checks after the
    // refusals depend on that.
    TOdmianaTabArray table;
    ASSERT_TRUE(RussianConjugationTable("pročitat'"_cp, "6", table));
    EXPECT_FALSE(hasSection(table, 61)); // a perfective verb has no present active participle
    EXPECT_TRUE(hasSection(table, 79));
    EXPECT_FALSE(hasSection(table, 6)); // nor a present gerund
    ASSERT_TRUE(RussianConjugationTable("čitat'sâ"_cp, "5", table));
    EXPECT_FALSE(hasSection(table, 79)); // reflexive: no passive participles
    EXPECT_TRUE(hasSection(table, 61));

    // A non-verb code is refused and the table is left empty.
    EXPECT_FALSE(RussianConjugationTable("dom", "1", table));
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(RussianConjugationTable("dom", "", table));
    // An empty lemma is accepted but yields no rows.
    EXPECT_TRUE(RussianConjugationTable("", "5", table)); // cannot be conjugated: empty table
    EXPECT_TRUE(table.empty());
}

// The modules keep the last paradigm in shared state; callers on several
// threads must still each get the form they asked for.
TEST(GenerateRussianForm, ConcurrentCallersGetTheirOwnForms) {
    struct Req {
        std::string lemma, code;
        int cas, tense, person;
        std::string expected;
    };
    const std::vector<Req> reqs = {
        {"čitat'"_cp, "5", 1, 1, 2, "čitaeš'"_cp},
        {"idti"_cp, "5", 1, 2, 1, "šël"_cp},
        {"dom", "1", 2, 0, 0, "doma"},
        {"novyj", "7", 3, 0, 0, "novomu"},
        {"pisat'", "5", 1, 1, 6, "pišut"_cp},
        {"vzât'"_cp, "6", 1, 1, 1, "voz'mú"_cp},
    };
    // mismatches is shared by all four threads, so it has to be atomic.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            std::string result;
            for (int i = 0; i < 300; ++i) {
                // Offsetting by t makes the threads ask for different requests at the same
                // iteration, so interleaved calls really mix paradigms.
                const Req& r = reqs[static_cast<std::size_t>(i + t) % reqs.size()];
                // Number, gender and subject features are fixed; only case, tense and person vary
                // per request.
                GenerateRussianForm(r.lemma, r.code, PrzypadekFromStored(r.cas), TLiczba::Singular,
                                    TRodzaj::MasculineInanimate, TRodzaj::MasculinePersonal,
                                    TLiczba::Singular, r.tense, r.person, 0, {}, result);
                if (result != r.expected) ++mismatches;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// Short and odd words: every tense of a verb and every case of a noun comes
// back non-empty (the lemma at worst), and nothing reads outside the word.
TEST(GenerateRussianForm, OddWordsNeverComeBackEmpty) {
    // The words include very short stems, a bare apostrophe, inner double spaces, a trailing space
    // and reflexive-looking endings. They exercise the stem cutting at the word's edges.
    const std::string words[] = {"'",   "$",     "t",     "ti",   "č'"_cp,   "at'",   "it'",
                                 "ut'", "nut'",  "sâ"_cp, "tis'", "a",       "á"_cp,  "ë"_cp,
                                 "vy",  "vý"_cp, "vyt'",  "o ti", "ne  at'", "dat' ", "sčest'"_cp};
    // The tenses are the ones the Russian decoder and the conjugation table use, together with the
    // imperative persons 52, 54 and 55.
    static constexpr int kTenses[] = {0, 1, 2, 3, 4, 5, 52, 54, 55, 6, 7, 8, 9, 61, 69, 79};
    std::string result;
    for (const auto& w : words) {
        // Each word is also run through the noun, adjective and pronoun codes, with genitive
        // singular and person 2 fixed.
        for (const char* code : {"5", "6", "%5", "1", "7", "90"}) {
            for (int tense : kTenses) {
                GenerateRussianForm(w, code, TPrzypadek::Genitive, TLiczba::Singular,
                                    TRodzaj::MasculineInanimate, TRodzaj::Feminine, TLiczba::Singular, tense,
                                    2, 0, {}, result);
                EXPECT_FALSE(result.empty()) << w << " " << code << " " << tense;
            }
        }
    }
}

} // namespace
} // namespace pramik2
