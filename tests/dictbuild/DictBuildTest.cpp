// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary builder: form types, line writers read back by the
// dictionary store, and a whole build over a tiny lexicon.
#include "dictionary/untLinieSlownika.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Utf8.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"
#include "tools/dictbuild/BuildDict.h"
#include "tools/dictbuild/BuildDict_Internal.h"
#include "tools/dictbuild/DictWriters.h"
#include "tools/dictbuild/FormTypes.h"
#include "tools/dictbuild/LexiconText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace pramik2::dictbuild {
namespace {

using namespace pramik2::literals;

// The codes a phrase equivalent carries on its first and last word.
struct PhraseCodes {
    std::string headword, firstCode, lastCode;
};

class DictBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        SetAppId(14, 2, 0, 1);
        CreateLineCodec();
        const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
        dir_ = std::filesystem::path(tmp && *tmp ? tmp : std::filesystem::temp_directory_path().string()) /
               ("dictbuild-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        FreeLineCodec();
        std::filesystem::remove_all(dir_);
    }
    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Builds the lexicon written into the test folder into out/; a failure is
    // reported with the builder's message.
    bool Build(BuildReport& report, const std::string& reportDir = "") {
        std::string error;
        const bool built =
            BuildDictionaries(BuildOptions{dir_.string(), "", Out()}, report, error, reportDir);
        if (!built) ADD_FAILURE() << error;
        return built;
    }
    std::string Out() const { return (dir_ / "out").string(); }

    // A built main dictionary, loaded and bound; the lines stay beside the
    // dictionary that reads them.
    class BuiltMain {
      public:
        BuiltMain(const std::string& path, int language)
            : loaded_(lines_.LoadFromFile(path)),
              dict_(MakeMainFormatDictionary(kKindMain, language, 6 - language)) {
            dict_->BindLines(&lines_);
        }
        bool Loaded() const { return loaded_; }
        // The first sub-record of HEADWORD (engine text), or null when the
        // headword is missing.
        const TTransSlownikPodrekord* First(const std::string& headword) {
            TZnajdzOpcje r;
            FillSearchOptions(headword, {.IgnoreFirstCase = true, .AllCapitals = true}, r);
            if (!dict_->Find(r) || dict_->GetEntry(r.Index).SubRecords.Count() == 0) return nullptr;
            return dict_->GetEntry(r.Index).SubRecords.GetItem(0);
        }

      private:
        TLinieSlownika lines_;
        bool loaded_;
        std::unique_ptr<TTransSlownikGlowny> dict_;
    };
    // The main dictionary FILE of LANGUAGE from out/.
    std::unique_ptr<BuiltMain> LoadMain(const std::string& file, int language) {
        auto main = std::make_unique<BuiltMain>(Out() + "/" + file, language);
        EXPECT_TRUE(main->Loaded()) << file;
        return main;
    }
    // A built form index, loaded and bound.
    struct BuiltIndex {
        BuiltIndex(const std::string& path, int language)
            : loaded(lines.LoadFromFile(path)),
              index(kKindFormIndex, kCodecFormIndex, language, 6 - language, kIndexSeparator) {
            index.BindLines(&lines);
        }
        TLinieSlownika lines;
        bool loaded;
        TTransSlownikOdwolan index;
    };
    // The form index FILE of LANGUAGE from out/.
    std::unique_ptr<BuiltIndex> LoadIndex(const std::string& file, int language) {
        auto index = std::make_unique<BuiltIndex>(Out() + "/" + file, language);
        EXPECT_TRUE(index->loaded) << file;
        return index;
    }
    // The codes of the first and last words of each headword's first sense
    // in the built main dictionary FILE of LANGUAGE.
    void ExpectPhraseCodes(const std::string& file, int language, const std::vector<PhraseCodes>& cases) {
        auto main = LoadMain(file, language);
        for (const PhraseCodes& c : cases) {
            const TTransSlownikPodrekord* first = main->First(c.headword);
            ASSERT_NE(first, nullptr) << c.headword;
            const TTransSlownikZnaczenie& sense = *first->Senses.GetItem(0);
            ASSERT_EQ(sense.WordCount(), 2) << c.headword;
            EXPECT_EQ(sense.GetCode(0), c.firstCode) << c.headword;
            EXPECT_EQ(sense.GetCode(1), c.lastCode) << c.headword;
        }
    }
    // The code of the first sub-record of HEADWORD (engine text) in the built
    // main dictionary FILE of LANGUAGE; empty when the headword is missing.
    std::string FirstCode(const std::string& file, int language, const std::string& headword) {
        auto main = LoadMain(file, language);
        const TTransSlownikPodrekord* first = main->First(headword);
        return first ? first->Code : std::string();
    }
    std::filesystem::path dir_;
};

std::string Engine(std::string_view utf8, int language) {
    std::string out;
    EXPECT_TRUE(LexiconToEngine(utf8, language, out)) << utf8;
    return out;
}

// The lemmas and priorities of a Russian form's readings, in the index's order.
using Readings = std::vector<std::pair<std::string, int>>;

void ExpectReadings(TTransSlownikOdwolan& index, const std::string& form, const Readings& readings) {
    int at = -1;
    ASSERT_TRUE(index.FindFormReferences(Engine(form, 6), at)) << form;
    Readings found, expected;
    for (int k = 0; k < index.References.Count(); ++k)
        found.emplace_back(index.References.GetItem(k)->Lemma, index.References.GetItem(k)->Priority);
    for (const auto& [lemma, priority] : readings) expected.emplace_back(Engine(lemma, 6), priority);
    EXPECT_EQ(found, expected) << form;
}

TEST(FormTypes, NounTypesOfCases) {
    struct Case {
        std::string cases;
        std::vector<int> types;
    } cases[] = {
        {"1", {1}},        {"14", {17}},      {"147", {18}},  {"2AD", {32}},
        {"25", {2, 5}},    {"1234567", {14}}, {"AG", {8}},    {"ADG", {40}},
        {"2367ABD", {26}}, {"", {}},          {"74", {4, 7}}, {"1234567ABCDEFG", {16}},
    };
    for (const auto& c : cases) EXPECT_EQ(NounTypesOfCases(c.cases), c.types) << c.cases;
}

