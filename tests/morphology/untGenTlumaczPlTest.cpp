// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenTlumaczPl.h"
#include "grammar/untGramTabele.h"
#include "morphology/untGenOdmianaPl.h"

#include "tests/morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace pramik2;
using pramik2::testing::Cp;
using pramik2::testing::Utf8;

namespace {

// U is -1 and marks a feature the caller does not know. The stored-value converters and the
// generator receive it like any other out-of-range number; with U for both case and number, "kot
// *10" comes back as the nominative singular "kot".
constexpr int U = -1; // a feature the caller does not know

// FormCase is one request and its expected answer. The first four ints go through the From-Stored
// converters, tense, person and degree go to GeneratePolishForm as raw ints, and the four bools
// become the option flags.
struct FormCase {
    const char* entry;
    int nounCase, number, gender, subjectGender, subjectNumber, tense, person, degree;
    bool afterPreposition, adverb, oblique, combining;
    const char* form;
};

// result starts non-empty so that the rows expecting "" show the generator overwrites its output
// even for an empty or code-only entry, rather than leaving it untouched.
std::string Generate(const FormCase& c) {
    std::string result = "unchanged";
    // The table keeps the numbers as requests carry them, out-of-range ones too.
    GeneratePolishForm(Cp(c.entry), PrzypadekFromStored(c.nounCase), LiczbaFromStored(c.number),
                       RodzajFromStored(c.gender), RodzajFromStored(c.subjectGender),
                       LiczbaFromStored(c.subjectNumber), c.tense, c.person, c.degree,
                       {.AfterPreposition = c.afterPreposition,
                        .Adverb = c.adverb,
                        .ObliquePronoun = c.oblique,
                        .Combining = c.combining},
                       result);
    // The generated text is converted with Utf8 so it can be compared with the UTF-8 literals in
    // the tables.
    return Utf8(result);
}

} // namespace

// FreePolishInflection followed by CreatePolishInflection gives a freshly built facade. The test
// checks the slot count of each module and that every module, including the verb module's
// passive-participle module, points back to that same facade.
TEST(PolishInflectionFacade, ModulesAndTheirOwnedModules) {
    FreePolishInflection();
    CreatePolishInflection();
    TOdmianaPolski& facade = PolishInflection();
    EXPECT_EQ(facade.Language(), 0);
    EXPECT_EQ(facade.Nouns().SlotCount(), 18);
    EXPECT_EQ(facade.Verbs().SlotCount(), 84);
    EXPECT_EQ(facade.Adjectives().SlotCount(), 31);
    EXPECT_EQ(facade.Nouns().Owner(), &facade);
    EXPECT_EQ(facade.Verbs().PassiveParticipleModule().Owner(), &facade);

    // A participle is declined by the verb's own module: the adjective
    // module's last paradigm survives.
    facade.Adjectives().Generate(Cp("dobry"), "8");
    std::string result;
    // Tense 7 with feminine genitive singular yields the participle "czytanej", and the adjective
    // module must still hold "dobry" afterwards.
    GeneratePolishForm(Cp("czytać *5"), TPrzypadek::Genitive, TLiczba::Singular, TRodzaj::Feminine,
                       TRodzaj::Feminine, TLiczba::Singular, 7, 3, 0, {}, result);
    EXPECT_EQ(Utf8(result), "czytanej");
    EXPECT_EQ(Utf8(facade.Adjectives().Lemma()), "dobry");
    // The facade is freed at the end, so the next test starts with none. ChoosesTheModuleByCode
    // relies on GeneratePolishForm working without an explicit Create.
    FreePolishInflection();
}

