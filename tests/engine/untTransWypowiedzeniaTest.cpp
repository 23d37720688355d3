// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypowiedzenia.h"

#include "UtteranceTestSupport.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "engine/untTransWypSlowa.h"
#include "foundation/Cp1250Lit.h"
#include "grammar/untGramKody.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::WordTexts;

namespace {

class SplitterTest : public test::UtteranceFixture {
  protected:
    void SetUp() override {
        Start(2); // Polish source
        list_ = std::make_unique<TWypowiedzenia>(nullptr, test::Ctx());
        Main({"kot _##1 kot", "dom _##1 dom"});
    }

    // Each utterance as its marks and words: "S" its first word starts a
    // sentence, "D" it starts with a dash, "q" it continues a quote, "Q" it
    // ends with one, "A" it is archived; the words in brackets.
    std::string Split(std::string_view text) {
        list_->Clear();
        list_->SplitText(text, u"", true, 0);
        std::string r;
        for (int k = 0; k < list_->Count(); ++k) {
            TWypowiedzeniePl& u = *list_->GetUtterance(k);
            if (k > 0) r += ' ';
            if (u.Words().Count() > 0 && u.Word(0).SentenceStart) r += 'S';
            if (u.StartsWithDash) r += 'D';
            if (u.ContinuesQuote) r += 'q';
            if (u.EndsWithQuote) r += 'Q';
            if (u.Archived) r += 'A';
            r += '[' + WordTexts(u) + ']';
        }
        return r;
    }

