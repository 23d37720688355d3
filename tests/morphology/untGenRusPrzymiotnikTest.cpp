// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenRusPrzymiotnik.h"

#include "foundation/Cp1250Lit.h"

#include <gtest/gtest.h>

#include <string>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

struct FormCase {
    std::string lemma;
    std::string code;
    unsigned char kind;
    int gender, number, grammaticalCase, degree;
    bool shortForm;
    std::string expected;
};

std::string Form(const FormCase& c) {
    std::string out = "junk";
    RussianAdjectiveForm(c.lemma, c.code, c.kind, c.gender, c.number, c.grammaticalCase, c.degree,
                         c.shortForm, out);
    return out;
}

TEST(RusAdjective, FullDeclension) {
    const FormCase cases[] = {
        {"novyj", "7", 0, 1, 1, 2, 0, false, "novogo"},
        {"novyj", "7", 0, 1, 1, 3, 0, false, "novomu"},
        {"novyj", "7", 0, 1, 1, 5, 0, false, "novym"},
        {"novyj", "7", 0, 1, 1, 6, 0, false, "novom"},
        {"novyj", "7", 0, 0, 1, 4, 0, false, "novogo"}, // animate accusative
        {"novyj", "7", 0, 1, 1, 4, 0, false, "novyj"},
        {"novyj", "7", 0, 3, 1, 1, 0, false, "novaâ"_cp},
        {"novyj", "7", 0, 3, 1, 2, 0, false, "novoj"},
        {"novyj", "7", 0, 3, 1, 4, 0, false, "novuű"_cp},
        {"novyj", "7", 0, 4, 1, 1, 0, false, "novoe"},
        {"novyj", "7", 0, 1, 2, 1, 0, false, "novye"},
        {"novyj", "7", 0, 1, 2, 2, 0, false, "novyh"},
        {"novyj", "7", 0, 1, 2, 5, 0, false, "novymi"},
        {"novyj", "7", 0, 0, 2, 4, 0, false, "novyh"}, // plural animate accusative
        {"novyj", "7", 0, 1, 2, 4, 0, false, "novye"},
        {"novyj", "7", 0, 1, 1, 2, 2, false, "samogo novogo"},
        {"novyj", "7", 0, 1, 1, 1, 2, false, "samyj novyj"},
        {"novyj", "7", 0, 3, 2, 5, 2, false, "samymi novymi"},
        {"novyj", "7", 0, 3, 1, 3, 1, false, "novee"}, // comparative in every case
        {"novyj", "7", 0, 1, 1, 7, 0, false, "novyj"}, // case outside 1..6: nominative
        {"novyj", "7", 0, 9, 1, 4, 0, false, "novyj"}, // gender outside 0..4: masculine inanimate
        {"molodój"_cp, "7", 0, 1, 1, 2, 0, false, "molodógo"_cp},
        {"tihij", "7", 0, 1, 1, 2, 0, false, "tihogo"},
        {"tihij", "7", 0, 1, 1, 5, 0, false, "tihim"},
        {"sinij", "7", 0, 1, 1, 2, 0, false, "sinego"},
        {"sinij", "7", 0, 3, 1, 1, 0, false, "sinââ"_cp},
        {"sinij", "7", 0, 4, 1, 1, 0, false, "sinee"},
        {"sinij", "7", 0, 1, 2, 1, 0, false, "sinie"},
        {"volčij"_cp, "7", 0, 1, 1, 2, 0, false, "volč'ego"_cp},
        {"volčij"_cp, "7", 0, 3, 1, 1, 0, false, "volč'â"_cp},
        {"horošij"_cp, "7", 0, 3, 1, 1, 0, false, "horošaâ"_cp},
        {"moj", "7", 0, 1, 1, 6, 0, false, "moëm"_cp},
        {"sam", "7", 0, 4, 1, 1, 0, false, "samo"},
        {"tretij", "7", 0, 3, 1, 4, 0, false, "tret'ű"_cp},
        {"čej"_cp, "7", 0, 3, 1, 4, 0, false, "č'ű"_cp},
        {"sinij", "7", 0, 3, 1, 4, 0, false, "sinűű"_cp},
        {"ětot"_cp, "7", 0, 1, 1, 5, 0, false, "ětim"_cp},
        {"kakoj-nibud'", "7", 0, 1, 1, 2, 0, false, "kakogo-nibud'"},
        {"čéj-to"_cp, "7", 0, 1, 1, 2, 0, false, "č'ego-to"_cp},
        {"učaşijsâ"_cp, "7", 0, 1, 1, 2, 0, false, "učaşegosâ"_cp},
        {"delovoj", "7", 0, 1, 1, 2, 1, false, "bolee delovogo"},
        {"stolovaâ"_cp, "7", 0, 1, 1, 2, 0, false, "stolovoj"},  // fixed feminine row
        {"stolovaâ"_cp, "7", 0, 1, 2, 1, 0, false, "stolovye"},  // its plural when asked
        {"stolovaâ"_cp, "7", 0, 2, 2, 2, 0, false, "stolovyh"},  // animate or not
        {"stolovoe"_cp, "7", 0, 4, 2, 5, 0, false, "stolovymi"}, // a neuter one too
        {"béž"_cp, "7", 0, 3, 2, 5, 0, false, "béž"_cp},
        {"béž"_cp, "7", 0, 3, 1, 1, 0, true, "béž"_cp},          // no short form: the lemma
        {"belyj dom", "%7", 0, 1, 1, 2, 0, false, "belogo dom"}, // fixed trailing words
        {"očen' novyj"_cp, "7", 0, 1, 1, 3, 0, false, "očen' novomu"_cp},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Form(c), c.expected) << c.lemma << " g" << c.gender << " n" << c.number << " c"
                                       << c.grammaticalCase << " d" << c.degree;
}

