// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenRusRzeczownik.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

// Case numbers; a plural request adds P.
constexpr int N = 1, G = 2, D = 3, A = 4, I = 5, L = 6;
constexpr int P = 10;

struct NounCase {
    std::string lemma;
    std::string code;
    int request; // case, plus P for the plural
    std::string expected;
    unsigned char kind = kRusNoun;
    bool afterPreposition = false;
    bool afterVVoNa = false;
};

std::string Form(const NounCase& c) {
    std::string out = "junk";
    RussianNounForm(c.lemma, c.code, c.kind, c.request >= P ? 2 : 1, c.request % P, c.afterPreposition,
                    c.afterVVoNa, out);
    return out;
}

void Check(const NounCase* begin, const NounCase* end) {
    for (const NounCase* c = begin; c != end; ++c)
        EXPECT_EQ(Form(*c), c->expected) << c->lemma << " code " << c->code << " request " << c->request;
}

class RusNoun : public ::testing::Test {
  protected:
    // Capitalised surnames and place names are told apart by the letter sets.
    void SetUp() override { BuildLetterSets(6); }
};

TEST_F(RusNoun, FrameworkAndPicker) {
    const NounCase cases[] = {
        {"student", "10", A, "studenta"}, // animate: accusative is the genitive
        {"dom", "1", A, "dom"},
        {"kafe", "39", G, "kafe"}, // sub-code 9: indeclinable
        {"kafe", "39", I + P, "kafe"},
        {"kafe", "3", G, "kafâ"_cp}, // declined as a neuter
        {"sani", "4", G, "sani"},    // plural-only: singular request gives the lemma
        {"sani", "4", G + P, "sanej"},
        {"belyj dom", "<1", G, "belogo doma"},
        {"belyj dom", "<1", N, "belyj dom"},
        {"belyj dom", "<1", I + P, "belymi domámi"_cp},
        {"dom otdyha", "%1", D, "domu otdyha"},
        {"dom belyj", ">1", D, "domu belomu"},
        {"dom", "1", 7, "dom"}, // vocative: the nominative
        {"dom", "5", G, "dom"}, // a verb code is refused
        {"on", "901", G, "on"},
        {"dom", "<1", G, "dom"}, // one word keeps its mark and is refused
        {"dom", "", G, "dom"},
        {"dom2", "1", G, "doma"}, // homonym number dropped
    };
    Check(std::begin(cases), std::end(cases));
    EXPECT_EQ(BuildRussianNounParadigm("", "1", 0, "", ""), 1);
    EXPECT_EQ(BuildRussianNounParadigm("dom", "", 0, "", ""), 2);
    EXPECT_EQ(BuildRussianNounParadigm("dom", "7", 0, "", ""), 3);
    ASSERT_EQ(BuildRussianNounParadigm("čtenie"_cp, "3", kRusVerbalNoun, "ne", "sâ"_cp), 0);
    EXPECT_EQ(RussianNounTable()[RzeczSlot::gen][0], "nečteniâsâ"_cp.str());
    EXPECT_TRUE(RussianNounTable()[RzeczSlot::gen2][0].empty());
}