TEST(FormTypes, PolishTags) {
    struct Case {
        std::string tags;
        std::vector<int> types;
    } cases[] = {
        {"verb:inf:imperf:refl.nonrefl", {100}},
        {"verb:fin:sg:pri:imperf:refl.nonrefl", {101}},
        {"verb:fin:pl:ter:imperf", {106}},
        {"verb:impt:sg:sec:imperf", {107}},
        {"verb:praet:sg:f:pri:imperf:refl.nonrefl", {111}},
        {"verb:praet:sg:m1.m2.m3:ter:imperf", {114}},
        {"verb:praet:sg:n1.n2:ter:imperf", {116}},
        {"verb:praet:pl:m1.p1:sec:imperf", {119}},
        {"verb:praet:pl:m2.m3.f.n1.n2.p2.p3:ter:imperf", {122}},
        {"verb:pot:sg:m1.m2.m3:ter:imperf", {127}},
        {"verb:imps:imperf", {144}},
        {"pcon:imperf:refl.nonrefl", {142}},
        {"adj:sg:nom.voc:f:pos", {82}},
        {"adj:sg:acc:m1.m2:pos+adj:sg:gen:m1.m2.m3.n1.n2:pos", {84}},
        {"adj:sg:acc:m3:pos+adj:sg:nom.voc:m1.m2.m3:pos", {81}},
        {"adj:pl:nom.voc:m1.p1:pos", {91}},
        {"pact:sg:nom.voc:f:imperf:aff", {162}},
        {"pact:pl:nom.voc:m1.p1:imperf:aff+pact:sg:nom.voc:m1.m2.m3:imperf:aff", {161}},
        {"ppas:pl:nom.voc:m1.p1:imperf:aff", {151}},
        {"ppas:sg:acc.inst:f:imperf:aff", {157}},
        {"ger:sg:gen:n2:imperf:aff+ger:pl:nom:n2:imperf:aff", {182}},
        {"subst:sg:gen:f+subst:sg:dat:f+subst:sg:loc:f", {24}},
        {"subst:pl:nom.acc.voc:m3", {40}},
        {"prep:gen", {211}},
        {"brev:pun", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PolishFormReading(c.tags).AllTypes(), c.types) << c.tags;
}

TEST(FormTypes, RussianTags) {
    struct Case {
        std::string tag;
        std::vector<int> types;
    } cases[] = {
        {"NOUN,inan,femn sing,accs", {4}},
        {"NOUN,anim,masc plur,gent", {55}},
        {"ADJF,Qual masc,sing,nomn", {81}},
        {"ADJF masc,sing,accs", {81, 84}},
        {"ADJF femn,sing,ablt,V-oy", {89}},
        {"ADJF plur,ablt", {93}},
        {"ADJS sing,femn", {95}},
        {"COMP,Qual", {99}},
        {"INFN,impf,tran", {100}},
        {"VERB,impf,tran sing,1per,pres,indc", {101}},
        {"VERB,perf,tran plur,3per,futr,indc", {106}},
        {"VERB,perf,tran femn,sing,past,indc", {115}},
        {"VERB,perf,tran plur,past,indc", {117}},
        {"VERB,impf,tran sing,impr,excl", {107}},
        {"PRTF,perf,tran,past,pssv masc,sing,nomn", {221}},
        {"PRTF,impf,tran,pres,actv femn,sing,nomn", {152}},
        {"PRTS,perf,past,pssv sing,femn", {235}},
        {"GRND,impf,tran pres", {142}},
        {"PREP", {211}},
        {"CONJ", {212}},
        {"UNKN", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(RussianFormReading(c.tag).AllTypes(), c.types) << c.tag;
}

TEST(LexiconText, CyrillicBecomesInternalWithStress) {
    EXPECT_EQ(Engine("кни́га", 6), "kníga"_cp.str());
    EXPECT_EQ(Engine("ёлка", 6), "ëlka"_cp.str());
    EXPECT_EQ(EngineToLexicon("kníga"_cp, 6), "кни́га");
    EXPECT_EQ(Engine("źrebię", 0), "źrebię"_cp.str());
    std::string out;
    EXPECT_FALSE(LexiconToEngine("中", 0, out));
    EXPECT_FALSE(LexiconToEngine("\xC5", 0, out)); // cut UTF-8 sequence
}

TEST(DictWriters, SafeEquivalent) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"kot", "kot"}, {"kot (domowy)", "kot"}, {"a, b", ""}, {"a; b", ""}, {"*x", ""},   {"+x", ""},
        {"x+y", "x+y"}, {"po  co", "po co"},     {"a#b", ""},  {"a_b", ""},  {"a <b", ""}, {"(tylko)", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeEquivalent(c.in), c.out) << c.in;
}

// Lines the writers produce read back through the store's own parser.
TEST_F(DictBuild, EntryLineParsesBack) {
    Entry e;
    e.headword = "v";
    e.subRecords.push_back(
        SubRecord{"91",
                  {Sense{{Equivalent{"w", "91"}}, {}, "4:4"},
                   Sense{{Equivalent{"do", "91"}, Equivalent{"bad, one", "91"}}, {"b"}, ""}}});
    e.subRecords.push_back(SubRecord{"1", {Sense{{Equivalent{"(nic)", "1"}}, {}, ""}}});
    const std::string line = EntryLine(e);
    auto d = MakeMainFormatDictionary(kKindMain, 6, 0);
    TTransSlownikSlowo parsed;
    parsed.Parse(line, false, *d);
    EXPECT_EQ(parsed.Headword, "v");
    ASSERT_EQ(parsed.SubRecords.Count(), 1) << line; // the sub-record without a safe word is left out
    const TTransSlownikPodrekord& r = *parsed.SubRecords.GetItem(0);
    EXPECT_EQ(r.Code, "91");
    ASSERT_EQ(r.Senses.Count(), 2) << line;
    const TTransSlownikZnaczenie& first = *r.Senses.GetItem(0);
    EXPECT_EQ(first.GetWord(0), "w");
    EXPECT_EQ(first.GetCode(0), "*91");
    ASSERT_EQ(first.Government.Count(), 1);
    EXPECT_EQ(first.Government.GetItem(0)->SourceCase(), 4);
    EXPECT_EQ(first.Government.GetItem(0)->TargetCase(), 4);
    const TTransSlownikZnaczenie& second = *r.Senses.GetItem(1);
    EXPECT_EQ(second.GetWord(0), "do");
    EXPECT_TRUE(second.Qualifiers.Has(QualifierCodeOfLabel(14, 6, "b")));

    Entry empty;
    empty.headword = "x";
    empty.subRecords.push_back(SubRecord{"1", {Sense{{Equivalent{"a;b", ""}}, {}, ""}}});
    EXPECT_EQ(EntryLine(empty), "");
}

// The labels of a sense stand beside its last equivalent as a bracket group,
// which the entry view shows; the government after it still belongs to the sense.
TEST_F(DictBuild, LabelsAreWrittenBesideTheLastEquivalent) {
    Sense sense{{Equivalent{"kotka", "2"}, Equivalent{"kot", "10"}}, {"zo"}, "4:4"};
    sense.labels = {"zoologia", "potocznie"};
    Entry e;
    e.headword = "koška"_cp;
    e.subRecords.push_back(SubRecord{"2", {sense}});
    const std::string line = EntryLine(e);
    auto d = MakeMainFormatDictionary(kKindMain, 6, 0);
    TTransSlownikSlowo parsed;
    parsed.Parse(line, false, *d);
    ASSERT_EQ(parsed.SubRecords.Count(), 1) << line;
    const TTransSlownikZnaczenia& senses = parsed.SubRecords.GetItem(0)->Senses;
    ASSERT_EQ(senses.Count(), 2) << line;
    EXPECT_EQ(senses.GetItem(0)->GetSuffix(0), "") << line;
    const TTransSlownikZnaczenie& last = *senses.GetItem(1);
    EXPECT_EQ(last.WordCount(), 1) << line;
    EXPECT_EQ(last.GetWord(0), "kot");
    EXPECT_EQ(last.GetSuffix(0), "(zoologia, potocznie)");
    EXPECT_EQ(last.Government.Count(), 1) << line;
    EXPECT_TRUE(last.Qualifiers.Has(44)) << line;
}

// A domain label becomes the qualifier whose subject name is that label (or
// the nearest one there is).
TEST(DictBuildLabels, DomainLabelsNameTheirOwnSubject) {
    const struct {
        const char* label;
        const char* subject;
    } cases[] = {
        {"botanika", "botanika"},
        {"rolnictwo", "rolnictwo"},
        {"architektura", "architektura"},
        {"językoznawstwo", "lingwistyka"},
        {"zoologia", "zoologia"},
        {"medycyna", "medycyna"},
        {"weterynaria", "weterynaria"},
        {"kulinaria", "sztuka kucharska"},
        {"finanse", "finanse"},
        {"żeglarstwo", "żeglarstwo"},
        {"wulgarnie", "wulgarny"},
        {"politologia", "polityka"},
        {"kolejnictwo", "transport kolejowy"},
        {"motoryzacja", "samochody"},
        {"edukacja", "szkoła"},
        {"telekomunikacja", "telefonia"},
        {"łowiectwo", "myślistwo"},
        {"księgowość", "księgowość"},
        {"biologia", "biologia"},
        {"budownictwo", "budownictwo"},
        {"górnictwo", "górnictwo"},
        {"leśnictwo", "leśnictwo"},
        {"lotnictwo", "lotnictwo"},
        {"malarstwo", "malarstwo"},
        {"rzemiosło", "rzemiosło"},
        {"mechanika", "mechanika"},
        {"geometria", "geometria"},
        {"sztuka", "sztuka"},
        {"marynarka", "żegluga"},
        {"drukarstwo", "drukarstwo"},
    };
    for (const auto& c : cases) {
        const int code = QualifierCodeOfLabel(14, 6, detail::QualifierOfLabel(c.label));
        EXPECT_EQ(WideToUtf8(InterfaceText(0, 1751 + code, false)), c.subject) << c.label;
    }
}

TEST_F(DictBuild, IndexLinesReadBackInPriorityOrder) {
    const std::string path = (dir_ / "pol2.so").string();
    std::string error;
    ASSERT_TRUE(
        WriteDictionaryFile(path,
                            {IndexLine("mam", 101, "mieć"_cp, 70), IndexLine("mam", 32, "mama", 50),
                             IndexLine("czytałam"_cp, 111, "czytać"_cp, 50), IndexLine("kot", 1, "kot", 50)},
                            FileKind::Index, 0, error))
        << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    BuiltIndex built(path, 0);
    ASSERT_TRUE(built.loaded);
    TTransSlownikOdwolan& index = built.index;
    struct Case {
        std::string form, lemma;
        int type, priority;
    } cases[] = {
        {"mam", "mieć"_cp, 101, 70},
        {"czytałam"_cp, "czytać"_cp, 111, 50},
        {"kot", "kot", 1, 50},
    };
    for (const auto& c : cases) {
        int at = -1;
        ASSERT_TRUE(index.FindFormReferences(c.form, at)) << c.form;
        const TOdwolanie* ref = index.References.GetItem(0);
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(ref->Lemma, c.lemma);
        EXPECT_EQ(ref->Code1, c.type);
        EXPECT_EQ(ref->Priority, c.priority);
    }
    EXPECT_EQ(index.References.Count(), 1);
}

TEST_F(DictBuild, WriteFailsWithoutTouchingTarget) {
    std::string error;
    EXPECT_FALSE(WriteDictionaryFile((dir_ / "no-such-folder" / "x.sg").string(), {"a_##1 b "},
                                     FileKind::Main, 0, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(DictBuild, BuildsTheSixFilesFromATinyLexicon) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "czytać\t1\tv\timperf\t1\t\tчита́ть\n"
                           "kot\t1\tn\tm2\t1\tzoologia\tкот; ко́шка\n"
                           "a giorno\t1\tadj\t\t1\t\tа джо́рно\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "кни́га\tn\tNOUN,inan,femn\t1\tksiążka\tf\t\n"
                           "чита́ть\tv\tINFN,impf\t1\tczytać\timperf\t\n");
    WriteFile("core-ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\tcode\tgov\tpl_code\n"
                                "в\tpreposition\t\t1\tw\t\t\t91\t6:6\t91\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "czytać\tczytałam\tverb:praet:sg:f:pri:imperf\n"
                              "czytać\tczytać\tverb:inf:imperf\n"
                              "pies\tpsa\tsubst:sg:gen:m2\n");
    WriteFile("ru-forms.tsv", "lemma\tlexeme\tindex\tform\ttags\tstress\n"
                              "кни́га\t1\t0\tкни́га\tNOUN,inan,femn sing,nomn\tmueller\n"
                              "кни́га\t1\t3\tкни́гу\tNOUN,inan,femn sing,accs\tmueller\n");
    WriteFile("names.tsv", "type\tpl\tru\tcode\tsource\ncity\tMoskwa\tМосква́\t\tfreedict\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    EXPECT_EQ(report.entries[0], 4); // and the town Moskwa, whose group the rules read
    EXPECT_EQ(report.entries[1], 4); // книга, читать, the core в and Москва
    EXPECT_EQ(report.nameLines[0], 1);

    // A form of the index leads to a headword of the main dictionary.
    struct Case {
        const char* index;
        const char* main;
        int language;
        std::string form, lemma;
    } cases[] = {
        {kPolIndex, kPolRusMain, 0, "czytałam"_cp, "czytać"_cp},
        {kRusIndex, kRusPolMain, 6, "knígu"_cp, "kníga"_cp},
        {kRusIndex, kRusPolMain, 6, "v", "v"}, // not inflected: indexed as itself
    };
    for (const auto& c : cases) {
        auto builtIndex = LoadIndex(c.index, c.language);
        TTransSlownikOdwolan& index = builtIndex->index;
        int at = -1;
        ASSERT_TRUE(index.FindFormReferences(c.form, at)) << c.form;
        EXPECT_EQ(index.References.GetItem(0)->Lemma, c.lemma);
        EXPECT_NE(LoadMain(c.main, c.language)->First(c.lemma), nullptr) << c.lemma;
    }
    // "psa" belongs to a lemma without an entry: not indexed.
    auto builtIndex = LoadIndex(kPolIndex, 0);
    TTransSlownikOdwolan& index = builtIndex->index;
    int at = -1;
    EXPECT_FALSE(index.FindFormReferences("psa", at));
}

// The form list has a verbal noun in the singular only: its plural forms are
// made from the singular nominative in -nie or -cie and read in their cases.
TEST_F(DictBuild, PolishVerbalNounsReadInThePlural) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "zaznaczyć\t1\tv\tperf\t1\t\tотме́тить\n"
                           "zająć\t1\tv\tperf\t1\t\tзаня́ть\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "zaznaczyć\tzaznaczenie\tger:sg:nom.acc:n2:perf:aff:refl.nonrefl\n"
                              "zaznaczyć\tniezaznaczenie\tger:sg:nom.acc:n2:perf:neg:refl.nonrefl\n"
                              "zająć\tzajęcie\tger:sg:nom.acc:n2:perf:aff:refl.nonrefl\n"
                              "zająć\tzajął\tpraet:sg:m1.m2.m3:perf\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto built = LoadIndex(kPolIndex, 0);
    const struct {
        std::string form, lemma, tags;
    } cases[] = {
        {"zaznaczeń", "zaznaczyć", "ger:pl:gen:n2"},    {"zaznaczeniami", "zaznaczyć", "ger:pl:inst:n2"},
        {"niezaznaczeń", "zaznaczyć", "ger:pl:gen:n2"}, {"zajęć", "zająć", "ger:pl:gen:n2"},
        {"zajęciach", "zająć", "ger:pl:loc:n2"},        {"zajęciom", "zająć", "ger:pl:dat:n2"}};
    for (const auto& c : cases) {
        int at = -1;
        ASSERT_TRUE(built->index.FindFormReferences(Engine(c.form, 0), at)) << c.form;
        EXPECT_EQ(built->index.References.GetItem(0)->Lemma, Engine(c.lemma, 0)) << c.form;
        EXPECT_EQ(built->index.References.GetItem(0)->Code1, PolishFormReading(c.tags).types.at(0)) << c.form;
    }
    int at = -1;
    EXPECT_FALSE(built->index.FindFormReferences(Engine("zająłch", 0), at));
}

// A headword the inflection lists lack is found inflected through the forms
// its code generates; a generated form the lists give to another word stays
// that word's alone.
TEST_F(DictBuild, UnlistedHeadwordsGetTheFormsOfTheirCodes) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "widżet\t1\tn\tm3\t1\t\tви́джет\n"
                           "mama\t1\tn\tf\t1\t\tма́ма\n"
                           "mieć\t1\tv\timperf\t1\t\tиме́ть\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "плаги́н\tn\tNOUN,inan,masc\t1\twtyczka\tf\t\n"
                           "всплыва́ющий\tadj\tADJF\t1\twyskakujący\tadj\t\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "mieć\tmieć\tinf:imperf\n"
                              "mieć\tmam\tfin:sg:pri:imperf\n");
    WriteFile("ru-forms.tsv", "lemma\tform\ttags\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    EXPECT_EQ(report.generatedFormLemmas[0], 2); // widżet, mama
    EXPECT_EQ(report.generatedFormLemmas[1], 2); // плагин, всплывающий
    const struct {
        int language;
        std::string form, lemma, tags;
    } cases[] = {
        {0, "widżetem", "widżet", "subst:sg:inst:m3"},
        {0, "widżetów", "widżet", "subst:pl:gen:m3"},
        {0, "mamie", "mama", "subst:sg:dat:f+subst:sg:loc:f"},
        {0, "mam", "mieć", "fin:sg:pri:imperf"}, // not also the genitive plural of mama
        {6, "плаги́нов", "плаги́н", "NOUN,inan,masc plur,gent"},
        {6, "всплыва́ющих", "всплыва́ющий", "ADJF plur,loct"},
    };
    for (const auto& c : cases) {
        auto built = LoadIndex(c.language == 0 ? kPolIndex : kRusIndex, c.language);
        int at = -1;
        ASSERT_TRUE(built->index.FindFormReferences(Engine(c.form, c.language), at)) << c.form;
        ASSERT_EQ(built->index.References.Count(), 1) << c.form;
        const TOdwolanie* ref = built->index.References.GetItem(0);
        EXPECT_EQ(ref->Lemma, Engine(c.lemma, c.language)) << c.form;
        const FormReading reading = c.language == 0 ? PolishFormReading(c.tags) : RussianFormReading(c.tags);
        const std::vector<int> types = reading.AllTypes();
        EXPECT_NE(std::find(types.begin(), types.end(), ref->Code1), types.end()) << c.form;
    }
}

// The lists give the adjective's forms to the verb's participle; the
// adjective of its own still gets them, beside the participle.
TEST_F(DictBuild, AnAdjectiveKeepsItsFormsBesideAVerbsParticiple) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "всплыва́ть\tv\tINFN,impf,intr\t1\twypływać\timperf\t\n"
                           "всплыва́ющий\tadj\tADJF\t1\twyskakujący\tadj\t\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n");
    WriteFile("ru-forms.tsv", "lemma\tform\ttags\n"
                              "всплыва́ть\tвсплыва́ть\tINFN,impf,intr\n"
                              "всплыва́ть\tвсплыва́ющий\tPRTF,impf,intr,pres,actv masc,sing,nomn\n"
                              "всплыва́ть\tвсплыва́ющих\tPRTF,impf,intr,pres,actv plur,gent\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto built = LoadIndex(kRusIndex, 6);
    int at = -1;
    ASSERT_TRUE(built->index.FindFormReferences(Engine("всплыва́ющих", 6), at));
    std::set<std::string> lemmas;
    for (int k = 0; k < built->index.References.Count(); ++k)
        lemmas.insert(built->index.References.GetItem(k)->Lemma);
    EXPECT_EQ(lemmas, (std::set<std::string>{Engine("всплыва́ть", 6), Engine("всплыва́ющий", 6)}));
}