    std::unique_ptr<TWypowiedzenia> list_;
};

TEST_F(SplitterTest, UtterancesEndWhereTheTextSays) {
    const struct {
        std::string_view text, expected;
    } cases[] = {
        {"Ala ma kota. Ola ma psa.", "S[Ala|ma|kota] S[Ola|ma|psa]"},
        // a dot before a lower-case word does not end the sentence
        {"Ala ma kota. ola", "S[Ala|ma|kota|ola]"},
        {"Ala ma kota? Tak", "S[Ala|ma|kota] S[Tak]"},
        // after a colon a sentence starts, after a semicolon it does not
        {"Ala: Ola", "S[Ala] S[Ola]"},
        {"Ala; Ola", "S[Ala] [Ola]"},
        // a sentence that starts in lower case is not marked as one
        {"Ala: kot", "S[Ala] [kot]"},
        // a spaced dash ends an utterance that the next one continues
        {"Ala - Ola", "S[Ala] D[Ola]"},
        // a dialogue dash before the first word, and after a word
        {"-- Ala", "D[Ala]"},
        {"Ala -- kot", "S[Ala] D[kot]"},
        // a comma and a quote end the utterance; the next continues the quote
        {"Ala,\" Ola", "SQ[Ala] Sq[Ola]"},
        {"Ala,\" kot", "SQ[Ala] q[kot]"},
        // a decimal comma stays in the number, any other is a word
        {"Mam 3,5 kota", "S[Mam|3,5|kota]"},
        {"kot,dom", "[kot|,|dom]"},
        // web addresses and ftp names are one token each
        {"http://www.x.pl to adres", "[http://www.x.pl|to|adres]"},
        {"ftp:serwer to adres", "[ftp:serwer|to|adres]"},
        {"Uwaga:Ola", "S[Uwaga] S[Ola]"},
        // braces do not open an insertion; a name in them is a format field
        {"Ala { ma } kot", "S[Ala|ma|kot]"},
        {"Ala {ma} kot", "S[Ala|{ma}|kot]"},
        {"", ""},
        {"   ", "[]"},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.expected) << c.text;
}

TEST_F(SplitterTest, ADotEndsASentenceOnlyWhereTheWordLetItGo) {
    Main({"godz. _##1 chas", "kot _##1 kot"});
    const struct {
        std::string_view text, expected;
    } cases[] = {
        // an abbreviation keeps its dot and the sentence goes on
        {"Jest godz. Ola", "S[Jest|godz.|Ola]"},
        // a number with a trailing dot ends it before a capital only
        {"Dnia 12. Ola", "S[Dnia|12.] S[Ola]"},
        {"Dnia 12. ola", "S[Dnia|12.|ola]"},
        {"Jest kot. \"Ola", "S[Jest|kot] S[Ola]"},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.expected) << c.text;
}

TEST_F(SplitterTest, CharactersOutsideTheCodePageAreOneWordWrittenAsTheyCame) {
    list_->SplitText("kot ?? dom", u"kot \u4E2D\u6587 dom", true, 0);
    ASSERT_EQ(list_->Count(), 1);
    TWypowiedzeniePl& u = *list_->GetUtterance(0);
    EXPECT_EQ(WordTexts(u), "kot|??|dom");
    EXPECT_TRUE(u.Word(1).HasFlag(wf::Unmappable));
    EXPECT_EQ(u.Word(1).WideText, u"\u4E2D\u6587");
    EXPECT_EQ(u.Word(2).WideText, u"dom");
    // A question mark that is the text's own still ends the sentence.
    EXPECT_EQ(Split("kot? Ola"), "[kot] S[Ola]");
    EXPECT_EQ(Split("kot & dom \x97 Ola"), "[kot|&|dom] D[Ola]");
}

TEST_F(SplitterTest, AWebEntityIsOneWordAndPunctuationInTheAddIn) {
    EXPECT_EQ(Split("kot &amp; dom"), "[kot|&amp;|dom]");
    Start(4); // the add-in, Polish source
    list_ = std::make_unique<TWypowiedzenia>(nullptr, test::Ctx());
    EXPECT_EQ(Split("kot &amp; dom &x"), "[kot|dom|&|x]");
    EXPECT_EQ(list_->GetUtterance(0)->Words().BeforeAfter(1).Before, " &amp; ");
}

TEST_F(SplitterTest, VerbatimTokensAreOneWordWrittenAsTyped) {
    const struct {
        std::string_view text, expected;
        int verbatim; // the index of the verbatim word
    } cases[] = {
        {"Plik %s nie istnieje", "S[Plik|%s|nie|istnieje]", 1},
        {"Plik%s", "S[Plik|%s]", 1},
        {"<b>Uwaga</b>", "[<b>|Uwaga|</b>]", 0},
        {"Uruchom ./configure --help.", "S[Uruchom|./configure|--help]", 1},
        {"Zobacz /etc/fstab. Kot", "S[Zobacz|/etc/fstab] S[kot]", 1},
        {"Napisz: jan@x.pl", "S[Napisz] [jan@x.pl]", -1},
        {"Linia\\n", "S[Linia|\\n]", 1},
        {"{0} i ${HOME}", "[{0}|i|${HOME}]", 0},
        {"Kod 18$1", "S[Kod|18|$1]", 2},
        // a command word before an option, in backquotes, after "polecenie"
        {"Uruchom git --help", "S[Uruchom|git|--help]", 1},
        {"Wpisz `ls`", "S[Wpisz|`ls`]", 1},
        {"Polecenie kot", "S[Polecenie|kot]", 1},
        {"Polecenie kot.", "S[Polecenie|kot]", 1}, // the dot is the sentence's
        // a command in capitals before a usage line's bracketed option
        {"SET [-e]", "[SET]", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Split(c.text), c.expected) << c.text;
        if (c.verbatim < 0) continue;
        const TCustomWypSlowo& w = list_->GetUtterance(0)->Word(c.verbatim);
        EXPECT_TRUE(w.HasFlag(wf::Verbatim) && w.WrittenFromSource()) << c.text;
    }
    // The words that name or join options are translated.
    Split("Użyj opcji -D lub --verbose"_cp);
    TWypowiedzeniePl& u = *list_->GetUtterance(0);
    EXPECT_FALSE(u.Word(1).HasFlag(wf::Verbatim));
    EXPECT_FALSE(u.Word(3).HasFlag(wf::Verbatim));
    EXPECT_TRUE(u.Word(2).HasFlag(wf::Verbatim) && u.Word(4).HasFlag(wf::Verbatim));
    // A word in capitals before a bare option is a heading, not a command.
    Split("KOT -D");
    EXPECT_FALSE(list_->GetUtterance(0)->Word(0).HasFlag(wf::Verbatim));
    // The sentence starts at the first word after a tag.
    Split("<b>Uwaga kot");
    EXPECT_TRUE(list_->GetUtterance(0)->Word(1).SentenceStart);
    // "&Plik": the accelerator mark goes before its word.
    Split("&Plik");
    EXPECT_EQ(list_->GetUtterance(0)->Words().LeadingText, "&");
    // A mark inside a known word keeps the word whole and goes before it; an
    // unknown word with one ("R&D") is a name and stays as typed.
    for (const std::string_view text : {"Ko&t", "K&ot"}) {
        EXPECT_EQ(Split(text), "S[kot]") << text;
        EXPECT_EQ(list_->GetUtterance(0)->Words().BeforeAfter(0).Before, "&") << text;
    }
    EXPECT_EQ(Split("R&D kot"), "S[R&D|kot]");
    EXPECT_TRUE(list_->GetUtterance(0)->Word(0).HasFlag(wf::Verbatim));
    EXPECT_EQ(Split("a & kot"), "[a|&|kot]");
}

TEST_F(SplitterTest, ARussianPlaceholderIsTypedInLatinLetters) {
    Start(1);
    list_ = std::make_unique<TWypowiedzenia>(nullptr, test::Ctx());
    // The transliteration writes the Cyrillic "с" as the Latin "s".
    list_->SplitText("%s i %s", u"%s и %с", true, 0);
    TWypowiedzeniePl& u = *list_->GetUtterance(0);
    EXPECT_TRUE(u.Word(0).HasFlag(wf::Verbatim));
    EXPECT_EQ(u.Word(0).WideText, u"%s");
    for (int i = 1; i < u.Words().Count(); ++i) EXPECT_FALSE(u.Word(i).HasFlag(wf::Verbatim)) << i;
}

TEST_F(SplitterTest, ALatinPartOfARussianWordIsKeptAsTyped) {
    Start(1);
    // Each part of a word split at a hyphen or a slash keeps its typed text,
    // with a sentence's dot cut off first: "CD" is no Roman numeral here.
    const struct {
        std::string_view text;
        std::u16string_view typed, latin;
        int word;
    } cases[] = {
        {"CD-disk.", u"CD-диск.", u"CD", 0},
        {"Meksika/BajaNorte", u"Мексика/BajaNorte", u"BajaNorte", 1},
    };
    for (const auto& c : cases) {
        list_ = std::make_unique<TWypowiedzenia>(nullptr, test::Ctx());
        list_->SplitText(c.text, c.typed, true, 0);
        TWypowiedzeniePl& u = *list_->GetUtterance(0);
        ASSERT_GT(u.Words().Count(), c.word) << c.text;
        for (int i = 0; i < u.Words().Count(); ++i)
            EXPECT_EQ(u.Word(i).HasFlag(wf::LatinInRussian), i == c.word) << c.text << " " << i;
        EXPECT_EQ(u.Word(c.word).WideText, c.latin) << c.text;
    }
}

TEST_F(SplitterTest, SpansAreAbsoluteAndEndAtTheTextsEnd) {
    list_->SplitText("Ala ma. Kot", u"", true, 10);
    ASSERT_EQ(list_->Count(), 2);
    TWypowiedzeniePl& a = *list_->GetUtterance(0);
    TWypowiedzeniePl& b = *list_->GetUtterance(1);
    EXPECT_EQ(a.SourceStart, 10);
    EXPECT_EQ(a.SourceEnd, 17);
    EXPECT_EQ(a.SourceText, "Ala ma.");
    EXPECT_EQ(a.Words().ClosingText, ".");
    EXPECT_EQ(b.SourceStart, 17);
    // The last utterance ran out of text: its span ends with the text, not
    // one past it.
    EXPECT_EQ(b.SourceEnd, 21);
    EXPECT_EQ(b.SourceText, " Kot");
    EXPECT_EQ(b.Word(0).StartPos, 18);
    EXPECT_EQ(b.Word(0).EndPos, 21);
}

TEST_F(SplitterTest, UtterancesCoverAnyTextWithoutGapsOrOverlaps) {
    // Texts made of the characters the splitter treats specially, in every
    // order a small generator gives: the spans follow each other from the
    // offset to the text's end, whatever the text.
    const std::string alphabet = "ab K.,:;?!-\"'()<>[]{}&/@_$123\x97\xAD";
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    std::vector<std::string> texts = {"((((", "))))",  "--", "- ",   ",\"",      "...",   "&",   "\x97",
                                      ":",    "http:", "\"", "a (b", "a (b) (c", "-- --", ", '", "a.B.c."};
    for (int n = 0; n < 300; ++n) {
        std::string t;
        const int length = 1 + static_cast<int>(next() % 24);
        for (int k = 0; k < length; ++k) t += alphabet[(next() >> 8) % alphabet.size()];
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        list_->Clear();
        list_->SplitText(t, u"", true, 3);
        int at = 3;
        for (int k = 0; k < list_->Count(); ++k) {
            const TWypowiedzeniePl& u = *list_->GetUtterance(k);
            EXPECT_EQ(u.SourceStart, at) << t;
            EXPECT_GT(u.SourceEnd, u.SourceStart) << t;
            at = u.SourceEnd;
        }
        EXPECT_EQ(at, 3 + static_cast<int>(t.size())) << t;
    }
}

TEST_F(SplitterTest, BracketsAfterAWordBecomeItsNestedUtterances) {
    list_->SplitText("Ala (ma kota) dom.", u"", true, 5);
    ASSERT_EQ(list_->Count(), 1);
    TWypowiedzeniePl& u = *list_->GetUtterance(0);
    EXPECT_EQ(WordTexts(u), "Ala|dom");
    EXPECT_EQ(u.Words().BeforeAfter(0).After, " ");
    auto* nested = dynamic_cast<TWypowiedzenia*>(u.Word(0).NestedUtterances.get());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Language, kLangPolish);
    ASSERT_EQ(nested->Count(), 1);
    TWypowiedzeniePl& inner = *nested->GetUtterance(0);
    EXPECT_EQ(WordTexts(inner), "ma|kota");
    EXPECT_EQ(inner.SourceStart, 9);
    EXPECT_EQ(inner.Words().LeadingText, "(");
    // A nested text does not start a sentence.
    EXPECT_FALSE(inner.Word(0).SentenceStart);

