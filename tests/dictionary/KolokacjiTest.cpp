// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictIndexTestSupport.h"
#include "dictionary/untSlownikTekst.h"
#include "dictionary/untTransSlownikKolokacji.h"
#include "grammar/untZnajdzOpcje.h"

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillKeyed;

namespace {

// Fixture that builds a pattern dictionary and a category dictionary, each bound to its own line
// list held in the fixture, so the lists live as long as the test does.
class Collocations : public pramik2::test::DictionaryTest {
  protected:
    TTransSlownikKolokacji& Patterns(std::vector<std::string> plain) {
        // Each call destroys the previous pattern dictionary, so a reference returned earlier is
        // valid only until the next call.
        patterns_ =
            std::make_unique<TTransSlownikKolokacji>(kKindCollocations, kCodecOtherList, 0, 6, '_', ';');
        FillKeyed(patternLines_, std::move(plain), *patterns_);
        patterns_->BindLines(&patternLines_);
        return *patterns_;
    }
    TTransSlownikKategorii& Categories(std::vector<std::string> plain) {
        // Built the same way as the patterns, given '=' and ',' where the patterns get '_' and
        // ';'; the category lines below read "name$=item,item".
        categories_ =
            std::make_unique<TTransSlownikKategorii>(kKindCategories, kCodecOtherList, 0, 6, '=', ',');
        FillKeyed(categoryLines_, std::move(plain), *categories_);
        categories_->BindLines(&categoryLines_);
        return *categories_;
    }
    // Every line, blanks at the ends trimmed and runs of spaces made one.
    template <class Dictionary> static std::vector<std::string> Plain(const Dictionary& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.Count(); ++i) out.push_back(CollapseSpaces(TrimBlanks(d.PlainLine(i))));
        return out;
    }

