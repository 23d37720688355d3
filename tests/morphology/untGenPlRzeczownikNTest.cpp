// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPlRzeczownikN.h"

#include "tests/morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <thread>

using namespace pramik2;
using pramik2::testing::Cp;
using pramik2::testing::Utf8;

namespace {

struct SlotCase {
    const char* lemma;
    const char* code;
    const char* slot;
    const char* form; // UTF-8; "" means the slot stays empty
};

void CheckSlots(const std::vector<SlotCase>& cases) {
    TOdmianaPolskiRzeczownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    for (const SlotCase& c : cases) {
        std::vector<TSlotForm> listing;
        module.GenerateListing(Cp(c.lemma), c.code, listing);
        std::string form = "(no such slot)";
        for (const auto& s : listing)
            if (s.name == c.slot) form = s.form;
        EXPECT_EQ(Utf8(form), c.form) << c.lemma << " / " << c.code << " / " << c.slot;
    }
}

} // namespace

TEST(PolishNoun, MasculineFamily) {
    CheckSlots({
        {"ojciec", "03", "gen", "ojca"},
        {"ojciec", "03", "dat", "ojcu"},
        {"ojciec", "03", "acc", "ojca"},
        {"ojciec", "03", "voc", "ojcze"},
        {"ojciec", "03", "pnom", "ojcowie"},
        {"ojciec", "03", "pgen", "ojców"},
        {"ojciec", "03", "pacc", "ojców"},
        {"dzień", "17", "gen", "dnia"},
        {"dzień", "17", "acc", "dzień"},
        {"dzień", "17", "pnom", "dni"},
        {"dzień", "17", "pgen", "dni"},
        {"deszcz", "1", "gen", "deszczu"},
        {"bawół", "108", "gen", "bawoła"},
        {"wół", "108", "gen", "wołu"},
        {"stół", "118", "gen", "stołu"},
        {"stół", "118", "loc", "stole"},
        {"pies", "107", "gen", "psa"},
        {"pies", "107", "dat", "psu"},
        {"pies", "107", "loc", "psie"},
        {"kot", "10", "acc", "kota"},
        {"kot", "10", "loc", "kocie"},
        {"kot", "10", "voc", "kocie"},
        {"dom", "11", "gen", "domu"},
        {"dom", "11", "acc", "dom"},
        {"dom", "11", "loc", "domu"},
        {"kwiat", "11", "loc", "kwiecie"},
        {"koń", "10", "gen", "konia"},
        {"koń", "10", "loc", "koniu"},
        {"koń", "10", "pins", "końmi"},
        {"sędzia", "0", "gen", "sędziego"},
        {"sędzia", "0", "dat", "sędziemu"},
        {"sędzia", "0", "acc", "sędziego"},
        {"sędzia", "0", "ins", "sędzią"},
        {"sędzia", "0", "pnom", "sędziowie"},
        {"sędzia", "0", "pgen", "sędziów"},
        {"mężczyzna", "0", "gen", "mężczyzny"},
        {"mężczyzna", "0", "dat", "mężczyźnie"},
        {"mężczyzna", "0", "acc", "mężczyznę"},
        {"mężczyzna", "0", "ins", "mężczyzną"},
        {"mężczyzna", "0", "voc", "mężczyzno"},
        {"mężczyzna", "0", "pnom", "mężczyźni"},
        {"mężczyzna", "0", "pgen", "mężczyzn"},
        {"pan", "0", "loc", "panu"},
        {"pan", "0", "voc", "panie"},
        {"narzeczony", "0", "gen", "narzeczonego"},
        {"narzeczony", "0", "loc", "narzeczonym"},
        {"narzeczony", "0", "pnom", "narzeczeni"},
        {"megawatorok", "1", "pnom", "megawatolata"},
        {"megawatorok", "1", "pgen", "megawatolat"},
        {"megawatorok", "1", "pdat", "megawatolatom"},
        {"megawatorok", "1", "pins", "megawatolatami"},
        {"przyjaciel", "0", "pgen", "przyjaciół"},
        {"przyjaciel", "0", "ploc", "przyjaciołach"},
        {"Amerykanin", "0", "pnom", "Amerykanie"},
        {"Amerykanin", "0", "pgen", "Amerykanów"},
        {"Amerykanin", "0", "pdat", "Amerykanom"},
        {"Fredro", "0", "gen", "Fredry"},
        {"Fredro", "0", "dat", "Fredrze"},
        {"Fredro", "0", "ins", "Fredrą"},
        {"Fredro", "0", "pnom", ""},
        // Indeclinable: a final u, or pattern 9.
        {"kakadu", "1", "ins", "kakadu"},
        {"kakadu", "1", "ploc", "kakadu"},
        {"dom", "19", "gen", "dom"},
        // A noun in -e only declines with pattern 5; Noe has no plural.
        {"Noe", "05", "gen", "Noego"},
        {"Noe", "05", "ins", "Noem"},
        {"Noe", "05", "pnom", ""},
    });
}

