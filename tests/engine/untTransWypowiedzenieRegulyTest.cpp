// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypowiedzenie.h"

#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypSlowo.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Utf8.h"
#include "grammar/untGramKody.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace pramik2;

namespace {

// Minimal utterance for the rule tests: it owns its word list, and each query a rule may ask
// (infinitive, finite verb, adjectival group, clause subject) answers "none", so only the words
// and groups that Build sets up can steer the rules.
class Utt : public TCustomWypowiedzenie {
  public:
    Utt() : List(this, &test::Ctx()) {}
    TCustomWypSlowa List;
    TCustomWypSlowa& Words() override { return List; }
    int InfinitiveAt(int) override { return -1; }
    bool IsFiniteVerb(int) override { return false; }
    bool IsAdjectivalGroup(int) override { return false; }
    int ClauseSubject(int, int) override { return -1; }
};

// Decodes the UTF-8 one code point at a time, with DecodeUtf8 advancing i, and appends the CP1250
// byte for each; any undecodable sequence turns the whole result into "<bad>", so a mistyped
// literal fails the comparison instead of passing silently.
std::string Cp(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        if (!DecodeUtf8(utf8, i, c)) return "<bad>";
        out += static_cast<char>(Cp1250ByteOf(c));
    }
    return out;
}

// Builds the words from blank-separated tokens, each written as it is output.
// Marks before a token: '~' not emitted, '^' capitalised, '#' exempt from the
// clause comma, '@' in a prepositional noun group (consecutive '@' words make
// one group); after it: "/P" preposition, "/C" conjunction.
void Build(Utt& u, std::string_view utf8) {
    // Reading with >> splits on any run of whitespace, so the empty case builds no words at all.
    std::istringstream in{std::string(utf8)};
    std::string tok;
    int group = -1;
    while (in >> tok) {
        bool emitted = true, capital = false, exempt = false, inGroup = false;
        // Marks are stripped only while more than one character is left, so a lone "~" or "@"
        // stays a word; marks combine in any order, as in "~^x".
        for (; tok.size() > 1 && std::string_view("~^#@").find(tok[0]) != std::string::npos;
             tok.erase(0, 1)) {
            // The flags only accumulate, so repeating a mark has the same effect as writing it
            // once.
            emitted &= tok[0] != '~';
            capital |= tok[0] == '^';
            exempt |= tok[0] == '#';
            inGroup |= tok[0] == '@';
        }
        unsigned char wordClass = kClassNone;
        // The suffix counts only on tokens longer than two characters; any letter after '/' other
        // than 'P' gives a conjunction. Example: "w/P" becomes the preposition "w", "i/C" the
        // conjunction "i".
        if (tok.size() > 2 && tok[tok.size() - 2] == '/') {
            wordClass = tok.back() == 'P' ? kClassPreposition : kClassConjunction;
            tok.resize(tok.size() - 2);
        }
        // The token is converted only after its marks and suffix are gone, so they never reach the
        // word's text.
        u.List.AddToken(Cp(tok), "", TCechySlowa{}, 0, 0, false, u"", " ");
        const int i = u.List.Count() - 1;
        TCustomWypSlowo& w = *u.List.GetWord(i);
        // The output starts as the source text, so Render shows each word unchanged unless a rule
        // rewrites OutputText or adds to InsertedBefore.
        w.OutputText = w.Text;
        w.Emitted = emitted;
        w.Translatable = false; // its first equivalent is its text
        w.CapitalisedSource = capital;
        w.WordClass = wordClass;
        if (exempt) w.IncludeFlag(wf::NoClauseComma);
        // A word without '@' ends the current run; the first '@' word opens a noun group, and
        // later ones stretch it. In "dom w/P @tym @który" the group opens at word 2 and ends at
        // word 3.
        if (!inGroup) {
            group = -1;
        } else if (group < 0) {
            group = u.List.AddGroup(i, kGroupNoun);
            u.List.GetGroup(group)->GroupType = 4; // after a preposition
        } else {
            u.List.GetGroup(group)->SetLastWord(i);
        }
    }
}

