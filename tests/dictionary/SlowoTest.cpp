// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "foundation/Cp1250Lit.h"
#include "grammar/untGenXTypy.h"

#include <gtest/gtest.h>

#include <utility>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

// Every GroupId the parser builds starts with this byte followed by the group, as the expectations
// below spell out.
const std::string kF7(1, '\xF7');

// Sub-records as "code/star:sense|sense" joined by " # ".
std::string Shape(const TTransSlownikSlowo& e) {
    std::string r;
    for (int s = 0; s < e.SubRecords.Count(); ++s) {
        const TTransSlownikPodrekord* p = e.SubRecords.GetItem(s);
        if (s) r += " # ";
        // An empty StarCode still leaves the slash, as in "11/:kot".
        r += p->Code + "/" + p->StarCode + ":";
        // FullText keeps context in parentheses, e.g. "(ctx) kot (dom)", unlike Text.
        for (int k = 0; k < p->Senses.Count(); ++k) r += (k ? "|" : "") + p->Senses.GetItem(k)->FullText();
    }
    return r;
}

} // namespace

TEST(EntryParse, SubRecordsSensesAndGroupsOfRussianHeadwords) {
    const auto d = MakeMainFormatDictionary(kKindMain, 6, 0);
    const struct {
        std::string line;
        std::string headword;
        std::string shape;
        std::vector<std::string> groups;
    } cases[] = {
        {"kot _##11 kot, kotek; mruczek ##12 pies", "kot", "11/:kot|kotek|mruczek # 12/:pies", {"1", "2"}},
        {"kot _##11 kot ##11 pies", "kot", "11/:kot # 11/:pies", {"1", "1"}},
        // A "," inside a context group does not split; a "#" always does.
        {"kot _##11 kot (domowy, bury), pies", "kot", "11/:kot (domowy, bury)|pies", {"1"}},
        {"kot _##11 kot (a#12 b)", "kot", "11/:kot (a # 12/:b)", {"1", "2"}},
        {"kot _##11\x87&* kot", "kot", "11/:kot", {"1"}},
        {"do=m[1] _##1 dom", "dom1", "1/:dom", {"1"}},
        {"bez podkreślnika"_cp, "", "bez/:podkreślnika"_cp, {"1"}},
        {"x _##5 a <dropped group> b", "x", "5/:a b", {"1"}},
    };
    // Worked cases: "#" splits even inside parentheses while "," there does not; "do=m[1]" yields
    // headword "dom1"; a line without "_" takes its first word as the code; a "<...>" group is
    // dropped from the sense.
    for (const auto& c : cases) {
        TTransSlownikSlowo e;
        e.Parse(c.line, false, *d);
        EXPECT_EQ(e.Headword, c.headword) << c.line;
        EXPECT_EQ(Shape(e), c.shape) << c.line;
        ASSERT_EQ(e.SubRecords.Count(), static_cast<int>(c.groups.size())) << c.line;
        for (int s = 0; s < e.SubRecords.Count(); ++s)
            EXPECT_EQ(e.SubRecords.GetItem(s)->GroupId, kF7 + c.groups[static_cast<std::size_t>(s)])
                << c.line;
    }
}

TEST(EntryParse, BodyMarksOfTheMainFormat) {
    const auto main = MakeMainFormatDictionary(kKindMain, 6, 0);
    const auto user = MakeMainFormatDictionary(kKindUser, 6, 0);
    TTransSlownikSlowo e;

    // {NOPRIOR} sets NoPriority and leaves the sense text.
    e.Parse("kot _##11 kot {NOPRIOR}; pies", false, *main);
    EXPECT_TRUE(e.NoPriority);
    EXPECT_EQ(Shape(e), "11/:kot|pies");

    e.Parse("kot _##11 ``mruczek kot", false, *main);
    EXPECT_EQ(e.MarkedWord, "mruczek");
    EXPECT_EQ(Shape(e), "11/:kot");
    // A user-kind dictionary keeps the `` word as sense text instead of taking it as MarkedWord.
    e.Parse("kot _##11 ``mruczek kot", false, *user);
    EXPECT_EQ(e.MarkedWord, "");
    EXPECT_EQ(Shape(e), "11/:``mruczek kot");

    const std::string phrased = "kot _##11 kot \xD7kot v sapogah _ kot w butach\xD7kot _v2 x";
    // The delimited phrase block is always removed from the senses, but collected into Phrases
    // only when the second Parse argument is true.
    e.Parse(phrased, false, *main);
    EXPECT_EQ(Shape(e), "11/:kot");
    EXPECT_EQ(e.Phrases.Count(), 0);
    e.Parse(phrased, true, *main);
    EXPECT_EQ(Shape(e), "11/:kot");
    ASSERT_EQ(e.Phrases.Count(), 2);
    EXPECT_EQ(e.Phrases.GetItem(0)->Phrase, "kot v sapogah");
    EXPECT_EQ(e.Phrases.GetItem(1)->PhraseCode, "v2");

    // Once the town feature is hidden, an entry in that category parses as not Visible.
    main->HiddenFeatures.Add(kFeatureTown);
    e.Parse("Moskva _{miasto} ##1 Moskwa", false, *main);
    EXPECT_TRUE(e.Categories.Has(kFeatureTown));
    EXPECT_FALSE(e.Visible);
    EXPECT_EQ(Shape(e), "1/:Moskwa");
}