// A noun term is found by its declined forms: the adjective agreeing with
// the noun in either order, the words after a leading noun as they are. The
// nominative stays the main dictionary's own, and a phrase that is no noun
// (время от времени) declines nothing.
TEST_F(DictBuild, NounTermsAreIndexedByTheirDeclinedForms) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "karta\t1\tn\tf\t1\t\tка́рта\n"
                           "graficzny\t1\tadj\tadj\t1\t\tграфи́ческий\n"
                           "karta graficzna\t1\tn\t\t1\t\tвидеока́рта\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "стира́льный\tadj\tADJF\t1\tpralniczy\tadj\t\n"
                           "маши́на\tn\tNOUN,inan,femn\t1\tmaszyna\tf\t\n"
                           "стира́льная маши́на\tn\t\t1\tpralka\tf\t\n"
                           "день\tn\tNOUN,inan,masc\t1\tdzień\tm3\t\n"
                           "день рожде́ния\tn\t\t1\turodziny\tp3\t\n"
                           "вре́мя\tn\tNOUN,inan,neut\t1\tczas\tm3\t\n"
                           "вре́мя от вре́мени\tadv\t\t1\tod czasu do czasu\tadv\t\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "karta\tkarta\tsubst:sg:nom:f\n"
                              "karta\tkarty\tsubst:sg:gen:f+subst:pl:nom.acc:f\n"
                              "karta\tkartą\tsubst:sg:inst:f\n"
                              "graficzny\tgraficzny\tadj:sg:nom:m1.m2.m3:pos\n"
                              "graficzny\tgraficzna\tadj:sg:nom:f:pos\n"
                              "graficzny\tgraficznej\tadj:sg:gen.dat.loc:f:pos\n"
                              "graficzny\tgraficzną\tadj:sg:acc.inst:f:pos\n"
                              "graficzny\tgraficzne\tadj:pl:nom.acc:m2.m3.f.n:pos\n");
    WriteFile("ru-forms.tsv", "lemma\tform\ttags\n"
                              "стира́льный\tстира́льный\tADJF masc,sing,nomn\n"
                              "стира́льный\tстира́льная\tADJF femn,sing,nomn\n"
                              "стира́льный\tстира́льной\tADJF femn,sing,gent\n"
                              "стира́льный\tстира́льного\tADJF masc,sing,gent\n"
                              "маши́на\tмаши́на\tNOUN,inan,femn sing,nomn\n"
                              "маши́на\tмаши́ны\tNOUN,inan,femn sing,gent\n"
                              "день\tдень\tNOUN,inan,masc sing,nomn\n"
                              "день\tдня\tNOUN,inan,masc sing,gent\n"
                              "вре́мя\tвре́мя\tNOUN,inan,neut sing,nomn\n"
                              "вре́мя\tвре́мени\tNOUN,inan,neut sing,gent\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    struct Case {
        int language;
        std::string form, lemma;
        bool found;
    } cases[] = {
        {6, "стира́льной маши́ны", "стира́льная маши́на", true},
        {6, "стира́льного маши́ны", "", false},
        {6, "стира́льная маши́на", "", false},
        {6, "дня рожде́ния", "день рожде́ния", true},
        {6, "вре́мени от вре́мени", "", false},
        {0, "karty graficznej", "karta graficzna", true},
        {0, "kartą graficzną", "karta graficzna", true},
        {0, "karty graficzne", "karta graficzna", true},
        {0, "karty graficzną", "", false},
    };
    for (const auto& c : cases) {
        auto built = LoadIndex(c.language == 0 ? kPolIndex : kRusIndex, c.language);
        int at = -1;
        const bool found = built->index.FindFormReferences(Engine(c.form, c.language), at);
        EXPECT_EQ(found, c.found) << c.form;
        if (found && c.found) {
            EXPECT_EQ(built->index.References.GetItem(0)->Lemma, Engine(c.lemma, c.language)) << c.form;
        }
    }
}

