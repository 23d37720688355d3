// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGramFunkcje.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace pramik2;
using namespace pramik2::literals;

// Only Polish and Russian convert to each other. The same language, or any other language, gives 0
// whatever the fallback. From Russian to Polish, code 0 with fallback 79 gives 7, the same as code
// 79 itself. -3 with fallback 2 gives 2, and 61 passes through. From Polish to Russian, 79 stays
// 79 and 0 becomes its fallback 5.
TEST(GramFunkcje, ConvertTenseCode) {
    struct Case {
        TJezyk source, target;
        int code, fallback, want;
    };
    const Case cases[] = {
        {kLangRussian, kLangPolish, 0, 79, 7},  {kLangRussian, kLangPolish, 79, 1, 7},
        {kLangRussian, kLangPolish, -3, 2, 2},  {kLangRussian, kLangPolish, 61, 1, 61},
        {kLangPolish, kLangRussian, 79, 1, 79}, {kLangPolish, kLangRussian, 0, 5, 5},
        {kLangPolish, kLangPolish, 3, 1, 0},    {kLangRussian, kLangRussian, 3, 1, 0},
        {kLangPolish, TJezyk{1}, 3, 1, 0},
    };
    // The tense code is streamed with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(ConvertTenseCode(c.source, c.target, c.code, c.fallback), c.want) << c.code;
}

// Polish and Russian share the same Polish-language names. Some names, such as code 22, are the
// same in the genitive. Unknown codes (11, 0) and language 1 give "".
TEST(GramFunkcje, TenseNames) {
    struct Case {
        int code;
        std::string name, genitive;
    };
    const Case cases[] = {
        {1, "czas teraźniejszy"_cp, "czasu teraźniejszego"_cp},
        {54, "tryb rozkazujący"_cp, "trybu rozkazującego"_cp},
        {22, "forma bezosobowa czasu przeszłego"_cp, "forma bezosobowa czasu przeszłego"_cp},
        {27, "bezokolicznik", "bezokolicznika"},
        {79, "imiesłów bierny czasu przeszłego"_cp, "imiesłowu biernego czasu przeszłego"_cp},
        {11, "", ""},
        {0, "", ""},
    };
    for (const auto& c : cases)
        for (int language : {kLangPolish, kLangRussian}) {
            EXPECT_EQ(TenseName(language, c.code), c.name) << c.code;
            EXPECT_EQ(TenseNameGenitive(language, c.code), c.genitive) << c.code;
        }
    EXPECT_EQ(TenseName(1, 1), "");
}

// These tables map stored genders and are not symmetric: Polish 2 becomes Russian 1, but Russian 2
// becomes Polish 3. Polish 5 and 6 collapse to 1 and 0. Converting within one language, or
// converting a stored value outside 0 to 6, gives stored -1.
TEST(GramFunkcje, ConvertGenderCodeAndLabels) {
    const int polishToRussian[] = {0, 1, 1, 3, 4, 1, 0};
    const int russianToPolish[] = {0, 1, 3, 3, 4, 1, 0};
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(ToStored(ConvertGenderCode(kLangPolish, kLangRussian, RodzajFromStored(g))),
                  polishToRussian[g])
            << g;
        EXPECT_EQ(ToStored(ConvertGenderCode(kLangRussian, kLangPolish, RodzajFromStored(g))),
                  russianToPolish[g])
            << g;
        EXPECT_EQ(ToStored(ConvertGenderCode(kLangPolish, kLangPolish, RodzajFromStored(g))), -1) << g;
    }
    for (int g : {-1, 7, 255}) {
        EXPECT_EQ(ToStored(ConvertGenderCode(kLangPolish, kLangRussian, RodzajFromStored(g))), -1) << g;
        EXPECT_EQ(ToStored(ConvertGenderCode(kLangRussian, kLangPolish, RodzajFromStored(g))), -1) << g;
    }
    // The case code passes through unchanged between Russian and Polish.
    EXPECT_EQ(ConvertCaseCode(kLangRussian, kLangPolish, TPrzypadek::Locative), TPrzypadek::Locative);

    // Only Russian has gender and number labels. Stored 0 to 6 map to m, m, f, f, n, pl, pl, and 7
    // is past the table and gives "". Polish always gives "".
    const char* labels[] = {"m", "m", "f", "f", "n", "pl", "pl", ""};
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(GenderNumberLabel(kLangRussian, g), labels[g]) << g;
        EXPECT_EQ(GenderNumberLabel(kLangPolish, g), "") << g;
    }
}