    // A second group after the same word keeps the blank before it, and the
    // word keeps only its own.
    list_ = std::make_unique<TWypowiedzenia>(nullptr, test::Ctx());
    list_->SplitText("Ala (ma) (kota) dom.", u"", true, 0);
    TWypowiedzeniePl& two = *list_->GetUtterance(0);
    EXPECT_EQ(two.Words().BeforeAfter(0).After, " ");
    auto* groups = dynamic_cast<TWypowiedzenia*>(two.Word(0).NestedUtterances.get());
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->Count(), 2);
    EXPECT_EQ(groups->GetUtterance(1)->Words().LeadingText, " (");
    EXPECT_EQ(groups->GetUtterance(1)->SourceStart, 8);
}

// A text without sentence ends is cut into utterances of bounded length, at
// blanks, losing nothing; a later piece does not start a sentence.
TEST_F(SplitterTest, ALongTextWithoutSentenceEndsIsCutIntoBoundedUtterances) {
    std::string text = "Kot";
    while (text.size() < 20000) text += ", kot dom";
    text += ".";
    list_->SplitText(text, u"", true, 0);
    ASSERT_GT(list_->Count(), 10);
    std::string joined;
    int at = 0;
    for (int k = 0; k < list_->Count(); ++k) {
        TWypowiedzeniePl& u = *list_->GetUtterance(k);
        EXPECT_LE(u.SourceText.size(), 1000u) << k;
        EXPECT_EQ(u.SourceStart, at) << k;
        at = u.SourceEnd;
        joined += u.SourceText;
        if (k > 0) {
            EXPECT_EQ(u.SourceText.front(), ' ') << k; // cut before a blank
            ASSERT_GT(u.Words().Count(), 0);
            EXPECT_FALSE(u.Word(0).SentenceStart) << k;
        }
    }
    EXPECT_EQ(joined, text);
}