TEST(RusAdjective, RefusedCodesGiveTheLemma) {
    EXPECT_EQ(BuildRussianAdjectiveParadigm("", "7", 0, "", ""), 1);
    EXPECT_EQ(BuildRussianAdjectiveParadigm("novyj", "", 0, "", ""), 2);
    EXPECT_EQ(BuildRussianAdjectiveParadigm("novyj", "%7", 0, "", ""), 3); // one word keeps its mark
    EXPECT_EQ(BuildRussianAdjectiveParadigm("novyj", "1", 0, "", ""), 3);
    const FormCase cases[] = {
        {"novyj", "%7", 0, 1, 1, 2, 0, false, "novyj"},
        {"novyj", "5", 0, 1, 1, 2, 0, false, "novyj"},
        {" novyj ", "", 0, 1, 1, 2, 0, false, " novyj "}, // the lemma exactly as passed
    };
    for (const auto& c : cases) EXPECT_EQ(Form(c), c.expected) << c.code;
}

TEST(RusAdjective, Numerals) {
    const FormCase cases[] = {
        {"dva", "95", 0, 3, 1, 1, 0, false, "dve"},
        {"dva", "95", 0, 3, 1, 2, 0, false, "dvuh"},
        {"dva", "95", 0, 1, 1, 5, 0, false, "dvumâ"_cp},
        {"dva", "95", 0, 0, 1, 4, 0, false, "dvuh"},
        {"tri", "95", 0, 3, 1, 4, 0, false, "tri"},
        {"pât'"_cp, "95", 0, 1, 1, 5, 0, false, "pât'ű"_cp},
        {"pât'"_cp, "95", 0, 1, 1, 2, 0, false, "pâti"_cp},
        {"pât'sot"_cp, "95", 0, 1, 1, 2, 0, false, "pâtisot"_cp},
        {"pât'sot"_cp, "95", 0, 1, 1, 6, 0, false, "pâtistah"_cp},
        {"sorok", "95", 0, 1, 1, 3, 0, false, "soroka"},
        {"dvesti", "95", 0, 1, 1, 5, 0, false, "dvumâstami"_cp},
        {"oba", "95", 0, 3, 1, 3, 0, false, "obeim"},
        {"dvoe", "95", 0, 1, 1, 3, 0, false, "dvoim"},
        {"neskol'ko", "95", 0, 1, 1, 5, 0, false, "neskol'kimi"},
        {"skol'ko-to", "95", 0, 1, 1, 2, 0, false, "skol'kih-to"},
        {"mnógie"_cp, "95", 0, 1, 1, 2, 0, false, "mnógih"_cp}, // plural-looking lemma still declines
        {"odinnadcat'", "95", 0, 1, 1, 2, 0, false, "odinnadcati"},
        {"million", "95", 0, 1, 1, 2, 0, false, "million"}, // no known group
    };
    for (const auto& c : cases) EXPECT_EQ(Form(c), c.expected) << c.lemma << " c" << c.grammaticalCase;
}

