// SPDX-License-Identifier: GPL-3.0-or-later
// The correction step, following, the case commands, the meanings list and
// the input channels' decisions of the translator window, without a window.
#include <gtest/gtest.h>

#include "app/untKanalyWejscia.h"
#include "app/untKorektaWOknie.h"
#include "app/untSledzenie.h"
#include "app/untZaznaczanieZdan.h"
#include "app/untZnaczeniaPopup.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/MemoryEditor.h"

using namespace pramik2;
using namespace pramik2::literals;

namespace {

class KorektaWOknie : public ::testing::Test {
  protected:
    // Each test in this suite starts only after InitUtils, InitStaleApp and InitAppTrans have run,
    // in that order.
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        InitAppTrans();
    }
};

// "Czytam " takes 7 UTF-16 units and "książkę" 7 more, so Start 7 and Length 7 cover just the
// target word. The rows expect the chosen text to take on the replaced word's case: all lower
// stays as chosen, all capitals gives all capitals, and a first capital raises only the first
// letter ("dobrą publikację" becomes "Dobrą publikację").
TEST_F(KorektaWOknie, TheChosenMeaningTakesTheReplacedWordsCapitalisation) {
    struct Row {
        std::u16string_view text, chosen, result;
    };
    const Row rows[] = {
        {u"Czytam książkę.", u"publikację", u"Czytam publikację."},
        {u"Czytam KSIĄŻKĘ.", u"publikację", u"Czytam PUBLIKACJĘ."},
        {u"Czytam Książkę.", u"publikację", u"Czytam Publikację."},
        {u"Czytam Książkę.", u"dobrą publikację", u"Czytam Dobrą publikację."},
    };
    for (const Row& r : rows) {
        MemoryEditor editor;
        editor.SetTextWide(r.text);
        TStanSlowa word;
        word.Start = 7;
        word.Length = 7;
        ASSERT_TRUE(ReplaceTargetWord(editor, word, r.chosen, false));
        EXPECT_EQ(editor.TextRange(0, editor.TextLength()), r.result);
        // With the lock flag false, the call rewrites the word record to the new length and leaves
        // the caret right after the new word. For "publikację" that is 7 + 10 = 17.
        EXPECT_EQ(word.Length, static_cast<int>(r.chosen.size()));
        EXPECT_EQ(editor.SelStart(), 7 + word.Length);
    }
    // A locked word stays selected; a word past the text changes nothing.
    MemoryEditor editor;
    editor.SetTextWide(u"ala ma kota");
    TStanSlowa word;
    word.Start = 7;
    word.Length = 4;
    // With the lock flag true, the new word stays selected: "kota" at 7 (length 4) becomes "psa",
    // selected at 7 with length 3.
    ASSERT_TRUE(ReplaceTargetWord(editor, word, u"psa", true));
    EXPECT_EQ(editor.SelStart(), 7);
    EXPECT_EQ(editor.SelLength(), 3);
    // Start 9 plus length 5 reaches 14, past the 10-unit text "ala ma psa". The call returns false
    // and leaves the text as it was.
    word.Start = 9;
    word.Length = 5;
    EXPECT_FALSE(ReplaceTargetWord(editor, word, u"x", false));
    EXPECT_EQ(editor.TextRange(0, editor.TextLength()), u"ala ma psa");
}

// The pane's lines are split at '\r'. "книга" is 0..4, breaks sit at 5 and 6, "książka" is 7..13,
// and the next line starts at 15 with two blanks. The returned Text is trimmed, but Start is where
// the line begins: 15, not 17.
TEST_F(KorektaWOknie, ThePaneWordIsTheWholeLineUnderTheMouse) {
    const std::u16string pane = u"книга\r\rksiążka\r  dobra książka \rx";
    const TStanSlowa first = PaneLineAt(pane, 8);
    EXPECT_EQ(first.Text, u"książka");
    EXPECT_EQ(first.Start, 7);
    EXPECT_EQ(first.Length, 7);
    const TStanSlowa several = PaneLineAt(pane, 17);
    EXPECT_EQ(several.Text, u"dobra książka");
    EXPECT_EQ(several.Start, 15);
    // Position 5 is the first '\r', so it lies on no line's text.
    EXPECT_FALSE(PaneLineAt(pane, 5).HasWord());  // a line break
    EXPECT_FALSE(PaneLineAt(pane, 99).HasWord()); // past the text
    EXPECT_FALSE(PaneLineAt(pane, -1).HasWord());
    // The last line needs no closing break to count as a line.
    EXPECT_EQ(PaneLineAt(pane, static_cast<int>(pane.size()) - 1).Text, u"x");
    // Position 3 falls on the line made only of blanks, which yields no word.
    EXPECT_FALSE(PaneLineAt(u"a\r   \rb", 3).HasWord()); // blanks only
}