TEST(EntryParse, PolishHeadwordsLabelsStarCodesAndTags) {
    const auto d = MakeMainFormatDictionary(kKindMain, 0, 6);
    TTransSlownikSlowo e;
    // Each "##*" part starts a sub-record with that star code under the previous label, 33 here.
    e.Parse("zamek _##33##*t zamok##*r kastrjulja", false, *d);
    EXPECT_EQ(Shape(e), "33/*t:zamok # 33/*r:kastrjulja");

    // A star-coded sub-record without a label takes the code before it.
    e.Parse("zamek _##44 dom##*t zamok", false, *d);
    EXPECT_EQ(Shape(e), "44/:dom # 44/*t:zamok");

    // "*x" joins the "*t" sub-record of the same code.
    e.Parse("zamek _##44 dom##*t zamok##*x zamoček", false, *d);
    EXPECT_EQ(Shape(e), "44/:dom # 44/*t:zamok|zamoček");

    // The brace tags join into TagText in order, giving "TabRc", while {miasto} becomes a category
    // rather than a tag.
    e.Parse("myć _##5"_cp.str() + "\xF8" + " myt'sâ {Tab} {miasto} {Rc}"_cp.str(), false, *d);
    EXPECT_EQ(e.TagText, "TabRc");
    EXPECT_TRUE(e.Categories.Has(kFeatureTown));
    ASSERT_EQ(e.SubRecords.Count(), 1);
    EXPECT_TRUE(e.SubRecords.GetItem(0)->Reflexive);
}

TEST(EntryParse, DuplicateSensesMergeTheirQualifiers) {
    const auto d = MakeMainFormatDictionary(kKindMain, 6, 0);
    TTransSlownikSlowo e;
    // The two "kot" senses merge into one, which takes qualifiers 1 and 27 and the preference mark
    // from both copies, leaving 2 senses of 3.
    e.Parse("kot _##11 +ar kot; pies; +mz + kot", false, *d);
    const TTransSlownikZnaczenia& senses = e.SubRecords.GetItem(0)->Senses;
    ASSERT_EQ(senses.Count(), 2);
    EXPECT_EQ(senses.GetItem(0)->Text(), "kot");
    EXPECT_TRUE(senses.GetItem(0)->Qualifiers.Has(1) && senses.GetItem(0)->Qualifiers.Has(27));
    EXPECT_TRUE(senses.GetItem(0)->Preferred);
}

TEST(EntryFilters, KeepGroupRemoveSpecialAndMarkedSenses) {
    const auto d = MakeMainFormatDictionary(kKindMain, 6, 0);
    TTransSlownikSlowo e;
    e.Parse("a _##1 x##2 y##2 z##3 w", false, *d);
    // An empty group filters nothing and leaves Filtered false; a real group keeps only its
    // sub-records and sets it.
    e.KeepGroup("");
    EXPECT_FALSE(e.Filtered);
    EXPECT_EQ(e.SubRecords.Count(), 4);
    e.KeepGroup(kF7 + "2");
    EXPECT_TRUE(e.Filtered);
    EXPECT_EQ(Shape(e), "2/:y # 2/:z");

    e.Parse("a _##993 x##9 y##991 z", false, *d);
    // With 6 all three codes survive; with 0 only code 9 does.
    e.RemoveSpecialCodes(6);
    EXPECT_EQ(e.SubRecords.Count(), 3);
    e.RemoveSpecialCodes(0);
    EXPECT_EQ(Shape(e), "9/:y");

    e.Parse("a _##1 \x89x; y; ///z", false, *d);
    // The "///" sense goes first, then the sense marked like the Excluded one in the round-trip
    // test below.
    e.RemoveSlashedSenses();
    EXPECT_EQ(Shape(e), "1/:x|y");
    e.RemoveExcludedSenses();
    EXPECT_EQ(Shape(e), "1/:y");
}