TEST(RusAdjective, ShortFormsAndComparatives) {
    struct Case {
        std::string lemma;
        unsigned char kind;
        std::string kmnom, kfnom, knnom, kpnom, comparative;
    };
    const Case cases[] = {
        {"novyj", 0, "nov", "nova", "novo", "novy", "novee"},
        {"sinij", 0, "sin'", "sinâ"_cp, "sine", "sini", "sinee"},
        {"umnyj", 0, "umën"_cp, "umna", "umno", "umny", "umnee"},
        {"krepkij", 0, "krepok", "krepka", "krepko", "krepki", "krepče"_cp},
        {"spokojnyj", 0, "spokoen", "spokojna", "spokojno", "spokojny", "spokojnee"},
        {"volčij"_cp, 0, "", "", "", "", "volčee"_cp}, // feminine in 'â: no short forms
        {"russkij", 0, "", "", "", "", "russkee"},
        {"horošij"_cp, 0, "horoš"_cp, "horoša"_cp, "horošó"_cp, "horoši"_cp,
         "lučše"_cp}, // -šij, yet no participle
        {"molodój"_cp, 0, "molod", "molodá"_cp, "molodo", "molody",
         "molože"_cp}, // stress kept on the feminine
        {"tihij", 0, "tih", "tiha", "tiho", "tihi", "tiše"_cp},
        {"delovoj", 0, "delov", "delova", "delovo", "delovy", ""},
        {"rad", 0, "rad", "rada", "rado", "rady", ""}, // short-only
        {"dolžen"_cp, 0, "dolžen"_cp, "dolžna"_cp, "dolžno"_cp, "dolžny"_cp, ""},
        {"horošij"_cp, 0, "horoš"_cp, "horoša"_cp, "horošó"_cp, "horoši"_cp,
         "lučše"_cp}, // -šij, yet no participle
        {"dorogoj", 0, "dorog", "doroga", "dorogo", "dorogi", "dorože"_cp},
        {"pročitannyj"_cp, kRusParticiplePastPassive, "pročitan"_cp, "pročitana"_cp, "pročitano"_cp,
         "pročitany"_cp, ""},
        {"pročitavšij"_cp, kRusParticiplePastActive, "", "", "", "", ""},
        {"býtovavšij"_cp, 0, "", "", "", "", "býtovavšee"_cp}, // -všij: a participle, no short forms
    };
    for (const auto& c : cases) {
        ASSERT_EQ(BuildRussianAdjectiveParadigm(c.lemma, "7", c.kind, "", ""), 0) << c.lemma;
        const auto& t = RussianAdjectiveTable();
        EXPECT_EQ(t[PrzymSlot::kmnom][0], c.kmnom) << c.lemma;
        EXPECT_EQ(t[PrzymSlot::kfnom][0], c.kfnom) << c.lemma;
        EXPECT_EQ(t[PrzymSlot::knnom][0], c.knnom) << c.lemma;
        EXPECT_EQ(t[PrzymSlot::kpnom][0], c.kpnom) << c.lemma;
        EXPECT_EQ(t[PrzymSlot::stwyzszy][0], c.comparative) << c.lemma;
    }
    // Comparatives with the consonant alternation: lëgkij written with ë, and more.
    const std::pair<std::string, std::string> comparatives[] = {
        {"lëgkij"_cp, "lëgče"_cp},
        {"čístyj"_cp, "číşe"_cp},
        {"krutój"_cp, "kruče"_cp},
        {"tvërdyj"_cp, "tvërže"_cp},
        {"gustój"_cp, "guşe"_cp},
        {"nóvyj"_cp, "nóvee"_cp},
        // mladšij and staršij are comparatives already: their adverb, not their neuter
        {"úzkij"_cp, "uže"_cp},
        {"čëtkij"_cp, "čëtče"_cp},
        {"lóvkij"_cp, "lovče"_cp},
        {"pýlkij"_cp, "pylče"_cp},
        {"mladšij"_cp, "mladše"_cp},
        {"staršij"_cp, "starše"_cp}};
    for (const auto& [lemma, comparative] : comparatives) {
        ASSERT_EQ(BuildRussianAdjectiveParadigm(lemma, "7", 0, "", ""), 0) << lemma;
        EXPECT_EQ(RussianAdjectiveTable()[PrzymSlot::stwyzszy][0], comparative) << lemma;
    }
    // A lemma whose ne- is a prefix is found in the lists without it; nemoj has none.
    for (const std::string& lemma : {"neprostój"_cp.str(), "nemój"_cp.str(), "neplohój"_cp.str()}) {
        ASSERT_EQ(BuildRussianAdjectiveParadigm(lemma, "7", 0, "", ""), 0) << lemma;
        EXPECT_FALSE(RussianAdjectiveTable()[PrzymSlot::kmnom][0].empty()) << lemma;
        EXPECT_FALSE(RussianAdjectiveTable()[PrzymSlot::kpnom][0].empty()) << lemma;
    }
    // A full-form request of a short-only adjective gives the lemma.
    std::string out;
    RussianAdjectiveForm("rad", "7", 0, 1, 1, 2, 0, false, out);
    EXPECT_EQ(out, "rad");
    RussianAdjectiveForm("rad", "7", 0, 3, 1, 2, 0, true, out);
    EXPECT_EQ(out, "rada");
    // A reflexive participle has neither short forms nor a comparative.
    ASSERT_EQ(BuildRussianAdjectiveParadigm("učaşijsâ"_cp, "7", 0, "", ""), 0);
    EXPECT_EQ(RussianAdjectiveTable()[PrzymSlot::kmnom][0], "");
    EXPECT_EQ(RussianAdjectiveTable()[PrzymSlot::stwyzszy][0], "");
}