TEST_F(RusNoun, Pronouns) {
    const NounCase cases[] = {
        {"on", "90", D, "emu", kRusPronoun},
        {"on", "90", D, "nemu", kRusPronoun, true},
        {"ona", "90", I, "nej", kRusPronoun, true},
        {"ona", "90", I, "ej", kRusPronoun},
        {"â"_cp, "90", I, "mnoj", kRusPronoun},
        {"ty", "90", G, "tebâ"_cp, kRusPronoun, true}, // no n- form: the first string
        {"oni", "90", G + P, "nih", kRusPronoun, true},
        {"ničto"_cp, "90", I, "ničem"_cp, kRusPronoun},
        {"ničto"_cp, "90", I + P, "ničto"_cp, kRusPronoun},
        {"kto-nibud'", "90", I, "kem-nibud'", kRusPronoun},
        {"koe-čto"_cp, "90", D, "koe-čemu"_cp, kRusPronoun},
        {"nikto", "90", G, "nikogo", kRusPronoun},
        {"kto", "90", A, "kogo", kRusPronoun},
        {"čto"_cp, "90", A, "čto"_cp, kRusPronoun}, // a thing: the accusative is the nominative
        {"čto"_cp, "90", G, "čego"_cp, kRusPronoun},
        {"čto-to"_cp, "90", A, "čto-to"_cp, kRusPronoun},  // a thing too: я вижу что-то
        {"čto-to"_cp, "90", G, "čego-to"_cp, kRusPronoun}, // боюсь чего-то
        {"ničto"_cp, "90", A, "ničego"_cp, kRusPronoun},   // the object of a negated verb
        {"nekogo", "90", I, "nekogo", kRusPronoun},        // no instrumental: the lemma
        {"ego", "90", D, "ego", kRusPronoun},              // an inflected form is not declined
        {"ěto"_cp, "90", G, "ětogo"_cp, kRusPronoun},      // это of a thing: боюсь этого
        {"ěto"_cp, "90", D, "ětomu"_cp, kRusPronoun},      // привык к этому
        {"ěto"_cp, "90", I, "ětim"_cp, kRusPronoun},       // горжусь этим
        {"ěto"_cp, "90", A, "ěto"_cp, kRusPronoun},        // вижу это
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, Masculine) {
    const NounCase cases[] = {
        {"otéc"_cp, "10", G, "otcá"_cp},
        {"otéc"_cp, "10", A, "otcá"_cp},
        {"otéc"_cp, "10", I, "otcóm"_cp},
        {"otéc"_cp, "10", N + P, "otcý"_cp},
        {"ogonëk"_cp, "1", G, "ogon'ká"_cp},
        {"boéc"_cp, "10", G, "bojcá"_cp},
        {"pálec"_cp, "1", G, "pál'ca"_cp},
        {"pálec"_cp, "1", I, "pál'cem"_cp},
        {"vólok"_cp, "1", G, "vóloka"_cp},
        {"ec", "1", G, "cá"_cp}, // fleeting vowel at the first letter
        {"stol", "1", G, "stola"},
        {"stol", "1", I, "stolom"},
        {"stol", "1", G + P, "stolov"},
        {"šar"_cp, "1", G, "šará"_cp},
        {"górod"_cp, "1", G, "góroda"_cp},
        {"górod"_cp, "1", N + P, "gorodá"_cp},
        {"gorod", "1", N + P, "gorodá"_cp},
        {"les", "1", L, "lese"},
        {"les", "1", L, "lesú"_cp, kRusNoun, false, true},
        {"brat", "10", N + P, "brat'â"_cp},
        {"brat", "10", G + P, "brat'ev"},
        {"list", "1", G + P, "list'ev"},
        {"drug", "10", G + P, "druzéj"_cp},
        {"drug", "10", N + P, "druz'ä"_cp},
        {"sosed", "10", N + P, "sosedi"},
        {"čelovek"_cp, "10", N + P, "lűdi"_cp},
        {"čelovek"_cp, "10", G + P, "lűdej"_cp},
        {"čelovek"_cp, "10", D + P, "lűdâm"_cp},
        {"čelovek"_cp, "10", I + P, "lűd'mi"_cp},
        {"soldat", "10", G + P, "soldat"},
        {"abrikos", "1", G + P, "abrikosov"},
        {"kotënok"_cp, "10", N + P, "kotâta"_cp},
        {"kotënok"_cp, "10", G + P, "kotât"_cp},
        {"kotënok"_cp, "108", G, "kotënoka"_cp}, // sub-code 8 keeps the vowel
        {"den'", "1", G, "dnâ"_cp},
        {"pen'", "1", G, "pnâ"_cp},
        {"kámen'"_cp, "1", G, "kámnâ"_cp},
        {"muravéj"_cp, "10", G, "murav'ä"_cp},
        {"kraj", "1", G, "kraâ"_cp},
        {"kraj", "1", G + P, "kraév"_cp},
        {"učítel'"_cp, "10", N + P, "učitelä"_cp},
        {"učítel'"_cp, "10", G + P, "učiteléj"_cp},
        {"geroj", "105", G, "geroâ"_cp}, // sub-code 5: not an adjectival noun
        {"muzéj"_cp, "1", D, "muzéű"_cp},
        {"dâdâ"_cp, "10", N + P, "dâdi"_cp},
        {"dâdâ"_cp, "10", G + P, "dâdej"_cp},
        {"dâdâ"_cp, "10", D + P, "dâdâm"_cp},
        {"mužčina"_cp, "10", I, "mužčinoj"_cp},
        {"slugá"_cp, "10", G, "slugí"_cp},
        {"slugá"_cp, "10", N + P, "slúgi"_cp},
        {"slugá"_cp, "10", G + P, "slúg"_cp},
        {"vel'moža"_cp, "10", I, "vel'možej"_cp},
        // A masculine or common-gender noun in -'â: the soft sign gives way
        // to the vowel of the genitive plural, as in the feminine.
        {"sud'ä"_cp, "10", G + P, "sudéj"_cp},
        {"sud'ä"_cp, "10", A + P, "sudéj"_cp},
        {"kanál'â"_cp, "10", G + P, "kanálej"_cp},
        {"domiško"_cp, "1", G, "domiška"_cp},
        {"podmaster'e", "10", G + P, "podmaster'ev"},
        {"put'", "1", I, "putëm"_cp},
        {"put'", "1", G + P, "putéj"_cp},
        {"put'", "1", D + P, "putäm"_cp},
        {"put'", "1", I + P, "putämi"_cp},
        {"put'", "1", L + P, "putäh"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, FeminineAndNeuter) {
    const NounCase cases[] = {
        {"golová"_cp, "2", A, "gólovu"_cp},
        {"golová"_cp, "2", N + P, "gólovy"_cp},
        {"sestrá"_cp, "20", G + P, "sestër"_cp},
        {"kniga", "2", G, "knigi"},
        {"kniga", "2", G + P, "knig"},
        {"kniga", "2", D + P, "knigam"},
        {"kukla", "23", G + P, "kukol"},
        {"kukla", "2", G + P, "kukl"},
        {"svad'ba", "2", G + P, "svadeb"},
        {"tysâča"_cp, "2", I, "tysâčej"_cp},
        {"caplâ"_cp, "20", G + P, "capel'"_cp},
        {"kuhnâ"_cp, "2", G + P, "kuhon'"_cp},
        {"stavnâ"_cp, "2", G + P, "staven"_cp},
        {"sveča"_cp, "2", G + P, "sveč"_cp},
        {"nedelâ"_cp, "2", I, "nedelej"_cp},
        {"kost'", "2", G + P, "kostéj"_cp},
        {"kost'", "2", D + P, "kostäm"_cp},
        {"lož'"_cp, "2", G, "lži"_cp},
        {"cerkov'", "2", G, "cerkvi"},
        {"noč'"_cp, "2", L, "noči"_cp},
        {"noč'"_cp, "2", L, "nočí"_cp, kRusNoun, false, true},
        {"mat'", "20", G, "máteri"_cp},
        {"oknó"_cp, "3", G, "okná"_cp},
        {"oknó"_cp, "3", N + P, "ókna"_cp}, // two syllables stressed on -o: stem stress in the plural
        {"oknó"_cp, "3", D + P, "óknam"_cp},
        {"pis'mó"_cp, "3", N + P, "pís'ma"_cp},
        {"čisló"_cp, "3", I + P, "číslami"_cp},
        {"vedró"_cp, "3", N + P, "védra"_cp},
        {"veşestvó"_cp, "3", N + P, "veşestvá"_cp}, // three syllables: the ending keeps it
        {"očkó"_cp, "3", N + P, "očki"_cp},
        {"oknó"_cp, "3", G + P, "ókon"_cp},
        {"okno", "3", N + P, "okna"},
        {"okno", "3", G + P, "okon"},
        {"délo"_cp, "3", N + P, "delá"_cp},
        {"delo", "3", N + P, "dela"},
        {"dno", "3", N + P, "dón'â"_cp},
        {"dno", "3", D + P, "dón'âm"_cp},
        {"more", "3", G + P, "morej"},
        {"zdanie", "3", L, "zdanii"},
        {"ruž'ë"_cp, "3", G, "ruž'ä"_cp},
        {"vremâ"_cp, "3", G, "vremeni"},
        {"vremâ"_cp, "3", N + P, "vremená"_cp},
        {"vremâ"_cp, "3", G + P, "vremën"_cp},
        {"vrémâ"_cp, "3", N + P, "vremená"_cp}, // one stress mark: the ending's
        {"vrémâ"_cp, "3", G, "vrémeni"_cp},
        {"ditâ"_cp, "3", G, "ditâti"_cp},
        {"ditâ"_cp, "3", N + P, "deti"},
        {"ditâ"_cp, "3", G + P, "detej"},
        {"ditâ"_cp, "3", I + P, "det'mi"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, SpecialTypes) {
    const NounCase cases[] = {
        {"polstakana", "1", G, "polustakana"},
        {"polstakana", "1", I, "polustakanom"},
        {"polstakana", "1", N + P, "polustakany"},
        {"polstakana", "1", G + P, "polustakanov"},
        {"polčasa"_cp, "1", G + P, "polčasa"_cp}, // no genitive plural: the lemma
        {"pol-limona", "1", G, "pol-limona"},
        {"polminuty", "2", G + P, "polminuty"},
        {"sutki", "4", G + P, "sutok"},
        // Plural-only nouns in -ki: a fleeting vowel before the k.
        {"kavyčki"_cp, "4", G + P, "kavyček"_cp},
        {"podtâžki"_cp, "4", G + P, "podtâžek"_cp},
        {"dojki", "4", G + P, "doek"},
        {"slivki", "4", G + P, "slivok"},
        {"brűki"_cp, "4", G + P, "brűk"_cp},
        {"štany"_cp, "4", G + P, "štanov"_cp},
        {"vorota", "4", G + P, "vorot"},
        {"vorota", "4", D + P, "vorotam"},
        {"Ivanov", "10", A, "Ivanova"},
        {"Ivanov", "10", I, "Ivanovym"},
        {"Ivanov", "10", L + P, "Ivanovyh"},
        {"Kirov", "1", I, "Kirovom"},
        {"Kirov", "10", I, "Kirovym"},
        {"Ivanova", "10", G, "Ivanovoj"},
        {"Ivanova", "10", A, "Ivanovu"},
        {"tret'e", "3", I, "tret'im"},
        {"rabočij"_cp, "10", G, "rabočego"_cp},
        {"rabočij"_cp, "10", A, "rabočego"_cp},
        {"rabočij"_cp, "10", N + P, "rabočie"_cp},
        {"stolovaâ"_cp, "2", G, "stolovoj"},
        {"stolovaâ"_cp, "2", N + P, "stolovye"},
        {"nasekomoe", "3", I + P, "nasekomymi"},
        {"učaşijsâ"_cp, "10", G, "učaşegosâ"_cp},
        {"Ševčenko"_cp, "10", D, "Ševčenku"_cp},
        {"Ševčenko"_cp, "10", D + P, "Ševčenko"_cp},
        {"Tokio", "1", G, "Tokio"},
        {"SŠA"_cp, "4", G + P, "SŠA"_cp},
        {"metro", "3", L, "metro"},
    };
    Check(std::begin(cases), std::end(cases));
}

// List words that were misspelt in the rules are found under their real spelling.
TEST_F(RusNoun, CorrectedListWords) {
    const NounCase cases[] = {
        {"pustomelâ"_cp, "10", G + P, "pustomelej"},
        {"rant", "1", L, "rantú"_cp, kRusNoun, false, true},
        {"ělektropoezd"_cp, "1", N + P, "ělektropoezdá"_cp},
        {"krűk"_cp, "1", N + P, "krűč'â"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

// The modules keep their paradigm in shared state; each public entry holds the
// Russian inflection lock, so callers on several threads still get their own forms.
// Rules that frequent words meet: each class with the words it was found on and
// three more of the same kind.
TEST_F(RusNoun, FleetingVowelOfHushingConsonantAndKa) {
    const NounCase cases[] = {
        {"čáška"_cp, "2", G + P, "čášek"_cp},
        {"lóžka"_cp, "2", G + P, "lóžek"_cp},
        {"kóška"_cp, "2", G + P, "kóšek"_cp},
        {"bábočka"_cp, "2", G + P, "báboček"_cp},
        {"knížka"_cp, "2", G + P, "knížek"_cp},
        {"rubáška"_cp, "2", G + P, "rubášek"_cp},
        {"tóčka"_cp, "2", G + P, "tóček"_cp},
        {"avós'ka"_cp, "2", G + P, "avósek"_cp}, // the soft sign gives way to the e
        {"kišká"_cp, "2", G + P, "kišók"_cp},    // end stress: -ók
        {"kóška"_cp, "2", N + P, "kóški"_cp},    // the other plural forms keep the stem
        // Masculines of the first declension.
        {"dâdűška"_cp, "10", G + P, "dâdűšek"_cp},
        {"déduška"_cp, "10", G + P, "dédušek"_cp},
        {"bednâžka"_cp, "10", A + P, "bednâžek"_cp}, // animate: accusative is the genitive
        {"pápočka"_cp, "10", G + P, "pápoček"_cp},
        // The sub-codes of the fleeting vowel now reach stems in -ki and -gi too.
        {"šán'ga"_cp, "24", G + P, "šáneg"_cp},
        {"kniga", "2", G + P, "knig"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, FemininesWithYoInThePluralStem) {
    const NounCase cases[] = {
        {"vesná"_cp, "2", N + P, "vësny"_cp},
        {"vesná"_cp, "2", G + P, "vësen"_cp},
        {"vesná"_cp, "24", G + P, "vësen"_cp},
        {"vesná"_cp, "2", G, "vesný"_cp}, // the singular keeps its stress
        {"sestrá"_cp, "20", N + P, "sëstry"_cp},
        {"sestrá"_cp, "20", G + P, "sestër"_cp},
        {"zvezdá"_cp, "2", N + P, "zvëzdy"_cp},
        {"zvezdá"_cp, "2", G + P, "zvëzd"_cp},
        {"žená"_cp, "20", G + P, "žën"_cp},
        {"pčelá"_cp, "20", D + P, "pčëlam"_cp},
        {"metlá"_cp, "2", G + P, "mëtel"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, YoungOfBeingsTakeAta) {
    const NounCase cases[] = {
        {"volčónok"_cp, "10", N + P, "volčata"_cp},
        {"volčónok"_cp, "10", G + P, "volčat"_cp},
        {"medvežónok"_cp, "10", N + P, "medvežata"_cp},
        {"utënok"_cp, "10", N + P, "utâta"_cp},
        {"rebënok"_cp, "10", N + P, "deti"_cp},
        {"rebënok"_cp, "10", I + P, "det'mi"_cp},
        {"maslënok"_cp, "1", N + P, "maslâta"_cp}, // young mushrooms too
        {"čerepášonok"_cp, "1", N + P, "čerepášata"_cp},
        // Things, and grown beings whose -onok is no suffix.
        {"pozvonók"_cp, "1", N + P, "pozvonkí"_cp},
        {"bočónok"_cp, "1", N + P, "bočónki"_cp},
        {"zvonók"_cp, "1", G + P, "zvonkóv"_cp},
        {"žávoronok"_cp, "10", N + P, "žávoronki"_cp},
        {"podónok"_cp, "10", G + P, "podónkov"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, InstrumentalAfterHushingConsonantFollowsTheStress) {
    const NounCase cases[] = {
        {"nož"_cp, "1", I, "nožóm"_cp},
        {"klűč"_cp, "1", I, "klűčóm"_cp},
        {"plaş"_cp, "1", I, "plaşóm"_cp},
        {"už"_cp, "10", I, "užóm"_cp},
        {"žnec"_cp, "10", I, "žnecóm"_cp},
        {"žnec"_cp, "10", G + P, "žnecóv"_cp},
        {"továriş"_cp, "10", I, "továrişem"_cp},
        {"óvoş"_cp, "1", I, "óvoşem"_cp},
        {"massáž"_cp, "1", I, "massážem"_cp},
        {"pálec"_cp, "1", I, "pál'cem"_cp},
        {"stol", "1", I, "stolom"},
        // One syllable outside class 1: the stem keeps the stress.
        {"matč"_cp, "1", I, "matčem"_cp},
        {"plač"_cp, "1", I, "plačem"_cp},
        {"spič"_cp, "1", I, "spičem"_cp},
        {"muž"_cp, "10", I, "mužem"_cp},
        {"vrač"_cp, "10", I, "vračóm"_cp}, // class 1
        {"kaláč"_cp, "1", I, "kalačóm"_cp},
        // -ýš is stressed on the ending.
        {"malýš"_cp, "10", I, "malyšóm"_cp},
        {"kamýš"_cp, "1", I, "kamyšóm"_cp},
        {"golýš"_cp, "10", G, "golyšá"_cp},
        {"krepýš"_cp, "10", I, "krepyšóm"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, PluralsAndGenitivesOfTheNorm) {
    const NounCase cases[] = {
        {"god", "1", N + P, "gody"},
        {"god", "1", G + P, "godóv"_cp},
        {"dogovór"_cp, "1", N + P, "dogovóry"_cp},
        {"dogovór"_cp, "1", G + P, "dogovórov"_cp},
        {"sáhar"_cp, "1", N + P, "sahará"_cp},
        {"dom", "1", N + P, "domá"_cp}, // still -á
        {"pólden'"_cp, "1", G, "polúdnâ"_cp},
        {"pólden'"_cp, "1", D, "polúdnű"_cp},
        {"pólden'"_cp, "1", N + P, "polúdni"_cp},
        {"polden'"_cp, "1", G, "poludnâ"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, CapitalisedNativeNeutersDecline) {
    const NounCase cases[] = {
        {"Roždestvó"_cp, "3", G, "Roždestvá"_cp},
        {"Sólnce"_cp, "3", D, "Sólncu"_cp},
        {"Otečestvo"_cp, "3", I, "Otečestvom"_cp},
        {"Čelovečestvo"_cp, "3", G, "Čelovečestva"_cp},
        {"Oslo", "3", G, "Oslo"}, // loans stay indeclinable
        {"Bordo", "3", I, "Bordo"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, IrregularGenitiveOfCapitalisedNames) {
    const NounCase cases[] = {
        {"Hrístos"_cp, "10", G, "Hrísta"_cp},
        {"Hrístos"_cp, "10", D, "Hrístu"_cp},
        {"hrístos"_cp, "10", G, "hrísta"_cp},
        {"Gospód'"_cp, "10", G, "Góspoda"_cp},
        {"Gospód'"_cp, "10", I, "Góspodom"_cp},
        {"gospód'"_cp, "10", D, "góspodu"_cp},
        // The constellation declines as the animal: Zájca, Zájcu.
        {"Záâc"_cp, "1", G, "Zájca"_cp},
        {"Záâc"_cp, "1", D + P, "Zájcam"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, FleetingVowelOfListedRoots) {
    const NounCase cases[] = {
        {"hrebét"_cp, "1", G, "hrebtá"_cp},
        {"hrebét"_cp, "1", I, "hrebtóm"_cp},
        {"hrebét"_cp, "1", N + P, "hrebtý"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, BeingsTakeTheGenitiveAsPluralObject) {
    const NounCase cases[] = {
        {"nasekómoe"_cp, "30", A + P, "nasekómyh"_cp},
        {"nasekómoe"_cp, "30", A, "nasekómoe"_cp}, // a neuter's singular object stays
        {"živótnoe"_cp, "30", A + P, "živótnyh"_cp},
        {"mlekopitáűşee"_cp, "30", A + P, "mlekopitáűşih"_cp},
        {"čudóvişe"_cp, "30", A + P, "čudóviş"_cp},
        {"žarkóe"_cp, "3", A + P, "žarkie"_cp}, // a thing: the nominative
        {"šampánskoe"_cp, "3", I, "šampánskim"_cp},
        {"družíşe"_cp, "10", A, "družişa"_cp},
        // Plural-only nouns: coded 0 they name beings.
        {"bliznecý"_cp, "01", A + P, "bliznecóv"_cp},
        {"bliznecý"_cp, "41", A + P, "bliznecý"_cp},
        {"suprugi"_cp, "01", A + P, "suprugov"_cp},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(RusNoun, ThreadsGetTheirOwnForms) {
    const NounCase cases[] = {
        {"stol", "1", G, "stola"},
        {"golová"_cp, "2", A, "gólovu"_cp},
        {"belyj dom", "<1", G, "belogo doma"},
        {"oknó"_cp, "3", G + P, "ókon"_cp},
    };
    std::vector<int> wrong(std::size(cases), 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < std::size(cases); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i)
                if (Form(cases[t]) != cases[t].expected) ++wrong[t];
        });
    }
    for (auto& th : threads) th.join();
    for (std::size_t t = 0; t < std::size(cases); ++t) EXPECT_EQ(wrong[t], 0) << cases[t].lemma;
}

TEST_F(RusNoun, ClearTable) {
    ASSERT_EQ(BuildRussianNounParadigm("stol", "1", 0, "", ""), 0);
    TRzeczRusTable copy = RussianNounTable();
    EXPECT_EQ(copy[RzeczSlot::gen][0], "stola");
    ClearNounTable(copy);
    for (const auto& slot : copy)
        for (const auto& s : slot) EXPECT_TRUE(s.empty());
}

// The nouns Russian does not count, read with any stress and ё as е; a noun
// whose plural is in use is none of them.
TEST(RusUncountedNoun, Listed) {
    const struct {
        std::string lemma;
        bool uncounted;
    } cases[] = {
        {"informáciâ"_cp, true}, {"amortizáciâ"_cp, true}, {"kafel'"_cp, true},    {"bel'ë"_cp, true},
        {"bel'e"_cp, true},      {"fajl", false},          {"animaciâ"_cp, false}, {"stanciâ"_cp, false},
    };
    for (const auto& c : cases) EXPECT_EQ(RussianUncountedNoun(c.lemma), c.uncounted) << c.lemma;
}

} // namespace