TEST_F(KorektaWOknie, CaseCommandsAndTheAutomaticCycle) {
    EXPECT_EQ(ChangeCase(u"żółw idzie", TZmianaWielkosci::Duze), u"ŻÓŁW IDZIE");
    EXPECT_EQ(ChangeCase(u"ŻÓŁW Idzie", TZmianaWielkosci::Male), u"żółw idzie");
    EXPECT_EQ(ChangeCase(u"żółw idzie", TZmianaWielkosci::Zdanie), u"Żółw idzie");
    EXPECT_EQ(ChangeCase(u"żółw idzie", TZmianaWielkosci::Kapitalizuj), u"Żółw Idzie");
    // Zamien swaps the case of each letter separately, Cyrillic included.
    EXPECT_EQ(ChangeCase(u"Книга", TZmianaWielkosci::Zamien), u"кНИГА");
    // One word: lower -> first capital -> all capitals -> lower.
    std::u16string word = u"книга";
    const std::u16string cycle[] = {u"Книга", u"КНИГА", u"книга"};
    for (const std::u16string& next : cycle) {
        word = ChangeCase(word, TZmianaWielkosci::Auto);
        EXPECT_EQ(word, next);
    }
    // Several words: first capital -> each word -> all capitals.
    EXPECT_EQ(ChangeCase(u"Żółw idzie", TZmianaWielkosci::Auto), u"Żółw Idzie");
    EXPECT_EQ(ChangeCase(u"Żółw Idzie", TZmianaWielkosci::Auto), u"ŻÓŁW IDZIE");
    // A word whose case fits none of the steps (mixed, as "żÓłw") is taken straight to all
    // capitals.
    EXPECT_EQ(ChangeCase(u"żÓłw", TZmianaWielkosci::Auto), u"ŻÓŁW");

    MemoryEditor editor;
    editor.SetTextWide(u"to jest kot");
    // A bare caret is no selection, so the call returns false. After selecting "jest" (3, length
    // 4) it changes that text and keeps the same selection.
    EXPECT_FALSE(ChangeSelectionCase(editor, TZmianaWielkosci::Duze));
    editor.SetSelection(3, 4);
    ASSERT_TRUE(ChangeSelectionCase(editor, TZmianaWielkosci::Duze));
    EXPECT_EQ(editor.TextRange(0, editor.TextLength()), u"to JEST kot");
    EXPECT_EQ(editor.SelStart(), 3);
    EXPECT_EQ(editor.SelLength(), 4);
}

// An empty selected value in a row means SelectSentence must return false and select nothing.
// Sentences end at a full stop but not at the abbreviation "godz.", and never cross a '\r'. In
// "Ala.\r\rKot." position 5 is the second break, which is the empty paragraph.
TEST_F(KorektaWOknie, SentencesAreSelectedWithinTheirParagraphAndGrowOneByOne) {
    struct Row {
        const char* what;
        std::u16string_view text;
        int caret;
        std::u16string_view selected; // empty: nothing selected
    };
    const Row rows[] = {
        {"second sentence", u"Ala ma kota. Kot ma Alę. Koniec", 15, u"Kot ma Alę."},
        {"first sentence", u"Ala ma kota. Kot ma Alę.", 0, u"Ala ma kota."},
        {"last, unterminated", u"Ala ma kota. Koniec", 16, u"Koniec"},
        {"an abbreviation does not end it", u"Jest godz. 5 rano. Dalej", 3, u"Jest godz. 5 rano."},
        {"within the paragraph", u"Pierwszy akapit\rDrugi. Trzeci", 3, u"Pierwszy akapit"},
        {"Russian", u"Он спит. Она читает книгу.", 12, u"Она читает книгу."},
        {"empty paragraph", u"Ala.\r\rKot.", 5, u""},
        {"empty text", u"", 0, u""},
    };
    for (const Row& r : rows) {
        MemoryEditor editor;
        editor.SetTextWide(r.text);
        editor.SetSelection(r.caret, 0);
        EXPECT_EQ(SelectSentence(editor), !r.selected.empty()) << r.what;
        EXPECT_EQ(editor.TextRange(editor.SelStart(), editor.SelLength()), r.selected) << r.what;
    }
    MemoryEditor editor;
    editor.SetTextWide(u"Raz. Dwa.\r\rTrzy.");
    // From a bare caret, the first call selects the caret's sentence. Each later call adds one
    // sentence and may cross an empty paragraph. Once the text end is covered, the call returns
    // false.
    editor.SetSelection(1, 0);
    ASSERT_TRUE(ExtendSelectionBySentence(editor));
    EXPECT_EQ(editor.TextRange(editor.SelStart(), editor.SelLength()), u"Raz.");
    ASSERT_TRUE(ExtendSelectionBySentence(editor));
    EXPECT_EQ(editor.TextRange(editor.SelStart(), editor.SelLength()), u"Raz. Dwa.");
    ASSERT_TRUE(ExtendSelectionBySentence(editor)); // over the empty paragraph
    EXPECT_EQ(editor.TextRange(editor.SelStart(), editor.SelLength()), u"Raz. Dwa.\r\rTrzy.");
    EXPECT_FALSE(ExtendSelectionBySentence(editor));
}