// The code after "*" picks how the entry inflects: "*10" and "*03" decline like nouns, "*8" like
// an adjective with degree and adverb options, "*90", "*95" and "*96" like pronouns and numerals,
// "*9" compares adverbs, "*91" leaves the word as is and "*5" conjugates. Bytes after the code are
// ignored ("kot *10" followed by extra bytes still gives "kota"). A leading "nie" survives
// conjugation, and an empty entry or a bare code gives "".
TEST(PolishSingleForm, ChoosesTheModuleByCode) {
    const FormCase cases[] = {
        // No code: the trimmed entry whatever is asked.
        {"  dom ", 2, 2, 1, U, U, 2, 1, 2, true, true, true, true, "dom"},
        {"kot *10", 4, 1, U, U, U, U, U, U, false, false, false, false, "kota"},
        {"ojciec *03", 1, 2, U, U, U, U, U, U, false, false, false, false, "ojcowie"},
        {"kot *10\x86"
         "7",
         2, 1, U, U, U, U, U, U, false, false, false, false, "kota"},
        {"kot *10\x87", 2, 1, U, U, U, U, U, U, false, false, false, false, "kota"},
        {"dobry *8", 2, 1, 3, U, U, U, U, U, false, false, false, false, "dobrej"},
        {"dobry *8", 1, 1, 0, U, U, U, U, 1, false, false, false, false, "lepszy"},
        {"dobry *8", 1, 1, 0, U, U, U, U, 0, false, true, false, false, "dobrze"},
        {"ta *96", 5, 1, 3, U, U, U, U, U, false, false, false, false, "tą"},
        {"ta *96", 1, 2, 0, U, U, U, U, U, false, false, false, false, "ci"},
        {"który *90", 2, 1, 3, U, U, U, U, U, false, false, false, false, "której"},
        {"jeden *95", 3, 1, 4, U, U, U, U, U, false, false, false, false, "jednemu"},
        {"jej *90", 2, 1, U, U, U, U, U, U, false, false, false, false, "jej"},
        {"jej *90", 3, 1, U, U, U, U, U, U, true, false, false, false, "niej"},
        {"jej *90", 1, 1, U, U, U, U, U, U, false, false, false, false, "jej"},
        {"nim *90", 3, 1, U, U, U, U, U, U, false, false, true, false, "mu"},
        {"nim *90", 3, 1, U, U, U, U, U, U, false, false, false, false, "nim"},
        {"on *90", 2, 1, U, U, U, U, U, U, true, false, false, false, "niego"},
        {"ktoś *90", 2, 1, U, U, U, U, U, U, false, false, false, false, "kogoś"},
        {"pięć *95", 5, 1, 3, U, U, U, U, U, false, false, false, false, "pięcioma"},
        {"pięć *95", U, U, U, U, U, U, U, U, false, false, false, true, "pięcio"},
        {"daleko *9", 1, 1, U, U, U, U, U, 1, false, false, false, false, "dalej"},
        {"daleko *9", 1, 1, U, U, U, U, U, 2, false, false, false, false, "najdalej"},
        {"szybko *9", 1, 1, U, U, U, U, U, 1, false, false, false, false, "szybciej"},
        {"daleko *9", 1, 1, U, U, U, U, U, 0, false, false, false, false, "daleko"},
        {"w *91", 2, 1, U, U, U, U, U, U, false, false, false, false, "w"},
        {"czytać *5", U, U, U, 3, U, 2, 1, U, false, false, false, false, "czytałam"},
        {"czytać *5", U, U, U, U, U, 1, U, U, false, false, false, false, "czyta"},
        {"nie czytać *%5", U, U, U, U, U, 1, 1, U, false, false, false, false, "nie czytam"},
        {"czytać *5", U, U, 0, U, 2, 69, U, U, false, false, false, false, "który czytał"},
        {"czytać *5", U, 2, 0, U, 2, 69, U, U, false, false, false, false, "którzy czytali"},
        {"czytać *5", U, U, U, U, U, 71, 10, U, false, false, false, false, "niech Państwo czytają"},
        {"czytać *5", U, U, U, U, U, 71, 9, U, false, false, false, false, "niech Pan czyta"},
        {"", 1, 1, 1, 1, 1, 1, 1, 0, false, false, false, false, ""},
        {" *5", 1, 1, 1, 1, 1, 1, 1, 0, false, false, false, false, ""},
    };
    // Freeing first proves that single-form generation needs no facade created beforehand.
    FreePolishInflection();
    for (const FormCase& c : cases) EXPECT_EQ(Generate(c), c.form) << c.entry;
}

// Out-of-range features are normalised, never rejected.
TEST(PolishSingleForm, NormalisesFeatures) {
    struct Case {
        int nounCase, number, person;
        const char* form;
    } cases[] = {
        {0, 1, 1, "kot"},  {8, 1, 1, "kot"}, {2, 0, 1, "kota"},
        {2, 3, 1, "kota"}, {U, U, 1, "kot"}, {1, 2, 1, "koty"},
    };
    for (const Case& c : cases) {
        std::string result;
        GeneratePolishForm("kot *10", PrzypadekFromStored(c.nounCase), LiczbaFromStored(c.number),
                           RodzajFromStored(U), RodzajFromStored(U), LiczbaFromStored(U), U, c.person, U, {},
                           result);
        EXPECT_EQ(Utf8(result), c.form) << c.nounCase << " " << c.number;
    }
    // Unknown persons (0, 7, -1, 31, 9) all give the third person singular "czyta". Person 12
    // gives "czytam", 55 gives "czytacie" and 10 gives "czytają".
    struct PersonCase {
        int person;
        const char* form;
    } persons[] = {
        {0, "czyta"},  {7, "czyta"},     {-1, "czyta"}, {12, "czytam"},
        {31, "czyta"}, {55, "czytacie"}, {9, "czyta"},  {10, "czytają"},
    };
    for (const PersonCase& p : persons) {
        std::string result;
        GeneratePolishForm(Cp("czytać *5"), PrzypadekFromStored(U), LiczbaFromStored(U), RodzajFromStored(U),
                           RodzajFromStored(U), LiczbaFromStored(U), 1, p.person, U, {}, result);
        EXPECT_EQ(Utf8(result), p.form) << "person " << p.person;
    }
}