// Brackets nested deeper than a few levels are punctuation of the utterance
// around them, not utterances in utterances without end.
TEST_F(SplitterTest, DeepBracketsNestOnlyAFewLevels) {
    std::string text;
    for (int k = 0; k < 300; ++k) text += "kot (";
    text += "dom" + std::string(300, ')');
    list_->SplitText(text, u"", true, 0);
    int depth = 0;
    std::vector<std::pair<TWypowiedzenia*, int>> todo{{list_.get(), 0}};
    while (!todo.empty()) {
        auto [list, d] = todo.back();
        todo.pop_back();
        depth = std::max(depth, d);
        for (int k = 0; k < list->Count(); ++k) {
            TWypowiedzeniePl& u = *list->GetUtterance(k);
            for (int w = 0; w < u.Words().Count(); ++w)
                if (auto* nested = dynamic_cast<TWypowiedzenia*>(u.Word(w).NestedUtterances.get()))
                    todo.emplace_back(nested, d + 1);
        }
    }
    EXPECT_GE(depth, 2);
    EXPECT_LE(depth, 8);
}

TEST_F(SplitterTest, BracketsAtTheStartAreAnUtteranceOfTheirOwn) {
    EXPECT_EQ(Split("(ma kota) dom"), "[ma|kota] [dom]");
    EXPECT_EQ(list_->GetUtterance(0)->SourceText, "(ma kota)");
}