// Short forms of frequent adjectives, each class with more of its kind.
TEST(RusAdjective, ShortFormsOfFrequentClasses) {
    struct Case {
        std::string lemma;
        int slot;
        std::string expected;
    };
    const Case cases[] = {
        // nebol'šoj follows bol'šoj: nevelik.
        {"nebol'šój"_cp, PrzymSlot::kmnom, "nevelik"},
        {"nebol'šój"_cp, PrzymSlot::kfnom, "nevelika"},
        {"nebol'šój"_cp, PrzymSlot::knnom, "neveliko"},
        {"nebol'šój"_cp, PrzymSlot::kpnom, "neveliki"},
        // -annyj: stressed -ánnyj gives -anen, stem stress and -ovannyj -an.
        {"sväzannyj"_cp, PrzymSlot::kmnom, "sväzan"_cp},
        {"riskovánnyj"_cp, PrzymSlot::kmnom, "riskován"_cp},
        {"izbalóvannyj"_cp, PrzymSlot::kmnom, "izbalóvan"_cp},
        {"organizovánnyj"_cp, PrzymSlot::kmnom, "organizován"_cp},
        {"stránnyj"_cp, PrzymSlot::kmnom, "stránen"_cp},
        {"želánnyj"_cp, PrzymSlot::kmnom, "želánen"_cp},
        {"strannyj", PrzymSlot::kmnom, "stranen"}, // unmarked: read as -ánnyj
        {"sväzannyj"_cp, PrzymSlot::kfnom, "sväzanna"_cp},
        // gorâčij and svežij: the neuter on the ending.
        {"gorâčij"_cp, PrzymSlot::knnom, "gorâčó"_cp},
        {"svéžij"_cp, PrzymSlot::knnom, "svežo"_cp},
        {"kolűčij"_cp, PrzymSlot::knnom, "kolűče"_cp}, // stem-stressed: -e
        {"voénnyj"_cp, PrzymSlot::kmnom, "voenen"_cp},
        // A stressed -énnyj keeps the -en of its stem: cénen, sovreménen;
        // the participle's unstressed -ennyj and blažénnyj drop it.
        {"cénnyj"_cp, PrzymSlot::kmnom, "cénen"_cp},
        {"sovreménnyj"_cp, PrzymSlot::kmnom, "sovreménen"_cp},
        {"otkrovénnyj"_cp, PrzymSlot::kmnom, "otkrovénen"_cp},
        {"cénnyj"_cp, PrzymSlot::kfnom, "cénna"_cp},
        {"blažénnyj"_cp, PrzymSlot::kmnom, "blažen"_cp},
        {"uvérennyj"_cp, PrzymSlot::kmnom, "uvéren"_cp},
        // уверенный of "sure": one н after the masculine (уверен, уверена).
        {"uverennyj", PrzymSlot::kmnom, "uveren"},
        {"uverennyj", PrzymSlot::kfnom, "uverena"},
        {"uverennyj", PrzymSlot::knnom, "uvereno"},
        {"uverennyj", PrzymSlot::kpnom, "uvereny"},
        // занятой (busy) says it with the short forms of занятый: занят, занята.
        {"zanâtoj"_cp, PrzymSlot::kmnom, "zanât"_cp},
        {"zanâtoj"_cp, PrzymSlot::kfnom, "zanâta"_cp},
        {"zanâtoj"_cp, PrzymSlot::kpnom, "zanâty"_cp},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(BuildRussianAdjectiveParadigm(c.lemma, "7", 0, "", ""), 0) << c.lemma;
        EXPECT_EQ(RussianAdjectiveTable()[static_cast<std::size_t>(c.slot)][0], c.expected) << c.lemma;
    }
}