// A form of two lemmas: the word list decides which leads; without one the
// lemma with more senses does.
TEST_F(DictBuild, CommonerLemmaLeadsAnAmbiguousForm) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "mama\t1\tn\tf\t1\t\tма́ма\n"
                           "mama\t1\tn\tf\t2\t\tмать\n"
                           "mieć\t1\tv\timperf\t1\t\tиме́ть\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "mama\tmam\tsubst:pl:gen:f\n"
                              "mieć\tmam\tverb:fin:sg:pri:imperf\n");
    struct Case {
        std::string wordList, lemma;
        int type;
    } cases[] = {{"", "mama", 55}, {"mieć\nmama\n", "mieć", 101}};
    for (const auto& c : cases) {
        std::filesystem::remove(dir_ / "pl-freq.txt");
        if (!c.wordList.empty()) WriteFile("pl-freq.txt", c.wordList);
        BuildReport report;
        ASSERT_TRUE(Build(report));
        auto builtIndex = LoadIndex(kPolIndex, 0);
        TTransSlownikOdwolan& index = builtIndex->index;
        int at = -1;
        ASSERT_TRUE(index.FindFormReferences("mam", at));
        ASSERT_EQ(index.References.Count(), 2);
        EXPECT_EQ(index.References.GetItem(0)->Lemma, Engine(c.lemma, 0)) << c.wordList;
        EXPECT_EQ(index.References.GetItem(0)->Code1, c.type);
        EXPECT_EQ(index.References.GetItem(0)->Priority, 70);
        EXPECT_EQ(index.References.GetItem(1)->Priority, 50);
    }
}

// A form that is itself a frequent lemma does not also read as a form of a
// word outside the frequency list; a pronoun made its own lemma by a hand line
// reads only as that pronoun, its oblique forms still as both.
TEST_F(DictBuild, FrequentLemmaFormsAndOwnPronounsReadAsThemselves) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "ile\t1\tpronoun\t\t1\t\tско́лько\n"
                           "ił\t1\tn\tm3\t1\t\tил\n"
                           "on\t1\tpronoun\t\t1\t\tон\n"
                           "ona\t1\tpronoun\t\t1\t\tона́\n"
                           "warta\t1\tn\tf\t1\t\tва́хта\n"
                           "warto\t1\tadv\t\t1\t\tсто́ит\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    // A predicative has no form type of its own: warto still reads as itself
    // before the vocative of warta.
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "warta\twarto\tsubst:sg:voc:f\n"
                              "warto\twarto\tpred\n"
                              "ile\tile\tnum:pl:nom:m2:rec\n"
                              "ił\tile\tsubst:sg:loc:m3\n"
                              "ił\tiłu\tsubst:sg:gen:m3\n"
                              "on\tona\tppron3:sg:nom:f:ter:akc:npraep\n"
                              "on\tjej\tppron3:sg:gen:f:ter:akc:npraep\n");
    WriteFile("rules-pl-index.tsv", "form\ttype\tlemma\tpriority\n"
                                    "ona\t210\tona\t80\n"
                                    "jej\t210\tona\t80\n");
    WriteFile("pl-freq.txt", "ile\non\nona\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto builtIndex = LoadIndex(kPolIndex, 0);
    TTransSlownikOdwolan& index = builtIndex->index;
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"ile", {"ile"}},
        {"iłu", {"ił"}},
        {"ona", {"ona"}},
        {"jej", {"ona", "on"}},
        {"warto", {"warto", "warta"}}};
    for (const auto& [form, lemmas] : cases) {
        int at = -1;
        ASSERT_TRUE(index.FindFormReferences(Engine(form, 0), at)) << form;
        std::vector<std::string> found;
        for (int i = 0; i < index.References.Count(); ++i)
            found.push_back(index.References.GetItem(i)->Lemma);
        std::vector<std::string> expected;
        for (const std::string& l : lemmas) expected.push_back(Engine(l, 0));
        EXPECT_EQ(found, expected) << form;
    }
}

// A Russian passive participle (открытыми of открыть) goes behind the
// adjective the same form spells (открытый), as an active one does; a form
// that is only the participle keeps its plain place.
TEST_F(DictBuild, RussianPassiveParticipleGoesBehindItsAdjective) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "откры́ть\tv\tINFN,perf,tran\t1\totworzyć\tperf\t\n"
                           "откры́тый\tadj\tADJF,Qual\t1\totwarty\tadj\t\n");
    WriteFile("ru-forms.tsv", "lemma\tform\ttags\n"
                              "откры́ть\tоткры́тыми\tPRTF,perf,tran,past,pssv plur,ablt\n"
                              "откры́тый\tоткры́тыми\tADJF,Qual plur,ablt\n"
                              "откры́ть\tоткры́тым\tPRTF,perf,tran,past,pssv masc,ablt\n");
    WriteFile("ru-freq.txt", "откры́ть\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto builtIndex = LoadIndex(kRusIndex, 6);
    TTransSlownikOdwolan& index = builtIndex->index;
    int at = -1;
    ASSERT_TRUE(index.FindFormReferences(Engine("откры́тыми", 6), at));
    ASSERT_EQ(index.References.Count(), 2);
    EXPECT_EQ(index.References.GetItem(0)->Lemma, Engine("откры́тый", 6));
    EXPECT_EQ(index.References.GetItem(1)->Lemma, Engine("откры́ть", 6));
    EXPECT_EQ(index.References.GetItem(1)->Priority, 30);
    ASSERT_TRUE(index.FindFormReferences(Engine("откры́тым", 6), at));
    ASSERT_EQ(index.References.Count(), 1);
    EXPECT_EQ(index.References.GetItem(0)->Priority, 50);
}