TEST(EntryWrite, UserLineWithEveryNotationReadsBackTheSame) {
    for (int language : {0, 6}) {
        const auto user = MakeMainFormatDictionary(kKindUser, language, language == 0 ? 6 : 0);
        const std::string line =
            "kot _{NOPRIOR} ##11 (PODSUINFO cm:0 kwal:11 formy:-1 kwalodm: ) + +ar (ctx) kot (dom) $na4:do2 "
            "(ZNACZSUINFO cm:13 kwal:k1 formy:0 kwalodm:m1 ) ; \x89 mruczek $7 ; /// +5 bury kocur "
            "(ZNACZSUINFO cm:13 kwal: formy:0 kwalodm: ) ##22 pies";
        TTransSlownikSlowo first;
        first.Parse(line, false, *user);
        ASSERT_EQ(first.SubRecords.Count(), 2) << language;
        // The line written from the first parse must parse back and write out the same text, for
        // both languages.
        const std::string written = first.ToLine(*user);
        TTransSlownikSlowo second;
        second.Parse(written, false, *user);
        EXPECT_EQ(second.ToLine(*user), written) << language;
        EXPECT_EQ(second.Headword, "kot");
        EXPECT_TRUE(second.NoPriority);
        const TTransSlownikPodrekord* a = second.SubRecords.GetItem(0);
        EXPECT_EQ(a->Code, "11");
        EXPECT_EQ(a->UserInfo.Cm, 0);
        EXPECT_TRUE(a->UserInfo.Formy);
        ASSERT_EQ(a->Senses.Count(), 3);
        const TTransSlownikZnaczenie* s = a->Senses.GetItem(0);
        EXPECT_TRUE(s->Preferred);
        EXPECT_TRUE(s->Qualifiers.Has(1));
        EXPECT_EQ(s->FullText(), "(ctx) kot (dom)");
        EXPECT_EQ(s->GetCode(0), "*m1");
        EXPECT_EQ(s->WordCount(), 1);
        ASSERT_EQ(s->Government.Count(), 1);
        EXPECT_EQ(s->Government.GetItem(0)->TargetPreposition, "do");
        EXPECT_TRUE(a->Senses.GetItem(1)->Excluded);
        EXPECT_EQ(a->Senses.GetItem(1)->Government.GetItem(0)->TargetCase(), 7);
        EXPECT_TRUE(a->Senses.GetItem(2)->Slashed);
        EXPECT_EQ(a->Senses.GetItem(2)->Text(), "bury kocur");
        EXPECT_EQ(second.SubRecords.GetItem(1)->Senses.GetItem(0)->Text(), "pies");
    }
}

TEST(SubRecordList, LookupsAndMoves) {
    const auto d = MakeMainFormatDictionary(kKindMain, 6, 0);
    TTransSlownikSlowo e;
    e.Parse("a _##1 x##2 y##3 z", false, *d);
    // Indexes out of range give null, Delete(5) changes nothing, and merging into itself or from
    // index 3 fails.
    EXPECT_EQ(e.SubRecords.GetItem(3), nullptr);
    EXPECT_EQ(e.SubRecords.GetItem(-1), nullptr);
    EXPECT_TRUE(e.SubRecords.Move(2, 0));
    EXPECT_EQ(Shape(e), "3/:z # 1/:x # 2/:y");
    e.SubRecords.Delete(5);
    EXPECT_EQ(e.SubRecords.Count(), 3);
    EXPECT_FALSE(e.MergeSubRecordInto(1, 1));
    EXPECT_FALSE(e.MergeSubRecordInto(0, 3));
    // The senses of sub-record 2 are appended to sub-record 0, and sub-record 2 is removed.
    EXPECT_TRUE(e.MergeSubRecordInto(0, 2));
    EXPECT_EQ(Shape(e), "3/:z|y # 1/:x");

    TTransSlownikSlowo copy;
    // Assign copies the sub-records, so clearing e leaves copy whole.
    copy.Assign(e);
    e.Clear();
    EXPECT_EQ(Shape(copy), "3/:z|y # 1/:x");
}

TEST(SubRecordList, AFrozenListIsSharedUntilACopyChanges) {
    const auto d = MakeMainFormatDictionary(kKindMain, 6, 0);
    TTransSlownikSlowo kept;
    kept.Parse("a _##1 x##2 y", false, *d);
    kept.SubRecords.Freeze();
    TTransSlownikSlowo first;
    TTransSlownikSlowo second;
    first.Assign(kept);
    second.Assign(kept);
    // Read through a const list, the sub-records are the kept ones.
    EXPECT_EQ(std::as_const(first.SubRecords).GetItem(0), std::as_const(kept.SubRecords).GetItem(0));
    // A change through one copy reaches neither the kept list nor the other copy.
    first.SubRecords.GetItem(0)->Code = "5";
    first.SubRecords.GetItem(1)->Senses.Clear();
    first.RemoveExcludedSenses();
    EXPECT_EQ(Shape(first), "5/:x # 2/:");
    EXPECT_EQ(Shape(kept), "1/:x # 2/:y");
    EXPECT_EQ(Shape(second), "1/:x # 2/:y");
    // A list assigned from one that is not frozen owns copies of its own.
    TTransSlownikSlowo third;
    // first is not frozen, so third gets copies of its own and changing them leaves first as it
    // was.
    third.Assign(first);
    third.SubRecords.GetItem(0)->Code = "7";
    EXPECT_EQ(Shape(first), "5/:x # 2/:");
    // Dropping the kept list leaves its sharers whole.
    kept.Clear();
    EXPECT_EQ(Shape(second), "1/:x # 2/:y");
}