    std::unique_ptr<TTransSlownikKolokacji> patterns_;
    std::unique_ptr<TTransSlownikKategorii> categories_;
    TLinieSlownika patternLines_, categoryLines_;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(Collocations, ParsesElementsTagsAndTranslation) {
    // Each case lists the parts Parse should give. For example "take_ vt sb W up out of adj. =
    // wziąć {x y}" gives head "take", elements "sb", "W:up" and "out of", tags "<vt>",
    // abbreviation "adj." and brace part "{x y}".
    const struct {
        std::string line;
        std::string head;
        Lines elements;
        std::string abbreviation, tags, translation, brace;
    } cases[] = {
        {"zdawać_sobie sprawę = osoznavát'"_cp,
         "zdawać"_cp,
         {"sobie", "sprawę"_cp},
         "",
         "",
         "osoznavát'"_cp,
         ""},
        {"take_ vt sb W up out of adj. = wziąć {x y}"_cp,
         "take",
         {"sb", "W:up", "out of"},
         "adj.",
         "<vt>",
         "wziąć"_cp,
         "{x y}"},
        {"a_ $1 dom x DD {gen} WW b c", "a", {"$1 dom", "x", "C", "D", "{gen}", "W:b c"}, "", "", "", ""},
        {"a_ S Praed {foo} as if x|y , z", "a", {"as if", "x,y,z"}, "", "<S><Praed><{foo}>", "", ""},
        // A joining word at the end of the pattern takes what follows it, if anything.
        {"a_ q WW b", "a", {"q", "W:b"}, "", "", "", ""},
        {"a_ W", "a", {"W"}, "", "", "", ""},
        {"  ", "", {}, "", "", "", ""},
    };
    const TTransSlownikKolokacji& d = Patterns({});
    for (const auto& c : cases) {
        TKolokacja k;
        // Seeded with "stale" so that the cases expecting an empty translation also show that
        // Parse overwrites the old value rather than keeping it.
        k.Translation = "stale";
        k.Parse(c.line, d);
        EXPECT_EQ(k.Head, c.head) << c.line;
        EXPECT_EQ(k.Elements, c.elements) << c.line;
        EXPECT_EQ(k.Abbreviation, c.abbreviation) << c.line;
        EXPECT_EQ(k.Tags, c.tags) << c.line;
        EXPECT_EQ(TrimBlanks(k.Translation), c.translation) << c.line;
        EXPECT_EQ(k.BracePart, c.brace) << c.line;

        // A fresh target shows that AssignCollocation carries over the elements and the tags, not
        // only the simple fields.
        TKolokacja copy;
        AssignCollocation(copy, k);
        EXPECT_EQ(copy.Elements, k.Elements);
        EXPECT_EQ(copy.Tags, k.Tags);
    }
}

TEST_F(Collocations, FindAllGivesEveryLineOfTheHeadInFileOrder) {
    TTransSlownikKolokacji& d =
        Patterns({"mieć_ rację = być prawym"_cp, "dom_ x", "mieć_ na myśli = mieć na uwadze"_cp,
                  "mieć_ czas"_cp, "mieczyk_ y"});
    int index = -1;
    // Only the three lines whose head is exactly "mieć" are collected, in the order the file has
    // them; "mieczyk" shares the start of the head but is left out.
    ASSERT_TRUE(d.FindCollocations("mieć"_cp, index));
    ASSERT_EQ(d.Collocations.Count(), 3);
    EXPECT_EQ(d.Collocations.GetItem(0)->Elements, (Lines{"rację"_cp}));
    EXPECT_EQ(d.Collocations.GetItem(1)->Elements, (Lines{"na", "myśli"_cp}));
    EXPECT_EQ(d.Collocations.GetItem(2)->Elements, (Lines{"czas"}));
    EXPECT_EQ(d.Collocations.GetItem(9)->Elements, (Lines{"czas"})); // the item last returned
    EXPECT_EQ(index, 2);

    // After a miss the list is empty, yet GetCollocation still answers: both index 0 and the far
    // out-of-range 99 give the line headed "dom".
    EXPECT_FALSE(d.FindCollocations("kot", index));
    EXPECT_EQ(d.Collocations.Count(), 0);
    EXPECT_EQ(d.GetCollocation(0).Head, "dom");
    EXPECT_EQ(d.GetCollocation(99).Head, "dom");
}

TEST_F(Collocations, PreparationMakesOneLinePerPattern) {
    // Each stored line becomes one line per pattern. Empty patterns between ';' marks are dropped,
    // and the translation stays only on the pattern it followed, as in "mieć_ czas = x".
    const struct {
        const char* what;
        std::string stored;
        Lines prepared;
    } cases[] = {
        {"patterns in their order",
         "mieć_ rację;;na myśli;czas = x"_cp,
         {"mieć_ rację"_cp, "mieć_ na myśli"_cp, "mieć_ czas = x"_cp}},
        {"the first element is shared",
         "zdawać_sobie sprawę;coś"_cp,
         {"zdawać_sobie sprawę"_cp, "zdawać_sobie coś"_cp}},
        {"an optional placeholder", "dać_ x,sb = y"_cp, {"dać_ sb = y"_cp, "dać_ x = y"_cp}},
        {"sth when there is no sb", "dać_ sth,z"_cp, {"dać_ sth"_cp, "dać_ z"_cp}},
        {"a common first word", "brać_ pod uwagę,pod rozwagę = z"_cp, {"brać_ pod uwagę,rozwagę = z"_cp}},
        {"a common last word", "iść_ szybko do domu,wolno do domu"_cp, {"iść_ szybko,wolno do domu"_cp}},
        {"bars become commas after factoring", "a_ x|y", {"a_ x,y"}},
        {"a line of one pattern", "a_ b", {"a_ b"}},
    };
    for (const auto& c : cases) {
        // "zzz_ last" sorts after every prepared line, so it must come out last and unchanged,
        // which shows the preparation touched only its own line.
        TTransSlownikKolokacji& d = Patterns({"zzz_ last", c.stored});
        PrepareCollocations(d);
        Lines expected = c.prepared;
        expected.push_back("zzz_ last");
        EXPECT_EQ(Plain(d), expected) << c.what;
        // Every prepared line must keep the key of the first, since all of them come from one
        // head.
        for (int i = 0; i + 1 < d.Count(); ++i) EXPECT_EQ(d.GetKey(i), d.GetKey(0)) << c.what;
    }
}

TEST(CollocationHelpers, SplitOptionalPlaceholder) {
    // The placeholder is lifted out of its list of alternatives: the line keeps the placeholder
    // alone and the variant takes the rest. When the placeholder only begins an item, as "sbx"
    // does, the line is left as it is and the variant is emptied.
    const struct {
        std::string in, placeholder, out, variant;
    } cases[] = {
        {"a_ x,sb y", "sb", "a_ sb y", "a_ x y"}, {"a_ x,sb,z y", "sb", "a_ sb y", "a_ x,z y"},
        {"a_ sb,x y", "sb", "a_ sb y", "a_ x y"}, {"a_ x,time$ y", "time$", "a_ time$ y", "a_ x y"},
        {"a_ x y", "sb", "a_ x y", ""},           {"a_ sbx,y z", "sb", "a_ sbx,y z", ""},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        std::string variant = "stale";
        SplitOptional(s, variant, c.placeholder);
        EXPECT_EQ(s, c.out) << c.in;
        EXPECT_EQ(variant, c.variant) << c.in;
    }
}

TEST_F(Collocations, CategoriesExpandTheirReferences) {
    // The category lines cover chained, self-naming, unknown and empty references.
    TTransSlownikKategorii& q = Categories({"kolor$=czerwony,zielony", "barwa$=kolor$,biały"_cp, "ja$=x,ja$",
                                            "b$=nic$,y", "d$=e$", "e$=f$,g", "f$=h", "pusta$"});
    // Each item that names a category is replaced by that category's items. "d$=e$" becomes "f$,g"
    // and then "h,g" once f$ is expanded in turn.
    ExpandCategoryReferences(q);
    const struct {
        std::string name, value;
    } cases[] = {
        {"barwa$", "czerwony,zielony,biały"_cp},
        {"ja$", "x,x,ja$"}, // a category naming itself is expanded once
        {"b$", "nic$,y"},   // an unknown one stays
        {"d$", "h,g"},      // references inside an expansion are expanded too
        {"kolor$", "czerwony,zielony"},
        {"pusta$", ""},
        {"brak$", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(q.GetValue(c.name), c.value) << c.name;

    // Membership takes whole items only, so the start of an item ("ziel") is not found.
    EXPECT_TRUE(q.InCategory("zielony", "kolor$"));
    EXPECT_FALSE(q.InCategory("ziel", "kolor$"));
    EXPECT_FALSE(q.InCategory("zielony", "brak$"));
}

// The items of a category are kept between questions; they must answer as
// the line reads now, also after the lines change under them.
TEST_F(Collocations, CategoryItemsFollowTheirLines) {
    TTransSlownikKategorii& q = Categories({"kolor$=czerwony,,zielony", "barwa$=kolor$,biały"_cp});
    const struct {
        std::string word, name;
        bool in;
    } before[] = {
        {"zielony", "kolor$", true},
        {"", "kolor$", true},                  // the empty item between two commas
        {"czerwony,zielony", "kolor$", false}, // not two neighbouring items
        {",zielony", "kolor$", true},          // the empty item and the next
        {"czerwony", "barwa$", false},         // not expanded yet
        {"kolor$", "barwa$", true},
    };
    for (const auto& c : before) EXPECT_EQ(q.InCategory(c.word, c.name), c.in) << c.word << " " << c.name;
    // Expanding rewrites the lines under the kept items. After it, barwa$ answers with the items
    // of kolor$, and kolor$ itself stops counting as an item.
    ExpandCategoryReferences(q);
    EXPECT_TRUE(q.InCategory("czerwony", "barwa$"));
    EXPECT_FALSE(q.InCategory("kolor$", "barwa$"));
}

TEST_F(Collocations, PatternsTakeTheWordsOfTheirCategories) {
    // The second category has a two-word item and a braced item, so both forms are seen after
    // substitution.
    TTransSlownikKategorii& q = Categories({"kolor$=czerwony,zielony", "miasto$=Nowy Jork,{x}"});
    TTransSlownikKolokacji& k =
        Patterns({"lubić_ kolor$ i miasto$ = kolor$"_cp, "a_kolor$ sb$ $1 nic$,time$|kolor$"});
    // Category names in the patterns become their comma-joined items, while "kolor$" after '='
    // stays as it is. The space inside "Nowy Jork" and the braces of "{x}" come out in other
    // forms, as the expected line shows.
    SubstituteCategories(k, q);
    EXPECT_EQ(Plain(k), (Lines{"a_czerwony,zielony sb$ $1 xxxx,time$|czerwony,zielony",
                               "lubić_ czerwony,zielony i Nowy"_cp.str() + "\x89" + "Jork,<<x>> = kolor$"}));
    // The key is still the head before '_', so the line with head "a" sorts first even after its
    // own category name was substituted.
    EXPECT_EQ(k.GetKey(0), "a");
}