// A noun with a second locative (в полку) leaves its prepositional in -е (о
// полке) as the rare reading where another lemma has the same form; a form no
// other lemma shares keeps its one reading as it is.
TEST_F(DictBuild, PrepositionalBesideASecondLocativeIsTheRareReading) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "по́лка\tn\tNOUN,inan,femn\t1\tpółka\tf\t\n"
                           "полк\tn\tNOUN,inan,masc\t1\tpułk\tm\t\n"
                           "сад\tn\tNOUN,inan,masc\t1\togród\tm\t\n");
    WriteFile("ru-forms.tsv", "lemma\tform\ttags\n"
                              "по́лка\tпо́лке\tNOUN,inan,femn sing,loct\n"
                              "полк\tпо́лке\tNOUN,inan,masc sing,loct\n"
                              "полк\tполку́\tNOUN,inan,masc sing,loc2\n"
                              "сад\tса́де\tNOUN,inan,masc sing,loct\n"
                              "сад\tсаду́\tNOUN,inan,masc sing,loc2\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto builtIndex = LoadIndex(kRusIndex, 6);
    TTransSlownikOdwolan& index = builtIndex->index;
    int at = -1;
    ASSERT_TRUE(index.FindFormReferences(Engine("по́лке", 6), at));
    ASSERT_EQ(index.References.Count(), 2);
    EXPECT_EQ(index.References.GetItem(0)->Lemma, Engine("по́лка", 6));
    EXPECT_GT(index.References.GetItem(0)->Priority, detail::kRarePrepositionalPriority);
    EXPECT_EQ(index.References.GetItem(1)->Lemma, Engine("полк", 6));
    EXPECT_EQ(index.References.GetItem(1)->Priority, detail::kRarePrepositionalPriority);
    ASSERT_TRUE(index.FindFormReferences(Engine("са́де", 6), at));
    ASSERT_EQ(index.References.Count(), 1);
    EXPECT_EQ(index.References.GetItem(0)->Priority, 50);
}

// The readings one spelling finds (ё as е, no stress) are weighed together
// by the word list: the commonest lemma leads and the far rarer ones are
// marked rare, unless one is a finite verb (мыть in моем) and the commonest is
// none (идти leads слать in шли), whose clause needs it; a lemma only a
// little commoner leaves the others as they are,
// the lemma the form is the base form of still leads (the list counts том, the
// volume, under тот). The wide list, where there is one, must agree.
TEST_F(DictBuild, FarCommonerLemmaLeadsWhatASpellingReads) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "мой\tpronoun\tADJF,Apro\t1\tmój\t\t\n"
                           "мыть\tv\tINFN,impf,tran\t1\tmyć\timperf\t\n"
                           "тот\tpronoun\tADJF,Apro\t1\ttamten\t\t\n"
                           "том\tn\tNOUN,inan,masc\t1\ttom\tm3\t\n"
                           "э́то\tpronoun\tNPRO,neut\t1\tto\t\t\n"
                           "э́тот\tpronoun\tADJF,Apro\t1\tten\t\t\n"
                           "стать\tv\tINFN,perf,intr\t1\tstać się\tperf\t\n"
                           "сталь\tn\tNOUN,inan,femn\t1\tstal\tf\t\n"
                           "идти́\tv\tINFN,impf,intr\t1\tiść\timperf\t\n"
                           "слать\tv\tINFN,impf,tran\t1\tsłać\timperf\t\n");
    WriteFile("ru-forms.tsv", "lemma\tform\ttags\n"
                              "мой\tмоём\tADJF,Apro masc,sing,loct\n"
                              "мыть\tмо́ем\tVERB,impf,tran plur,1per,pres,indc\n"
                              "тот\tтом\tADJF,Apro masc,sing,loct\n"
                              "том\tтом\tNOUN,inan,masc sing,nomn\n"
                              "э́то\tэ́то\tNPRO,neut sing,nomn\n"
                              "э́тот\tэ́то\tADJF,Apro neut,sing,nomn\n"
                              "стать\tста́ли\tVERB,perf,intr plur,past,indc\n"
                              "сталь\tста́ли\tNOUN,inan,femn sing,gent\n"
                              "идти́\tшли\tVERB,impf,intr plur,past,indc\n"
                              "слать\tшли\tVERB,impf,tran sing,impr,excl\n");
    std::string wordList = "э́то\nэ́тот\nтот\nмой\nстать\nидти́\n";
    for (int i = 0; i < 60; ++i) wordList += "слово" + std::to_string(i) + "\n";
    WriteFile("ru-freq.txt", wordList + "мыть\nслать\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto builtIndex = LoadIndex(kRusIndex, 6);
    TTransSlownikOdwolan& index = builtIndex->index;
    const struct {
        std::string form;
        Readings readings;
    } cases[] = {
        {"моем", {{"мыть", 50}, {"мой", 50}}},
        {"том", {{"том", 70}, {"тот", 50}}},
        {"это", {{"э́то", 70}, {"э́тот", 50}}},
        {"стали", {{"стать", 70}, {"сталь", 30}}},
        // The past of идти beside the imperative of слать: a verb leads a verb.
        {"шли", {{"идти́", 70}, {"слать", 30}}},
    };
    for (const auto& c : cases) ExpectReadings(index, c.form, c.readings);
    // The wide list must agree that the rare lemma is rare: the short one may
    // have counted its forms under the other lemma.
    WriteFile("ru-freq-check.txt", "стать\nсталь\n");
    ASSERT_TRUE(Build(report));
    builtIndex = LoadIndex(kRusIndex, 6);
    int at = -1;
    ASSERT_TRUE(builtIndex->index.FindFormReferences(Engine("стали", 6), at));
    ASSERT_EQ(builtIndex->index.References.Count(), 2);
    EXPECT_EQ(builtIndex->index.References.GetItem(0)->Priority, 70);
    EXPECT_EQ(builtIndex->index.References.GetItem(1)->Lemma, Engine("сталь", 6));
    EXPECT_EQ(builtIndex->index.References.GetItem(1)->Priority, 50);
}

// The Russian lists write a name's forms in lower case (того of Того beside
// того of тот): a name is no base form of a form in lower case, so the
// commoner word leads and the name is rare without context. A form of the
// name alone keeps its one reading.
TEST_F(DictBuild, NameFollowsTheWordOfLowerCaseItsFormSpells) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "тот\tpronoun\tADJF,Apro\t1\ttamten\t\t\n"
                           "Того́\tpn\tNOUN,inan,neut,Sgtm,Fixd,Geox\t1\tTogo\tn2\t\n"
                           "а́вгуст\tn\tNOUN,inan,masc\t1\tsierpień\tm3\t\n"
                           "А́вгуста\tpn\tNOUN,anim,femn,Name\t1\tAugusta\tf\t\n");
    WriteFile("ru-forms.tsv", "lemma\tform\ttags\n"
                              "тот\tтого́\tADJF,Apro masc,sing,gent\n"
                              "того́\tтого́\tNOUN,inan,neut,Sgtm,Fixd,Geox sing,gent\n"
                              "а́вгуст\tа́вгусте\tNOUN,inan,masc sing,loct\n"
                              "а́вгуста\tа́вгусте\tNOUN,anim,femn,Name sing,loct\n"
                              "а́вгуста\tа́вгустой\tNOUN,anim,femn,Name sing,ablt\n");
    WriteFile("ru-freq.txt", "тот\nа́вгуст\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto builtIndex = LoadIndex(kRusIndex, 6);
    TTransSlownikOdwolan& index = builtIndex->index;
    const struct {
        std::string form;
        Readings readings;
    } cases[] = {
        {"того́", {{"тот", 70}, {"Того́", 30}}},
        {"а́вгусте", {{"а́вгуст", 70}, {"А́вгуста", 30}}},
        {"а́вгустой", {{"А́вгуста", 50}}},
    };
    for (const auto& c : cases) ExpectReadings(index, c.form, c.readings);
}

// Fitted codes replace the default code of a part of speech; a code fitted
// for another part of speech is not taken.
TEST_F(DictBuild, FittedCodesOverrideDefaults) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "czytać\t1\tv\timperf\t1\t\tчита́ть\n"
                           "kot\t1\tn\tm2\t1\t\tкот\n"
                           "wypłacić\t1\tv\tperf\t1\t\tвы́платить\n"
                           "wypłacać\t1\tv\timperf\t1\t\tвыпла́чивать\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("pl-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\n"
                              "czytać\tv\t57\t1.00\t30\t30\n"
                              "kot\tadj\t899\t1.00\t1\t1\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto main = LoadMain(kPolRusMain, 0);
    struct Case {
        std::string headword, code;
    } cases[] = {{Engine("czytać", 0), "57"},
                 {"kot", "10"},
                 // No fitted code: the default of the word class, a verb's in its aspect.
                 {Engine("wypłacić", 0), "6"},
                 {Engine("wypłacać", 0), "5"}};
    for (const auto& c : cases) {
        const TTransSlownikPodrekord* first = main->First(c.headword);
        ASSERT_NE(first, nullptr) << c.headword;
        EXPECT_EQ(first->Code, c.code) << c.headword;
    }
}

