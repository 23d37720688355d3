// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/untUtils.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

TEST(RuleLists, AngleAndCommaMembership) {
    const std::string mnie = "<mnie><mi><mną>"_cp;
    EXPECT_FALSE(InAngleList("Mnie", mnie, false, false));
    EXPECT_TRUE(InAngleList("Mnie", mnie, true, false));
    EXPECT_TRUE(InAngleList("mną"_cp, mnie, false, false));
    EXPECT_FALSE(InAngleList("mn", mnie, false, false));
    EXPECT_TRUE(InAngleList("zamek2", "<dom><zamek>", false, true));
    EXPECT_FALSE(InAngleList("zamek2", "<dom><zamek>", false, false));
    EXPECT_TRUE(InAngleList("ZAMEK12", "<dom><Zamek>", true, true));
    // The word as a whole item, wherever it stands, and nowhere else.
    struct AngleCase {
        const char* word;
        const char* list;
        bool want;
    };
    const AngleCase angle[] = {
        {"kot", "<kot>", true},
        {"kot", "<pies><kot>", true},
        {"kot", "<kot><pies>", true},
        {"ot", "<kot><pies>", false},
        {"kot", "<kotka><kot>", true},
        {"kot", "<kotka><skot>", false},
        {"kot", "kot><kot", false},
        {"kot", "<kot", false},
        {"kot", "kot>", false},
        {"", "<a><>", true},
        {"", "<a>", false},
        {"a><b", "<a><b>", true},
        {"kot", "", false},
        {"k", "<k>", true},
        {"<kot>", "<<kot>>", true},
    };
    for (const AngleCase& c : angle)
        EXPECT_EQ(InAngleList(c.word, c.list, false, false), c.want) << c.word << " in " << c.list;
    // A list to be prepared (here lowered) is answered from a set of its items,
    // kept from the second time it is asked about: the same answers either way.
    for (const AngleCase& c : angle) {
        const std::string list = c.list;
        for (int pass = 0; pass < 3; ++pass)
            EXPECT_EQ(InAngleList(c.word, list, true, false), c.want) << c.word << " in kept " << c.list;
    }

    // A literal list lies in the program's read-only data, where it is known
    // by its address alone: the same answers, lowered or as written, short or
    // long enough to be kept as written too.
    for (const AngleCase& c : angle)
        for (int pass = 0; pass < 3; ++pass)
            EXPECT_EQ(InAngleList(c.word, c.list, true, false), c.want) << c.word << " in literal " << c.list;
    static constexpr const char* kLong =
        "<pierwszy><drugi><trzeci><czwarty><piaty><szosty><siodmy><osmy><<kot>>";
    const AngleCase longCases[] = {{"drugi", kLong, true},  {"rugi", kLong, false}, {"osmy", kLong, true},
                                   {"<kot>", kLong, true},  {"kot", kLong, true},   {"", kLong, false},
                                   {"Drugi", kLong, false}, {"osmy>", kLong, false}};
    for (const AngleCase& c : longCases) {
        const std::string copy = c.list;
        for (int pass = 0; pass < 3; ++pass) {
            EXPECT_EQ(InAngleList(c.word, c.list, false, false), c.want) << c.word << " in literal";
            EXPECT_EQ(InAngleList(c.word, copy, false, false), c.want) << c.word << " in a copy";
        }
    }

    struct Case {
        const char* item;
        const char* list;
        bool want;
    };
    const Case cases[] = {
        {"", "", true},     {"", "a,b", false},     {"", "a,,b", true},    {"", ",a", true},
        {"b", "a,b", true}, {"a b", "x,a b", true}, {"a", "ab,ba", false}, {"B", "a,b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(InCommaList(c.item, c.list), c.want) << c.item << " in " << c.list;
}

TEST(RuleLists, KeptAngleListSeesItsTextChange) {
    // A list rewritten in place keeps its address; its kept items must follow its bytes.
    std::string list = "<pierwszy><drugi><trzeci><czwarty><piąty><szósty><siódmy>"_cp;
    EXPECT_TRUE(InAngleList("drugi", list, false, false));
    for (int pass = 0; pass < 3; ++pass) EXPECT_TRUE(InAngleList("DRUGI", list, true, false));
    list.replace(list.find("drugi"), 5, "dwaaa");
    EXPECT_FALSE(InAngleList("drugi", list, false, false));
    for (int pass = 0; pass < 3; ++pass) EXPECT_FALSE(InAngleList("DRUGI", list, true, false));
    EXPECT_TRUE(InAngleList("dwaaa", list, false, false));
    EXPECT_TRUE(InAngleList("DWAAA2", list, true, true));
}

TEST(RuleLists, StartsAndEndsWith) {
    struct Case {
        const char* text;
        const char* list;
        bool cs;
        bool starts, ends;
    };
    const Case cases[] = {
        {"abcdef", ",abc", true, true, true},    {"xyz", ",abc", true, true, true},
        {"abcdef", "abc,", true, true, false},   {"xyz", "abc,", true, false, false},
        {"xyz", "", true, false, false},         {"", "", true, false, false},
        {"Abcdef", "x,abc", false, true, false}, {"Abcdef", "x,abc", true, false, false},
        {"kotek", "ek,ko", true, true, true},    {"ab", "abc", true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartsWithAnyOf(c.text, c.list, c.cs), c.starts) << c.text << " / " << c.list;
        EXPECT_EQ(EndsWithAnyOf(c.text, c.list, c.cs), c.ends) << c.text << " / " << c.list;
    }
    EXPECT_TRUE(StartsWithText("ŁÓDŹ"_cp, "łó"_cp, false));
    EXPECT_FALSE(StartsWithText("ŁÓDŹ"_cp, "łó"_cp, true));
    EXPECT_TRUE(EndsWithText("abc", "", true));
    EXPECT_FALSE(EndsWithText("bc", "abc", false));
}

TEST(RuleLists, EndsAfterSet) {
    const ByteSet vowels = ByteSet::Of("aeiouy");
    EXPECT_TRUE(EndsWithAfterSet("domek", vowels, "mek"));
    EXPECT_FALSE(EndsWithAfterSet("domek", vowels, "ek")); // 'm' is no vowel
    EXPECT_TRUE(EndsWithAfterSet("domek", vowels, "MEK"));
    EXPECT_FALSE(EndsWithAfterSet("mek", vowels, "mek")); // the suffix is the whole text
    EXPECT_FALSE(EndsWithAfterSet("mek", ByteSet{0}, "mek"));
    EXPECT_TRUE(EndsWithAnyAfterSet("domek", vowels, "ek,mek", true)); // "ek" fails, "mek" passes
    EXPECT_FALSE(EndsWithAnyAfterSet("domek", vowels, "EK,MEK", true));
    EXPECT_TRUE(EndsWithAnyAfterSet("domek", vowels, "EK,MEK", false));
}

TEST(RuleLists, CutByList) {
    EXPECT_EQ(CutPrefixOfList("nieduży"_cp, "bez,nie,ni", true), std::string("duży"_cp));
    EXPECT_EQ(CutPrefixOfList("duży"_cp, "bez,nie", true), std::string("duży"_cp));
    EXPECT_EQ(CutSuffixOfList("kotek", "x,ek,tek", true), "kot");
    EXPECT_EQ(CutSuffixOfList("KOTEK", "ek", false), "KOT");
    EXPECT_EQ(CutSuffixOfList("kotek", ",ek", true), "kotek"); // the empty item wins first
}

TEST(RuleLists, ReplaceByPairList) {
    struct Case {
        std::string text, pairs;
        bool cs;
        bool found;
        std::string ending, prefix; // results; "-" means untouched
    };
    const Case cases[] = {
        {"ręki"_cp, "ki=ka,gi=ga", true, true, "ręka"_cp, "-"},
        {"nogi", "ki=ka,gi=ga", true, true, "noga", "-"},
        {"kot", "=y", true, true, "koty", "ykot"},
        {"ręka"_cp, "ka=", true, true, "rę"_cp, "-"},
        {"ręki"_cp, "ki,gi=ga", true, false, "-", "-"}, // left side is "ki,gi"
        {"nogi", "ki,gi=ga", true, false, "-", "-"},
        {"ab,cd", "ki,gi=ga,ab,cd=X", true, true, "X", "X"},
        {"noga", "ga", true, true, "no", "-"}, // last pair without '=' has an empty right side
        {"NOGI", "gi=ga", false, true, "NOga", "-"},
        {"NOGI", "gi=ga", true, false, "-", "-"},
        {"kot", "", true, false, "-", "-"},
        {"prze", "prze=przy,pr=X", true, true, "przy", "przy"},
    };
    for (const auto& c : cases) {
        std::string r = "-";
        EXPECT_EQ(ReplaceEndingByList(c.text, c.pairs, r, c.cs), c.found && c.ending != "-")
            << c.text << c.pairs;
        EXPECT_EQ(r, c.ending) << c.text << " " << c.pairs;
        r = "-";
        ReplacePrefixByList(c.text, c.pairs, r, c.cs);
        EXPECT_EQ(r, c.prefix) << c.text << " " << c.pairs;
    }
    // The result may be the text itself.
    std::string s = "nogi";
    EXPECT_TRUE(ReplaceEndingByList(s, "gi=ga", s, true));
    EXPECT_EQ(s, "noga");
    s = "przyjść"_cp;
    EXPECT_TRUE(ReplacePrefixByList(s, "przy=od", s, true));
    EXPECT_EQ(s, std::string("odjść"_cp));
}

TEST(RuleLists, ReplaceRightmostAndPairsAndEnding) {
    struct Case {
        const char* pairs;
        int width;
        const char* text;
        bool found;
        const char* want;
    };
    const Case cases[] = {
        {"ab=X", 2, "abcab", true, "abcX"}, {"ab=X", 3, "abcab", true, "Xcab"},
        {"ab=X", 2, "ba", false, "ba"},     {"ab=X", 6, "abcab", false, "abcab"},
        {"a=", 1, "banana", true, "banan"}, {"ab=X", 0, "ab", false, "ab"},
        {"ab=X", -3, "ab", false, "ab"},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(ReplaceRightmostByList(c.pairs, c.width, t), c.found) << c.text << " w" << c.width;
        EXPECT_EQ(t, c.want);
    }

    std::string v = "-";
    EXPECT_TRUE(ValueFromPairs("b", "a=1,b=2,b=3", v));
    EXPECT_EQ(v, "2");
    EXPECT_TRUE(ValueFromPairs("c", "a=1,c=", v));
    EXPECT_EQ(v, "");
    v = "-";
    EXPECT_FALSE(ValueFromPairs("A", "a=1", v));
    EXPECT_EQ(v, "-");

    std::string w = "KOTEK";
    EXPECT_TRUE(ReplaceEnding(w, "ek", "ka", false));
    EXPECT_EQ(w, "KOTka");
    EXPECT_FALSE(ReplaceEnding(w, "ek", "x", true));
    EXPECT_EQ(w, "KOTka");
}

TEST(StringEdits, DeleteAndTrimBySet) {
    const ByteSet digits = ByteSet::Range('0', '9');
    std::string s = "a1b22c3";
    DeleteCharsOfSet(s, digits);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(RemoveCharsOfSet("1a2", digits), "a");
    EXPECT_EQ(TrimLeftSet("12ab34", digits), "ab34");
    EXPECT_EQ(TrimRightSet("12ab34", digits), "12ab");
    EXPECT_EQ(TrimSet("12ab34", digits), "ab");
    EXPECT_EQ(TrimSet("1234", digits), "");
    EXPECT_EQ(HasCharOfSet("ab3", digits), true);
    EXPECT_EQ(HasCharOfSet("", digits), false);
}

TEST(StringEdits, ReplaceAllTextAlwaysEnds) {
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* want;
    };
    const Case cases[] = {
        {"aab", "ab", "b", "b"}, // a replacement's own occurrence is replaced in turn
        {"a  b   c", "  ", " ", "a b c"},  {"abab", "ab", "abab", "abababab"}, // new contains old: one pass
        {"a.b.", ".", ". ", "a. b. "},     {"kot", "kot", "kot", "kot"},
        {"kot", "", "x", "kot"},           {"", "a", "b", ""},
        {"aab", "ab", "ba", "baa"}, // does not shrink, still settles
        {"ab ab", "ab", "bba", "bba bba"}, {"xyz", "y", "", "xz"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceAllText(c.text, c.oldText, c.newText), c.want) << c.text;

    // A rule that would double the text for every leading "a" stops within its budget.
    const std::string grown = ReplaceAllText(std::string(40, 'a') + "b", "ab", "bba");
    EXPECT_LE(grown.size(), 41u + 42u);
}

TEST(StringEdits, RemoveAllOfAndBrackets) {
    EXPECT_EQ(RemoveAllOf("aabb", {"ab"}), "ab"); // pieces that meet are not searched again
    EXPECT_EQ(RemoveAllOf("x-y_z-", {"-", "_", ""}), "xyz");

    struct Case {
        const char* text;
        const char* openers;
        const char* want;
    };
    const Case cases[] = {
        {"kot (zwierzę) mały", "(", "kot  mały"},
        {"a(b)c(d)e", "(", "ace"},
        {"a(b(c)d)e", "(", "ad)e"}, // brackets do not nest
        {"a(bcd", "(", "a"},
        {"a<b>[c]{d}e", "<[{", "ae"},
        {"a*b(c)", "*(", "a*b"}, // '*' has no closing bracket and stays
        {"", "(", ""},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        DeleteBracketed(t, ByteSet::Of(c.openers));
        EXPECT_EQ(t, c.want) << c.text;
    }
}

TEST(StringEdits, DeleteFromSubstringAndSetChar) {
    EXPECT_EQ(DeleteFromSubstring("ala ma kota", "ma", false), "ala ");
    EXPECT_EQ(DeleteFromSubstring("ala ma kota", "xx", false), "ala ma kota");
    EXPECT_EQ(DeleteFromSubstring("ab#cd ef ab#x", "#", true), "ab ef ab");
    EXPECT_EQ(DeleteFromSubstring("a #b #c", " #", true), "a");
    EXPECT_EQ(DeleteFromSubstring("abc", "", true), "abc");
    const ByteSet marks = ByteSet::Of("#@");
    EXPECT_EQ(DeleteFromSetChar("ab#c d@e f", marks, false), "ab");
    EXPECT_EQ(DeleteFromSetChar("ab#c d@e f", marks, true), "ab d f");
    EXPECT_EQ(DeleteFromSetChar("a b c", ByteSet::Of(" "), true), "a");
    EXPECT_EQ(DeleteFromSetChar("abc", marks, true), "abc");
}

TEST(StringEdits, CutsAndSmallHelpers) {
    struct Case {
        const char* text;
        int n;
        const char* cutStart;
        const char* cutEnd;
        const char* right;
    };
    const Case cases[] = {
        {"abcde", 2, "cde", "abc", "de"},    {"abcde", 5, "", "", "abcde"},
        {"abcde", 9, "", "", "abcde"},       {"abcde", 0, "abcde", "abcde", ""},
        {"abcde", -2, "abcde", "abcde", ""}, {"", 1, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutStart(c.text, c.n), c.cutStart) << c.text << c.n;
        EXPECT_EQ(CutEnd(c.text, c.n), c.cutEnd) << c.text << c.n;
        EXPECT_EQ(RightChars(c.text, c.n), c.right) << c.text << c.n;
    }
    EXPECT_EQ(StripHomonymNumber("zamek2"), "zamek");
    EXPECT_EQ(StripHomonymNumber("zamek12"), "zamek");
    EXPECT_EQ(StripHomonymNumber("12"), "1");
    EXPECT_EQ(StripHomonymNumber(""), "");
    EXPECT_EQ(LastChar("abc"), 'c');
    EXPECT_EQ(LastChar(""), 0);
    EXPECT_EQ(LastConsonantPos("kość"_cp), 4);
    EXPECT_EQ(LastConsonantPos("tabu"), 3);
    EXPECT_EQ(LastConsonantPos("aqvu"), 0);
    EXPECT_EQ(LastConsonantPos("KOT"), 0); // only lower-case consonants count
    EXPECT_EQ(LastConsonantPos(""), 0);
}

TEST(StringEdits, PrefixWrapAndSplits) {
    EXPECT_TRUE(StartsWithLonger("abc", "ab"));
    EXPECT_FALSE(StartsWithLonger("ab", "ab"));
    std::string t = "~kot";
    EXPECT_TRUE(UnprefixAndWrap(t, "~", "\""));
    EXPECT_EQ(t, "\"kot\"");
    t = "~";
    EXPECT_FALSE(UnprefixAndWrap(t, "~", "\""));
    EXPECT_EQ(t, "~");

    struct Case {
        const char* text;
        const char* sep;
        bool inHead;
        const char* head;
        const char* tail;
    };
    const Case cases[] = {
        {"a=b=c", "=", false, "a", "=b=c"}, {"a=b=c", "=", true, "a=", "b=c"}, {"abc", "=", false, "abc", ""},
        {"a::b", "::", true, "a::", "b"},   {"abc", "", false, "abc", ""},
    };
    for (const auto& c : cases) {
        std::string h = "?", tl = "?";
        SplitAt(c.text, c.sep, h, tl, c.inHead);
        EXPECT_EQ(h, c.head) << c.text;
        EXPECT_EQ(tl, c.tail) << c.text;
    }
    std::string s = "a=b", tail;
    SplitAt(s, "=", s, tail, false); // head may be the text itself
    EXPECT_EQ(s, "a");
    EXPECT_EQ(tail, "=b");

    std::string h, tl;
    SplitAtSpaceStar("kot *zwierzę"_cp, h, tl, false);
    EXPECT_EQ(h, "kot");
    EXPECT_EQ(tl, std::string("*zwierzę"_cp));
    SplitAtSpaceStar("kot *x", h, tl, true);
    EXPECT_EQ(tl, "x");
    SplitAtSpaceStar("kot*x", h, tl, true);
    EXPECT_EQ(h, "kot*x");
    EXPECT_EQ(tl, "");

    std::vector<std::string> list = {"old"};
    SplitToList(";a;;bc;", ";", list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "bc"}));
    SplitToList("a, b,, c", ", ", list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b,", "c"}));
    SplitToList("", ";", list);
    EXPECT_TRUE(list.empty());
}

TEST(Matching, MatchesAtAndListItems) {
    EXPECT_FALSE(MatchesAt("ab", "xa", 2, true));
    EXPECT_TRUE(MatchesAt("ab", "xab", 2, true));
    EXPECT_TRUE(MatchesAt("AB", "xab", 2, false));
    EXPECT_FALSE(MatchesAt("AB", "xab", 2, true));
    EXPECT_FALSE(MatchesAt("a", "abc", 0, true));
    EXPECT_FALSE(MatchesAt("a", "abc", -7, true));

    const ByteSet seps = ByteSet::Of(",|");
    EXPECT_EQ(ListItemLengthAt("xnieco", "ni,nie|xx", 2, true, seps), 2);
    EXPECT_EQ(ListItemLengthAt("xnieco", ",,nie", 2, true, seps), 3); // empty items never count
    EXPECT_EQ(ListItemLengthAt("xnieco", "a,b", 2, true, seps), 0);
    EXPECT_EQ(ListItemLengthAt("xnieco", "", 2, true, seps), 0);
    EXPECT_TRUE(ListItemAt("xNIEco", "nie", 2, false, seps));
    EXPECT_FALSE(ListItemAt("xNIEco", "nie", 99, false, seps));

    EXPECT_FALSE(ContainsText("", "abc", true));
    EXPECT_FALSE(ContainsText("ŁÓ"_cp, "złoto"_cp, false));
    EXPECT_TRUE(ContainsText("ŁO"_cp, "złoto"_cp, false));
    EXPECT_FALSE(ContainsText("ŁO"_cp, "złoto"_cp, true));
    EXPECT_TRUE(ContainsAnyOf("Ala ma kota", {"", "x", "KOT"}, false));
    EXPECT_FALSE(ContainsAnyOf("Ala ma kota", {"", "x", "KOT"}, true));
    EXPECT_FALSE(ContainsAnyOf("abc", {""}, true));
}

TEST(Matching, WildcardMatch) {
    struct Case {
        const char* text;
        const char* pattern;
        bool cs;
        bool want;
    };
    const Case cases[] = {
        {"kot", "k?t", true, true},    {"kot", "k*", true, true},    {"kot", "*", true, true},
        {"kot", "kot**", true, false}, {"", "*", true, true},        {"", "?", true, false},
        {"", "**", true, false},       {"", "", true, true},         {"kot", "", true, false},
        {"kot", "kox", true, false},   {"kox", "kot*", true, false}, {"b", "a", true, false},
        {"kot", "*t", true, true},     {"kot", "*o*", true, true},   {"kot", "k**", true, true},
        {"kot", "KOT", false, true},   {"kot", "KOT", true, false},  {"kotek", "k?t*k", true, true},
        {"kotek", "*e", true, false},  {"ab", "a?*", true, true},    {"a", "a?", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WildcardMatch(c.text, c.pattern, c.cs, '*', '?'), c.want) << c.text << " ~ " << c.pattern;
    // The ASCII rule only: Polish letters keep their case.
    EXPECT_FALSE(WildcardMatch("łódź"_cp, "ŁÓDŹ"_cp, false, '*', '?'));
    // Many any-run wildcards over a long text that never matches must not explode.
    EXPECT_FALSE(WildcardMatch(std::string(200, 'a'), "*a*a*a*a*a*a*a*a*a*a*b", true, '*', '?'));
}

TEST(Matching, LooksLikeHour) {
    for (const char* yes : {"7", "24", "0", "12:30", "ab:cd", "1.30"}) EXPECT_TRUE(LooksLikeHour(yes)) << yes;
    for (const char* no : {"25", "123", "", "ab", "-1", "12345", "1230", "12:300"})
        EXPECT_FALSE(LooksLikeHour(no)) << no;
}

TEST(CodeStrings, SetAlgebra) {
    EXPECT_EQ(CommonChars("1234", "4321x"), "1234");
    EXPECT_EQ(CommonChars("1123", "31"), "13");
    EXPECT_EQ(CommonChars("", "abc"), "");
    EXPECT_TRUE(HaveCommonChar("ab", "xb"));
    EXPECT_FALSE(HaveCommonChar("ab", "xy"));
    EXPECT_EQ(UnionChars("14", "3242", false), "1432");
    EXPECT_EQ(UnionChars("14", "3252", true), "12345");
    EXPECT_EQ(UnionChars("", "bab", true), "ab");
    EXPECT_EQ(AddPluralCaseCodes("17"), "17A");
    EXPECT_EQ(AddPluralCaseCodes("1234567"), "1234567ABCDEF");
    EXPECT_EQ(AddPluralCaseCodes("6A"), "6AF");
    EXPECT_EQ(AddPluralCaseCodes(""), "");

    const ByteSet s = ByteSet::Of("ab");
    EXPECT_EQ(CharCodeIfInSet('a', s), 'a');
    EXPECT_EQ(CharCodeIfInSet('c', s), -1);
    EXPECT_EQ(CharCodeIfInSet(256 + 'a', s), -1);
    EXPECT_TRUE(IntInCharSet('b', s));
    EXPECT_FALSE(IntInCharSet('c', s));
    EXPECT_TRUE(IntInCharSet(-1, s));
    EXPECT_EQ(ClosingBracket('('), ')');
    EXPECT_EQ(ClosingBracket('<'), '>');
    EXPECT_EQ(ClosingBracket('['), ']');
    EXPECT_EQ(ClosingBracket('{'), '}');
    EXPECT_EQ(ClosingBracket(')'), ' ');
}

} // namespace
