// SPDX-License-Identifier: GPL-3.0-or-later
// Russian verb conjugation: classes, present tense, imperative, past, future,
// participles, gerunds, reflexive particle and fixed words, and the picker.
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/Cp1250Lit.h"
#include "morphology/untGenRusCzasownik.h"

namespace pramik2 {
namespace {

using namespace pramik2::literals;
using namespace pramik2::rusverb;

struct CellCase {
    std::string lemma;
    std::string code;
    int row;
    int variant;
    std::string expected; // empty: the cell must be empty
};

class VerbCells : public ::testing::TestWithParam<CellCase> {};

// "3_citat_pr6_v1": index, lemma, paradigm row and (past the first) variant.
std::string VerbCellName(const ::testing::TestParamInfo<CellCase>& info) {
    const CellCase& c = info.param;
    const std::string variant = c.variant > 0 ? "v" + std::to_string(c.variant) : "";
    return test::CaseName(info.index, {c.lemma, kRusVerbRowNames[static_cast<std::size_t>(c.row)], variant});
}

TEST_P(VerbCells, Conjugates) {
    const CellCase& c = GetParam();
    ASSERT_EQ(BuildRussianVerbParadigm(c.lemma, c.code), 0) << c.lemma;
    const auto p = CurrentRussianVerbParadigm();
    EXPECT_EQ(p->Forms[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.variant)], c.expected)
        << c.lemma << " row " << kRusVerbRowNames[static_cast<std::size_t>(c.row)] << " variant "
        << c.variant;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ThirdPersonPlural, VerbCells, ::testing::Values(
    CellCase{"čitat'"_cp, "5", pr6, 0, "čitaűt"_cp},
    CellCase{"perepisat'"_cp, "6", pr6, 0, "perepišut"_cp},   // reading pisat' with prefix pere
    CellCase{"pisat'2"_cp, "5", pr6, 0, "pišut"_cp},           // homonym digit
    CellCase{"vosstat'"_cp, "6", pr6, 0, "vosstanut"_cp},
    CellCase{"razobrat'"_cp, "6", pr6, 0, "razberut"_cp},      // no prefix added
    CellCase{"žat'"_cp, "51", pr6, 0, "žnut"_cp},
    CellCase{"žat'"_cp, "52", pr6, 0, "žmut"_cp},
    CellCase{"žat'"_cp, "5", pr6, 0, "žmut"_cp},
    CellCase{"žat'"_cp, "5", pr6, 1, "žnut"_cp},
    CellCase{"spet'"_cp, "62", pr6, 0, "speűt"_cp},
    CellCase{"spet'"_cp, "6", pr6, 0, "spoűt"_cp},
    CellCase{"ugasnut'"_cp, "6", pr6, 0, "ugasnut"_cp},        // prefix written once
    CellCase{"idti"_cp, "5", pr6, 0, "idut"_cp},
    CellCase{"dat'"_cp, "6", pr6, 0, "dadut"_cp},
    CellCase{"est'"_cp, "5", pr6, 0, "edât"_cp},
    CellCase{"videt'"_cp, "5", pr6, 0, "vidât"_cp},
    CellCase{"risovat'"_cp, "5", pr6, 0, "risuűt"_cp},
    CellCase{"davat'"_cp, "5", pr6, 0, "daűt"_cp},
    CellCase{"govorit'"_cp, "5", pr6, 0, "govorât"_cp},
    CellCase{"deržat'"_cp, "5", pr6, 0, "deržat"_cp},
    CellCase{"moč'"_cp, "5", pr6, 0, "mogut"_cp},
    CellCase{"vzât'"_cp, "6", pr6, 0, "voz'mút"_cp},
    // compounds whose vowel prefix drops, and the hard-sign verbs
    CellCase{"otobrat'"_cp, "6", pr6, 0, "otberut"_cp},
    CellCase{"sobrat'"_cp, "6", pr6, 0, "soberut"_cp},
    CellCase{"izodrat'"_cp, "6", pr6, 0, "izderut"_cp},
    CellCase{"sdrat'"_cp, "6", pr6, 0, "sderut"_cp},
    CellCase{"otozvat'"_cp, "6", pr6, 0, "otzovut"_cp},
    CellCase{"vmât'"_cp, "6", pr6, 0, "vomnut"_cp},
    CellCase{"pomât'"_cp, "6", pr6, 0, "pomnut"_cp},
    CellCase{"sest'"_cp, "6", pr6, 0, "sâdut"_cp},
    CellCase{"iz$ât'"_cp, "6", pr6, 0, "izymut"_cp},
    CellCase{"ob$ât'"_cp, "6", pr6, 1, "obojmut"_cp},
    // A consonant prefix before the two consonants of the present takes an o.
    CellCase{"steret'"_cp, "6", pr6, 0, "sotrut"_cp},
    CellCase{"rasteret'"_cp, "6", pr6, 0, "razotrut"_cp},
    CellCase{"otmeret'"_cp, "6", pr6, 0, "otomrut"_cp},
    CellCase{"vyteret'"_cp, "6", pr6, 0, "vytrut"_cp},
    CellCase{"teret'"_cp, "5", pr6, 0, "trut"_cp},
    CellCase{"protivostoât'"_cp, "5", pr6, 0, "protivostoât"_cp},   // reading stoât'
    CellCase{"pozdorovat'sâ"_cp, "6", pr6, 0, "pozdorovaűtsâ"_cp},  // -ova- kept
    CellCase{"pereodet'sâ"_cp, "6", pr6, 0, "pereodenutsâ"_cp},
    CellCase{"rasprodat'"_cp, "6", pr6, 0, "rasprodadut"_cp},
    CellCase{"abcd"_cp, "5", pr6, 0, ""}), VerbCellName);                    // no known ending: nothing

INSTANTIATE_TEST_SUITE_P(Present, VerbCells, ::testing::Values(
    CellCase{"čitat'"_cp, "5", pr1, 0, "čitaű"_cp},
    CellCase{"čitat'"_cp, "5", pr2, 0, "čitaeš'"_cp},
    CellCase{"čitat'"_cp, "5", pr4, 0, "čitaem"_cp},
    CellCase{"čitat'"_cp, "5", pr5, 0, "čitaete"_cp},
    CellCase{"idti"_cp, "5", pr2, 0, "idëš'"_cp},
    CellCase{"perepisat'"_cp, "6", pr2, 0, "perepišeš'"_cp},
    CellCase{"govorit'"_cp, "5", pr1, 0, "govorű"_cp},
    CellCase{"videt'"_cp, "5", pr1, 0, "vižu"_cp},
    CellCase{"moč'"_cp, "5", pr2, 0, "možeš'"_cp},
    CellCase{"vzât'"_cp, "6", pr1, 0, "voz'mú"_cp},
    // dat', est' and their compounds
    CellCase{"dat'"_cp, "6", pr1, 0, "dam"},
    CellCase{"dat'"_cp, "6", pr2, 0, "daš'"_cp},
    CellCase{"dat'"_cp, "6", pr3, 0, "dast"},
    CellCase{"dat'"_cp, "6", pr4, 0, "dadim"},
    CellCase{"dat'"_cp, "6", pr5, 0, "dadite"},
    CellCase{"est'"_cp, "5", pr2, 0, "eš'"_cp},
    CellCase{"est'"_cp, "5", pr4, 0, "edim"},
    CellCase{"nadoest'"_cp, "6", pr2, 0, "nadoeš'"_cp},
    CellCase{"nadoest'"_cp, "6", pr4, 0, "nadoedim"},
    CellCase{"sozdat'"_cp, "6", pr4, 0, "sozdadim"},
    CellCase{"prodat'"_cp, "6", pr2, 0, "prodaš'"_cp},
    CellCase{"hotet'"_cp, "5", pr3, 0, "hočet"_cp},
    CellCase{"hotet'"_cp, "5", pr4, 0, "hotim"_cp}), VerbCellName);

// Compounds whose present inserts o before the soft sign (razob'ût, sol'ût)
// and the perfective compounds of žat' 'press' (nažmut, with žnut second).
INSTANTIATE_TEST_SUITE_P(PrefixedMonosyllabicStems, VerbCells, ::testing::Values(
    CellCase{"razbit'"_cp, "6", pr1, 0, "razob'ű"_cp},
    CellCase{"razbit'"_cp, "6", pr6, 0, "razob'űt"_cp},
    CellCase{"izbit'"_cp, "6", pr3, 0, "izob'et"_cp}, // e as in b'et: this class writes no ë
    CellCase{"sbit'"_cp, "6", pr6, 0, "sob'űt"_cp},
    CellCase{"otbit'"_cp, "6", pr1, 0, "otob'ű"_cp},
    CellCase{"perebit'"_cp, "6", pr6, 0, "pereb'űt"_cp},
    CellCase{"slit'"_cp, "6", pr6, 0, "sol'űt"_cp},
    CellCase{"razvit'"_cp, "6", pr1, 0, "razov'ű"_cp},
    CellCase{"sšit'"_cp, "6", pr6, 0, "soš'űt"_cp},
    CellCase{"raspit'"_cp, "6", pr6, 0, "razop'űt"_cp},
    CellCase{"nažat'"_cp, "6", pr1, 0, "nažmu"_cp},
    CellCase{"nažat'"_cp, "6", pr2, 1, "nažnëš'"_cp},
    CellCase{"nažat'"_cp, "6", iv2, 0, "nažmi"_cp},
    CellCase{"požat'"_cp, "6", pr6, 0, "požmut"_cp},
    CellCase{"prižat'"_cp, "6", pr3, 0, "prižmët"_cp},
    CellCase{"zažat'"_cp, "6", pr1, 0, "zažmu"_cp},
    CellCase{"sžat'"_cp, "6", pr6, 0, "sožmut"_cp},
    CellCase{"obnažat'"_cp, "5", pr1, 0, "obnažaű"_cp}), VerbCellName);

INSTANTIATE_TEST_SUITE_P(Imperative, VerbCells, ::testing::Values(
    CellCase{"čitat'"_cp, "5", iv2, 0, "čitaj"_cp},
    CellCase{"čitat'"_cp, "5", iv5, 0, "čitajte"_cp},
    CellCase{"čitat'"_cp, "5", iv4, 0, "čitaemte"_cp},
    CellCase{"čitat'"_cp, "5", iv3, 0, "pust' čitaet"_cp},
    CellCase{"čitat'"_cp, "5", iv3, 1, "puskaj čitaet"_cp},
    CellCase{"smotret'"_cp, "5", iv2, 0, "smotri"_cp},  // stress type 3
    CellCase{"letet'"_cp, "5", iv2, 0, "leti"_cp},      // stress type 2
    CellCase{"videt'"_cp, "5", iv2, 0, "vid'"_cp},      // stress type 1
    CellCase{"pisat'"_cp, "5", iv2, 0, "piši"_cp},
    CellCase{"davat'"_cp, "5", iv2, 0, "davaj"_cp},
    CellCase{"ehat'"_cp, "5", iv2, 0, "poezžaj"_cp}, // poezžaj, with no j before the e
    CellCase{"leč'"_cp, "6", iv2, 0, "lâg"_cp},
    CellCase{"bit'"_cp, "5", iv2, 0, "bej"_cp},
    CellCase{"pit'"_cp, "5", iv2, 0, "pej"_cp},
    CellCase{"razbit'"_cp, "6", iv2, 0, "razbej"_cp},
    CellCase{"pit'"_cp, "5", iv5, 0, "pejte"_cp}), VerbCellName);

INSTANTIATE_TEST_SUITE_P(PastFutureConditional, VerbCells, ::testing::Values(
    CellCase{"čitat'"_cp, "5", imm, 0, "čital"_cp},
    CellCase{"čitat'"_cp, "5", imf, 0, "čitala"_cp},
    CellCase{"čitat'"_cp, "5", imn, 0, "čitalo"_cp},
    CellCase{"čitat'"_cp, "5", imp, 0, "čitali"_cp},
    CellCase{"idti"_cp, "5", imm, 0, "šël"_cp},
    CellCase{"idti"_cp, "5", imf, 0, "šla"_cp},
    CellCase{"gasnut'"_cp, "5", imm, 0, "gasnul"_cp},
    CellCase{"gasnut'"_cp, "5", imm, 1, "gas"_cp},
    CellCase{"gasnut'"_cp, "5", imf, 0, "gasla"_cp},
    CellCase{"nesti"_cp, "5", imm, 0, "nës"_cp},
    CellCase{"nesti"_cp, "5", imf, 0, "nesla"_cp},
    CellCase{"vesti"_cp, "5", imm, 0, "vël"_cp},
    CellCase{"vesti"_cp, "5", imf, 0, "vela"_cp},
    CellCase{"rasti"_cp, "5", imf, 0, "rosla"_cp},
    CellCase{"moč'"_cp, "5", imm, 0, "mog"_cp},
    CellCase{"umeret'"_cp, "6", imm, 0, "umer"_cp},
    CellCase{"čitat'"_cp, "5", f1, 0, "budu čitat'"_cp},
    CellCase{"čitat'"_cp, "5", f6, 0, "budut čitat'"_cp},
    CellCase{"pročitat'"_cp, "6", f1, 0, "pročitaű"_cp},
    CellCase{"byt'"_cp, "5", f3, 0, "budet"_cp},
    CellCase{"čitat'"_cp, "5", cm, 0, "čital by"_cp},
    CellCase{"čitat'"_cp, "5", cm, 1, ""},
    CellCase{"čitat'"_cp, "5", cf, 1, "čitala b"_cp}), VerbCellName);

INSTANTIATE_TEST_SUITE_P(ParticiplesGerundsNoun, VerbCells, ::testing::Values(
    CellCase{"čitat'"_cp, "5", partpresact, 0, "čitaűşij"_cp},
    CellCase{"čitat'"_cp, "5", partprespass, 0, "čitaemyj"_cp},
    CellCase{"čitat'"_cp, "5", partperfact, 0, "čitavšij"_cp},
    CellCase{"čitat'"_cp, "5", partperfpass, 0, "čitannyj"_cp},
    CellCase{"čitat'"_cp, "5", partadvpraes, 0, "čitaâ"_cp},
    CellCase{"čitat'"_cp, "5", rzeczodsl, 0, "čtenie"_cp},     // the noun in use, not the built čitanie
    CellCase{"pročitat'"_cp, "6", partadvperf, 0, "pročitav"_cp},
    CellCase{"pročitat'"_cp, "6", partadvperf, 1, "pročitavši"_cp},
    CellCase{"pročitat'"_cp, "6", partpresact, 0, ""},  // a perfective verb has none
    CellCase{"idti"_cp, "5", partperfact, 0, "šedšij"_cp},
    CellCase{"vesti"_cp, "5", partperfact, 0, "vedšij"_cp},
    CellCase{"gasnut'"_cp, "5", partperfact, 0, "gasnuvšij"_cp},
    CellCase{"gasnut'"_cp, "5", partperfact, 1, "gasšij"_cp},
    CellCase{"gasnut'"_cp, "5", partperfpass, 0, "gasnutyj"_cp},
    CellCase{"perepisat'"_cp, "6", partperfpass, 0, "perepisannyj"_cp},
    CellCase{"napisat'"_cp, "6", partpresact, 0, ""},   // perfective: none
    CellCase{"pisat'"_cp, "5", partprespass, 0, "pišemyj"_cp},
    CellCase{"ukrast'"_cp, "6", partperfpass, 0, "ukrádennyj"_cp},
    CellCase{"nesti"_cp, "5", partadvpraes, 0, "nesâ"_cp}), VerbCellName);

INSTANTIATE_TEST_SUITE_P(ReflexiveAndFixedWords, VerbCells, ::testing::Values(
    CellCase{"čitat'sâ"_cp, "5", inf, 0, "čitat'sâ"_cp},
    CellCase{"čitat'sâ"_cp, "5", pr1, 0, "čitaűs'"_cp},
    CellCase{"čitat'sâ"_cp, "5", pr3, 0, "čitaetsâ"_cp},
    CellCase{"čitat'sâ"_cp, "5", cm, 0, "čitalsâ by"_cp},
    CellCase{"čitat'sâ"_cp, "5", cf, 1, "čitalas' b"_cp},
    CellCase{"čitat'sâ"_cp, "5", partpresact, 0, "čitaűşijsâ"_cp},
    CellCase{"čitat'sâ"_cp, "5", partperfpass, 0, ""},  // no passive participles
    CellCase{"nestis'"_cp, "5", inf, 0, "nestis'"_cp},
    CellCase{"nestis'"_cp, "5", pr1, 0, "nesus'"_cp},
    CellCase{"nestis'"_cp, "5", pr6, 0, "nesutsâ"_cp},
    CellCase{"imet' v vidu"_cp, "%5", pr3, 0, "imeet v vidu"_cp},
    CellCase{"imet' v vidu"_cp, "%5", inf, 0, "imet' v vidu"_cp},
    CellCase{"ne znat'"_cp, "5", pr1, 0, "ne znaű"_cp}), VerbCellName);
// clang-format on

// A verb stressed on its prefix vy- keeps the stress there: no ë and no second
// stress anywhere else, in every form.
INSTANTIATE_TEST_SUITE_P(StressedPrefixVy, VerbCells,
                         ::testing::Values(CellCase{"výnesti"_cp, "6", pr2, 0, "výneseš'"_cp},
                                           CellCase{"výnesti"_cp, "6", imm, 0, "výnes"_cp},
                                           CellCase{"výnesti"_cp, "6", partperfpass, 0, "výnesennyj"_cp},
                                           CellCase{"výrasti"_cp, "6", pr2, 0, "výrasteš'"_cp},
                                           CellCase{"výjti"_cp, "6", imm, 0, "výšel"_cp},
                                           CellCase{"výjti"_cp, "6", pr3, 0, "výjdet"_cp},
                                           CellCase{"výbrat'"_cp, "6", pr2, 0, "výbereš'"_cp},
                                           CellCase{"výzvat'"_cp, "6", pr4, 0, "výzovem"_cp},
                                           CellCase{"výjtis'"_cp, "6", pr2, 0, "výjdeš'sâ"_cp},
                                           CellCase{"výnesti"_cp, "6", iv3, 0, "pust' výneset"_cp},
                                           CellCase{"nestí"_cp, "5", pr2, 0,
                                                    "nesëš'"_cp})); // no prefix: the ending keeps its ë

// Rules that frequent verbs meet, each with three more of its kind.
INSTANTIATE_TEST_SUITE_P(
    FrequentVerbRules, VerbCells,
    ::testing::Values(
        // Perfectives in -ti: the past gerund on the present stem first.
        CellCase{"pojtí"_cp, "6", partadvperf, 0, "pojdâ"_cp},
        CellCase{"pojtí"_cp, "6", partadvperf, 1, "pošedši"_cp},
        CellCase{"výjti"_cp, "6", partadvperf, 0, "výjdâ"_cp},
        CellCase{"provestí"_cp, "6", partadvperf, 0, "provedâ"_cp},
        CellCase{"privezti"_cp, "6", partadvperf, 0, "privezâ"_cp},
        // After a hushing consonant u and a, never ű and â.
        CellCase{"taşít'"_cp, "5", pr1, 0, "taşu"_cp}, CellCase{"taşít'"_cp, "5", pr6, 0, "taşat"_cp},
        CellCase{"taşít'"_cp, "5", partadvpraes, 0, "taşa"_cp},
        CellCase{"molčát'"_cp, "5", pr1, 0, "molču"_cp},
        // Imperatives: no -m', and -ni after a stressed -nút'.
        CellCase{"prinât'"_cp, "6", iv2, 0, "primi"_cp}, CellCase{"snât'"_cp, "6", iv2, 0, "snimi"_cp},
        CellCase{"vzât'sâ"_cp, "6", iv2, 0, "voz'mís'"_cp}, CellCase{"obnât'"_cp, "6", iv5, 0, "obnimite"_cp},
        CellCase{"vzglânút'"_cp, "6", iv2, 0, "vzglâni"_cp},
        CellCase{"upomânút'"_cp, "6", iv2, 0, "upomâni"_cp},
        CellCase{"zaglânút'"_cp, "6", iv5, 0, "zaglânite"_cp},
        CellCase{"sdvínut'"_cp, "6", iv2, 0, "sdvín'"_cp},   // stem-stressed: -n'
        CellCase{"znakómit'"_cp, "5", iv2, 0, "znakóm'"_cp}, // stem-stressed -mit': -m'
        CellCase{"podnât'"_cp, "6", pr1, 0, "podnimu"_cp},   // like snât' and obnât'
        CellCase{"podnât'"_cp, "6", iv2, 0, "podnimi"_cp}, CellCase{"hotét'"_cp, "5", iv2, 0, "hoti"_cp},
        CellCase{"zahotét'"_cp, "6", iv5, 0, "zahotite"_cp},
        // Second-conjugation verbs in -at': the past passive participle in -annyj.
        CellCase{"deržát'"_cp, "5", partperfpass, 0, "deržannyj"_cp},
        CellCase{"uslýšat'"_cp, "6", partperfpass, 0, "uslýšannyj"_cp},
        CellCase{"zaderžát'"_cp, "6", partperfpass, 0, "zaderžannyj"_cp},
        CellCase{"pognát'"_cp, "6", partperfpass, 0, "pognannyj"_cp},
        // -nut': a stressed -nút' keeps -nu-; the listed ones drop it first.
        CellCase{"otdohnút'"_cp, "6", imf, 0, "otdohnúla"_cp},
        CellCase{"vzdohnút'"_cp, "6", imm, 0, "vzdohnúl"_cp},
        CellCase{"pogíbnut'"_cp, "6", imm, 0, "pogíb"_cp},
        CellCase{"privýknut'"_cp, "6", imm, 0, "privýk"_cp}, CellCase{"páhnut'"_cp, "5", imm, 0, "páh"_cp},
        CellCase{"pogíbnut'"_cp, "6", partperfact, 0, "pogíbšij"_cp}));

// Classes of frequent verbs whose forms the general rules got wrong.
INSTANTIATE_TEST_SUITE_P(
    FrequentVerbClasses, VerbCells,
    ::testing::Values(
        // bolet' "be ill" gives every person but the third, which is "ache".
        CellCase{"bolét'"_cp, "5", pr1, 0, "boleű"_cp}, CellCase{"bolét'"_cp, "5", pr2, 0, "boleeš'"_cp},
        CellCase{"bolét'"_cp, "5", pr3, 0, "bolit"_cp}, CellCase{"bolét'"_cp, "5", pr6, 0, "bolât"_cp},
        CellCase{"bolét'"_cp, "5", iv2, 0, "bolej"_cp}, CellCase{"bolét'"_cp, "5", iv1, 0, "pust' boleű"_cp},
        CellCase{"bolét'"_cp, "5", partadvpraes, 0, "boleâ"_cp},
        CellCase{"bolét'"_cp, "5", partperfpass, 0, "bolennyj"_cp}, // made before the swap
        CellCase{"zabolét'"_cp, "6", iv5, 0, "zabolejte"_cp},
        CellCase{"perebolét'"_cp, "6", pr4, 0, "pereboleem"_cp},
        CellCase{"pobolét'"_cp, "6", pr1, 0, "poboleű"_cp},
        // Stem-stressed -at' verbs with a mutated present: the imperative in -'.
        CellCase{"plákat'"_cp, "5", iv2, 0, "pláč'"_cp}, CellCase{"sprâtat'"_cp, "6", iv5, 0, "sprâč'te"_cp},
        CellCase{"prâtat'sâ"_cp, "5", iv2, 0, "prâč'sâ"_cp}, CellCase{"rézat'"_cp, "5", iv2, 0, "réž'"_cp},
        CellCase{"namázat'"_cp, "6", iv2, 0, "namáž'"_cp},
        CellCase{"zaplákat'"_cp, "6", iv2, 0, "zapláč'"_cp},
        CellCase{"pisát'"_cp, "5", iv2, 0, "piši"_cp}, // end-stressed present: -i
        // dvigat' and its compounds: -aet first, dvižet second.
        CellCase{"dvígat'sâ"_cp, "5", pr1, 0, "dvígaűs'"_cp},
        CellCase{"dvígat'sâ"_cp, "5", pr3, 1, "dvížetsâ"_cp},
        CellCase{"dvígat'"_cp, "5", iv2, 0, "dvígaj"_cp},
        CellCase{"nadvigát'sâ"_cp, "5", pr3, 0, "nadvigáetsâ"_cp},
        CellCase{"vydvigát'"_cp, "5", iv2, 0, "vydvigáj"_cp},
        CellCase{"podvígat'"_cp, "6", pr6, 0, "podvígaűt"_cp},
        // The prefixed -stič' verbs conjugate as their doublets in -stignut'.
        CellCase{"dostíč'"_cp, "6", pr1, 0, "dostígnu"_cp},
        CellCase{"postíč'"_cp, "6", pr3, 0, "postígnet"_cp}, CellCase{"postíč'"_cp, "6", imm, 0, "postíg"_cp},
        CellCase{"dostíč'"_cp, "6", iv2, 0, "dostígni"_cp},
        CellCase{"postíč'"_cp, "6", partperfpass, 0, "postígnutyj"_cp},
        CellCase{"dostíč'"_cp, "6", inf, 0, "dostíč'"_cp},
        // The present keeps the root's consonant: grebu, prâdu, vylezu, obgonû.
        CellCase{"grestí"_cp, "5", pr1, 0, "grebu"_cp}, CellCase{"grestí"_cp, "5", imm, 0, "grëb"_cp},
        CellCase{"sgrestí"_cp, "6", pr6, 0, "sgrebut"_cp}, CellCase{"prâst'"_cp, "5", pr1, 0, "prâdu"_cp},
        CellCase{"prâst'"_cp, "5", imf, 0, "prâla"_cp}, CellCase{"výlezti"_cp, "6", pr3, 0, "výlezet"_cp},
        CellCase{"výlezti"_cp, "6", imm, 0, "výlez"_cp}, CellCase{"obognát'"_cp, "6", pr1, 0, "obgonű"_cp},
        CellCase{"obognát'"_cp, "6", iv2, 0, "obgoni"_cp}, CellCase{"obodrát'"_cp, "6", pr1, 0, "obderu"_cp},
        // Two prefixes: pred-u-smotret' conjugates as smotret'.
        CellCase{"predusmotrét'"_cp, "6", pr2, 0, "predusmotriš'"_cp},
        // udarit' is no compound of darit'.
        CellCase{"udárit'"_cp, "6", iv2, 0, "udár'"_cp},
        CellCase{"priudárit'"_cp, "6", iv2, 0, "priudár'"_cp},
        CellCase{"podarít'"_cp, "6", iv2, 0, "podari"_cp},
        // styt' and its compounds: the present in -n-.
        CellCase{"ostýt'"_cp, "6", pr1, 0, "ostýnu"_cp}, CellCase{"ostýt'"_cp, "6", iv2, 0, "ostýn'"_cp},
        CellCase{"zastýt'"_cp, "6", pr2, 0, "zastýneš'"_cp},
        CellCase{"prostýt'"_cp, "6", pr3, 0, "prostýnet"_cp}, CellCase{"stýt'"_cp, "5", pr6, 0, "stýnut"_cp},
        CellCase{"ostýt'"_cp, "6", imm, 0, "ostýl"_cp}, CellCase{"ostýt'"_cp, "6", partprespass, 0, ""},
        // čest' and its compounds: pročël, pročla, pročtâ.
        CellCase{"pročést'"_cp, "6", imm, 0, "pročël"_cp}, CellCase{"pročést'"_cp, "6", imf, 0, "pročla"_cp},
        CellCase{"pročést'"_cp, "6", imp, 0, "pročli"_cp},
        CellCase{"pročést'"_cp, "6", partadvperf, 0, "pročtâ"_cp},
        CellCase{"učest'"_cp, "6", imf, 0, "učla"_cp}, CellCase{"sčest'"_cp, "6", imf, 0, "sočla"_cp},
        CellCase{"sčest'"_cp, "6", imm, 0, "sčël"_cp},
        CellCase{"predpočest'"_cp, "6", imn, 0, "predpočlo"_cp},
        // rasti builds the past active participle on its past.
        CellCase{"rastí"_cp, "5", partperfact, 0, "rosšij"_cp},
        CellCase{"výrasti"_cp, "6", partperfact, 0, "výrosšij"_cp},
        CellCase{"podrastí"_cp, "6", partperfact, 0, "podrosšij"_cp},
        CellCase{"narastí"_cp, "6", partperfact, 0, "narosšij"_cp},
        // -šibit' builds it on the infinitive stem.
        CellCase{"ošibít'sâ"_cp, "6", partperfact, 0, "ošibivšijsâ"_cp},
        CellCase{"ošibít'sâ"_cp, "6", partadvperf, 0, "ošibivšis'"_cp},
        CellCase{"ušibít'"_cp, "6", partperfact, 0, "ušibivšij"_cp},
        CellCase{"zašibít'"_cp, "6", partperfact, 0, "zašibivšij"_cp},
        // orat' "shout" first, "plough" second.
        CellCase{"orát'"_cp, "5", pr1, 0, "oru"}, CellCase{"orát'"_cp, "5", pr2, 0, "orëš'"_cp},
        CellCase{"orát'"_cp, "5", iv2, 0, "ori"}, CellCase{"orát'"_cp, "5", pr6, 1, "orűt"_cp},
        // Past passive participles: -ždënnyj, -jdennyj, and -yvaemyj for class-less -yvat'.
        CellCase{"podtverdít'"_cp, "6", partperfpass, 0, "podtverždënnyj"_cp},
        CellCase{"utverdít'"_cp, "6", partperfpass, 0, "utverždënnyj"_cp},
        CellCase{"najtí"_cp, "6", partperfpass, 0, "najdennyj"},
        CellCase{"projtí"_cp, "6", partperfpass, 0, "projdennyj"},
        CellCase{"perejtí"_cp, "6", partperfpass, 0, "perejdënnyj"_cp},
        CellCase{"najtí"_cp, "6", rzeczodsl, 0, "nahoždenie"_cp}, // the noun in use, not built from it
        CellCase{"obojtí"_cp, "6", partperfpass, 0, "obojdënnyj"_cp},
        CellCase{"ukázyvat'"_cp, "5", partprespass, 0, "ukázyvaemyj"_cp},
        CellCase{"svâzyvat'"_cp, "5", partprespass, 0, "svâzyvaemyj"_cp},
        CellCase{"ispýtyvat'"_cp, "5", partprespass, 0, "ispýtyvaemyj"_cp},
        // isčeznut' drops -nu- in the past first, like its kin, but keeps it in
        // the participle; dostignut' leads with the short forms everywhere.
        CellCase{"isčéznut'"_cp, "6", imm, 0, "isčéz"_cp},
        CellCase{"isčéznut'"_cp, "6", imm, 1, "isčéznul"_cp},
        CellCase{"isčéznut'"_cp, "6", imf, 0, "isčézla"_cp},
        CellCase{"isčéznut'"_cp, "6", partperfact, 0, "isčéznuvšij"_cp},
        CellCase{"dostígnut'"_cp, "6", imm, 0, "dostíg"_cp},
        CellCase{"dostígnut'"_cp, "6", partperfact, 0, "dostígšij"_cp},
        CellCase{"privýknut'"_cp, "6", imm, 0, "privýk"_cp},
        // éhat' has the old gerund eduči (not edâ), as byt' has buduči.
        CellCase{"éhat'"_cp, "5", partadvpraes, 0, "eduči"_cp},
        CellCase{"být'"_cp, "5", partadvpraes, 0, "buduči"_cp}));

TEST(RusVerbBuild, StressedPrefixVyReachesDeclinedParticiples) {
    ASSERT_EQ(BuildRussianVerbParadigm("výnesti"_cp, "6"), 0);
    const auto p = CurrentRussianVerbParadigm();
    for (const auto& table : p->Participles)
        for (const std::string& cell : table) EXPECT_EQ(cell.find("\xEB"), std::string::npos) << cell;
}

TEST(RusVerbBuild, ResultCodesAndEmptyTable) {
    struct Case {
        std::string lemma, code;
        int result;
    };
    const Case cases[] = {
        {"", "5", 1},         {"12", "5", 1},        {"sâ"_cp, "5", 1},
        {"čitat'"_cp, "", 2}, {"čitat'"_cp, "7", 3}, {"čitat'"_cp, "  5 ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildRussianVerbParadigm(c.lemma, c.code), c.result) << c.lemma << "/" << c.code;
        const auto p = CurrentRussianVerbParadigm();
        if (c.result == 0) continue;
        for (const auto& row : p->Forms)
            for (const auto& cell : row) {
                EXPECT_TRUE(cell.empty()) << c.lemma;
            }
    }
}

TEST(RusVerbBuild, VerbState) {
    ASSERT_EQ(BuildRussianVerbParadigm("čitat'sâ"_cp, "5"), 0);
    auto p = CurrentRussianVerbParadigm();
    EXPECT_TRUE(p->Info.Reflexive);
    EXPECT_EQ(p->Info.Particle, "sâ"_cp.str());
    EXPECT_EQ(p->Info.ParticipleFlags, kRusPartPresAct | kRusPartPastAct);

    ASSERT_EQ(BuildRussianVerbParadigm("pročitat'"_cp, "6"), 0);
    p = CurrentRussianVerbParadigm();
    EXPECT_TRUE(p->Info.Perfective);
    EXPECT_TRUE(p->Info.MissingForms.test(partadvpraes)); // perfective, not class 33

    ASSERT_EQ(BuildRussianVerbParadigm("gasnut'"_cp, "5"), 0);
    p = CurrentRussianVerbParadigm();
    EXPECT_TRUE(p->Info.MissingForms.test(partperfpass));

    ASSERT_EQ(BuildRussianVerbParadigm("risovat'"_cp, "5"), 0);
    EXPECT_TRUE(CurrentRussianVerbParadigm()->Info.AvoidedForms.test(partperfpass)); // class 6
    ASSERT_EQ(BuildRussianVerbParadigm("čitat'"_cp, "5"), 0);
    EXPECT_FALSE(CurrentRussianVerbParadigm()->Info.AvoidedForms.test(partperfpass));

    ASSERT_EQ(BuildRussianVerbParadigm("imet' v vidu"_cp, "%5"), 0);
    p = CurrentRussianVerbParadigm();
    EXPECT_EQ(p->Info.Code, "5");
    EXPECT_EQ(p->Info.TrailingWords, " v vidu");
    EXPECT_EQ(p->Info.Verb, "imet'");
}

// A remembered build gives exactly what a fresh build gives.
TEST(RusVerbBuild, RememberedBuildIsTheSame) {
    ResetRussianVerbModule();
    ASSERT_EQ(BuildRussianVerbParadigm("perepisat'"_cp, "6"), 0);
    const auto first = CurrentRussianVerbParadigm();
    ASSERT_EQ(BuildRussianVerbParadigm("idti"_cp, "5"), 0);
    ASSERT_EQ(BuildRussianVerbParadigm("perepisat'"_cp, "6"), 0);
    const auto again = CurrentRussianVerbParadigm();
    ResetRussianVerbModule();
    ASSERT_EQ(BuildRussianVerbParadigm("perepisat'"_cp, "6"), 0);
    const auto fresh = CurrentRussianVerbParadigm();
    EXPECT_EQ(first->Forms, fresh->Forms);
    EXPECT_EQ(again->Forms, fresh->Forms);
    EXPECT_EQ(again->Participles, fresh->Participles);
    EXPECT_EQ(again->VerbalNoun, fresh->VerbalNoun);
}

struct PickCase {
    std::string lemma, code;
    int tense, person, number, gender, subjNumber, subjGender, cas;
    bool shortForm;
    std::string expected;
};

class VerbPick : public ::testing::TestWithParam<PickCase> {};

std::string VerbPickName(const ::testing::TestParamInfo<PickCase>& info) {
    return test::CaseName(info.index, {info.param.lemma, info.param.expected});
}

TEST_P(VerbPick, Picks) {
    const PickCase& c = GetParam();
    std::string result = "junk";
    RussianVerbForm(c.lemma, c.code, c.tense, c.person, c.number, c.gender, c.subjNumber, c.subjGender, c.cas,
                    c.shortForm, result);
    EXPECT_EQ(result, c.expected) << c.lemma << " tense " << c.tense;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tenses, VerbPick, ::testing::Values(
    PickCase{"čitat'"_cp, "5", 0, 0, 0, 0, 0, 0, 0, false, "čitat'"_cp},
    PickCase{"čitat'"_cp, "5", 27, 0, 0, 0, 0, 0, 0, false, "čitat'"_cp},
    PickCase{"čitat'"_cp, "5", 1, 2, 0, 0, 0, 0, 0, false, "čitaeš'"_cp},
    PickCase{"čitat'"_cp, "5", 1, 9, 0, 0, 0, 0, 0, false, "čitaet"_cp},      // outside 1..6: third person
    PickCase{"čitat'"_cp, "5", 2, 1, 0, 0, 1, 3, 0, false, "čitala"_cp},      // feminine subject
    PickCase{"čitat'"_cp, "5", 2, 1, 0, 0, 1, 4, 0, false, "čitalo"_cp},
    PickCase{"čitat'"_cp, "5", 2, 1, 0, 0, 2, 3, 0, false, "čitali"_cp},      // plural subject
    PickCase{"čitat'"_cp, "5", 2, 5, 0, 0, 1, 3, 0, false, "čitali"_cp},
    PickCase{"čitat'"_cp, "5", 3, 1, 0, 0, 0, 0, 0, false, "budu čitat'"_cp},
    PickCase{"čitat'"_cp, "5", 4, 5, 0, 0, 0, 0, 0, false, "čitali by"_cp},
    PickCase{"čitat'"_cp, "5", 4, 1, 0, 0, 1, 2, 0, false, "čitala by"_cp},
    PickCase{"čitat'"_cp, "5", 5, 2, 0, 0, 0, 0, 0, false, "čitaj"_cp},
    PickCase{"čitat'"_cp, "5", 52, 0, 0, 0, 0, 0, 0, false, "čitaj"_cp},
    PickCase{"čitat'"_cp, "5", 54, 0, 0, 0, 0, 0, 0, false, "čitaemte"_cp},
    PickCase{"čitat'"_cp, "5", 55, 0, 0, 0, 0, 0, 0, false, "čitajte"_cp},
    PickCase{"čitat'"_cp, "5", 6, 0, 0, 0, 0, 0, 0, false, "čitaâ"_cp},
    PickCase{"čitat'"_cp, "5", 10, 1, 0, 0, 0, 0, 0, false, "čitat'"_cp},     // unknown tense: lemma
    PickCase{"pročitat'"_cp, "6", 8, 0, 0, 0, 0, 0, 0, false, "pročitav"_cp},
    PickCase{"čitat'sâ"_cp, "5", 1, 1, 0, 0, 0, 0, 0, false, "čitaűs'"_cp},
    PickCase{"čitat'sâ"_cp, "5", 4, 1, 0, 0, 0, 0, 0, false, "čitalsâ by"_cp},
    PickCase{"abcd"_cp, "5", 1, 1, 0, 0, 0, 0, 0, false, "abcd"_cp},          // unclassified: lemma
    PickCase{"čitat'"_cp, "7", 1, 1, 0, 0, 0, 0, 0, false, "čitat'"_cp}), VerbPickName);     // not a verb code: lemma

INSTANTIATE_TEST_SUITE_P(Declined, VerbPick, ::testing::Values(
    PickCase{"čitat'"_cp, "5", 61, 0, 1, 1, 0, 0, 2, false, "čitaűşego"_cp},
    PickCase{"čitat'"_cp, "5", 61, 0, 2, 1, 0, 0, 1, false, "čitaűşie"_cp},
    PickCase{"čitat'sâ"_cp, "5", 61, 0, 1, 3, 0, 0, 1, false, "čitaűşaâsâ"_cp},
    PickCase{"pročitat'"_cp, "6", 61, 0, 1, 1, 0, 0, 1, false, "pročitat'"_cp},  // no present participle
    PickCase{"čitat'sâ"_cp, "5", 79, 0, 1, 1, 0, 0, 1, false, "čitat'sâ"_cp},    // no passive participle
    PickCase{"pročitat'"_cp, "6", 79, 0, 1, 3, 0, 0, 1, false, "pročitannaâ"_cp},
    PickCase{"pročitat'"_cp, "6", 79, 0, 1, 3, 0, 0, 0, true, "pročitana"_cp},   // short feminine
    PickCase{"pročitat'"_cp, "6", 69, 0, 1, 4, 0, 0, 3, false, "pročitavšemu"_cp},
    PickCase{"imet'"_cp, "5", 7, 0, 1, 1, 0, 0, 1, false, "imeemyj"_cp},         // falls back to present passive
    PickCase{"čitat'"_cp, "5", 9, 0, 1, 0, 0, 0, 2, false, "čteniâ"_cp},
    PickCase{"čitat'"_cp, "5", 9, 0, 2, 0, 0, 0, 5, false, "čteniâmi"_cp},
    PickCase{"čitat'"_cp, "5", 9, 0, 1, 0, 0, 0, 5, true, "čteniem"_cp}), VerbPickName);      // no short form: the case

// The noun of action is the one Russian uses: the verb's own, its aspect
// partner's, or a noun in -ка declined as one; a verb the table does not list
// keeps the noun built from its participle.
INSTANTIATE_TEST_SUITE_P(NounsOfAction, VerbPick, ::testing::Values(
    PickCase{"udalât'"_cp, "5", 9, 0, 1, 0, 0, 0, 1, false, "udalenie"_cp},      // not udalânie
    PickCase{"udalât'"_cp, "5", 9, 0, 2, 0, 0, 0, 2, false, "udalenij"_cp},
    PickCase{"vklűčát'"_cp, "5", 9, 0, 1, 0, 0, 0, 1, false, "vklűčenie"_cp},    // stress marks do not matter
    PickCase{"zapisat'"_cp, "6", 9, 0, 1, 0, 0, 0, 1, false, "zapisyvanie"_cp},  // not zapisanie
    PickCase{"ob$edinit'sâ"_cp, "6", 9, 0, 1, 0, 0, 0, 3, false, "ob$edineniű"_cp},  // no particle
    PickCase{"proverât'"_cp, "5", 9, 0, 1, 0, 0, 0, 5, false, "proverkoj"_cp},   // feminine
    PickCase{"proverât'"_cp, "5", 9, 0, 2, 0, 0, 0, 2, false, "proverok"_cp},
    PickCase{"bubrit'"_cp, "5", 9, 0, 1, 0, 0, 0, 1, false, "bubrenie"_cp},  // unlisted: built
    // A prefix that only makes a borrowed verb perfective: the noun of the
    // verb without it; раз- makes another verb, whose own noun stays.
    PickCase{"zablokirovat'"_cp, "6", 9, 0, 1, 0, 0, 0, 1, false, "blokirovanie"_cp},
    PickCase{"otformatirovat'"_cp, "6", 9, 0, 1, 0, 0, 0, 2, false, "formatirovaniâ"_cp},
    PickCase{"razblokirovat'"_cp, "6", 9, 0, 1, 0, 0, 0, 1, false, "razblokirovanie"_cp}), VerbPickName);

// An imperfective verb the language gives no past passive participle writes
// the present one (podderživaemyj, not podderživannyj); one that has both
// keeps the past one. The participles the language attests win over
// the rules' (vyrovnennyj, not vyrovnânnyj; vložennaâ, not vložënnaâ).
INSTANTIATE_TEST_SUITE_P(PassiveParticiples, VerbPick, ::testing::Values(
    PickCase{"podderživat'"_cp, "5", 7, 0, 2, 1, 0, 0, 1, false, "podderživaemye"_cp},
    PickCase{"pokázyvat'"_cp, "5", 7, 0, 1, 1, 0, 0, 2, false, "pokázyvaemogo"_cp},
    PickCase{"podderživat'"_cp, "5", 79, 0, 1, 1, 0, 0, 1, false, "podderživat'"_cp},  // none: the lemma
    PickCase{"čitat'"_cp, "5", 7, 0, 1, 3, 0, 0, 1, false, "čitannaâ"_cp},
    PickCase{"vyrovnât'"_cp, "6", 79, 0, 1, 1, 0, 0, 1, false, "vyrovnennyj"_cp},
    PickCase{"vložit'"_cp, "6", 79, 0, 1, 3, 0, 0, 1, false, "vložennaâ"_cp},
    PickCase{"vskipâtit'"_cp, "6", 79, 0, 2, 1, 0, 0, 2, false, "vskipâčënnyh"_cp}), VerbPickName);
// clang-format on

// The picker reads the paradigm the last build left and builds nothing.
TEST(RusVerbPick, ReadsTheLastBuild) {
    ASSERT_EQ(BuildRussianVerbParadigm("idti"_cp, "5"), 0);
    std::string result;
    PickRussianVerbForm("idti"_cp, "5", 2, 1, 1, 0, 1, 0, 1, false, result);
    EXPECT_EQ(result, "šël"_cp.str());
    ASSERT_EQ(BuildRussianVerbParadigm("čitat'"_cp, ""), 2);
    PickRussianVerbForm("xyz", "5", 2, 1, 1, 0, 1, 0, 1, false, result);
    EXPECT_EQ(result, "xyz");
}

} // namespace
} // namespace pramik2