TEST(PolishNoun, FeminineFamily) {
    CheckSlots({
        {"ręka", "2", "loc", "ręce"},
        {"ręka", "2", "pnom", "ręce"},
        {"ręka", "2", "pgen", "rąk"},
        {"ręka", "2", "pins", "rękami"},
        {"noga", "2", "dat", "nodze"},
        {"noga", "2", "pgen", "nóg"},
        {"igła", "2", "pgen", "igieł"},
        {"sosna", "2", "pgen", "sosen"},
        {"kobieta", "2", "dat", "kobiecie"},
        {"kobieta", "2", "voc", "kobieto"},
        {"kobieta", "2", "pgen", "kobiet"},
        {"gwiazda", "2", "dat", "gwieździe"},
        {"babcia", "2", "voc", "babciu"},
        {"Zosia", "2", "voc", "Zosiu"}, // a pet name in -sia, listed or not
        {"paniusia", "2", "voc", "paniusiu"},
        {"Azja", "2", "voc", "Azjo"},
        {"Tania", "2", "gen", "Tani"}, // a pet name, not a country in -nia (Bretanii)
        {"Tania", "2", "voc", "Taniu"},
        {"Ola", "2", "voc", "Olu"},
        {"babcia", "2", "pgen", "babć"},
        {"kość", "2", "gen", "kości"},
        {"kość", "2", "pnom", "kości"},
        {"kość", "2", "pins", "kośćmi"},
        {"noc", "2", "gen", "nocy"},
        {"noc", "2", "pnom", "noce"},
        {"noc", "2", "pdat", "nocom"},
        {"pani", "2", "acc", "panią"},
        {"pani", "2", "pgen", "pań"},
        // A final letter outside the declining endings: indeclinable.
        {"lady", "2", "gen", "lady"},
        {"lady", "2", "pins", "lady"},
    });
}

TEST(PolishNoun, NeuterFamily) {
    CheckSlots({
        {"imię", "3", "gen", "imienia"},   {"imię", "3", "pnom", "imiona"},
        {"imię", "3", "pgen", "imion"},    {"morze", "3", "pgen", "mórz"},
        {"oko", "3", "pnom", "oczy"},      {"oko", "3", "pgen", "oczu"},
        {"oko", "3", "pins", "oczyma"},    {"okno", "3", "loc", "oknie"},
        {"okno", "3", "pgen", "okien"},    {"miasto", "3", "loc", "mieście"},
        {"miasto", "3", "pgen", "miast"},  {"jabłko", "3", "ins", "jabłkiem"},
        {"jabłko", "3", "loc", "jabłku"},  {"jabłko", "3", "pgen", "jabłek"},
        {"muzeum", "3", "gen", "muzeum"},  {"muzeum", "3", "pnom", "muzea"},
        {"muzeum", "3", "pgen", "muzeów"}, {"cielę", "3", "gen", "cielęcia"},
        {"cielę", "3", "pnom", "cielęta"}, {"cielę", "3", "pgen", "cieląt"},
        {"zdanie", "3", "loc", "zdaniu"},  {"zdanie", "3", "pgen", "zdań"},
        {"banjo", "3", "gen", "banjo"},
    });
}