// With an empty word the class depends on the number alone. Non-integers (2.5, infinity) give 3.
// Non-zero multiples of 1000 (1000, 2000, 1e20) give 2. A last digit of 2 to 4 outside the teens,
// as in 22, 104 or 1002, gives 0, and so do 0, 1 and -2. The rest, including 21, 11 to 14 and
// 1001, give 1.
TEST(GramFunkcje, NumeralAgreementClass) {
    struct Case {
        std::string word;
        double number;
        int want;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"", 2, 0},
        {"", 3, 0},
        {"", 4, 0},
        {"", 22, 0},
        {"", 104, 0},
        {"", 1, 0},
        {"", 0, 0},
        {"", 5, 1},
        {"", 11, 1},
        {"", 12, 1},
        {"", 14, 1},
        {"", 21, 1},
        {"", 112, 1},
        {"", 1000, 2},
        {"", 2000, 2},
        {"", 1001, 1},
        {"", 1005, 1},
        {"", 1002, 0},
        {"", 2.5, 3},
        {"", -2, 0},
        {"", 1e20, 2},
        {"", inf, 3},
        {"kilka", 2, 1},
        {"kilka", 2.5, 1},
        {"bardzo dużo"_cp, 3, 1},
        {"większość"_cp, 3, 2},
        {"pewna liczba", 5, 2},
        {"Kilka", 2, 0},
        {"kilk", 7, 1},
    };
    // The word and the number are streamed with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(NumeralAgreementClass(c.word, c.number), c.want) << c.word << " " << c.number;
}

// The comparison ignores case ("Przez MNIE", "W wodzie"), and an empty next word never takes the
// vowel. Before mnie or mną, "przez" and "pod" take the vowel but "o" does not. "w" takes it
// before w or f followed by a consonant (Wrocławiu, fstydzie), but not before w followed by a
// vowel or before the bare letter "f". "z" takes it before s, sz or ź followed by a consonant, and
// before wsi or wszystkimi, but not before wnukiem, wodą, szafą or a bare "s" or "sz".
TEST(GramFunkcje, PolishPrepositionVowel) {
    struct Case {
        std::string preposition, next;
        bool want;
    };
    const Case cases[] = {
        {"w", "Wrocławiu"_cp, true}, {"w", "wodzie", false},   {"w", "f", false},
        {"w", "fstydzie", true},     {"w", "domu", false},     {"w", "", false},
        {"z", "szkoły"_cp, true},    {"z", "szafą"_cp, false}, {"z", "stołu"_cp, true},
        {"z", "s", false},           {"z", "sz", false},       {"z", "ziemi", false},
        {"z", "źródła"_cp, true},    {"z", "żoną"_cp, false},  {"z", "domu", false},
        {"przez", "mnie", true},     {"Przez", "MNIE", true},  {"przez", "nas", false},
        {"pod", "mną"_cp, true},     {"o", "mnie", false},     {"W", "wodzie", false},
        {"z", "wszystkimi", true},   {"z", "wsi", true},       {"z", "wodą"_cp, false},
        {"z", "wnukiem", false},     {"z", "w", false},
    };
    // Both words are streamed with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(NeedsPolishPrepositionVowel(c.preposition, c.next), c.want)
            << c.preposition << " " << c.next;
}