TEST_F(SplitterTest, AnArchivedSentenceIsTakenWholeAtTheStartOnly) {
    Archive({{"Dzien dobry.", "Dobryj den'."}});
    EXPECT_EQ(Split("Dzien dobry. Ala ma kota."), "A[] S[Ala|ma|kota]");
    EXPECT_EQ(list_->GetUtterance(0)->ArchivedTranslation, "Dobryj den'.");
    EXPECT_EQ(list_->GetUtterance(0)->ArchivedSource, "Dzien dobry.");
    // Not in the middle of an utterance.
    EXPECT_EQ(Split("Ala: Dzien dobry."), "S[Ala] A[]");
    EXPECT_EQ(Split("Tak, Dzien dobry."), "S[Tak|,|Dzien|dobry]");
    // Off when the archive is not used.
    test::Ctx().Settings.UzywajArchiwum = false;
    EXPECT_EQ(Split("Dzien dobry."), "S[Dzien|dobry]");
}

TEST_F(SplitterTest, AnArchivedSentenceInTheDoNotTranslateListIsNotTaken) {
    Archive({{"Dzien dobry.", "Dobryj den'."}});
    DoNotTranslate({"Dzien dobry."});
    std::string translation = "x";
    EXPECT_EQ(list_->MatchArchivedSentence("Dzien dobry.", translation), 0);
    EXPECT_EQ(translation, "");
    EXPECT_EQ(Split("Dzien dobry."), "S[Dzien|dobry]");
}

TEST_F(SplitterTest, MultiwordEntriesBecomeOneWord) {
    Main({"do widzenia _##9 do svidanija", "miec nadzieje _##5 nadejatsja", "Nowy Jork _##1 Nju Jork",
          "w tym _##9 v etom", "dzien dobry panu _##9 zdravstvujte", "kot _##1 kot"});
    const struct {
        std::string_view text;
        bool capital;
        int expected;
    } cases[] = {
        {"do widzenia panu", false, 11},
        {"Do widzenia panu", true, 11},
        {"do  widzenia", false, 12},
        // a verb phrase is left to the rules
        {"miec nadzieje", false, 0},
        // a capitalised name matches only text written with capitals
        {"nowy jork", false, 0},
        {"Nowy Jork", false, 9},
        // a phrase the rules take apart
        {"w tym domu", false, 0},
        {"dowidzenia", false, 0},
        {"kot", false, 0},
        // a text that ends where a longer phrase goes on, and the phrase
        {"dzien dobry", false, 0},
        {"dzien dobry panu", false, 16},
    };
    // The second round reads what the first one noted of the texts that
    // begin no phrase.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) EXPECT_EQ(list_->MatchPhrase(c.text, c.capital), c.expected) << c.text;
    EXPECT_EQ(Split("Do widzenia panu."), "S[do widzenia|panu]");
}