TEST(PolishNoun, PluralOnlyFamily) {
    CheckSlots({
        {"Państwo", "48", "pgen", "Państwa"},
        {"Państwo", "48", "pacc", "Państwa"},
        {"Państwo", "48", "pins", "Państwem"},
        {"Państwo", "48", "nom", ""},
        {"spodnie", "49", "pgen", "spodnie"},
        {"Prusy", "47", "ploc", "Prusach"},
        {"sanki", "471", "pgen", "sanek"},
        {"sanki", "471", "pins", "sankami"},
        {"skrzypce", "472", "pgen", "skrzypiec"},
        {"wrota", "475", "pgen", "wrót"},
        {"urodziny", "486", "pgen", "urodzin"},
        // Personal plural-only: the accusative is the genitive.
        {"przyjaciele", "488", "pgen", "przyjaciół"},
        {"przyjaciele", "488", "pacc", "przyjaciół"},
        {"przyjaciele", "488", "pdat", "przyjaciołom"},
        {"przyjaciele", "488", "pins", "przyjaciółmi"},
        {"przyjaciele", "488", "ploc", "przyjaciołach"},
        // Adjectival plural-only nouns.
        {"starsi", "48897", "pgen", "starszych"},
        {"starsi", "48897", "pins", "starszymi"},
        {"polscy", "48897", "pdat", "polskim"},
        {"nowe", "4897", "pgen", "nowych"},
        {"nowe", "4897", "pacc", "nowe"},
    });
}