// Builds one word of a following map. Start and End are offsets inside its segment. Number pairs a
// source word with its translation in the other map.
TSledzSlowo W(int start, int end, int number) {
    TSledzSlowo w;
    w.Start = start;
    w.End = end;
    w.Number = number;
    return w;
}

TEST_F(KorektaWOknie, FollowingFindsThePartnerSentenceAndTheWordOfTheSameNumber) {
    // "Я читаю книгу. Он спит." -> "Czytam książkę. On śpi."; the translation
    // dropped the pronoun and reordered nothing else.
    TSledzOkno source, target;
    // Segments are spans in their editor, and word offsets count from the segment start. Target
    // segment 1 (16..23) pairs with source segment 1 (15..23), so caret 18 gives ThereStart 15 and
    // ThereLength 23 − 15 = 8.
    source.AddSegment(0, 14, {W(0, 1, 0), W(2, 7, 1), W(8, 13, 2)});
    source.AddSegment(15, 23, {W(0, 2, 3), W(3, 7, 4)});
    target.AddSegment(0, 15, {W(0, 6, 1), W(7, 14, 2)});
    target.AddSegment(16, 23, {W(0, 2, 3), W(3, 6, 4)});

    const TSledzWynik sentence = FollowPartner(target, 23, source, 23, 18, false);
    ASSERT_TRUE(sentence.Found);
    EXPECT_EQ(sentence.Segment, 1);
    EXPECT_EQ(sentence.HereStart, 16);
    EXPECT_EQ(sentence.ThereStart, 15);
    EXPECT_EQ(sentence.ThereLength, 8);

    // Caret 9 falls in target word number 2 (7..14, length 7). Its partner with the same number in
    // source segment 0 is 8..13, giving ThereStart 8 and ThereLength 5.
    const TSledzWynik word = FollowPartner(target, 23, source, 23, 9, true);
    ASSERT_TRUE(word.Found);
    EXPECT_EQ(word.HereStart, 7);
    EXPECT_EQ(word.HereLength, 7);
    EXPECT_EQ(word.ThereStart, 8);
    EXPECT_EQ(word.ThereLength, 5);

    // The pronoun has no partner; a caret outside the maps finds nothing; a
    // map longer than its editor (text deleted since) finds nothing.
    EXPECT_FALSE(FollowPartner(source, 23, target, 23, 0, true).Found);
    // Target segment 0 ends at 15 and segment 1 begins at 16, and the test expects position 15 to
    // belong to neither.
    EXPECT_FALSE(FollowPartner(target, 23, source, 23, 15, false).Found);
    EXPECT_FALSE(FollowPartner(target, 23, source, 10, 18, false).Found);
}