// Every caller may generate from its own thread; each request sees only its own paradigm.
TEST(PolishSingleForm, ConcurrentCallersGetTheirOwnForms) {
    const FormCase cases[] = {
        {"kot *10", 2, 1, U, U, U, U, U, U, false, false, false, false, "kota"},
        {"czytać *5", U, U, U, 3, U, 2, 1, U, false, false, false, false, "czytałam"},
        {"pisać *5", U, U, U, U, U, 1, 1, U, false, false, false, false, "piszę"},
        {"dobry *8", 2, 1, 3, U, U, U, U, U, false, false, false, false, "dobrej"},
        {"on *90", 2, 1, U, U, U, U, U, U, true, false, false, false, "niego"},
        {"pięć *95", 5, 1, 3, U, U, U, U, U, false, false, false, false, "pięcioma"},
    };
    std::vector<std::thread> threads;
    // There is one counter per case, and each thread increments only its own slot k. The counters
    // need no atomics, and they are read only after every join.
    std::vector<int> failures(std::size(cases), 0);
    for (std::size_t k = 0; k < std::size(cases); ++k)
        threads.emplace_back([&, k] {
            for (int round = 0; round < 200; ++round)
                if (Generate(cases[k]) != cases[k].form) ++failures[k];
        });
    for (std::thread& t : threads) t.join();
    for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(failures[k], 0) << cases[k].entry;
}

// Rejected type ids still reset every output: person and tense drop to 0, gender to -1, and the
// persons set is cleared. Types from 101 upward also get case 0 and number -1.
TEST(PolishTypeId, DecodesPersonTenseCaseAndNumber) {
    struct Case {
        int type;
        bool accepted;
        int person, tense;
    } cases[] = {
        {65, false, 0, 0},  {76, false, 0, 0},  {171, false, 0, 0}, {180, false, 0, 0}, {190, false, 0, 0},
        {0, false, 0, 0},   {101, true, 1, 1},  {106, true, 6, 1},  {107, true, 2, 52}, {108, true, 4, 54},
        {109, true, 5, 55}, {110, true, 1, 2},  {122, true, 6, 2},  {123, true, 1, 4},  {135, true, 6, 4},
        {136, true, 1, 3},  {141, true, 6, 3},  {142, true, 0, 6},  {143, true, 0, 8},  {144, true, 3, 22},
        {145, true, 0, 0},  {146, true, 3, 21}, {147, true, 0, 0},  {148, true, 5, 1},  {149, true, 5, 3},
        {150, true, 0, 0},
    };
    for (const Case& c : cases) {
        // The outputs are seeded with 7 so that the expectations prove the decoder writes each one
        // rather than leaving it.
        int person = 7, tense = 7, gender = 7, number = 7, nounCase = 7;
        // The set is seeded with 'x' so that its absence afterwards proves DecodePolishTypeId
        // clears the set.
        ByteSet persons = ByteSet::Of("x");
        EXPECT_EQ(DecodePolishTypeId("", c.type, person, tense, gender, number, nounCase, persons),
                  c.accepted)
            << c.type;
        EXPECT_EQ(person, c.person) << c.type;
        EXPECT_EQ(tense, c.tense) << c.type;
        EXPECT_EQ(gender, -1) << c.type;
        EXPECT_FALSE(persons.Has('x')) << c.type;
        if (c.type >= 101) {
            EXPECT_EQ(nounCase, 0) << c.type;
            EXPECT_EQ(number, -1) << c.type;
        }
    }
}

// For declined types, the decoded case and number must match CaseAndNumberOfType for the same type
// with 0 as its second argument.
TEST(PolishTypeId, DeclinedTypesGiveCaseAndNumber) {
    for (int type : {1, 20, 40, 64, 68, 75, 181, 189}) {
        // These are left uninitialised on purpose: the expectations only hold if the decoder
        // assigns every one of them.
        int person, tense, gender, number, nounCase;
        ByteSet persons;
        ASSERT_TRUE(DecodePolishTypeId("", type, person, tense, gender, number, nounCase, persons));
        int expectedCase = 0, expectedNumber = -1;
        CaseAndNumberOfType(type, 0, expectedCase, expectedNumber);
        EXPECT_EQ(nounCase, expectedCase) << type;
        EXPECT_EQ(number, expectedNumber) << type;
    }
}

TEST(PolishPronounLemma, ObliqueFormsToLemma) {
    const char* cases[][2] = {{"mną", "ja"},  {"cię", "ty"},  {"nim", "on"}, {"niej", "ona"},
                              {"temu", "to"}, {"nami", "my"}, {"was", "wy"}, {"nich", "oni"},
                              {"Nim", "Nim"}, {"dom", "dom"}, {"", ""}};
    // Only the listed oblique forms map to a lemma. "Nim" with a capital letter, an unrelated word
    // and the empty string all come back unchanged, so the match is case-sensitive.
    for (const auto& c : cases) EXPECT_EQ(Utf8(PronounLemmaOfForm(Cp(c[0]))), c[1]) << c[0];
}