// The emitted words with their leading additions, blank-separated.
std::string Render(Utt& u) {
    // Words are joined with exactly one blank whatever the source spacing, and words that are not
    // emitted leave no trace.
    std::string r;
    for (int i = 0; i < u.List.Count(); ++i) {
        TCustomWypSlowo& w = *u.List.GetWord(i);
        if (!w.Emitted) continue;
        if (!r.empty()) r += ' ';
        r += w.InsertedBefore + w.OutputText;
    }
    return r;
}

struct Case {
    std::string_view words, expected;
};

} // namespace

// The cases show that the vowel depends on the next emitted word: "w ~x wtorek" skips the hidden x
// and still gives "we", while "w ~wtorek" and a trailing "w" have no following word and stay as
// they are. A capitalised preposition keeps its capital.
TEST(UtteranceRules, PolishPrepositionsTakeTheirVowelBeforeTheNextEmittedWord) {
    test::StartEngine(1);
    const Case cases[] = {
        {"w wtorek", "we wtorek"},    {"^w wtorek", "We wtorek"},
        {"z szkołą", "ze szkołą"},    {"przez mnie", "przeze mnie"},
        {"w domu", "w domu"},         {"z zamkiem", "z zamkiem"},
        {"w ~x wtorek", "we wtorek"}, {"idę w", "idę w"},
        {"w ~wtorek", "w"},           {"", ""},
    };
    for (const auto& c : cases) {
        // A fresh utterance for each case, so no words or groups carry over from the previous one.
        Utt u;
        Build(u, c.words);
        u.ApplyPolishPrepositionVowels();
        u.ApplyRussianPrepositionVowels(); // not the target language: no change
        EXPECT_EQ(Render(u), Cp(c.expected)) << c.words;
    }
}

TEST(UtteranceRules, RussianPrepositionsTakeTheirLettersOnlyForARussianTarget) {
    // Here the Polish vowel rule and the comma rule also run, yet every expected line differs from
    // its input only by the Russian letters: "o" becomes "ob" before "uhe" and "obo" before "mne".
    test::StartEngine(2);
    const Case cases[] = {
        {"v mne", "vo mne"},  {"^v vtornik", "Vo vtornik"}, {"o uhe", "ob uhe"},
        {"o mne", "obo mne"}, {"k domu", "k domu"},
    };
    for (const auto& c : cases) {
        Utt u;
        Build(u, c.words);
        u.ApplyPolishPrepositionVowels();
        u.InsertPolishClauseCommas();
        u.ApplyRussianPrepositionVowels();
        EXPECT_EQ(Render(u), Cp(c.expected)) << c.words;
    }
}

TEST(UtteranceRules, PolishClauseCommaGoesBeforeTheConjunctionOrItsPreposition) {
    test::StartEngine(1);
    // The comma lands before the first emitted word that starts the clause. That is the
    // preposition when the pronoun sits in a prepositional group ("dom , w który"), and it may
    // pass over a hidden word. No comma is added at the utterance start, after an existing comma,
    // after a conjunction ("i że"), or for a '#' word. In "dom gdzie i aby" both gdzie and aby get
    // one, but not the i.
    const Case cases[] = {
        {"powiedział że", "powiedział , że"},
        {"że to", "że to"},
        {"~on że", "że"},
        {"dom ~x który", "dom , który"},
        // The first equivalent of a relative pronoun is its base form.
        {"dom w/P @który", "dom , w który"},
        {"dom w/P @tym @który", "dom , w tym który"},
        {"powiedział , że", "powiedział , że"},
        {"i/C że", "i że"},
        {"wiem #że", "wiem że"},
        {"wiem ~że", "wiem"},
        {"dom gdzie i aby", "dom , gdzie i , aby"},
    };
    for (const auto& c : cases) {
        Utt u;
        Build(u, c.words);
        // Only the comma rule runs here, so the case outcomes come from it alone.
        u.InsertPolishClauseCommas();
        EXPECT_EQ(Render(u), Cp(c.expected)) << c.words;
    }
}