// Hand rows: a bare gender code gives way to the fitted code; a full hand code
// stays, and when it gets an attested form of a frequent word wrong the build
// fails unless a reviewed exception names it.
TEST_F(DictBuild, CodesAreCheckedAgainstAttestedForms) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("core-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\tcode\tgov\tru_code\n"
                                "dom\t1\tn\tm3\t1\t\tдом\t1\t\t1\n"
                                "rok\t1\tn\tm3\t1\t\tгод\t12\t\t1\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "dom\tdom\tsubst:sg:nom:m3\n"
                              "dom\tdomu\tsubst:sg:gen:m3\n"
                              "rok\trok\tsubst:sg:nom:m3\n"
                              "rok\troku\tsubst:sg:gen:m3\n");
    const std::string out = (dir_ / "out").string(), reports = (dir_ / "reports").string();
    const auto report = [&] {
        std::ifstream in(std::filesystem::path(reports) / kCodeCheckReport);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    BuildReport built;
    std::string error;
    ASSERT_TRUE(BuildDictionaries(BuildOptions{dir_.string(), "", out}, built, error, reports)) << error;
    EXPECT_EQ(FirstCode(kPolRusMain, 0, "dom"), "11");
    EXPECT_EQ(FirstCode(kPolRusMain, 0, "rok"), "12"); // set by hand: kept, and listed
    EXPECT_EQ(built.codesChecked[0], 2);
    EXPECT_EQ(built.codesMismatched[0], 1);
    EXPECT_NE(report().find("pl\trok\t12\t\t1\t2\t\tgen: roka for roku"), std::string::npos) << report();

    // A frequent word: the build fails and names it ...
    WriteFile("pl-freq.txt", "# commonest first\nrok\n");
    EXPECT_FALSE(BuildDictionaries(BuildOptions{dir_.string(), "", out}, built, error, reports));
    EXPECT_NE(error.find("pl rok *12"), std::string::npos) << error;
    EXPECT_NE(report().find("pl\trok\t12\t1\t1\t2\tFREQUENT\t"), std::string::npos) << report();
    // ... unless the exception was reviewed.
    WriteFile("code-exceptions.tsv", "lang\tword\tcode\tnote\npl\trok\t12\tkept for the test\n");
    ASSERT_TRUE(BuildDictionaries(BuildOptions{dir_.string(), "", out}, built, error, reports)) << error;
    EXPECT_NE(report().find("pl\trok\t12\t1\t1\t2\treviewed\t"), std::string::npos) << report();
}

// A hand row's bare verb code takes the fitted code, except that a Russian "5"
// names the imperfective: a verb fitted as biaspectual then stays imperfective.
TEST_F(DictBuild, BareVerbCodeKeepsTheAspectItNames) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("ru-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\n"
                              "бежа́ть\tv\t56\t1.000\t1\t1\n"
                              "обеща́ть\tv\t56\t1.000\t1\t1\n");
    WriteFile("core-ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\tcode\tgov\tpl_code\n"
                                "бежа́ть\tv\t\t1\tbiec\t\t\t5\t\t5\n"
                                "обеща́ть\tv\t\t1\tobiecywać\t\t\t6\t\t5\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    EXPECT_EQ(FirstCode(kRusPolMain, 6, Engine("бежа́ть", 6)), "5");
    EXPECT_EQ(FirstCode(kRusPolMain, 6, Engine("обеща́ть", 6)), "56");
}

// A table code that no attested form backs (score "none") is only the word
// class's guess: a hand row's bare code outranks it, while a fitted table code
// still outranks the hand row.
TEST_F(DictBuild, HandCodeOutranksAnUnattestedTableCode) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("pl-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\n"
                              "pieniądze\tn\t3\tnone\t0\t0\n"
                              "kot\tn\t10\t1.000\t13\t13\n");
    WriteFile("core-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\tcode\tgov\tru_code\n"
                                "pieniądze\t1\tn\tp2\t1\t\tде́ньги\t47\t\t4\n"
                                "kot\t1\tn\tm2\t1\t\tкот\t1\t\t1\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    const std::string out = Out();
    EXPECT_EQ(FirstCode(kPolRusMain, 0, Engine("pieniądze", 0)), "47");
    EXPECT_EQ(FirstCode(kPolRusMain, 0, "kot"), "10");
}

// The inflection list files the forms of two verbs under one lemma (wypaść
// "fall out": wypadł, and wypaść "graze": wypasł, wypasiony), and the fit
// follows the one with more slots. A pinned code holds for the headword and
// for the word as an equivalent, and its mismatches count as reviewed even for
// a frequent word.
TEST_F(DictBuild, APinnedCodeHoldsAgainstTheFit) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "wypaść\t1\tv\tperf\t1\t\tвы́пасть\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "вы́пасть\tv\t\t1\twypaść\tperf\t\n");
    WriteFile("pl-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\n"
                              "wypaść\tv\t68\t1.000\t5\t5\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "wypaść\twypaść\tverb:inf:perf:nonrefl+verb:inf:perf:refl.nonrefl\n"
                              "wypaść\twypadł\tverb:praet:sg:m1.m2.m3:ter:perf:nonrefl\n"
                              "wypaść\twypasł\tverb:praet:sg:m1.m2.m3:ter:perf:refl.nonrefl\n"
                              "wypaść\twypasie\tverb:fin:sg:ter:perf:refl.nonrefl\n"
                              "wypaść\twypasiony\tppas:sg:nom.voc:m1.m2.m3:perf:aff\n");
    WriteFile("pl-freq.txt", "# commonest first\nwypaść\n");
    const std::string out = (dir_ / "out").string(), reports = (dir_ / "reports").string();
    const auto codes = [&] {
        std::pair<std::string, std::string> got;
        got.first = FirstCode(kPolRusMain, 0, Engine("wypaść", 0));
        auto ru = LoadMain(kRusPolMain, 6);
        if (const TTransSlownikPodrekord* first = ru->First(Engine("вы́пасть", 6)))
            got.second = first->Senses.GetItem(0)->GetCode(0);
        return got;
    };
    BuildReport report;
    std::string error;
    ASSERT_TRUE(BuildDictionaries(BuildOptions{dir_.string(), "", out}, report, error, reports)) << error;
    EXPECT_EQ(codes(), std::make_pair(std::string("68"), std::string("*68")));

    WriteFile("code-pins.tsv", "lang\tword\tcode\tpos\tnote\n"
                               "pl\twypaść\t6\tv\tthe fall-out verb; the graze verb shares its lemma\n");
    ASSERT_TRUE(BuildDictionaries(BuildOptions{dir_.string(), "", out}, report, error, reports)) << error;
    EXPECT_EQ(codes(), std::make_pair(std::string("6"), std::string("*6")));
}