// Rules that frequent words meet: each class with the words it was found on and
// three more of the same kind.
TEST(PolishNoun, FrequentWordRules) {
    CheckSlots({
        // Plural-only soft stems keep their softness with the codes they are given.
        {"spodnie", "486", "pgen", "spodni"},
        {"spodnie", "486", "pdat", "spodniom"},
        {"spodnie", "486", "pins", "spodniami"},
        {"spodnie", "486", "ploc", "spodniach"},
        {"sanie", "47", "pgen", "sań"},
        {"sanie", "47", "pdat", "saniom"},
        // Feminines in -owa call in -owo; other adjectival feminines keep the nominative.
        {"teściowa", "25", "voc", "teściowo"},
        {"królowa", "25", "voc", "królowo"},
        {"synowa", "25", "voc", "synowo"},
        {"Nowakowa", "25", "voc", "Nowakowo"},
        {"Kowalska", "25", "voc", "Kowalska"},
        {"grzybowa", "25", "voc", "grzybowa"},
        {"teściowa", "25", "gen", "teściowej"},
        // Neuters whose stem ends in j or a hard hushing consonant: -u in the locative.
        {"jajo", "3", "loc", "jaju"},
        {"płuco", "3", "loc", "płucu"},
        {"gorąco", "3", "loc", "gorącu"},
        {"jajco", "3", "loc", "jajcu"},
        {"serce", "3", "loc", "sercu"},
        {"okno", "3", "loc", "oknie"},
        // English loans in -ch and -sh: digit 6 gives the plural in -e.
        {"sandwich", "16", "pnom", "sandwiche"},
        {"lunch", "16", "pnom", "lunche"},
        {"squash", "106", "pnom", "squashe"},
        {"sketch", "16", "pnom", "sketche"},
        {"sandwich", "16", "pgen", "sandwichów"},
        {"sandwich", "16", "loc", "sandwichu"},
        {"dach", "1", "pnom", "dachy"}, // a native -ch stays hard
        // A capitalised feminine reads the lists of the common noun and keeps its
        // capital; a spelling the list names itself still wins (Mania - Mani).
        {"Ziemia", "21", "gen", "Ziemi"},
        {"Ziemia", "21", "loc", "Ziemi"},
        {"Panna", "2", "pgen", "Panien"},
        {"Droga", "2", "pgen", "Dróg"},
        {"Wiara", "2", "dat", "Wierze"},
        {"Msza", "2", "pgen", "Mszy"},
        {"Mania", "2", "gen", "Mani"},
        {"mania", "2", "gen", "manii"},
        // krew has the plural krwie; brew keeps brwi.
        {"krew", "2", "pnom", "krwie"},
        {"brew", "2", "pnom", "brwi"},
        // niebo declines regularly in the plural (niebiosa is a word of its own).
        {"niebo", "3", "pnom", "nieba"},
        {"niebo", "3", "pgen", "nieb"},
        {"niebo", "3", "pins", "niebami"},
        // -zza is read [c]: pizzy like ulicy; a single z softens (kozie).
        {"pizza", "2", "dat", "pizzy"},
        {"pizza", "2", "loc", "pizzy"},
        {"koza", "2", "dat", "kozie"},
        // łeb takes the short dative of chłop and pies.
        {"łeb", "107", "dat", "łbu"},
        {"chłop", "03", "dat", "chłopu"},
        // Adjectival masculine nouns in -ony: -eni, but -oni after ł, w and r.
        {"szalony", "0", "pnom", "szaleni"},
        {"oskarżony", "0", "pnom", "oskarżeni"},
        {"uczony", "0", "pnom", "uczeni"},
        {"przełożony", "0", "pnom", "przełożeni"},
        {"czerwony", "0", "pnom", "czerwoni"},
        // A name in -ie with the adjectival code keeps the e before -m.
        {"Charlie", "05", "ins", "Charliem"},
        {"Charlie", "05", "loc", "Charliem"},
        {"Freddie", "05", "ins", "Freddiem"},
        {"Charlie", "05", "gen", "Charliego"},
    });
}

TEST(PolishNoun, SpecialParadigms) {
    CheckSlots({
        {"Białystok", "1", "ins", "Białymstokiem"},
        {"Białystok", "1", "dat", "Białemustokowi"},
        {"Rzeczpospolita", "2", "gen", "Rzeczypospolitej"},
        {"rzeczpospolita", "2", "pins", "rzeczamipospolitymi"},
        {"Wielkanoc", "2", "pnom", ""},
        {"Kowalenko", "0", "gen", "Kowalenki"},
        {"Kowalenko", "0", "dat", "Kowalence"},
        {"Kowalenko", "0", "acc", "Kowalenkę"},
        {"Kowalenko", "0", "ins", "Kowalenką"},
        {"kakadu", "400", "pgen", "kakadu"},
        // Trailing lower-case letters of the code are ignored.
        {"ojciec", "03x", "pnom", "ojcowie"},
        // A homonym number is not part of the forms.
        {"zamek2", "17", "gen", "zamka"},
    });
}

TEST(PolishNoun, MultiwordNounsDeclineTheirAgreeingWords) {
    CheckSlots({
        {"biały dom rodzinny", "<>1", "gen", "białego doma rodzinnego"},
        {"biały dom rodzinny", "<>1", "pnom", "białe domy rodzinne"},
        {"nowa droga szybka", "<>2", "acc", "nową drogę szybką"},
        {"nowa droga szybka", "<>2", "pgen", "nowych dróg szybkich"},
        {"Nowa Huta", "<2", "loc", "Nowej Hucie"},
        {"Nowa Huta", "<2", "pnom", "Nowe Huty"},
        {"dom biały", ">1", "ins", "domem białym"},
        {"stary mąż stanu", "<08", "gen", "starego męża stanu"},
        {"dom towarowy", "%11", "loc", "domu towarowy"},
        {"Nowy dom", "11", "gen", "Nowy domu"},
    });
}