// List words that were misspelt in the rules are found under their real spelling.
TEST(RusAdjective, CorrectedListWords) {
    struct Case {
        std::string lemma;
        int slot;
        std::string expected;
    };
    const Case cases[] = {
        {"psalomşičij"_cp, PrzymSlot::mgen, "psalomşič'ego"_cp},
        {"os'minožij"_cp, PrzymSlot::mgen, "os'minož'ego"_cp},
        {"malen'kij", PrzymSlot::stwyzszy, "men'še"_cp},
        {"židkij"_cp, PrzymSlot::stwyzszy, "žiže"_cp},
        {"nekotoryj", PrzymSlot::kmnom, ""},
        {"devânostyj"_cp, PrzymSlot::kfnom, ""},
        {"bližnij"_cp, PrzymSlot::kfnom, "bližnâ"_cp},
        {"bližnij"_cp, PrzymSlot::kmnom, ""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(BuildRussianAdjectiveParadigm(c.lemma, "7", 0, "", ""), 0) << c.lemma;
        EXPECT_EQ(RussianAdjectiveTable()[static_cast<std::size_t>(c.slot)][0], c.expected) << c.lemma;
    }
}

TEST(RusAdjective, PrefixSuffixAndClear) {
    ASSERT_EQ(BuildRussianAdjectiveParadigm("pročitannyj"_cp, "7", kRusParticiplePastPassive, "ne", "sâ"_cp),
              0);
    EXPECT_EQ(RussianAdjectiveTable()[PrzymSlot::mgen][0], "nepročitannogosâ"_cp.str());
    TPrzymRusTable copy = RussianAdjectiveTable();
    ClearAdjectiveTable(copy);
    for (const auto& slot : copy)
        for (const auto& s : slot) EXPECT_TRUE(s.empty());
}

} // namespace