// A supplement fills only headwords the glossaries lack; the Polish
// conditional forms lead to their base word.
TEST_F(DictBuild, SupplementsAndConditionalForms) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "pięć\t1\tcardinalNumeral\t\t1\t\tпять\n"
                           "gdyby\t1\tconjunction\t\t1\t\tе́сли бы\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("numerals-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                                    "pięć\t1\tcardinalNumeral\t\t1\t\tпятёрка\n"
                                    "siedemset\t1\tcardinalNumeral\t\t1\t\tсемьсо́т\n");
    WriteFile("numerals-ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                                    "семьсо́т\tcardinalNumeral\tNUMR\t1\tsiedemset\t\t\n");
    // The adverbs of adjectives come before the pivot pairs, which only fill
    // what every other source lacks.
    WriteFile("adverbs-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                                   "łatwo\t1\tadv\t\t1\t\tлегко́\n");
    WriteFile("pivot-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                                 "pięć\t1\tcardinalNumeral\t\t1\t\tпятак\n"
                                 "siedemset\t1\tcardinalNumeral\t\t1\t\tсемь\n"
                                 "wynająć\t1\tv\tperf\t1\t\tсня́ть; арендова́ть\n"
                                 "łatwo\t1\tadv\t\t1\t\tпро́сто\n"
                                 "kierować\t1\tv\timperf\t1\t\tруководи́ть\n");
    // A rule row that only tags the verb makes an entry without a sense: the
    // supplement still fills it.
    WriteFile("rules-pl-ru.tsv", "pl\tcases\tgroups\tcode\tstar\tru\nkierować\t\tV\t\t\t\n");
    WriteFile("pivot-ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                                 "семьсо́т\tcardinalNumeral\tNUMR\t1\tsiedem\t\t\n"
                                 "арендова́ть\tv\tINFN,impf,tran\t1\twynająć\tperf\t\n");
    // Derived pairs come last of all.
    WriteFile("derived-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                                   "kierować\t1\tv\timperf\t1\t\tуправля́ть\n"
                                   "transportowy\t1\tadj\t\t1\t\tтранспо́ртный\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    EXPECT_EQ(report.entries[0], 7);
    EXPECT_EQ(report.entries[1], 2);
    auto main = LoadMain(kPolRusMain, 0);
    const std::vector<std::pair<std::string, std::string>> only = {{"pięć", "пять"},
                                                                   {"siedemset", "семьсо́т"},
                                                                   {"łatwo", "легко́"},
                                                                   {"kierować", "руководи́ть"},
                                                                   {"transportowy", "транспо́ртный"}};
    for (const auto& [headword, sense] : only) {
        const TTransSlownikPodrekord* first = main->First(Engine(headword, 0));
        ASSERT_NE(first, nullptr) << headword;
        ASSERT_EQ(first->Senses.Count(), 1) << headword;
        EXPECT_EQ(first->Senses.GetItem(0)->Text(), Engine(sense, 6)) << headword;
    }
    const TTransSlownikPodrekord* first = main->First(Engine("wynająć", 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Senses.Count(), 2);

    auto builtIndex = LoadIndex(kPolIndex, 0);

    TTransSlownikOdwolan& index = builtIndex->index;
    for (const std::string& form :
         {std::string("gdybym"), std::string("gdybyśmy"_cp), std::string("gdybyście"_cp)}) {
        int at = -1;
        ASSERT_TRUE(index.FindFormReferences(form, at)) << form;
        EXPECT_EQ(index.References.GetItem(0)->Lemma, "gdyby") << form;
    }
}

// Builds the dictionaries of `dir` with a report folder; the absence report's text.
std::string BuildAndReadAbsences(const std::filesystem::path& dir, BuildReport& report) {
    const std::filesystem::path reports = dir / "reports";
    std::string error;
    EXPECT_TRUE(BuildDictionaries(BuildOptions{dir.string(), "", (dir / "out").string()}, report, error,
                                  reports.string()))
        << error;
    std::ifstream in(reports / kAbsenceReport);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The word-list lemmas without an entry are counted and written to the
// report unless a reviewed absence names them with a reason; a reviewed row
// without a reason stops the build.
TEST_F(DictBuild, FrequentLemmasWithoutAnEntry) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "dom\t1\tn\tm3\t1\t\tдом\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "дом\tn\tNOUN,inan,masc\t1\tdom\tm3\t\n");
    WriteFile("pl-freq.txt", "# the commonest lemmas\nDom\nkot\nWarszawa\npies\n");
    WriteFile("ru-freq.txt", "# the commonest lemmas\nдо́м\n");
    WriteFile("absent-pl.tsv", "word\treason\n# names\nWarszawa\ta proper name: names.tsv\n");
    BuildReport report;
    EXPECT_EQ(BuildAndReadAbsences(dir_, report), "lang\trank\tword\npl\t2\tkot\npl\t4\tpies\n");
    EXPECT_TRUE(report.frequentChecked[0] && report.frequentChecked[1]);
    EXPECT_EQ(report.frequentAbsent[0], 2);
    EXPECT_EQ(report.frequentListed[0], 1);
    EXPECT_EQ(report.frequentAbsent[1], 0);

    std::string error;
    WriteFile("absent-pl.tsv", "word\treason\nWarszawa\n");
    EXPECT_FALSE(BuildDictionaries(BuildOptions{dir_.string(), "", (dir_ / "out").string()}, report, error));
    EXPECT_NE(error.find("gives no reason"), std::string::npos) << error;
}

// The longer Polish list is checked after the ranking one, a word of both
// counted once; the second hand-made supplement fills word-list lemmas too,
// and a verb whose entry is "X się" covers the lemma X, the reflexive entry
// of another verb does not.
TEST_F(DictBuild, SecondSupplementAndReflexiveEntriesCoverFrequentLemmas) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "dom\t1\tn\tm3\t1\t\tдом\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "дом\tn\tNOUN,inan,masc\t1\tdom\tm3\t\n");
    WriteFile("frequent2-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\tru_code\n"
                                     "utknąć\t1\tv\tperf\t1\t\tзастрять\t\n"
                                     "pokłócić się\t1\tv\tperf\t1\t\tпоссориться\t\n");
    WriteFile("frequent2-ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                                     "застрять\tv\t\t1\tutknąć\tperf\t\n");
    WriteFile("pl-freq.txt", "# the commonest lemmas\ndom\nutknąć\n");
    WriteFile("pl-freq-wide.txt", "# the longer list\nutknąć\ndom\npokłócić\nkłócić\n");
    WriteFile("ru-freq.txt", "# the commonest lemmas\nдом\nзастрять\n");
    BuildReport report;
    EXPECT_EQ(BuildAndReadAbsences(dir_, report), "lang\trank\tword\npl\t4\tkłócić\n");
    EXPECT_EQ(report.frequentAbsent[0], 1);
}

// A verb phrase inflects in its verb: the code stands after the verb, whether
// the phrase has a verb code of its own, a phrase code or none, and whether it
// comes from the glossary or a supplement. A noun phrase keeps its code last;
// a phrase with no word shaped like a verb gets none.
TEST_F(DictBuild, VerbPhrasesCarryTheirCodeOnTheVerb) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "bajdurzyć\t1\tv\timperf\t1\t\tнести́ околе́сицу\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "шля́ться\tv\tINFN,impf,intr\t1\tszwendać się\timperf\t\n"
                           "желе́зная доро́га\tn\t\t1\tkolej żelazna\tf\t\n");
    WriteFile("frequent-ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                                    "открыва́ться\tv\t\t1\totwierać się\t\t\n"
                                    "забереме́неть\tv\t\t1\tzajść w ciążę\t\t\n"
                                    "поссо́риться\tv\t\t1\tpokłócić się\t\t\n"
                                    "нельзя́\tv\t\t1\tnie wolno\t\t\n");
    WriteFile("pl-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\n"
                              "kolej żelazna\tn\t79\trule\t0\t0\n"
                              "otwierać\tv\t5\t1.000\t41\t41\n"
                              "szwendać się\tv\t57\t1.000\t40\t40\n"
                              "zajść\tv\t6\t1.000\t30\t30\n");
    WriteFile("ru-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\n"
                              "нести́ околе́сицу\tv\t99\trule\t0\t0\n"
                              "нести́\tv\t5\t1.000\t17\t17\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    struct Case {
        const char* file;
        int language;
        std::string headword, coded, code, last, lastCode;
    } cases[] = {
        {kRusPolMain, 6, Engine("открыва́ться", 6), "otwierać"_cp.str(), "*5", "się"_cp.str(), ""},
        {kRusPolMain, 6, Engine("шля́ться", 6), "szwendać"_cp.str(), "*57", "się"_cp.str(), ""},
        {kRusPolMain, 6, Engine("забереме́неть", 6), "zajść"_cp.str(), "*6", "ciążę"_cp.str(), ""},
        {kPolRusMain, 0, Engine("bajdurzyć", 0), Engine("нести́", 6), "*5", Engine("околе́сицу", 6), ""},
        {kRusPolMain, 6, Engine("желе́зная доро́га", 6), "kolej", "", "żelazna"_cp.str(), "*79"},
        // No code known for the verb: the default one, fitted later to its forms.
        {kRusPolMain, 6, Engine("поссо́риться", 6), "pokłócić"_cp.str(),
         "*" + detail::DefaultPolishCode("v", ""), "się"_cp.str(), ""},
        // No word with the shape of a verb: nothing to inflect.
        {kRusPolMain, 6, Engine("нельзя́", 6), "nie", "", "wolno", ""},
    };
    for (const Case& c : cases) {
        auto main = LoadMain(c.file, c.language);
        const TTransSlownikPodrekord* first = main->First(c.headword);
        ASSERT_NE(first, nullptr) << c.headword;
        const TTransSlownikZnaczenie& sense = *first->Senses.GetItem(0);
        const int last = sense.WordCount() - 1;
        ASSERT_GE(last, 1) << c.headword;
        EXPECT_EQ(sense.GetWord(0), c.coded) << c.headword;
        EXPECT_EQ(sense.GetCode(0), c.code) << c.headword;
        EXPECT_EQ(sense.GetWord(last), c.last) << c.headword;
        EXPECT_EQ(sense.GetCode(last), c.lastCode) << c.headword;
    }
}

// An equivalent an earlier sense gave is not repeated; a sense left empty goes.
TEST_F(DictBuild, EntriesNameEachEquivalentOnce) {
    WriteFile("core-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\tcode\tgov\tru_code\n"
                                "mówić\t1\tv\timperf\t1\t\tговори́ть\t\t\t\n");
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "mówić\t1\tv\timperf\t1\t\tговори́ть; сказа́ть\n"
                           "mówić\t1\tv\timperf\t2\t\tговорить\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    EXPECT_EQ(report.repeatedEquivalents[0], 2);
    auto main = LoadMain(kPolRusMain, 0);
    const TTransSlownikPodrekord* first = main->First(Engine("mówić", 0));
    ASSERT_NE(first, nullptr);
    const auto& senses = first->Senses;
    ASSERT_EQ(senses.Count(), 2);
    EXPECT_EQ(senses.GetItem(0)->Text(), Engine("говори́ть", 6));
    EXPECT_EQ(senses.GetItem(1)->Text(), Engine("сказа́ть", 6));
}

// A Russian noun phrase inflects in its head noun and in the adjectives
// before it, each with its own code: a feminine adjective is found under its
// masculine lemma, one the table lacks takes the usual adjective code; a word
// after the head stays as written, and a phrase whose head the table does not
// know or whose adjective is not in the head's gender takes no code; a name
// ending in its noun is coded as the common words it is made of.
TEST_F(DictBuild, NounPhrasesCarryCodesOnTheirInflectingWords) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "biurko\t1\tn\tn2\t1\t\tпи́сьменный стол\n"
                           "pulpit\t1\tn\tm3\t1\t\tрабо́чий стол\n"
                           "urodziny\t1\tn\tp3\t1\t\tдень рожде́ния\n"
                           "kolej\t1\tn\tf\t1\t\tжеле́зная доро́га\n"
                           "czytelnia\t1\tn\tf\t1\t\tчита́льный зал\n"
                           "biblioteka\t1\tn\tf\t1\t\tпубли́чная библиоте́ка\n"
                           "stolik\t1\tn\tm3\t1\t\tма́ленькая стол\n"
                           "Ostrów\t1\tn\tm3\t1\t\tЗелёный О́стров\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("ru-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\n"
                              "пи́сьменный\tadj\t7\t1.000\t30\t30\n"
                              "рабо́чий\tadj\t7\t1.000\t30\t30\n"
                              "рабо́чий\tn\t10\t1.000\t12\t12\n"
                              "стол\tn\t1\t1.000\t12\t12\n"
                              "день\tn\t1\t1.000\t12\t12\n"
                              "желе́зный\tadj\t7\t1.000\t30\t30\n"
                              "доро́га\tn\t2\t1.000\t12\t12\n"
                              "зал\tn\t1\t1.000\t12\t12\n"
                              "зелёный\tadj\t7\t1.000\t30\t30\n"
                              "о́стров\tn\t1\t1.000\t12\t12\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    ExpectPhraseCodes(kPolRusMain, 0,
                      {
                          {"biurko", "*7", "*1"},
                          {"pulpit", "*7", "*1"},
                          {"urodziny", "*1", ""},
                          // The feminine adjective is known by its masculine lemma.
                          {"kolej", "*7", "*2"},
                          // читальный is unknown to the table: the usual adjective code.
                          {"czytelnia", "*7", "*1"},
                          // библиотека is unknown to the table: nothing inflects.
                          {"biblioteka", "", ""},
                          // A feminine adjective before a masculine noun is left as written.
                          {"stolik", "", ""},
                          // A name ending in its noun inflects like the common words it is made of.
                          {"Ostrów"_cp.str(), "*7", "*1"},
                      });
}