// The result is the text appended to the preposition. "o" becomes "bo" before mne or vsëm and "b"
// before a vowel, except before ego, eë and Ih, which give "". "v", "s", "k", "nad" and "pered"
// gain "o" before clusters such as vt, Fr, sn, st, zv or mn. Matching ignores case.
TEST(GramFunkcje, RussianPrepositionSuffix) {
    struct Case {
        std::string preposition, next, lemma, want;
    };
    const Case cases[] = {
        {"o", "mne", "", "bo"},        {"o", "vsëm"_cp, "", "bo"},
        {"o", "ulice", "", "b"},       {"o", "Éhe"_cp, "", "b"},
        {"o", "dome", "", ""},         {"o", "", "", ""},
        {"o", "ego", "", ""},          {"o", "eë"_cp, "", ""},
        {"o", "Ih", "", ""},           {"o", "ětom"_cp, "", "b"},
        {"v", "vtornik", "", "o"},     {"v", "Fránciű"_cp, "", "o"},
        {"v", "fterme", "", "o"},      {"v", "vode", "", ""},
        {"v", "fonde", "", ""},        {"v", "sne", "", "o"},
        {"v", "mne", "", "o"},         {"V", "MNE", "", "o"},
        {"s", "stola", "", "o"},       {"s", "zverem", "", "o"},
        {"s", "sestroj", "", ""},      {"s", "mnoű"_cp, "", "o"},
        {"k", "mne", "", "o"},         {"k", "vsem", "", "o"},
        {"k", "domu", "", ""},         {"bez", "vsâkogo"_cp, "vsâkij"_cp, "o"},
        {"bez", "vsego", "ves'", "o"}, {"bez", "Vsego", "ves'", "o"},
        {"bez", "ego", "ves'", ""},    {"bez", "mne", "", "o"},
        {"nad", "mnoj", "", "o"},      {"pod", "stolom", "", ""},
        {"pered", "mnoű"_cp, "", "o"}, {"na", "mne", "", ""},
        {"v", "mnogih", "", "o"},      {"v", "Mnogom", "", "o"},
        {"s", "mnogimi", "", "o"},     {"v", "mnogo", "", ""},
        {"k", "mnogim", "", ""},
    };
    // Both words are streamed with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(RussianPrepositionSuffix(c.preposition, c.next, c.lemma), c.want)
            << c.preposition << " " << c.next;
}

// This rebuilds the exact tag the function writes, so expected strings can be composed from it.
TEST(GramFunkcje, MarkSlotsInSentencePair) {
    auto marker = [](const std::string& token, const char* kind) {
        return "<info tekst=\"" + token + "\" typ=\"" + kind + "\">";
    };
    const std::string n12 = marker("12", "%number%");
    const std::string n3 = marker("3", "%number%");
    const std::string ivan = marker("Ivan", "%propname%");
    struct Case {
        std::string sentence, translation, wantSentence, wantTranslation;
    };
    // A token is tagged only when it occurs in both sentences. Each occurrence pairs with one
    // occurrence on the other side: the two 3s on each side are all tagged. A token inside a
    // longer one ("112") does not match, and "1e5" counts as a number while "12a" is neither a
    // number nor a name. The start-of-sentence rule applies to the first sentence only: the
    // leading Ivan of the translation is still tagged.
    const Case cases[] = {
        // a capitalised word at the very start is never a name
        {"Ivan i Ivan", "Ivan i Ivan", "Ivan i " + ivan, ivan + " i Ivan"},
        {"My 12 dni.", "Mamy 12 dni.", "My " + n12 + " dni.", "Mamy " + n12 + " dni."},
        {"tylko 12 tu", "nic tu", "tylko 12 tu", "nic tu"},
        {"a 3 i 3!", "b 3, 3", "a " + n3 + " i " + n3 + "!", "b " + n3 + ", " + n3},
        // matching runs forward: the name before the number in the translation is missed
        {"u 12 Ivan", "Ivan 12", "u " + n12 + " Ivan", "Ivan " + n12},
        {"x 1e5 y", "1e5", "x " + marker("1e5", "%number%") + " y", marker("1e5", "%number%")},
        {"x 12a y", "12a", "x 12a y", "12a"}, // not a number, not a name
        {"x 12 y", "112 12", "x " + n12 + " y", "112 " + n12},
        {"", "12", "", "12"},
        {"?!", "", "?!", ""},
        // a '"' or '>' in a name is escaped, so the tag still ends where it should
        {"x Ab\"c>d y", "Ab\"c>d", "x " + marker("Ab&quot;c&gt;d", "%propname%") + " y",
         marker("Ab&quot;c&gt;d", "%propname%")},
    };
    for (const auto& c : cases) {
        // The function rewrites both strings in place, so each case works on copies.
        std::string sentence = c.sentence, translation = c.translation;
        MarkSlotsInSentencePair(sentence, translation);
        EXPECT_EQ(sentence, c.wantSentence) << c.sentence;
        EXPECT_EQ(translation, c.wantTranslation) << c.sentence;
    }
}