// Texts that begin no phrase are not probed again, until the dictionaries
// change: a phrase the user adds (from a window, during a translation) is
// found in the next text that begins with it.
TEST_F(SplitterTest, APhraseAddedByTheUserIsFoundWhereNoneWasBefore) {
    TTransSlownikGlowny& user = *test::Ctx().UserDictionary();
    User({"kot _##1 (PODSUINFO cm:0 kwal:1 formy:0 kwalodm: ) kot"});
    const struct {
        std::string_view text;
        bool capital;
    } cases[] = {{"do widzenia panu", false}, {"Do widzenia panu", true}, {"do widzenia pani", false}};
    for (const auto& c : cases) EXPECT_EQ(list_->MatchPhrase(c.text, c.capital), 0) << c.text;
    ASSERT_GE(
        user.AddTranslation("do widzenia", "poka", kClassNoun, ByteSet{}, false, true, "9", false, "", ""),
        0);
    for (const auto& c : cases) EXPECT_EQ(list_->MatchPhrase(c.text, c.capital), 11) << c.text;
    int index = -1;
    ASSERT_TRUE(user.FindWord("do widzenia", index));
    ASSERT_TRUE(user.DeleteEntry(index));
    for (const auto& c : cases) EXPECT_EQ(list_->MatchPhrase(c.text, c.capital), 0) << c.text;
}

TEST_F(SplitterTest, TheUserDictionaryWinsOverALongerMainEntry) {
    Main({"do widzenia panu _##9 do svidanija", "kot _##1 kot"});
    User({"do widzenia _##9 (PODSUINFO cm:0 kwal:9 formy:0 kwalodm: ) poka"});
    EXPECT_EQ(list_->MatchPhrase("do widzenia panu", false), 11);
    DoNotTranslate({"do widzenia"});
    EXPECT_EQ(list_->MatchPhrase("do widzenia panu", false), 0);
}

// A Russian noun phrase led by its noun (день рождения) is left to the pass
// that joins it after the analysis, in every case; the modes without context
// run no such pass, so there the splitter joins it as written.
TEST_F(SplitterTest, ARussianNounPhraseIsJoinedHereOnlyInTheModesWithoutRules) {
    Start(1);
    Main({"den' _##1 dzien'"_cp, "den' roždeniâ _##99 urodziny *47"_cp});
    const std::string text = "den' roždeniâ zavtra"_cp;
    const struct { int mode, expected; } cases[] = {{0, 0}, {1, 0}, {5, 13}, {6, 13}};
    for (const auto& c : cases) {
        test::Ctx().Settings.TrybPracy = static_cast<std::uint8_t>(c.mode);
        list_ = std::make_unique<TWypowiedzenia>(nullptr, test::Ctx());
        EXPECT_EQ(list_->MatchPhrase(text, false), c.expected) << "mode " << c.mode;
    }
}

// The index holds the declined forms of noun terms for the modes without
// context; with context the rules join the term after the analysis, where its
// case is known, while a declined phrase of another kind (na pewnego) is still
// taken here.
TEST_F(SplitterTest, ADeclinedNounTermOfTheIndexIsJoinedHereOnlyWithoutContext) {
    Main({"pasek _##1 poloska *2", "pasek narzedzi _##79 panel' *2"});
    Index({test::IndexLine("paska narzedzi", 2, "pasek narzedzi")});
    const struct { int mode, expected; } cases[] = {{0, 0}, {3, 0}, {5, 14}, {7, 14}};
    for (const auto& c : cases) {
        test::Ctx().Settings.TrybPracy = static_cast<std::uint8_t>(c.mode);
        list_ = std::make_unique<TWypowiedzenia>(nullptr, test::Ctx());
        EXPECT_EQ(list_->MatchPhrase("paska narzedzi nie ma", false), c.expected) << "mode " << c.mode;
    }
}

TEST_F(SplitterTest, PhrasesOfTheWordFormIndexNeedAHeadwordThatIsNoVerb) {
    Main({"na pewno _##9 navernjaka", "miec nadzieje _##5 nadejatsja", "kot _##1 kot"});
    Index({test::IndexLine("na pewnego", 3, "na pewno"), test::IndexLine("mam nadzieje", 3, "miec nadzieje"),
           test::IndexLine("ma kota", 3, "mieć kota")});
    EXPECT_EQ(list_->MatchPhrase("na pewnego tak", false), 10);
    EXPECT_EQ(list_->MatchPhrase("mam nadzieje", false), 0);
    EXPECT_EQ(list_->MatchPhrase("ma kota", false), 0); // a headword no dictionary holds
}

