// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dictbuild/CodeFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/Cp1250Lit.h"

namespace pramik2::dictbuild {
namespace {

using namespace pramik2::literals;

std::vector<std::string> Slots(const std::vector<TagSlot>& slots) {
    std::vector<std::string> out;
    for (const TagSlot& s : slots) out.push_back(s.group.empty() ? s.slot : s.group + "/" + s.slot);
    std::sort(out.begin(), out.end());
    return out;
}

struct TagCase {
    const char* tags;
    std::vector<std::string> slots;
};

TEST(CodeFitTags, PolishTagsNameTheListingSlots) {
    const TagCase cases[] = {
        {"subst:sg:nom:m1", {"m1/nom"}},
        {"subst:pl:inst:f", {"f/pins"}},
        // The plural vocative has no slot of its own; depreciative forms are not scored.
        {"subst:pl:nom.voc:m2", {"m2/pnom"}},
        {"depr:pl:nom:m2", {}},
        {"subst:sg:acc:m3+subst:sg:nom:m3", {"m3/acc", "m3/nom"}},
        {"adj:sg:acc:m1.m2:pos", {"mzacc"}},
        {"adj:sg:acc:m3:pos", {"mnzacc"}},
        {"adj:pl:nom.voc:m1.p1:pos", {"pznom"}},
        {"adj:pl:acc:m2.m3.f.n1.n2.p2.p3:pos", {"pnzacc"}},
        {"adj:sg:nom:m1.m2.m3:com", {}},
        {"verb:fin:sg:pri:imperf:refl.nonrefl", {"imperf/p1"}},
        {"verb:fin:pl:ter:perf", {"perf/p6"}},
        {"verb:praet:sg:f:ter:imperf", {"imperf/i3f"}},
        {"verb:praet:pl:m1.p1:sec:imperf", {"imperf/i5m"}},
        {"verb:praet:pl:m2.m3.f.n1.n2.p2.p3:ter:imperf", {"imperf/i6f"}},
        {"verb:praet:sg:m1.m2.m3:imperf:agl", {}},
        {"verb:pot:sg:f:pri:imperf", {"imperf/cn1f"}},
        {"verb:impt:pl:pri:imperf", {"imperf/iv4"}},
        {"verb:imps:imperf.perf", {"imperf/noto", "perf/noto"}},
        {"pcon:imperf", {"imperf/ppd"}},
        {"pact:pl:nom.voc:m1.p1:imperf:aff+pact:sg:nom.voc:m1.m2.m3:imperf:aff", {"imperf/ppa"}},
        {"ppas:sg:nom.voc:m1.m2.m3:imperf:neg", {}},
        {"ger:sg:nom.acc:n2:imperf:aff", {"imperf/rzeczodsl"}},
        {"ger:sg:gen:n2:imperf:aff", {}},
        {"prep:gen", {}},
    };
    for (const TagCase& c : cases) EXPECT_EQ(Slots(PolishTagSlots(c.tags)), c.slots) << c.tags;
}

TEST(CodeFitTags, RussianTagsNameTheListingSlots) {
    const TagCase cases[] = {
        {"NOUN,inan,masc sing,gent", {"gen"}},
        {"NOUN,inan,masc plur,ablt", {"pins"}},
        {"NOUN,inan,masc sing,loc2", {"loc2"}},
        {"NOUN,inan,masc sing,loc2,Infr", {}},
        {"NOUN,anim,masc sing,voct", {}},
        {"ADJF,Qual anim,masc,sing,accs", {"mzacc"}},
        {"ADJF,Qual inan,plur,accs", {"pnzacc"}},
        {"ADJF,Qual femn,sing,accs", {"fnzacc", "fzacc"}},
        {"ADJF,Supr,Qual masc,sing,nomn", {}},
        {"ADJS,Qual femn,sing", {"kfnom"}},
        {"COMP,Qual", {"stwyzszy"}},
        {"COMP,Qual V-ej", {}},
        {"INFN,impf,tran", {"inf"}},
        {"VERB,perf,tran plur,3per,futr,indc", {"pr6"}},
        {"VERB,impf,tran femn,sing,past,indc", {"imf"}},
        {"VERB,impf,tran plur,impr,excl", {"iv5"}},
        {"VERB,impf,tran plur,impr,incl", {}},
        {"GRND,impf,tran pres", {"partadvpraes"}},
        {"GRND,perf,tran past", {"partadvperf"}},
        {"GRND,impf,tran past", {}},
        {"PRTF,perf,tran,past,pssv masc,sing,nomn", {"partperfpass"}},
        {"PRTF,perf,tran,past,pssv femn,sing,nomn", {}},
    };
    for (const TagCase& c : cases) EXPECT_EQ(Slots(RussianTagSlots(c.tags)), c.slots) << c.tags;
}

TEST(CodeFitScore, CountsAttestedSlotsThatTheParadigmReproduces) {
    const Paradigm paradigm = {{"nom", "kot"}, {"gen", "kota"}, {"dat", "kotowi"}};
    // gen matches one of two alternatives, dat differs, loc is not generated.
    const SlotForms attested = {
        {"nom", {"kot"}}, {"gen", {"kotu", "kota"}}, {"dat", {"kotu"}}, {"loc", {"kocie"}}};
    const FitScore score = ScoreParadigm(paradigm, attested, FitLanguage::Polish);
    EXPECT_EQ(score.matched, 2);
    EXPECT_EQ(score.attested, 4);
    EXPECT_DOUBLE_EQ(score.Share(), 0.5);
    EXPECT_EQ(ScoreParadigm(paradigm, {}, FitLanguage::Polish).Share(), 0.0);
}

TEST(CodeFitScore, RussianFormsCompareWithoutStressCaseOrDiaeresis) {
    const Paradigm paradigm = {{"nom", "Bél'giâ"_cp}, {"gen", "ežá"_cp}};
    const SlotForms attested = {{"nom", {"bel'giâ"_cp}}, {"gen", {"ëža"_cp}}};
    EXPECT_EQ(ScoreParadigm(paradigm, attested, FitLanguage::Russian).matched, 2);
    // Polish is byte for byte.
    EXPECT_EQ(ScoreParadigm({{"nom", "Kot"}}, {{"nom", {"kot"}}}, FitLanguage::Polish).matched, 0);
}

TEST(CodeFitCandidates, SimplerCodeIsShorterThenLower) {
    EXPECT_TRUE(SimplerCode("2", "10"));
    EXPECT_TRUE(SimplerCode("02", "11"));
    EXPECT_FALSE(SimplerCode("11", "11"));
    EXPECT_FALSE(SimplerCode("4817", "486"));
}

TEST(CodeFitCandidates, PolishNounCodesKeepTheirGenderAndNeverRepeatAReading) {
    struct Case {
        const char* gender;
        const char* head;    // every code starts with it
        const char* notHead; // and none with this
        const char* mustHave[3];
    };
    const Case cases[] = {
        {"m1", "0", "488", {"0", "02", "03"}},      {"m2", "10", "", {"10", "101", "103"}},
        {"m3", "1", "10", {"1", "11", "17"}},       {"f", "2", "", {"2", "24", "28"}},
        {"n2", "3", "", {"3", "300", "34"}},        {"p2", "4", "488", {"4817", "486", "49"}},
        {"p1", "488", "", {"488", "4881", "4882"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> codes = PolishNounCodes(c.gender);
        ASSERT_FALSE(codes.empty()) << c.gender;
        EXPECT_TRUE(
            std::is_sorted(codes.begin(), codes.end(),
                           [](const std::string& a, const std::string& b) { return SimplerCode(a, b); }));
        const std::set<std::string> unique(codes.begin(), codes.end());
        EXPECT_EQ(unique.size(), codes.size()) << c.gender;
        for (const std::string& code : codes) {
            EXPECT_EQ(code.rfind(c.head, 0), 0u) << c.gender << " " << code;
            if (*c.notHead != 0) {
                EXPECT_NE(code.rfind(c.notHead, 0), 0u) << c.gender << " " << code;
            }
        }
        for (const char* code : c.mustHave) EXPECT_TRUE(unique.count(code)) << c.gender << " lacks " << code;
    }
    // Codes that read alike keep one spelling: "177" reads as "17" (digit 7 is
    // only the alternation for a masculine noun), "3817" as "4817" (plural-only).
    const std::vector<std::string> m3 = PolishNounCodes("m3");
    EXPECT_EQ(std::count(m3.begin(), m3.end(), "177"), 0);
    const std::vector<std::string> p2 = PolishNounCodes("p2");
    EXPECT_EQ(std::count(p2.begin(), p2.end(), "3817"), 0);
    EXPECT_TRUE(PolishNounCodes("x").empty());
}

TEST(CodeFitCandidates, RussianNounCodesFollowGenderAndAnimacy) {
    const auto has = [](const std::vector<std::string>& codes, const char* code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    const auto masc = RussianNounCodes("masc", false);
    EXPECT_EQ(masc.front(), "1");
    EXPECT_TRUE(has(masc, "18"));
    EXPECT_FALSE(has(masc, "10")); // "0" after the gender digit would make it animate
    const auto animate = RussianNounCodes("femn", true);
    EXPECT_EQ(animate.front(), "20");
    EXPECT_TRUE(has(animate, "204"));
    const auto common = RussianNounCodes("ms-f", true);
    EXPECT_TRUE(has(common, "10") && has(common, "20"));
    const auto plural = RussianNounCodes("plur", true);
    EXPECT_EQ(plural.front(), "4");
    EXPECT_TRUE(has(plural, "40"));
    EXPECT_TRUE(has(plural, "0") && has(plural, "04"));
    EXPECT_FALSE(has(RussianNounCodes("plur", false), "0"));
    EXPECT_TRUE(RussianNounCodes("", false).empty());
}

// Real lemmas with a few attested forms, fitted with the system's generators.
struct FitCase {
    FitLanguage language;
    FitPos pos;
    std::string lemma;
    std::vector<Candidate> candidates;
    GroupedForms attested;
    const char* code;
};

TEST(CodeFitBest, PicksTheCodeThatReproducesTheForms) {
    const FitCase cases[] = {
        // "dom": the genitive in -u needs pattern 1.
        {FitLanguage::Polish,
         FitPos::Noun,
         "dom",
         {{"1", "n"}, {"11", "n"}},
         {{"n", {{"gen", {"domu"}}, {"loc", {"domu"}}, {"pnom", {"domy"}}}}},
         "11"},
        // "pies": mobile e (alternation 7), -owie-less plural.
        {FitLanguage::Polish,
         FitPos::Noun,
         "pies",
         {{"10", "n"}, {"107", "n"}},
         {{"n", {{"gen", {"psa"}}, {"pnom", {"psy"}}}}},
         "107"},
        // A tie: both codes reproduce the forms; the simpler one wins.
        {FitLanguage::Polish,
         FitPos::Noun,
         "ręka"_cp,
         {{"24", "n"}, {"2", "n"}},
         {{"n", {{"gen", {"ręki"_cp}}, {"pgen", {"rąk"_cp}}}}},
         "2"},
        {FitLanguage::Polish,
         FitPos::Adjective,
         "dobry",
         {{"8", "adj"}, {"89", "adj"}},
         {{"adj", {{"mgen", {"dobrego"}}, {"fnom", {"dobra"}}}}},
         "8"},
        {FitLanguage::Polish,
         FitPos::Verb,
         "czytać"_cp,
         {{"5", "v"}, {"6", "v"}},
         {{"v", {{"p1", {"czytam"}}, {"i3f", {"czytała"_cp}}}}},
         "5"},
        // Russian: the forms come without stress; only the matching group is scored.
        {FitLanguage::Russian,
         FitPos::Noun,
         "kníga"_cp,
         {{"1", "n:2"}, {"2", "n:1"}},
         {{"n:1", {{"gen", {"knigi"}}, {"pgen", {"knig"}}}}},
         "2"},
        {FitLanguage::Russian,
         FitPos::Noun,
         "čelovék"_cp,
         {{"1", "n:1"}, {"10", "n:1"}},
         {{"n:1", {{"acc", {"čeloveka"_cp}}}}},
         "10"},
        {FitLanguage::Russian,
         FitPos::Adjective,
         "nóvyj"_cp,
         {{"7", "adj:1"}, {"79", "adj:1"}},
         {{"adj:1", {{"fgen", {"novoj"}}}}},
         "7"},
        // "žat'": the digit chooses between the two present stems.
        {FitLanguage::Russian,
         FitPos::Verb,
         "žat'"_cp,
         {{"5", "v:1"}, {"51", "v:1"}, {"52", "v:1"}},
         {{"v:1", {{"pr6", {"žnut"_cp}}}}},
         "51"},
        {FitLanguage::Russian,
         FitPos::Verb,
         "žat'"_cp,
         {{"5", "v:1"}, {"51", "v:1"}, {"52", "v:1"}},
         {{"v:1", {{"pr6", {"žmut"_cp}}}}},
         "5"},
    };
    for (const FitCase& c : cases) {
        const FitResult fit = FitBest(c.language, c.pos, c.lemma, c.candidates, c.attested);
        EXPECT_TRUE(fit.fitted) << c.lemma;
        EXPECT_EQ(fit.code, c.code) << c.lemma;
    }
}

TEST(CodeFitBest, ReadingsThatFitEquallyAreNamedAndTheFirstIsKept) {
    // "dom" attested only in forms that a masculine and a neuter reading share
    // equally badly or well: the groups tie, the first listed wins.
    const GroupedForms attested = {{"n:m3", {{"nom", {"dom"}}}}, {"n:n2", {{"nom", {"dom"}}}}};
    const FitResult fit =
        FitBest(FitLanguage::Polish, FitPos::Noun, "dom", {{"1", "n:m3"}, {"3", "n:n2"}}, attested);
    EXPECT_EQ(fit.code, "1");
    EXPECT_EQ(fit.equallyGood, std::vector<std::string>{"n:n2=3"});
    const FitResult reversed =
        FitBest(FitLanguage::Polish, FitPos::Noun, "dom", {{"3", "n:n2"}, {"1", "n:m3"}}, attested);
    EXPECT_EQ(reversed.code, "3");
    // A reading that fits worse is not named.
    const GroupedForms better = {{"n:m3", {{"gen", {"domu"}}}}, {"n:n2", {{"gen", {"domu"}}}}};
    EXPECT_TRUE(FitBest(FitLanguage::Polish, FitPos::Noun, "dom", {{"11", "n:m3"}, {"3", "n:n2"}}, better)
                    .equallyGood.empty());
}

TEST(CodeFitBest, NothingToScoreIsNoFit) {
    const FitResult fit =
        FitBest(FitLanguage::Polish, FitPos::Noun, "dom", {{"1", "n:m3"}}, {{"n:m1", {{"gen", {"domu"}}}}});
    EXPECT_FALSE(fit.fitted);
    EXPECT_TRUE(fit.code.empty());
}

TEST(CodeFitHeadword, PolishHeadwordsAreFittedOrCodedByRule) {
    FormsIndex forms;
    AddPolishForm(forms, "dom", "dom", "subst:sg:nom:m3");
    AddPolishForm(forms, "dom", "domu", "subst:sg:gen:m3+subst:sg:loc:m3");
    AddPolishForm(forms, "dom", "domów"_cp, "subst:pl:gen:m3");
    AddPolishForm(forms, "bać"_cp, "boję"_cp, "verb:fin:sg:pri:imperf");
    AddPolishForm(forms, "bać"_cp, "bał"_cp, "verb:praet:sg:m1.m2.m3:ter:imperf");

    const CodedHeadword dom = CodePolishHeadword({"dom", "n", "m3"}, forms);
    EXPECT_EQ(dom.code, "11");
    EXPECT_EQ(dom.score.matched, 4);
    EXPECT_FALSE(dom.Review());

    // A reflexive verb is fitted by the forms of its bare verb.
    const CodedHeadword bac = CodePolishHeadword({"bać się"_cp, "v", "imperf"}, forms);
    EXPECT_EQ(bac.code, "5");
    EXPECT_EQ(bac.score.attested, 2);

    // No aspect in the glossary: the forms file's aspect decides the head digit.
    AddPolishForm(forms, "zrobić"_cp, "zrobię"_cp, "verb:fin:sg:pri:perf");
    EXPECT_EQ(CodePolishHeadword({"zrobić"_cp, "v", ""}, forms).code, "6");

    const CodedHeadword w = CodePolishHeadword({"w", "preposition", ""}, forms);
    EXPECT_EQ(w.code, "91");
    EXPECT_FALSE(w.fitted);
    EXPECT_FALSE(w.Review());
    EXPECT_EQ(CodePolishHeadword({"biały dom"_cp, "n", "m3"}, forms).code, "79");

    // No forms: the ending's commonest code, on the review list.
    const CodedHeadword unknown = CodePolishHeadword({"kwarga", "n", "f"}, forms);
    EXPECT_EQ(unknown.code, "2");
    EXPECT_TRUE(unknown.Review());
    EXPECT_TRUE(CodePolishHeadword({"-owy", "suffix", ""}, forms).Review());
}

TEST(CodeFitHeadword, ANounFiledAsPersonAndAnimalOrThingDeclinesAsAPersonOnlyWhenItNamesOne) {
    // Each noun is attested as m1 and m2 or m3 with a plural of both.
    FormsIndex forms;
    auto both = [&](const std::string& lemma, const std::string& personal, const std::string& other,
                    const char* others) {
        AddPolishForm(forms, lemma, lemma, std::string("subst:sg:nom:m1.") + others);
        AddPolishForm(forms, lemma, personal, "subst:pl:nom:m1");
        AddPolishForm(forms, lemma, other, std::string("subst:pl:nom:") + others);
    };
    both("dzieciak", "dzieciacy", "dzieciaki", "m2");
    both("klient", "klienci", "klienty", "m2");
    both("rekin", "rekini", "rekiny", "m2");
    both("kursor", "kursorzy", "kursory", "m2.m3");
    both("pilot", "piloci", "piloty", "m3");
    forms.unwritten = {"dzieciacy"};
    AddRussianForm(forms, "kursór"_cp, "1", "0", "kursór"_cp, "NOUN,inan,masc sing,nomn", "");
    AddRussianForm(forms, "pilót"_cp, "1", "0", "pilót"_cp, "NOUN,anim,masc sing,nomn", "");
    AddRussianForm(forms, "buj"_cp, "1", "0", "buj"_cp, "NOUN,inan,masc sing,nomn", "");
    // The gender of the fitted code: "0…" personal, "10…" animate, other "1…" inanimate.
    auto genderOf = [&](const Headword& h) {
        const std::string code = CodePolishHeadword(h, forms).code;
        return code.rfind('0', 0) == 0 ? "person" : code.rfind("10", 0) == 0 ? "animal" : "thing";
    };
    struct Case {
        Headword word;
        std::string gender;
        const char* why;
    };
    const Case cases[] = {
        {{"dzieciak", "n", "m1"}, "animal", "no one writes the personal plural"},
        {{"klient", "n", "m1,m2"}, "person", "nothing says otherwise"},
        {{"rekin", "n", "m1,m2", "ichtiologia, przenośnie"}, "animal", "first sense an animal"},
        {{"kursor", "n", "m1,m2,m3", "", {"kursór"_cp}}, "thing", "every equivalent a thing"},
        {{"pilot", "n", "m1,m3", "lotnictwo", {"buj"_cp, "pilót"_cp}}, "person", "one equivalent a person"},
    };
    for (const Case& c : cases) EXPECT_EQ(genderOf(c.word), c.gender) << c.word.lemma << ": " << c.why;
    // Without outside evidence the lexicon's first reading stands, as before.
    forms.unwritten.clear();
    EXPECT_EQ(genderOf({"dzieciak", "n", "m1"}), "person");
}

TEST(CodeFitHeadword, ARussianNounFiledAsBeingAndThingFollowsItsPolishEquivalent) {
    // тип is filed as a fellow (animate) and as a type (inanimate); the forms
    // cannot tell them apart, so the first lexeme won: Выберите типа файла.
    FormsIndex forms;
    AddRussianForm(forms, "tip", "1", "0", "tip", "NOUN,anim,masc sing,nomn", "mono");
    AddRussianForm(forms, "tip", "2", "0", "tip", "NOUN,inan,masc sing,nomn", "mono");
    forms.polishNounCode = {{"typ", "11"}, {"facet", "0"}, {"wirus", "10"}, {"rzecz", "2"}};
    struct Case {
        std::vector<std::string> polish;
        const char* code;
    };
    const Case cases[] = {
        {{}, "10"},                // no equivalent: the first lexeme, as before
        {{"typ"}, "1"},            // a Polish thing
        {{"facet"}, "10"},         // a Polish person
        {{"rzecz", "typ"}, "10"},  // the first noun decides; a feminine one tells nothing
        {{"nieznany", "typ"}, "1"} // a word without a code is passed over
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeRussianHeadword({"tip", "n", "", "", c.polish}, forms).code, c.code)
            << (c.polish.empty() ? "" : c.polish.front());
    // A Polish animal (m2) tells nothing: PoliMorf files things there too.
    EXPECT_EQ(CodeRussianHeadword({"tip", "n", "", "", {"wirus", "typ"}}, forms).code, "10");
}

TEST(CodeFitHeadword, RussianHeadwordsTakeStressFromTheFormsFile) {
    FormsIndex forms;
    AddRussianForm(forms, "kníga"_cp, "1", "0", "kníga"_cp, "NOUN,inan,femn sing,nomn", "mueller");
    AddRussianForm(forms, "kníga"_cp, "1", "1", "knígi"_cp, "NOUN,inan,femn sing,gent", "mueller");
    AddRussianForm(forms, "bél'giâ"_cp, "1", "0", "bél'giâ"_cp, "NOUN,inan,femn,Sgtm,Geox sing,nomn",
                   "mueller");
    AddRussianForm(forms, "bél'giâ"_cp, "1", "1", "bél'gii"_cp, "NOUN,inan,femn,Sgtm,Geox sing,gent",
                   "mueller");
    AddRussianForm(forms, "zamok", "1", "0", "zamok", "NOUN,inan,masc sing,nomn", "ambiguous");
    AddRussianForm(forms, "zamok", "1", "1", "zamka", "NOUN,inan,masc sing,gent", "ambiguous");

    const CodedHeadword kniga = CodeRussianHeadword({"kniga", "n", ""}, forms);
    EXPECT_EQ(kniga.lemma, std::string("kníga"_cp));
    EXPECT_EQ(kniga.code, "2");
    EXPECT_FALSE(kniga.Review());
    // The headword's capital stays; the stress comes from the lower-case lemma.
    const CodedHeadword belgia = CodeRussianHeadword({"Bel'giâ"_cp, "pn", ""}, forms);
    EXPECT_EQ(belgia.lemma, std::string("Bél'giâ"_cp));
    EXPECT_EQ(belgia.code, "2");
    const CodedHeadword zamok = CodeRussianHeadword({"zamok", "n", ""}, forms);
    EXPECT_EQ(zamok.note, "stress ambiguous");
    const CodedHeadword unknown = CodeRussianHeadword({"kvarga", "n", ""}, forms);
    EXPECT_EQ(unknown.code, "2");
    EXPECT_EQ(unknown.note, "no attested forms; stress unknown");
}

// A noun of common gender (OpenCorpora "femn,Ms-f") declines alike in either
// gender; it takes the masculine code, which is how Russian agrees with it
// when the sex is not known (мой коллега, наш судья). A feminine noun of the
// same declension keeps its feminine code, and so does a word that is also a
// feminine noun alone (шляпа the hat and the dimwit).
TEST(CodeFitHeadword, RussianNounsOfCommonGenderTakeTheMasculineCode) {
    FormsIndex forms;
    const std::pair<const char*, const char*> slots[] = {
        {"sing,nomn", "a"}, {"sing,gent", "i"}, {"sing,accs", "u"}, {"plur,nomn", "i"}, {"plur,gent", ""}};
    int n = 0;
    for (const auto& [slot, ending] : slots) {
        const std::string index = std::to_string(n++);
        AddRussianForm(forms, "kolléga"_cp, "1", index, "kollég"_cp.str() + ending,
                       std::string("NOUN,anim,femn,Ms-f ") + slot, "mueller");
        AddRussianForm(forms, "podrúga"_cp, "1", index, "podrúg"_cp.str() + ending,
                       std::string("NOUN,anim,femn ") + slot, "mueller");
        AddRussianForm(forms, "šlâpa"_cp, "1", index, "šlâp"_cp.str() + ending,
                       std::string("NOUN,anim,femn,Ms-f ") + slot, "mueller");
    }
    AddRussianForm(forms, "šlâpa"_cp, "2", "0", "šlâpa"_cp, "NOUN,inan,femn sing,nomn", "mueller");
    EXPECT_EQ(CodeRussianHeadword({"kollega", "n", ""}, forms).code, "10");
    EXPECT_EQ(CodeRussianHeadword({"podruga", "n", ""}, forms).code, "20");
    EXPECT_EQ(CodeRussianHeadword({"šlâpa"_cp, "n", ""}, forms).code.substr(0, 1), "2");
}

// A verb the lexicon lists with forms of both aspects in one lexeme takes the
// biaspectual code: of the verb codes it alone makes the present active
// participle and the past gerund both.
TEST(CodeFitHeadword, RussianVerbsOfBothAspectsTakeTheBiaspectualCode) {
    FormsIndex forms;
    const std::pair<std::string, const char*> rows[] = {
        {"organizovát'"_cp, "INFN,perf,tran"},
        {"organizovál"_cp, "VERB,perf,tran masc,sing,past,indc"},
        {"organizúet"_cp, "VERB,perf,tran sing,3per,futr,indc"},
        {"organizovav", "GRND,perf,tran past"},
        {"organizovát'"_cp, "INFN,impf,tran"},
        {"organizúet"_cp, "VERB,impf,tran sing,3per,pres,indc"},
        {"organizúâ"_cp, "GRND,impf,tran pres"},
        {"organizuűşij"_cp, "PRTF,impf,tran,pres,actv masc,sing,nomn"},
    };
    int n = 0;
    for (const auto& [form, tags] : rows)
        AddRussianForm(forms, "organizovát'"_cp, "1", std::to_string(n++), form, tags, "mueller");
    EXPECT_EQ(CodeRussianHeadword({"organizovat'", "v", ""}, forms).code, "56");

    // One aspect only: the plain code of that aspect.
    FormsIndex single;
    AddRussianForm(single, "organizovát'"_cp, "1", "0", "organizovát'"_cp, "INFN,perf,tran", "mueller");
    AddRussianForm(single, "organizovát'"_cp, "1", "1", "organizovál"_cp,
                   "VERB,perf,tran masc,sing,past,indc", "mueller");
    EXPECT_EQ(CodeRussianHeadword({"organizovat'", "v", ""}, single).code.substr(0, 1), "6");
}

// A code a word already has, checked against its attested forms: the wrong
// slots are named with the generated and the attested forms.
TEST(CodeFitCheck, NamesTheSlotsACodeGetsWrong) {
    FormsIndex forms;
    AddPolishForm(forms, "dom", "dom", "subst:sg:nom:m3");
    AddPolishForm(forms, "dom", "domu", "subst:sg:gen:m3+subst:sg:loc:m3");
    AddPolishForm(forms, "bać"_cp, "boję"_cp, "verb:fin:sg:pri:imperf");

    const CodeCheck bare = CheckCode(FitLanguage::Polish, "dom", "1", forms);
    EXPECT_EQ(bare.pos, FitPos::Noun);
    EXPECT_EQ(bare.group, "n:m3");
    EXPECT_TRUE(bare.Checked());
    EXPECT_TRUE(bare.Mismatch());
    ASSERT_FALSE(bare.wrong.empty());
    EXPECT_EQ(bare.wrong[0].slot, "gen");
    EXPECT_EQ(bare.wrong[0].generated, "doma");
    EXPECT_EQ(bare.wrong[0].attested, "domu");

    const CodeCheck fitted = CheckCode(FitLanguage::Polish, "dom", "11", forms);
    EXPECT_FALSE(fitted.Mismatch());
    EXPECT_EQ(fitted.score.attested, 3);
    EXPECT_TRUE(fitted.wrong.empty());

    // The reflexive mark of a verb code does not keep the verb from its forms.
    const CodeCheck bac = CheckCode(FitLanguage::Polish, "bać"_cp, "5\xF8", forms);
    EXPECT_TRUE(bac.Checked());
    EXPECT_FALSE(bac.refused);

    // Nothing to check: no forms, a word class without a paradigm, a phrase.
    EXPECT_FALSE(CheckCode(FitLanguage::Polish, "kwarga", "2", forms).Checked());
    EXPECT_FALSE(CheckCode(FitLanguage::Polish, "dom", "90", forms).Checked());
    EXPECT_FALSE(CheckCode(FitLanguage::Polish, "dom dom", "11", forms).Checked());
}

// The forms file writes every lemma in lower case: an acronym in capitals
// (НОК) is no form of the common noun spelt alike (нок, но́ка), while a word
// in lower case and a capitalised one keep that noun's forms; the lexemes of
// a name or an abbreviation stay an acronym's.
TEST(CodeFitCheck, RussianAcronymsAreNotHeldToACommonNoun) {
    FormsIndex forms;
    AddRussianForm(forms, "nok", "1", "0", "nok", "NOUN,inan,masc sing,nomn", "mono");
    AddRussianForm(forms, "nok", "1", "1", "nóka"_cp, "NOUN,inan,masc sing,gent", "espeak");
    AddRussianForm(forms, "oon", "1", "0", "oon", "NOUN,inan,femn,Fixd,Abbr sing,nomn", "mono");
    AddRussianForm(forms, "oon", "1", "1", "oon", "NOUN,inan,femn,Fixd,Abbr sing,gent", "mono");

    EXPECT_FALSE(CheckCode(FitLanguage::Russian, "NOK", "2", forms).Checked());
    EXPECT_TRUE(CheckCode(FitLanguage::Russian, "nok", "1", forms).Checked());
    EXPECT_TRUE(CheckCode(FitLanguage::Russian, "Nok", "1", forms).Checked());
    const CodeCheck oon = CheckCode(FitLanguage::Russian, "OON", "10", forms);
    EXPECT_TRUE(oon.Checked());
    EXPECT_FALSE(oon.Mismatch());
}

TEST(CodeFitCheck, RussianWordsAreCheckedWithTheirStress) {
    FormsIndex forms;
    AddRussianForm(forms, "kníga"_cp, "1", "0", "kníga"_cp, "NOUN,inan,femn sing,nomn", "mueller");
    AddRussianForm(forms, "kníga"_cp, "1", "1", "knígi"_cp, "NOUN,inan,femn sing,gent", "mueller");
    AddRussianForm(forms, "kníga"_cp, "1", "3", "knígu"_cp, "NOUN,inan,femn sing,accs", "mueller");
    const CodeCheck kniga = CheckCode(FitLanguage::Russian, "kniga", "2", forms);
    EXPECT_EQ(kniga.group, "n:1");
    EXPECT_EQ(kniga.score.attested, 3);
    EXPECT_FALSE(kniga.Mismatch());
    EXPECT_TRUE(CheckCode(FitLanguage::Russian, "kniga", "3", forms).Mismatch());
}

} // namespace
} // namespace pramik2::dictbuild