// A Polish noun phrase inflects in its head noun and in the adjectives that
// agree with it before or after it, written in the head's gender; an
// adjective the table lacks is known by its ending, a genitive attribute
// after the head stays as written, and a name or a phrase whose head the
// table does not know takes no code.
TEST_F(DictBuild, PolishNounPhrasesCarryCodesOnTheirInflectingWords) {
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "собесе́дование\tn\t\t1\trozmowa kwalifikacyjna\t\t\n"
                           "сноубо́рд\tn\t\t1\tdeska snowboardowa\t\t\n"
                           "досу́г\tn\t\t1\twolny czas\t\t\n"
                           "по́черк\tn\t\t1\tcharakter pisma\t\t\n"
                           "ла́йнер\tn\t\t1\tstatek pasażerski\t\t\n"
                           "Ва́рта\tn\t\t1\tWarta Poznańska\t\t\n");
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("pl-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\n"
                              "rozmowa\tn\t28\t1.000\t13\t13\n"
                              "kwalifikacyjny\tadj\t8\t1.000\t30\t30\n"
                              "deska\tn\t2\t1.000\t13\t13\n"
                              "wolny\tadj\t8\t1.000\t30\t30\n"
                              "czas\tn\t1\t1.000\t13\t13\n"
                              "charakter\tn\t1\t1.000\t13\t13\n"
                              "pismo\tn\t3\t1.000\t13\t13\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    const std::string adjective = "*" + detail::DefaultPolishCode("adj", "");
    ExpectPhraseCodes(kRusPolMain, 6,
                      {
                          {"sobesédovanie"_cp.str(), "*28", "*8"},
                          // snowboardowy is unknown to the table: its ending tells it.
                          {"snoubórd"_cp.str(), "*2", adjective},
                          {"dosúg"_cp.str(), "*8", "*1"},
                          {"póčerk"_cp.str(), "*1", ""},
                          // statek is unknown to the table: nothing inflects.
                          {"lájner"_cp.str(), "", ""},
                          {"Várta"_cp.str(), "", ""},
                      });
}

// An adjective and a feminine or neuter noun of a Russian equivalent agree
// where the inflection list knows both; a masculine noun leaves it alone.
TEST_F(DictBuild, RussianPhrasesAgree) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "praca\t1\tn\tf\t1\tfizyka\tмехани́ческий рабо́та\n"
                           "dom\t1\tn\tm3\t1\t\tмехани́ческий дом\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("ru-forms.tsv", "lemma\tlexeme\tindex\tform\ttags\tstress\n"
                              "механи́ческий\t1\t0\tмехани́ческий\tADJF masc,sing,nomn\tmueller\n"
                              "механи́ческий\t1\t7\tмехани́ческая\tADJF femn,sing,nomn\tmueller\n"
                              "рабо́та\t1\t0\tрабо́та\tNOUN,inan,femn sing,nomn\tmueller\n"
                              "дом\t1\t0\tдом\tNOUN,inan,masc sing,nomn\tmono\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    EXPECT_EQ(report.agreedPhrases, 1);
    auto main = LoadMain(kPolRusMain, 0);
    struct Case {
        std::string headword, equivalent;
    } cases[] = {{"praca", Engine("механи́ческая рабо́та", 6)}, {"dom", Engine("механи́ческий дом", 6)}};
    for (const auto& c : cases) {
        const TTransSlownikPodrekord* first = main->First(c.headword);
        ASSERT_NE(first, nullptr) << c.headword;
        EXPECT_EQ(first->Senses.GetItem(0)->Text(), c.equivalent);
    }
}

// A hand row writes its Russian verb without the stress; the build takes it
// from the stress list, which the generator needs for the imperative (удали,
// not удаль). A verb of a phrase is stressed in place; a word the list leaves
// ambiguous, a verb in -ать (the list cannot tell посы́пать from посыпа́ть), a
// noun and a verb the row stresses itself stay as written.
TEST_F(DictBuild, RussianVerbsOfHandRowsTakeTheListedStress) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    WriteFile("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n");
    WriteFile("frequent2-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\tru_code\n"
                                     "odinstalować\t1\tv\tperf\t1\t\tудалить\t\n"
                                     "utrudnić\t1\tv\tperf\t1\t\tусложнить задачу\t\n"
                                     "zamrozić\t1\tv\tperf\t1\t\tзаморозить\t\n"
                                     "posypać\t1\tv\tperf\t1\t\tпосыпать\t\n"
                                     "zrobić\t1\tv\tperf\t1\t\tсде́лать\t\n"
                                     "atlas\t1\tn\tm3\t1\t\tатлас\t\n");
    WriteFile("ru-stress.tsv", "word\tstressed\tsource\n"
                               "удалить\tудали́ть\tmueller\n"
                               "усложнить\tусложни́ть\tmueller\n"
                               "задачу\tзада́чу\tmueller\n"
                               "заморозить\tзаморозить\tambiguous\n"
                               "посыпать\tпосыпа́ть\tmueller\n"
                               "сделать\tсдела́ть\tespeak\n"
                               "атлас\tатла́с\tmueller\n");
    BuildReport report;
    ASSERT_TRUE(Build(report));
    auto main = LoadMain(kPolRusMain, 0);
    struct Case {
        std::string headword, equivalent;
    } cases[] = {{Engine("odinstalować", 0), Engine("удали́ть", 6)},
                 {Engine("utrudnić", 0), Engine("усложни́ть задачу", 6)},
                 {Engine("zamrozić", 0), Engine("заморозить", 6)},
                 {Engine("posypać", 0), Engine("посыпать", 6)},
                 {Engine("zrobić", 0), Engine("сде́лать", 6)},
                 {"atlas", Engine("атлас", 6)}};
    for (const auto& c : cases) {
        const TTransSlownikPodrekord* first = main->First(c.headword);
        ASSERT_NE(first, nullptr) << c.headword;
        EXPECT_EQ(first->Senses.GetItem(0)->Text(), c.equivalent) << c.headword;
    }
}

TEST_F(DictBuild, MissingGlossaryIsAnError) {
    WriteFile("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n");
    BuildReport report;
    std::string error;
    EXPECT_FALSE(BuildDictionaries(BuildOptions{dir_.string(), "", (dir_ / "out").string()}, report, error));
    EXPECT_NE(error.find("ru-pl.tsv"), std::string::npos) << error;
}

} // namespace
} // namespace pramik2::dictbuild
