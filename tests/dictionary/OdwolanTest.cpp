// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictIndexTestSupport.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "grammar/untZnajdzOpcje.h"

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillKeyed;
using pramik2::test::IndexLine;

namespace {

const std::string kSoftHyphen = "\xAD";

class FormIndex : public pramik2::test::DictionaryTest {
  protected:
    // The lines sorted, or taken as they are when inOrder.
    TTransSlownikOdwolan& Index(int language, std::vector<std::string> plain, bool inOrder = false) {
        index_ = std::make_unique<TTransSlownikOdwolan>(kKindFormIndex, kCodecFormIndex, language,
                                                        language == 0 ? 6 : 0, kIndexSeparator);
        FillKeyed(list_, std::move(plain), *index_, !inOrder);
        index_->BindLines(&list_);
        return *index_;
    }
    static std::vector<std::string> Lemmas(const TOdwolania& refs) {
        std::vector<std::string> out;
        for (const auto& r : refs.Items) out.push_back(r->Lemma);
        return out;
    }
    static std::vector<int> Codes(const TOdwolania& refs) {
        std::vector<int> out;
        for (const auto& r : refs.Items) out.push_back(r->Code1);
        return out;
    }
    std::unique_ptr<TTransSlownikOdwolan> index_;
    TLinieSlownika list_;
};

} // namespace