// The expected list is a header with the source word, then one item per distinct generated
// caption, in sub-record order. The repeated "książka *f" appears once, and the empty result for
// "nic" is dropped. A multi-word sense joins its generated words with a space. Each item keeps its
// sub-record's WordClass, so "zeszyt" carries 3. No sub-records means no items, not even the
// header.
TEST_F(KorektaWOknie, MeaningItemsHaveTheSourceWordFirstAndEachTextOnce) {
    std::vector<TZnaczeniaPodrekordu> subs(2);
    subs[0].WordClass = 0;
    subs[0].Senses = {{{"książka *f"}}, {{"tom *m"}}, {{"książka *f"}}, {{"dobra *a", "książka *f"}}};
    subs[1].WordClass = 3;
    subs[1].Senses = {{{"zeszyt *m"}}, {{"nic *x"}}};
    // A generator that writes the lemma in the accusative of its own (and
    // nothing for "nic").
    const TGenerujSlowo generate = [](const std::string& line) -> std::string {
        // Keeps the text before the first space, so "książka *f" gives "książka".
        const std::string head = line.substr(0, line.find(' '));
        if (head == "nic") return "";
        if (head == "książka") return "książkę"_cp;
        if (head == "dobra") return "dobrą"_cp;
        return head;
    };
    const std::vector<TPozycjaZnaczen> items = BuildMeaningItems(u"книга", subs, generate, kLangPolish);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(items[0].Header);
    EXPECT_EQ(items[0].Caption, u"книга");
    const std::u16string captions[] = {u"książkę", u"tom", u"dobrą książkę", u"zeszyt"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(items[i + 1].Header);
        EXPECT_EQ(items[i + 1].Caption, captions[i]);
    }
    EXPECT_EQ(items[4].WordClass, 3);
    EXPECT_TRUE(BuildMeaningItems(u"x", {}, generate, kLangPolish).empty());
}

// The four settings flags are read by position in the rows. The first forces a look-up. The second
// also asks for a look-up and wins over the third. The third translates unless the fourth is set.
// Empty text always gives Nic.
TEST_F(KorektaWOknie, TheHotKeyLooksUpOrTranslatesAsTheSettingsSay) {
    struct Row {
        const char* what;
        std::u16string_view text;
        THotKeyUstawienia s;
        THotKeyAkcja action;
    };
    const Row rows[] = {
        {"empty text", u"", {true, true, true, false}, THotKeyAkcja::Nic},
        {"dictionary mode, whatever the settings", u"kot", {true, false, false, true}, THotKeyAkcja::Slownik},
        {"look-up wins", u"kot", {false, true, true, false}, THotKeyAkcja::Slownik},
        {"translate", u"kot", {false, false, true, false}, THotKeyAkcja::Tlumacz},
        {"translate while busy", u"kot", {false, false, true, true}, THotKeyAkcja::Nic},
        {"neither", u"kot", {false, false, false, false}, THotKeyAkcja::Nic},
    };
    for (const Row& r : rows) EXPECT_EQ(HotKeyAction(r.text, r.s), r.action) << r.what;

    // The callback returns the length of a known phrase at the text start. When it returns 0, or
    // no callback is given, only the first word is returned.
    const auto phrase = [](std::string_view t) { return t.starts_with("na razie") ? 8 : 0; };
    EXPECT_EQ(LookUpPhraseStart("na razie nic", phrase), "na razie");
    EXPECT_EQ(LookUpPhraseStart("kot i pies", phrase), "kot");
    EXPECT_EQ(LookUpPhraseStart("kot", phrase), "kot");
    EXPECT_EQ(LookUpPhraseStart("kot i pies", {}), "kot");
}

TEST_F(KorektaWOknie, PastedTextLosesTheMarkerAndOldRussianFontNames) {
    // Only the full four-unit sequence counts as the marker. Its first three units alone, or an
    // empty text, give 0.
    EXPECT_EQ(PasteMarkerLength(u"\u0119\u0119\u0142\u0119tekst"), 4);
    EXPECT_EQ(PasteMarkerLength(u"\u0119\u0119\u0142tekst"), 0);
    EXPECT_EQ(PasteMarkerLength(u""), 0);

    // The rows expect a trailing " Cyr" to be dropped in any letter case when the base name
    // exists. A name without the suffix that exists is kept, even one not marked Russian
    // ("Symbol"). An unknown base, an empty base or an empty name gives the fallback.
    const auto exists = [](std::string_view f) { return f == "Times New Roman" || f == "Symbol"; };
    const auto russian = [](std::string_view f) { return f == "Times New Roman"; };
    EXPECT_EQ(RepairedRussianFontName("Times New Roman Cyr", exists, russian, "Arial"), "Times New Roman");
    EXPECT_EQ(RepairedRussianFontName("Times New Roman CYR", exists, russian, "Arial"), "Times New Roman");
    EXPECT_EQ(RepairedRussianFontName("Times New Roman", exists, russian, "Arial"), "Times New Roman");
    EXPECT_EQ(RepairedRussianFontName("Symbol", exists, russian, "Arial"), "Symbol");
    EXPECT_EQ(RepairedRussianFontName("Pragmatica Cyr", exists, russian, "Arial"), "Arial");
    EXPECT_EQ(RepairedRussianFontName(" Cyr", exists, russian, "Arial"), "Arial");
    EXPECT_EQ(RepairedRussianFontName("", exists, russian, "Arial"), "Arial");
}

} // namespace