// Only the Russian-to-Polish direction produces a code, and every other pair gives "". Word
// endings decide whether the code survives. "miłość" keeps 2, but "kość" with 3 gives "". "pan"
// with 10 gives "0", but "panu" gives "". "wysoki" and "nowy" with 7 or 77 give "8", but "nowa"
// gives "". Features 178 and 182 extend the code to "02", while 181 does not.
TEST(GramFunkcje, PolishCodeFromRussian) {
    struct Case {
        int source, target;
        std::string word, code;
        TCechySlowa features;
        std::string want;
    };
    const Case cases[] = {
        {kLangRussian, kLangPolish, "miłość"_cp, "2", {}, "2"},
        {kLangRussian, kLangPolish, "ściana"_cp, "20", {}, "2"},
        {kLangRussian, kLangPolish, "kość"_cp, "3", {}, ""},
        {kLangRussian, kLangPolish, "okno", "3", {}, "3"},
        {kLangRussian, kLangPolish, "pole", "3a", {}, "3"},
        {kLangRussian, kLangPolish, "stół"_cp, "1", {}, "1"},
        {kLangRussian, kLangPolish, "pan", "10", {}, "0"},
        {kLangRussian, kLangPolish, "panu", "10", {}, ""},
        {kLangRussian, kLangPolish, "nożyce"_cp, "4", {}, ""}, // plural-only
        {kLangRussian, kLangPolish, "Iwan", "10", {178}, "02"},
        {kLangRussian, kLangPolish, "Anna", "20", {181}, "2"},
        {kLangRussian, kLangPolish, "Iwanowicz", "1", {182}, "02"},
        {kLangRussian, kLangPolish, "wysoki", "7", {}, "8"},
        {kLangRussian, kLangPolish, "nowy", "77", {}, "8"},
        {kLangRussian, kLangPolish, "nowa", "7", {}, ""},
        {kLangRussian, kLangPolish, "biegać"_cp, "6", {}, ""},
        {kLangRussian, kLangPolish, "PAN", "10", {}, ""}, // the consonant test is on lower-case letters
        {kLangPolish, kLangRussian, "pan", "10", {}, ""},
        {kLangRussian, kLangRussian, "pan", "10", {178}, ""},
    };
    // The word and the code are streamed with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(PolishCodeFromRussian(c.source, c.target, c.word, c.code, c.features), c.want)
            << c.word << " " << c.code;
}

// The form comes back unchanged, including its trailing space.
TEST(GramFunkcje, PassThroughForm) {
    EXPECT_EQ(PassThroughForm("dom "), "dom ");
}

// The lookup is exact, so only listed cardinals change: "dwa" gives "drugi" and "dwieście" gives
// "dwusetny".
TEST(GramFunkcje, OrdinalOfNumeral) {
    struct Case {
        std::string word, want;
    };
    const Case cases[] = {
        {"pięć"_cp, "piąty"_cp},
        {"tysiąc"_cp, "tysięczny"_cp},
        {"dwa"_cp, "drugi"_cp},
        {"dwieście"_cp, "dwusetny"_cp},
        // Not a cardinal of the table (an inflected form, a plural of a thousand, an ordinal): unchanged.
        {"pięciu"_cp, "pięciu"_cp},
        {"tysiące"_cp, "tysiące"_cp},
        {"piąty"_cp, "piąty"_cp},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(OrdinalOfNumeral(c.word), c.want) << c.word;
}