TEST_F(FormIndex, ReferencesComeInPriorityCodeAndFormOrder) {
    const std::string softDom = "do" + kSoftHyphen + "m";
    const struct {
        const char* what;
        int language;
        std::vector<std::string> lines; // in file order (equal keys keep it)
        std::string search;
        std::vector<std::string> lemmas;
    } cases[] = {
        {"higher priority first, equal ones in file order",
         0,
         {IndexLine("dom", 1, "a"), IndexLine("dom", 1, "b", "+"), IndexLine("dom", 1, "c"),
          IndexLine("domy", 1, "z")},
         "dom",
         {"b", "a", "c"}},
        {"every priority marker",
         0,
         {IndexLine("kot", 1, "p0", "#"), IndexLine("kot", 1, "p10", "\x87"), IndexLine("kot", 1, "p20", "@"),
          IndexLine("kot", 1, "p30", "\x86"), IndexLine("kot", 1, "p50"), IndexLine("kot", 1, "p70", "\xA4"),
          IndexLine("kot", 1, "p80", "*"), IndexLine("kot", 1, "p90", "\xB1"),
          IndexLine("kot", 1, "p100", "+")},
         "kot",
         {"p100", "p90", "p80", "p70", "p50", "p30", "p20", "p10", "p0"}},
        {"a preferred code moves before its partner",
         0,
         {IndexLine("dom", 150, "x"), IndexLine("dom", 81, "y")},
         "dom",
         {"y", "x"}},
        {"the preference is only between partners",
         0,
         {IndexLine("dom", 150, "x"), IndexLine("dom", 82, "y"), IndexLine("dom", 185, "u"),
          IndexLine("dom", 100, "v")},
         "dom",
         {"x", "y", "v", "u"}},
        {"no code preference in a Russian index",
         6,
         {IndexLine("dom", 150, "x"), IndexLine("dom", 81, "y")},
         "dom",
         {"x", "y"}},
        {"forms written as found move before the others",
         0,
         {IndexLine(softDom, 1, "a"), IndexLine("dom", 1, "b"), IndexLine(softDom, 1, "c")},
         softDom,
         {"a", "c", "b"}},
        // The code preference and the exact form pull these two opposite ways;
        // the preference wins and the sort ends.
        {"code preference over the exact form",
         0,
         {IndexLine("dom", 150, "exact"), IndexLine(softDom, 81, "preferred")},
         "dom",
         {"preferred", "exact"}},
        {"several such pairs",
         0,
         {IndexLine("dom", 150, "B"), IndexLine(softDom, 81, "A"), IndexLine("dom", 152, "D"),
          IndexLine(softDom, 82, "C")},
         "dom",
         {"A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        TTransSlownikOdwolan& d = Index(c.language, c.lines, true);
        // The second round answers from what the first kept, the item last
        // touched included.
        d.KeepAnswers = true;
        std::string current;
        for (int round = 0; round < 2; ++round) {
            int index = -1;
            ASSERT_TRUE(d.FindFormReferences(c.search, index)) << c.what;
            EXPECT_EQ(Lemmas(d.References), c.lemmas) << c.what << round;
            ASSERT_NE(d.References.CurrentItem, nullptr);
            if (round == 0) current = d.References.CurrentItem->Lemma;
            EXPECT_EQ(d.References.CurrentItem->Lemma, current) << c.what;
        }
    }
}

TEST_F(FormIndex, KeptReferencesAreNotChangedByTheirUsersAndFollowTheLines) {
    TTransSlownikOdwolan& d =
        Index(0, {IndexLine("dom", 1, "a"), IndexLine("dom", 2, "b"), IndexLine("kot", 3, "k")});
    d.KeepAnswers = true;
    int index = -1;
    ASSERT_TRUE(d.FindFormReferences("dom", index));
    // The filtered search drops and recodes the references it was given.
    TZnajdzOpcje r;
    FillSearchOptions("dom", {}, r);
    ASSERT_TRUE(d.FindReferencesFiltered(r, ByteSet{1}, ByteSet(), 9, 0, 0, 0, false));
    EXPECT_EQ(Codes(d.References), (std::vector<int>{9}));
    ASSERT_TRUE(d.FindFormReferences("dom", index));
    EXPECT_EQ(Codes(d.References), (std::vector<int>{1, 2}));

    FillKeyed(list_, {IndexLine("dom", 4, "c"), IndexLine("kot", 3, "k")}, d, true);
    ASSERT_TRUE(d.FindFormReferences("dom", index));
    EXPECT_EQ(Lemmas(d.References), (std::vector<std::string>{"c"}));
}

TEST_F(FormIndex, RussianFormsCollectedFromTheExactStressMatch) {
    TTransSlownikOdwolan& d =
        Index(6, {IndexLine("zámok"_cp, 1, "zámok"_cp), IndexLine("zamók"_cp, 2, "zamók"_cp),
                  IndexLine("zamok", 3, "zamok2"), IndexLine("zamyk", 4, "zamyk")});
    TZnajdzOpcje r;
    FillSearchOptions("zamók"_cp, {}, r);
    ASSERT_TRUE(d.FindReferences(r));
    EXPECT_EQ(r.Text, "zamók"_cp.str());
    EXPECT_EQ(r.Index, 1);
    EXPECT_EQ(Lemmas(d.References), (std::vector<std::string>{"zamók"_cp, "zamok2"}));

    // Without stress the line written exactly so is preferred as well.
    FillSearchOptions("zamok", {}, r);
    ASSERT_TRUE(d.FindReferences(r));
    EXPECT_EQ(Codes(d.References), (std::vector<int>{3}));
    FillSearchOptions("zamók"_cp, {}, r);
    ASSERT_TRUE(d.FindReferences(r));
    EXPECT_EQ(Codes(d.References), (std::vector<int>{2, 3}));
}

TEST_F(FormIndex, ReadsTheFieldsOfALine) {
    TTransSlownikOdwolan& d =
        Index(0, {IndexLine("psa", 12, "pies", "*"), "bez separatora", IndexLine("psu", 255, "pies")}, true);
    const struct {
        int index;
        std::string key, form, lemma;
        int code, priority;
    } cases[] = {
        {0, "psa", "psa", "pies", 12, 80},
        {1, "", "", "", 0, 50}, // a damaged line: no key, no lemma
        {2, "psu", "psu", "pies", 255, 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.GetKey(c.index), c.key);
        const TOdwolanie& r = d.GetReference(c.index);
        EXPECT_EQ(r.Form, c.form);
        EXPECT_EQ(r.Lemma, c.lemma);
        EXPECT_EQ(r.Code1, c.code);
        EXPECT_EQ(r.Code2, 255);
        EXPECT_EQ(r.Priority, c.priority);
    }
    // Outside the list the scratch reference is handed back as it was.
    EXPECT_EQ(d.GetReference(3).Form, "psu");
    EXPECT_EQ(d.GetReference(-1).Lemma, "pies");

    int index = -1;
    EXPECT_FALSE(d.FindFormReferences("kot", index));
    EXPECT_EQ(d.References.Count(), 0);
}

TEST_F(FormIndex, FilteringKeepsListedCodesAndRecodesThem) {
    const struct {
        ByteSet types;
        int newCode, delta;
        std::vector<int> codes;
    } cases[] = {
        {ByteSet::Range(0, 255), 0, 0, {10, 20, 255}},
        {ByteSet{10, 255}, 0, 0, {10, 255}},
        {ByteSet{10, 255}, 7, 3, {7, 7}},
        {ByteSet::Range(0, 255), 0, 1, {11, 21, 0}},
        {ByteSet::Range(0, 255), 0, -11, {255, 9, 244}},
        {ByteSet{30}, 0, 0, {}},
    };
    for (const auto& c : cases) {
        TTransSlownikOdwolan& d =
            Index(0, {IndexLine("lis", 10, "a"), IndexLine("lis", 20, "b"), IndexLine("lis", 255, "c")});
        TZnajdzOpcje r;
        FillSearchOptions("lis", {}, r);
        EXPECT_EQ(d.FindReferencesFiltered(r, c.types, ByteSet(), c.newCode, 0, c.delta, 0, false),
                  !c.codes.empty());
        EXPECT_EQ(Codes(d.References), c.codes);
    }
}

TEST(ReferenceList, GettersAndEditsStayInRange) {
    TOdwolania list;
    EXPECT_EQ(list.GetItem(0), nullptr);
    for (int i = 0; i < 3; ++i) {
        list.GetItem(list.Add())->Code1 = static_cast<unsigned char>(10 * (i + 1));
        list.CurrentItem->Priority = 50 + i;
    }
    EXPECT_EQ(list.GetItem(1)->Code1, 20);
    EXPECT_EQ(list.GetItem(7)->Code1, 20); // the item last returned
    EXPECT_FALSE(list.Exchange(0, 0));
    EXPECT_FALSE(list.Exchange(0, 3));
    EXPECT_TRUE(list.Exchange(0, 2));
    EXPECT_EQ(list.GetItem(0)->Code1, 30);
    EXPECT_EQ(list.IndexOfCodes(ByteSet{10, 20}, ByteSet()), 1);
    EXPECT_EQ(list.IndexOfCodes(ByteSet{99}, ByteSet()), -1);
    EXPECT_FALSE(list.Delete(3));
    EXPECT_FALSE(list.Delete(-1));

    TOdwolania copy;
    copy.Assign(list);
    copy.RemoveByPriority(ByteSet{50, 52});
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.GetItem(0)->Code1, 20);
    EXPECT_EQ(list.Count(), 3);

    list.GetItem(1);
    ASSERT_TRUE(list.Delete(1));
    EXPECT_EQ(list.GetItem(5), nullptr); // the item last returned is gone
    EXPECT_EQ(list.Count(), 2);
}

// ---------------------------------------------------------------------------
// Unknown forms

namespace {

TSymulowaneDane CutRow(std::string cut, std::string add, ByteSet types, int newType = 0, int shift = 0) {
    TSymulowaneDane row;
    row.Cut = std::move(cut);
    row.Add = std::move(add);
    row.Types = types;
    row.NewType = static_cast<std::uint8_t>(newType);
    row.TypeShift = static_cast<std::uint8_t>(shift);
    return row;
}

} // namespace

TEST_F(FormIndex, UnknownFormsExplainedByTheGuessRows) {
    TGuessTables tables;
    tables.Strategies = 1u << kGuessByEnding | 1u << kGuessByPrefix;
    // A row of flags the look-up does not grant is never used.
    TSymulowaneDane guarded = CutRow("ami", "a", ByteSet{5}, 40);
    guarded.Flags = 0x0010;
    tables.Rows[kGuessByEnding].push_back(guarded);
    TSymulowaneDane endings = CutRow("ami", "a", ByteSet{5}, 9);
    endings.Value1 = 2;
    endings.Value2 = 4;
    endings.Note1 = "n1";
    endings.Note2 = "n2";
    endings.Note3 = "n3";
    endings.Features.Add(7);
    tables.Rows[kGuessByEnding].push_back(endings);
    // The first row whose candidate is known but of other types gives way.
    tables.Rows[kGuessByEnding].push_back(CutRow("y", "a", ByteSet{77}));
    tables.Rows[kGuessByEnding].push_back(CutRow("y", "a", ByteSet{5, 6}, 0, 1));
    TSymulowaneDane prefix = CutRow("nad", "", ByteSet{9, 6}, 0, 100);
    prefix.Note1 = "nad-";
    tables.Rows[kGuessByPrefix].push_back(CutRow("zzz", "", ByteSet::Range(0, 255)));
    tables.Rows[kGuessByPrefix].push_back(prefix);

    const struct {
        std::string text;
        bool found;
        std::string foundForm;
        std::vector<int> codes;
        std::uint8_t kinds;
        int value1, value2;
        std::string notes, notes2;
    } cases[] = {
        {"rybami", true, "ryba", {9}, 1, 2, 4, "n1\r\nn3\r\n", "n2\r\n"},
        {"ryby", true, "ryba", {6, 7}, 1, -1, -1, "", ""},
        {"nadryba", true, "ryba", {106}, 4, -1, -1, "nad-\r\n", ""},
        // The prefix row's candidate is itself unknown: the ending rows explain it.
        {"nadrybami", true, "ryba", {109}, 5, 2, 4, "n1\r\nn3\r\nnad-\r\n", "n2\r\n"},
        {"kotami", false, "", {}, 0, -1, -1, "", ""},
        {"rybk", false, "", {}, 0, -1, -1, "", ""},
        // A second part of three letters, or one that only a name spells, is
        // not the compound's own.
        {"nadryk", false, "", {}, 0, -1, -1, "", ""},
        {"nadzosi", false, "", {}, 0, -1, -1, "", ""},
    };
    for (const auto& c : cases) {
        TTransSlownikOdwolan& d = Index(0, {IndexLine("ryba", 5, "ryba"), IndexLine("ryba", 6, "rybka"),
                                            IndexLine("rybak", 1, "rybak"), IndexLine("kota", 3, "kot"),
                                            IndexLine("ryk", 6, "ryk"), IndexLine("zosi", 6, "Zosia")});
        d.SetGuessTables(&tables);
        TZnajdzOpcje r;
        FillSearchOptions(c.text, {.AnalyseUnknown = true}, r);
        EXPECT_EQ(d.FindReferences(r), c.found) << c.text;
        const int after = d.Current;
        EXPECT_FALSE(r.AnalyseUnknown) << c.text;
        EXPECT_EQ(r.Text, c.text);
        EXPECT_EQ(Codes(d.References), c.codes) << c.text;
        EXPECT_EQ(r.FoundForm, c.foundForm) << c.text;
        EXPECT_EQ(r.GuessKinds, c.kinds) << c.text;
        EXPECT_EQ(r.GuessValue1, c.value1) << c.text;
        EXPECT_EQ(r.GuessValue2, c.value2) << c.text;
        EXPECT_EQ(r.GuessNotes, c.notes) << c.text;
        EXPECT_EQ(r.GuessNotes2, c.notes2) << c.text;
        if (c.found) {
            EXPECT_EQ(r.AnalysedText, c.text);
            EXPECT_EQ(r.AnalysedForm, c.text);
            EXPECT_EQ(r.GuessFeatures.Has(7), c.value1 == 2) << c.text;
        } else {
            EXPECT_TRUE(r.AnalysedText.empty());
            // The position is that of the failed look-up of the form itself.
            int index = -1;
            d.FindWord(c.text, index);
            EXPECT_EQ(after, index) << c.text;
        }
    }
}

TEST_F(FormIndex, UnknownFormsLeftAloneWithoutTheRequest) {
    TTransSlownikOdwolan& d = Index(0, {IndexLine("nowy", 77, "nowy")});
    TZnajdzOpcje r;
    FillSearchOptions("nowość"_cp, {}, r);
    EXPECT_FALSE(d.FindReferences(r));
    EXPECT_TRUE(r.FoundForm.empty());
    EXPECT_EQ(r.GuessKinds, 0);
}

TEST_F(FormIndex, GrammarTablesOfBothLanguages) {
    const struct {
        int language;
        std::vector<std::string> lines;
        std::string text;
        std::string foundForm;
        int code;
        int feature;
    } cases[] = {
        // Polish nouns in -ość from adjectives.
        {0,
         {IndexLine("nowy", 77, "nowy"), IndexLine("nowy", 5, "nowy-rzeczownik")},
         "nowość"_cp,
         "nowy",
         17,
         136},
        // Russian comparatives in -ee: the adverb row before it finds nothing.
        {6, {IndexLine("novyj", 80, "novyj")}, "novee", "novyj", 99, 155},
    };
    for (const auto& c : cases) {
        TTransSlownikOdwolan& d = Index(c.language, c.lines);
        TZnajdzOpcje r;
        FillSearchOptions(c.text, {.AnalyseUnknown = true}, r);
        ASSERT_TRUE(d.FindReferences(r)) << c.text;
        EXPECT_EQ(r.FoundForm, c.foundForm);
        ASSERT_EQ(d.References.Count(), 1);
        EXPECT_EQ(d.References.GetItem(0)->Code1, c.code);
        EXPECT_TRUE(r.GuessFeatures.Has(c.feature));
        EXPECT_EQ(r.GuessKinds, 1);
    }
}

TEST(CodePreference, PartnersOfThePolishTable) {
    const struct {
        int code, later;
        bool preferred;
    } cases[] = {
        {81, 150, true},  {91, 151, true},  {92, 161, true},  {82, 162, true},  {90, 170, true},
        {18, 181, true},  {5, 184, true},   {55, 185, true},  {100, 185, true}, {57, 188, true},
        {81, 151, false}, {90, 171, false}, {18, 180, false}, {150, 81, false}, {81, 149, false},
        {57, 189, false}, {-1, 171, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolishCodePreferred(c.code, c.later), c.preferred) << c.code << " before " << c.later;
}