TEST_F(SplitterTest, AFinishedUtteranceIsMatchedAgainstTheArchiveWithItsNumbers) {
    Archive({{"Mam 5 kotow.", "U menja 5 koshek."}});
    test::Ctx().Settings.UzywajArchiwum = false; // the pattern match does not depend on it
    test::Ctx().Settings.ArchiwumProcent = 80;
    EXPECT_EQ(Split("Mam 7 kotow. Ola"), "A[] S[Ola]");
    EXPECT_EQ(list_->GetUtterance(0)->ArchivedTranslation, "U menja 7 koshek.");
    test::Ctx().Settings.ArchiwumProcent = 100;
    EXPECT_EQ(Split("Mam 7 kotow."), "S[Mam|7|kotow]");
}

TEST(UtteranceList, RefusesLanguagesWithoutAnUtteranceClass) {
    test::StartEngine(1);
    TKontekstTlumaczenia english(1, 0, test::Ctx().Settings, TLinieKierunku{});
    EXPECT_THROW(TWypowiedzenia(nullptr, english), std::invalid_argument);
    EXPECT_NO_THROW(TWypowiedzenia(nullptr, test::Ctx()));
    // A list may own its context.
    TWypowiedzenia owning(nullptr, TKontekstTlumaczenia::OfProcess());
    EXPECT_EQ(owning.Language, kLangRussian);
}

TEST(UtteranceList, ItemsCurrentAndStop) {
    test::StartEngine(2);
    test::StopFlag worker;
    TWypowiedzenia list(&worker, test::Ctx());
    EXPECT_EQ(list.AddUtterance(), 0);
    EXPECT_EQ(list.AddUtterance(), 1);
    TCustomWypowiedzenie* second = list.Current;
    EXPECT_EQ(list.GetUtterance(0), list.Current);
    EXPECT_EQ(list.GetUtterance(2), nullptr);
    EXPECT_EQ(list.GetUtterance(-1), nullptr);
    EXPECT_EQ(list.Current, list.GetUtterance(0));
    EXPECT_FALSE(list.Delete(2));
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(list.Current, nullptr); // the freed utterance is not kept
    EXPECT_EQ(list.GetUtterance(0), second);
    EXPECT_FALSE(list.Aborted());
    worker.Terminate();
    EXPECT_TRUE(list.Aborted());
    EXPECT_TRUE(list.GetUtterance(0)->Aborted());
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(TWypowiedzenia(nullptr, test::Ctx()).Aborted());
}

TEST(UtteranceList, NestedListsBelongToTheWorkerAndLanguageOfTheirWord) {
    test::StartEngine(1);
    test::StopFlag worker;
    TWypowiedzenia list(&worker, test::Ctx());
    TWypowiedzeniePl& u = *list.GetUtterance(list.AddUtterance());
    u.Words().AddToken("kot", "", TCechySlowa{}, 3, 0, false, u"", "");
    auto* nested = dynamic_cast<TWypowiedzenia*>(u.Word(0).EnsureNestedUtterances());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Owner, &worker);
    EXPECT_EQ(nested->Language, kLangRussian);
    EXPECT_EQ(&nested->Context(), &list.Context());
    EXPECT_EQ(u.Word(0).EnsureNestedUtterances(), nested);
}

TEST(SubjectMemory, KeepsTheLatestThirty) {
    TPodmiotyZdan s;
    EXPECT_EQ(s.Item(0), nullptr);
    for (int k = 1; k <= 31; ++k) s.Add(RodzajFromStored(k), TLiczba::Singular, 0);
    EXPECT_EQ(s.Count(), 30);
    EXPECT_EQ(ToStored(s.Current()->GenderClass), 31);
    EXPECT_EQ(ToStored(s.Item(0)->GenderClass), 2);
    EXPECT_EQ(ToStored(s.Item(99)->GenderClass), 2); // out of range: the current record
}

} // namespace