TEST(PolishNoun, NounFormObeysNumberFlagsAndRanges) {
    struct Case {
        const char* lemma;
        const char* code;
        int nounCase, number;
        const char* form;
    } cases[] = {
        {"ojciec", "03", 2, 1, "ojca"},
        {"ojciec", "03", 7, 2, "ojcowie"}, // plural vocative = plural nominative
        {"ojciec", "03", 0, 1, "ojciec"},  // case out of range: nominative
        {"ojciec", "03", 2, 3, "ojca"},    // number out of range: singular
        {"kakadu", "400", 5, 2, "kakadu"},
        {"Prusy", "47", 6, 1, "Prusach"},       // plural-only answers in the plural
        {"Wielkanoc", "2", 5, 2, "Wielkąnocą"}, // singular-only answers in the singular
        {"Kowalenko", "0", 2, 2, "Kowalenki"},
        {"Noe", "05", 3, 2, "Noemu"},
        {"biały dom rodzinny", "<>1", 7, 2, "białe domy rodzinne"},
        {"ojciec", "7", 2, 1, "ojciec"}, // a code without a noun gender: the lemma
        {"ojciec", "", 2, 1, "ojciec"},
        {"", "0", 2, 1, ""},
    };
    TOdmianaPolskiRzeczownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(module.NounForm(Cp(c.lemma), c.code, c.nounCase, LiczbaFromStored(c.number))), c.form)
            << c.lemma << " / " << c.code << " case " << c.nounCase << " number " << c.number;
}

TEST(PolishNoun, ModuleListsEighteenSlots) {
    TOdmianaPolskiRzeczownik module(nullptr, TBaseModulOdmiany::kRoleVerbalNoun);
    EXPECT_EQ(module.SlotCount(), 18);
    EXPECT_EQ(module.SlotName(14), "pgen-arch");
    EXPECT_EQ(module.SlotNumber(14), 17);
    EXPECT_EQ(module.SlotNumber(18), 16);
    EXPECT_EQ(module.SlotName(0), "");
    EXPECT_EQ(module.SlotNumber(19), 0);
    EXPECT_EQ(module.Role(), TBaseModulOdmiany::kRoleVerbalNoun);
}

TEST(PolishNoun, MobileEAtTheStartOfAWordStaysInsideTheWord) {
    // The alternation looks two bytes before the last e; at the start of a
    // short word there is nothing there to look at.
    TOdmianaPolskiRzeczownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    for (const char* lemma : {"e", "ie", "ex", "iex", "sex"}) {
        EXPECT_TRUE(module.Generate(lemma, "17")) << lemma;
        EXPECT_FALSE(module.Form(nounslot::nom).empty()) << lemma;
    }
    EXPECT_EQ(module.NounForm("ex", "17", 2, TLiczba::Singular), "xa");
    EXPECT_EQ(module.NounForm("iex", "17", 2, TLiczba::Singular), "xa");
}

TEST(PolishNoun, ConcurrentCallersDoNotMixTheirParadigms) {
    TOdmianaPolskiRzeczownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    const std::string kobieta = Cp("kobieta"), kobiety = Cp("kobiety");
    int wrongA = 0, wrongB = 0;
    std::thread a([&] {
        for (int i = 0; i < 2000; ++i)
            if (module.NounForm("ojciec", "03", 2, TLiczba::Singular) != "ojca") ++wrongA;
    });
    std::thread b([&] {
        for (int i = 0; i < 2000; ++i)
            if (module.NounForm(kobieta, "2", 2, TLiczba::Singular) != kobiety) ++wrongB;
    });
    a.join();
    b.join();
    EXPECT_EQ(wrongA, 0);
    EXPECT_EQ(wrongB, 0);
}
