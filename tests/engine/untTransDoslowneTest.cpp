// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransDoslowne.h"

#include <gtest/gtest.h>

#include <string>

using namespace pramik2;

namespace {

// The token each text starts with, as its text; "" when none.
std::string Verbatim(std::string_view text, bool atWordStart = true) {
    return std::string(text.substr(0, static_cast<std::size_t>(VerbatimTokenLength(text, atWordStart))));
}

TEST(VerbatimTokenTest, PlaceholdersOfEveryFamilyAreTakenWhole) {
    const struct {
        std::string_view text, token;
    } cases[] = {
        {"%s nie istnieje", "%s"}, {"%d%%", "%d"},           {"%%", "%%"},    {"%1$s-%2$s", "%1$s"},
        {"%-5.2f", "%-5.2f"},      {"%'d plików", "%'d"},    {"%lu,", "%lu"}, {"%(name)s.", "%(name)s"},
        {"%1 i %2", "%1"},         {"%A, %B", "%A"},         {"{0}", "{0}"},  {"{name} ma", "{name}"},
        {"{0:d}", "{0:d}"},        {"${HOME}/x", "${HOME}"}, {"$1.", "$1"},   {"$var_2 i", "$var_2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Verbatim(c.text), c.token) << c.text;
        // A placeholder needs no word start: "Plik%s".
        EXPECT_EQ(Verbatim(c.text, false), c.token) << c.text;
    }
}

TEST(VerbatimTokenTest, MarkupAndEscapesAreTakenWhole) {
    const struct {
        std::string_view text, token;
    } cases[] = {
        {"<b>Uwaga</b>", "<b>"},
        {"</b>.", "</b>"},
        {"<br/>", "<br/>"},
        {"<a href=\"http://x.pl\">strona</a>", "<a href=\"http://x.pl\">"},
        {"&quot;%s&quot;", "&quot;"},
        {"&#160;", "&#160;"},
        {"&#xA0;", "&#xA0;"},
        {"\\nNastępny", "\\n"},
        {"\\t", "\\t"},
        {"\\\"", "\\\""},
        {"\\x1b[0m", "\\x1b"},
        {"\\033", "\\033"},
    };
    for (const auto& c : cases) EXPECT_EQ(Verbatim(c.text, false), c.token) << c.text;
}

// Help text writes an operand as <?> (<?> > <?>): kept where it stands. A
// comparison (<>, a < b > c) and a tag with letters are something else.
TEST(VerbatimTokenTest, SignsInAngleBracketsAreAPlaceholder) {
    const struct {
        std::string_view text, token;
    } cases[] = {
        {"<?> > <?>", "<?>"}, {"<?>\"", "<?>"}, {"<*>.", "<*>"},   {"<...>", "<...>"}, {"<>", ""},
        {"< b >", ""},        {"<?? >", ""},    {"<?\?\?\?>", ""}, {"<1>", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Verbatim(c.text, false), c.token) << c.text;
}

TEST(VerbatimTokenTest, OptionsPathsAndAddressesStartOnlyAtAWord) {
    const struct {
        std::string_view text, token;
    } cases[] = {
        {"--help, aby", "--help"},
        {"--prefix=/usr/local ", "--prefix=/usr/local"},
        {"-D lub", "-D"},
        {"-rf /", "-rf"},
        {"-xvf plik", "-xvf"},
        {"-O2", "-O2"},
        {"-quiet] <x>", "-quiet"}, // a usage line's option with one dash
        {"-off|-on]", "-off"},
        {"/etc/fstab.", "/etc/fstab"},
        {"/dev/video0)", "/dev/video0"},
        {"~/.config/x", "~/.config/x"},
        {"./configure", "./configure"},
        {"../lib", "../lib"},
        {"https://example.com/a.", "https://example.com/a"},
        {"www.gnu.org/licenses/gpl-2.0.txt,", "www.gnu.org/licenses/gpl-2.0.txt"},
        {"mailto:jan@x.pl", "mailto:jan@x.pl"},
        {"jan.kowalski@example.com.", "jan.kowalski@example.com"},
        {"README.txt", "README.txt"},
        {"gpl-2.0.txt", "gpl-2.0.txt"},
        {"org.gnome.Shell", "org.gnome.Shell"},
        {"*.txt)", "*.txt"}, // a file pattern
        {"*.*)", "*.*"},
        {"--format=<text|json>]", "--format=<text|json>"}, // a usage line's choice of values
        {"--user=<nazwa>.", "--user=<nazwa>"},
        {"-include/sinclude,", "-include/sinclude"}, // two spellings of one option
        {"@PACKAGE_NAME@.", "@PACKAGE_NAME@"},       // a build script's marker
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Verbatim(c.text), c.token) << c.text;
        EXPECT_EQ(Verbatim(c.text, false), "") << c.text;
    }
}

TEST(VerbatimTokenTest, WordsNumbersAndPunctuationAreNoTokens) {
    for (std::string_view text : {
             "50% zniżki",  // a percent sign
             "% procesora", // a percent sign before a word
             "-owy",        // a word ending quoted in grammar
             "-ski",
             "-quiet teraz", // a long word after one dash outside a usage line's brackets
             "- Tak",        // a dialogue dash
             "/ ",           // a lone slash
             "m.in. to",     // an abbreviation
             "12.10.2020",   // a date
             "2.0.1",        // a version
             "np. kot",      // an abbreviation before a word
             "{ a }",        // braces with blanks
             "<адрес>",      // not a tag: a bracket of the text
             "< 5",          // a comparison
             "&",            // a lone ampersand
             "\\q",          // no escape
             "$",            // a lone dollar
             "kot@",         // no host
             "* kot",        // a bullet
             "*.",           // a star before the sentence's dot
             "-ski/ska",     // two word endings
             "@ kot",        // no marker
             "@kot",         // an address's second half
             "`kot",         // a backquote with no closing one
             "` ls`",        // a backquote before a blank
             "`\xBF"
             "aba`", // a word of the language in backquotes
         })
        EXPECT_EQ(Verbatim(text), "") << text;
}

TEST(VerbatimTokenTest, CodeInBackquotesIsTakenWhole) {
    // Anywhere, not only at a word's start: the backquote marks it.
    const struct {
        std::string_view text, token;
    } cases[] = {
        {"`systemctl --user daemon-reload`.", "`systemctl --user daemon-reload`"},
        {"`%s': brak", "`%s'"}, // opened with a backquote, closed with an apostrophe
        {"`ls` i", "`ls`"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Verbatim(c.text), c.token) << c.text;
        EXPECT_EQ(Verbatim(c.text, false), c.token) << c.text;
    }
}

TEST(VerbatimTokenTest, IdentifiersLookLikeProgramNames) {
    for (std::string_view yes : {"GnuCash", "iPhone", "NIS", "DVD", "F4", "RGBA", "x86_64", "utf8", "my_var"})
        EXPECT_TRUE(LooksLikeIdentifier(yes)) << yes;
    for (std::string_view no : {"Plik", "plik", "V", "A", "2020", "apt-get", "R\xEAka", ""})
        EXPECT_FALSE(LooksLikeIdentifier(no)) << no;
}

TEST(VerbatimTokenTest, KeyChordsAreTakenWhole) {
    const struct {
        std::string_view text, token;
    } cases[] = {
        {"Ctrl+Shift+N, aby", "Ctrl+Shift+N"},
        {"Alt+F4.", "Alt+F4"},
        {"ctrl+alt+Delete i", "ctrl+alt+Delete"},
        {"Shift+Ctrl+Q zastosuje", "Shift+Ctrl+Q"},
        {"Ctrl+ i", ""},  // no key after the '+'
        {"Ctrl i", ""},   // a modifier alone is a word
        {"Kot+Pies", ""}, // no modifier first
    };
    for (const auto& c : cases) EXPECT_EQ(Verbatim(c.text), c.token) << c.text;
}

TEST(VerbatimTokenTest, SomeSpellingsNoPolishWordHas) {
    for (std::string_view yes : {"Xfce", "Evince", "quit", "Bluetooth", "Shotwell", "Thunar", "black",
                                 "bookmarks", "Graph", "weight", "white"})
        EXPECT_TRUE(SpelledUnlikePolish(yes)) << yes;
    // Polish spellings (unknown names among them), non-ASCII words, single
    // letters and identifiers with digits are not this function's.
    for (std::string_view no : {"Kowalski", "Nowicki", "koordynator", "zoo", "schowek", "none", "true",
                                "Hasse", "X", "x86", "R\xEAka", ""})
        EXPECT_FALSE(SpelledUnlikePolish(no)) << no;
}

// Addresses, paths and tokens of letters and digits in any script are read
// from the Unicode text; what ASCII alone spells is left to the 8-bit rules.
TEST(VerbatimTokenTest, AddressesAndDigitsWithLettersOfAnyScript) {
    const struct {
        std::u16string text, token;
        bool wordStart;
    } cases[] = {
        {u"https://пример.рф. Дальше", u"https://пример.рф", true},
        {u"https://example.com/żółw i", u"https://example.com/żółw", true},
        {u"www.пример.рф/путь?a=1, и", u"www.пример.рф/путь?a=1", true},
        {u"иван@почта.рф, и", u"иван@почта.рф", true},
        {u"żółw@poczta.pl.", u"żółw@poczta.pl", true},
        {u"/home/иван/файл.txt.", u"/home/иван/файл.txt", true},
        {u"~/Dokumenty/żółw.odt i", u"~/Dokumenty/żółw.odt", true},
        {u"1е308 и", u"1е308", true},
        {u"А4.", u"А4", true},
        {u"https://пример.рф", u"", false},    // inside a word
        {u"https://example.com/a", u"", true}, // ASCII: the 8-bit rules' own
        {u"5км", u"", true},                   // a number with its unit
        {u"1990г.", u"", true},                // a number with its ending
        {u"2-го", u"", true},
        {u"Ту-154", u"", true},
        {u"книга", u"", true},
        {u"иван@почта", u"", true}, // no dot after the at sign
        {u"/ книга", u"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideVerbatimTokenLength(c.text, c.wordStart), static_cast<int>(c.token.size()))
            << std::string(c.text.begin(), c.text.end());
}

TEST(VerbatimTokenTest, AnAcceleratorMarkStandsBetweenTwoLetters) {
    EXPECT_EQ(AcceleratorInside("Ot_w\xF3rz"), 2);
    EXPECT_EQ(AcceleratorInside("Za&pisz"), 2);
    EXPECT_EQ(AcceleratorInside("_Plik"), -1); // at the start: handled as punctuation
    EXPECT_EQ(AcceleratorInside("Plik_"), -1);
    EXPECT_EQ(AcceleratorInside("a_b_c"), -1); // two marks: an identifier
    EXPECT_EQ(AcceleratorInside("x_86"), -1);
}

} // namespace
