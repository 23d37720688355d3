// SPDX-License-Identifier: GPL-3.0-or-later
// The splitter: a text cut into utterances and each utterance into tokens,
// which the word list turns into looked-up words.
#include "engine/untTransWypowiedzenia.h"

#include "engine/rules/RuleCategories.h"
#include "engine/untTransDoslowne.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransRodzajTekstu.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "morphology/untGenRusFunkcje.h"

#include <algorithm>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr unsigned char kEmDash = 0x97;
constexpr unsigned char kSoftHyphen = 0xAD;

// The longest utterance the splitter makes, in characters. The passes over
// an utterance grow faster than its length, so a text without sentence ends
// (a long list, a table cell, a paragraph of commas) is cut into pieces of at
// most this length, at a blank where there is one; no real sentence is as
// long.
constexpr int kMaxUtteranceLength = 1000;
// Brackets nest into utterances of their own down to this depth; deeper ones
// are punctuation of the utterance around them.
constexpr int kMaxNestingDepth = 8;

// How much of the text from start on the next utterance may take.
int UtteranceWindow(std::string_view text, int start) {
    const int rest = Length(text) - start + 1;
    if (rest <= kMaxUtteranceLength) return rest;
    for (int w = kMaxUtteranceLength; w > kMaxUtteranceLength / 2; --w)
        if (CharAt(text, start + w) == ' ') return w;
    return kMaxUtteranceLength;
}

bool IsStopChar(unsigned char c) {
    static const ByteSet set = ByteSet::Of("!\"',-.:;?@").AddRange('0', '9').Add(kEmDash).Add(kSoftHyphen);
    return set.Has(c);
}

bool IsTokenPunctuation(unsigned char c) {
    static const ByteSet set = ByteSet::Of("\"$&',-./:@_").AddRange('0', '9').Add(kEmDash).Add(kSoftHyphen);
    return set.Has(c);
}

bool IsSentencePunctuation(unsigned char c) {
    return c == '!' || c == '.' || c == ':' || c == ';' || c == '?';
}

bool IsTrailingPunctuation(unsigned char c) {
    return c == '!' || c == '-' || c == '.' || c == ':' || c == ';' || c == '?' || c == kEmDash ||
           c == kSoftHyphen;
}

bool ContinuesWith(std::string_view s, int b, std::string_view what) {
    return Copy(s, b, Length(what)) == what;
}

std::string ReduceDoubleBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}

std::u16string ReduceDoubleBlanks(std::u16string_view s) {
    std::u16string out;
    for (char16_t c : s)
        if (!(c == u' ' && !out.empty() && out.back() == u' ')) out += c;
    return out;
}

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDashLike(std::string_view text) {
    return text == "-" || text == "," || text == ".." || text == kCopulaDash;
}

// One utterance being cut.
struct TCiecie {
    TCiecie(const TKontekstTlumaczenia& context, TWypowiedzeniePl& u, std::string s, int offset)
        : Context(context), U(u), S(std::move(s)), Language(context.SourceLanguage()), Offset(offset) {}

    const TKontekstTlumaczenia& Context;
    TWypowiedzeniePl& U;
    std::string S;         // the text from the utterance's start, quotes normalised
    std::string Typed;     // the same before the quotes were normalised
    std::u16string_view W; // its Unicode form, empty when there is none
    int Language;
    int Offset; // absolute position of S[1]
    std::string Sep;
    int B = 1;
    int Consumed = 0; // characters of S that belong to the utterance
    bool Ended = false;

    TCustomWypSlowa& Words() { return U.Words(); }
    // The text from position b on, without a copy: the look-ups run for
    // every token of a paragraph.
    std::string_view From(int b) const {
        const auto k = static_cast<std::size_t>(b < 1 ? 0 : b - 1);
        return k < S.size() ? std::string_view(S).substr(k) : std::string_view();
    }
    bool Letter(unsigned char c) const { return Context.IsLetter(c); }
    bool TokenChar(unsigned char c) const { return Letter(c) || IsTokenPunctuation(c); }
    unsigned char FirstLetter(std::string_view s) const {
        for (unsigned char c : s)
            if (Letter(c)) return c;
        return 0;
    }
    // The first letter at or after b is missing or upper-case.
    bool NoLetterOrUpperFollows(int b) const {
        const unsigned char c = FirstLetter(From(b));
        return c == 0 || UpperChar1250(c) == c;
    }
    bool HasWords() { return Words().Count() > 0; }
    // A Russian word and a Latin one written together are two words.
    bool ScriptChangesAt(int b) const {
        return Language == kLangRussian && b >= 2 && b <= static_cast<int>(W.size()) &&
               pramik2::ScriptChangesAt(W, static_cast<std::size_t>(b - 1));
    }
    // A combining mark on a Russian or Polish letter is read as part of the letter.
    bool Unmappable(int b) const {
        if (b < 1 || b > static_cast<int>(W.size()) || !IsUnmappableWideChar(W[b - 1], Language))
            return false;
        const auto at = static_cast<std::size_t>(b - 1);
        return Language == kLangRussian ? !IsFoldedCombiningMark(W, at) : !IsFoldedPolishMark(W, at);
    }
    // The verbatim token at b (a placeholder, tag, option, path, address), 0
    // when none starts there. In Russian text it must be typed in Latin
    // letters: "%с" with a Cyrillic letter is a word.
    int Verbatim(int b) const {
        if (const int wide = WideVerbatim(b); wide > 0) return wide;
        const unsigned char before = CharAt(S, b - 1);
        const bool wordStart = b == 1 || !(Letter(before) || IsDigitChar(before) || before == '_');
        // A backquote reads as an apostrophe in words ("d`Arc"); code is
        // quoted with it as typed.
        const bool backquote = CharAt(Typed, b) == '`';
        int m = backquote ? VerbatimTokenLength(
                                std::string_view(Typed).substr(static_cast<std::size_t>(b - 1)), wordStart)
                          : VerbatimTokenLength(From(b), wordStart);
        if (m == 0 && wordStart && Language == kLangPolish) m = OptionByPlace(b);
        if (m == 0 && wordStart && Language == kLangRussian) m = LatinOption(b);
        if (m == 0 || Language != kLangRussian) return m;
        if (W.size() != S.size()) return 0;
        // A tag's attributes may be in any alphabet; its name may not.
        const int checked = CharAt(S, b) == '<' ? 2 : m;
        for (int k = b; k < b + checked; ++k)
            if (W[static_cast<std::size_t>(k - 1)] >= 0x80) return 0;
        return m;
    }
    // An address, a path or a token of letters and digits with letters
    // beyond ASCII, read from the Unicode of the text: the 8-bit form cannot
    // hold every script, and Russian's spells its letters otherwise. 0 when
    // none starts at b.
    int WideVerbatim(int b) const {
        if (W.size() != S.size() || b < 1 || b > static_cast<int>(W.size())) return 0;
        const char16_t before = b >= 2 ? W[static_cast<std::size_t>(b - 2)] : u' ';
        const bool wordStart =
            !(IsWideLetter(before) || (before >= u'0' && before <= u'9') || before == u'_');
        const std::u16string_view rest = W.substr(static_cast<std::size_t>(b - 1));
        if (const int m = WideVerbatimTokenLength(rest, wordStart); m > 0 || !wordStart) return m;
        // Russian keeps any Latin word as typed already.
        return Language == kLangPolish ? ForeignLettersWordLength(rest, Language) : 0;
    }
    // The closing bracket from b on, past the brackets inside a verbatim
    // token: the one of "(%(path)s)" is the last; 0 when there is none.
    int ClosingBracketAt(unsigned char close, int b) const {
        const int n = Length(S);
        for (int k = b; k <= n;) {
            const unsigned char ch = CharAt(S, k);
            if (ch == close) return k;
            const int m = ch == '%' || ch == '{' || ch == '$' ? Verbatim(k) : 0;
            k += m > 0 ? m : 1;
        }
        return 0;
    }
    // A single-dash option spelt like a word ("-name", "-exec") in Russian
    // text: typed in Latin letters it cannot be a Russian ending ("-ой"), so
    // it is an option wherever it stands.
    int LatinOption(int b) const {
        if (W.size() != S.size() || CharAt(S, b) != '-') return 0;
        auto latin = [&](int k, bool letterOnly) {
            if (k < 1 || k > static_cast<int>(W.size())) return false;
            const char16_t c = W[static_cast<std::size_t>(k - 1)];
            const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            return letter || (!letterOnly && ((c >= u'0' && c <= u'9') || c == u'-' || c == u'_'));
        };
        if (!latin(b + 1, true)) return 0;
        int e = b + 1;
        while (latin(e, false)) ++e;
        if (CharAt(S, e - 1) == '-' || Letter(CharAt(S, e)) || IsDigitChar(CharAt(S, e))) return 0;
        return e - b;
    }
    // A single-dash option spelt like a word ("-name", "-exec"), which out
    // of place could be a quoted ending ("-owy"): taken after the word
    // "opcja" or "parametr", after a command or an option kept as typed, and
    // after "lub" or "i" that join it to such an option.
    int OptionByPlace(int b) const {
        if (CharAt(S, b) != '-' || !IsAsciiLetter(CharAt(S, b + 1))) return 0;
        int e = b + 1;
        while (IsAsciiLetter(CharAt(S, e)) || IsDigitChar(CharAt(S, e)) || CharAt(S, e) == '-' ||
               CharAt(S, e) == '_')
            ++e;
        if (Letter(CharAt(S, e)) || CharAt(S, e - 1) == '-') return 0;
        TCustomWypSlowa& words = U.Words();
        const int n = words.Count();
        if (n == 0 || Sep.find_first_not_of(' ') != std::string::npos) return 0;
        static const std::string kOptionWords =
            "<opcja><opcji><opcję><opcją><opcje><opcjami><opcjach><opcjom><parametr><parametru><parametrem>"
            "<parametry><parametrów><parametrami><flaga><flagi><flagę><flagą><przełącznik><przełącznika>"
            "<przełącznikiem>"_cp;
        auto optionOrCommand = [](const TCustomWypSlowo* w) {
            return w->HasFlag(wf::Verbatim) && !w->Text.empty() &&
                   (w->Text[0] == '-' || (w->Text[0] >= 'a' && w->Text[0] <= 'z'));
        };
        const TCustomWypSlowo* previous = words.GetWord(n - 1);
        if (InAngleList(LowerCase1250(previous->Text), kOptionWords, false, false) ||
            optionOrCommand(previous))
            return e - b;
        if (n >= 2 && InAngleList(LowerCase1250(previous->Text), "<lub><albo><i><oraz><czy>", false, false) &&
            words.GetWord(n - 2)->HasFlag(wf::Verbatim) && words.GetWord(n - 2)->Text.starts_with('-'))
            return e - b;
        return 0;
    }
    // A Polish word that names a program or a command by where it stands:
    // before an option ("git --help"), in backquotes, or after the word
    // "polecenie" ("polecenia apt-get"). Written in lower-case ASCII, as
    // commands are; the words of the sentence around it are translated.
    bool IdentifierPosition(std::string_view token, int from) {
        if (Language != kLangPolish || token.empty() || token.back() == '.') return false;
        // `ls` comes as one token with its quotes.
        const bool backquoted =
            token.size() > 2 && CharAt(Typed, from) == '`' && CharAt(Typed, from + Length(token) - 1) == '`';
        const std::string_view name = backquoted ? token.substr(1, token.size() - 2) : token;
        bool lower = false;
        bool upper = false;
        for (unsigned char ch : name) {
            if (ch >= 'a' && ch <= 'z')
                lower = true;
            else if (ch >= 'A' && ch <= 'Z')
                upper = true;
            else if (!IsDigitChar(ch) && ch != '-' && ch != '_' && ch != '.' && ch != '+')
                return false;
        }
        // A name in lower case, or in capitals; "Opcja" is a word.
        if (lower == upper) return false;
        if (backquoted) return lower;
        const int after = from + Length(token);
        int k = after;
        while (CharAt(S, k) == ' ') ++k;
        // A usage line puts its options in brackets ("SET [-e] NAME"); only
        // there is a word in capitals a command ("UWAGA -D" is a heading).
        const bool bracket = k > after && CharAt(S, k) == '[';
        if (bracket) ++k;
        if (!lower && !bracket) return false;
        // The words that name or join options are no commands ("opcji -D lub --verbose").
        static const std::string kBeforeOptions =
            "<opcja><opcji><opcję><opcją><opcje><opcjami><parametr><parametru>"
            "<parametrem><parametry><flaga><flagi><flagę><lub><albo><oraz><i>"
            "<a><z><ze><bez><np><czy><jak><jest><to><na><w><do>"_cp;
        if (k > after && CharAt(S, k) == '-' && VerbatimTokenLength(From(k), true) > 0 &&
            kBeforeOptions.find("<" + std::string(name) + ">") == std::string::npos)
            return true;
        if (!lower || !HasWords() || Sep.find_first_not_of(' ') != std::string::npos) return false;
        static const std::string kCommandWords =
            "<polecenie><polecenia><poleceniem><poleceniu><komenda><komendy><komendę><komendą><komendzie>"
            "<pakiet><pakietu><pakietem><pakiecie>"_cp;
        const std::string previous = "<" + LowerCase1250(Words().GetWord(Words().Count() - 1)->Text) + ">";
        return kCommandWords.find(previous) != std::string::npos && !PolishWordOfTheSentence(name);
    }
    // Whether the form index reads the text as a word of the sentence rather
    // than a command's name after "polecenie" or "pakiet": a verb (polecenie
    // otwiera okno, polecenie zapisane), a function word (polecenie nie
    // działa, pakiet oraz jego zależności), an adjective or an adverb (pakiet
    // biurowy, polecenie także). An imperative is a command's name more
    // often than a predicate there (polecenie top, polecenie kill).
    bool PolishWordOfTheSentence(std::string_view text) const {
        TTransSlownikOdwolan* index = Context.FormIndex();
        if (!index || !index->Lines) return false;
        int position = 0;
        if (!index->FindFormReferences(text, position)) return false;
        for (const auto& r : index->References.Items) {
            const int type = r->Code1;
            if (type == cat::Imperative2Sg || type == cat::Imperative1Pl || type == cat::Imperative2Pl)
                continue;
            switch (WordClassOfNumber(type, kLangPolish)) {
            case kClassVerb:
            case kClassAdjective:
            case kClassAdverb:
            case kClassPronoun:
            case kClassPreposition:
            case kClassConjunction:
            case kClassParticle: return true;
            default: break;
            }
        }
        return false;
    }
    std::u16string WideOf(int b, int n) const {
        if (W.size() != S.size() || b < 1) return {};
        const auto from = static_cast<std::size_t>(b - 1);
        if (from >= W.size()) return {};
        return std::u16string(W.substr(from, static_cast<std::size_t>(n)));
    }
    void End(int consumed) {
        Consumed = consumed;
        Ended = true;
    }
};

} // namespace

void TWypowiedzenia::SplitText(std::string_view text, std::u16string_view wideText, bool startsSentence,
                               int offset) {
    BeginSplit(text, wideText, startsSentence, offset);
    while (SplitNext()) {
    }
    split_ = {};
}

void TWypowiedzenia::BeginSplit(std::string_view text, std::u16string_view wideText, bool startsSentence,
                                int offset) {
    split_ = {};
    if (NestingDepth == 0) {
        SoftwareText = IsSoftwareText(text, Context());
        InstructionText = IsInstructionText(text, Context());
    }
    split_.Text = text;
    split_.Wide = wideText.size() == text.size() ? wideText : std::u16string_view();
    split_.Offset = offset;
    split_.NextStartsSentence = startsSentence;
}

namespace {

// The scan of one utterance's tokens: blanks and punctuation go into the
// separator before the next word, each token into the word list, until
// something ends the utterance (TCiecie::End).
class TSkanZdania {
  public:
    TSkanZdania(TWypowiedzenia& list, TCiecie& c, bool capital, bool cutShort, bool& nextStartsSentence,
                bool& pendingDash, bool& pendingQuote, unsigned char& closing)
        : list_(list), c_(c), s_(c.S), n_(Length(c.S)), settings_(list.Settings()),
          addInMode_(list.Context().AddInMode()), capital_(capital), cutShort_(cutShort),
          nextStartsSentence_(nextStartsSentence), pendingDash_(pendingDash), pendingQuote_(pendingQuote),
          closing_(closing) {}

    void Run() {
        bool rescan = false; // a dot inside a sentence: back to the punctuation scan
        while (!c_.Ended) {
            if (!rescan && Opening()) break;
            rescan = false;
            LeadingPunctuation();
            if (c_.Ended) break;
            const unsigned char ch = CharAt(s_, c_.B);
            const int verbatim = c_.B <= n_ && (!c_.Unmappable(c_.B) || c_.WideVerbatim(c_.B) > 0) &&
                                         !(addInMode_ && ch == '&')
                                     ? c_.Verbatim(c_.B)
                                     : 0;
            const TGranica boundary = Boundary(ch, verbatim);
            if (boundary == TGranica::Rescan) rescan = true;
            if (boundary != TGranica::Token) continue;
            Token(ch, verbatim);
        }
    }

  private:
    enum class TGranica { Token, Next, Rescan };

    TWypowiedzenia& list_;
    TCiecie& c_;
    const std::string& s_;
    const int n_;
    const TUstawieniaSilnika& settings_;
    const bool addInMode_;
    bool capital_;
    const bool cutShort_;
    bool& nextStartsSentence_;
    bool& pendingDash_;
    bool& pendingQuote_;
    unsigned char& closing_;
    // The token read its bracketed ending as the feminine of the form before.
    bool bothGenders_ = false;
    std::string translation_;

    // Blanks, a dialogue dash, and a sentence of the archive at the
    // utterance's start; true when that sentence took the utterance.
    bool Opening() {
        while (CharAt(s_, c_.B) == ' ') {
            c_.Sep += ' ';
            ++c_.B;
        }
        if (!c_.HasWords() && ContinuesWith(s_, c_.B, "- ")) {
            c_.Sep += "- ";
            c_.B += 2;
        }
        if (!settings_.UzywajArchiwum || c_.HasWords()) return false;
        const int m = list_.MatchArchivedSentence(c_.From(c_.B), translation_);
        if (m == 0) return false;
        TakeArchived(Copy(s_, c_.B, m));
        c_.End(c_.B + m - 1);
        return true;
    }

    void TakeArchived(std::string source) {
        c_.U.Archived = true;
        c_.U.ArchivedSource = std::move(source);
        c_.U.ArchivedTranslation = translation_;
        nextStartsSentence_ = true;
    }

    // The punctuation before the next token, into the separator; a bracket
    // there opens a nested list.
    void LeadingPunctuation() {
        while (c_.B <= n_ && (!c_.Unmappable(c_.B) || c_.WideVerbatim(c_.B) > 0)) {
            const unsigned char ch = CharAt(s_, c_.B);
            // A web page's entity stays punctuation in the add-in (below).
            if (c_.Letter(ch) || (c_.Verbatim(c_.B) > 0 && !(addInMode_ && ch == '&'))) break;
            // A quote opening a path, a placeholder or an option is the
            // sentence's punctuation: '"/etc/fstab"' keeps the path whole.
            if ((ch == '"' || ch == '\'') && c_.Verbatim(c_.B + 1) > 0) {
                c_.Sep += static_cast<char>(ch);
                ++c_.B;
                continue;
            }
            if (IsStopChar(ch) && !ContinuesWith(s_, c_.B, "--")) break;
            if (closing_ != 0 && ch == closing_) {
                closing_ = 0;
                c_.Sep += static_cast<char>(ch);
                c_.End(c_.B);
                break;
            }
            // "a < b" compares: a '<' before a space opens nothing.
            if (ch == '(' || (ch == '<' && CharAt(s_, c_.B + 1) != ' ') || ch == '[') {
                Bracket(ch);
                continue;
            }
            if (ContinuesWith(s_, c_.B, "--")) {
                if (c_.HasWords()) {
                    nextStartsSentence_ = false;
                    pendingDash_ = true;
                    c_.End(c_.B - 1);
                    break;
                }
                c_.Sep += "--";
                c_.B += 2;
                c_.U.StartsWithDash = true;
                capital_ = false;
                continue;
            }
            if (!addInMode_ && ch == '&' && c_.Letter(CharAt(s_, c_.B + 1)) &&
                !c_.Letter(CharAt(s_, c_.B - 1)) && c_.Verbatim(c_.B) == 0) {
                // An accelerator mark ("&Plik") stays before the word it
                // marks, wherever the translation puts that word.
                c_.Sep += '&';
                ++c_.B;
                continue;
            }
            if (ch == '&') {
                // An entity of a web page is punctuation there; in the
                // desktop modes "&" is a word of its own.
                int k = c_.B + 1;
                while (k <= n_ && CharAt(s_, k) != ';' && CharAt(s_, k) != ' ') ++k;
                if (!addInMode_ || CharAt(s_, k) != ';') break;
                c_.Sep += Copy(s_, c_.B, k - c_.B + 1);
                c_.B = k + 1;
                continue;
            }
            c_.Sep += static_cast<char>(ch);
            ++c_.B;
        }
    }

    // An opening bracket: what it encloses becomes the nested list of the
    // word before it; without such a word, or unclosed, it is punctuation
    // whose closing bracket ends the utterance.
    void Bracket(unsigned char ch) {
        const unsigned char close = ClosingBracket(ch);
        const int q = c_.ClosingBracketAt(close, c_.B + 1);
        TCustomWypSlowa& words = c_.Words();
        TWypowiedzenia* nested =
            q > 0 && c_.HasWords() && list_.NestingDepth < kMaxNestingDepth
                ? dynamic_cast<TWypowiedzenia*>(words.GetWord(words.Count() - 1)->EnsureNestedUtterances())
                : nullptr;
        if (!nested) {
            closing_ = close;
            c_.Sep += static_cast<char>(ch);
            ++c_.B;
            return;
        }
        nested->NestingDepth = list_.NestingDepth + 1;
        nested->SoftwareText = list_.SoftwareText;
        // The blanks between two bracketed groups after one
        // word ("[-e] [-f]") stay between them.
        int from = c_.B;
        if (nested->Count() > 0 && !c_.Sep.empty() && c_.Sep.find_first_not_of(' ') == std::string::npos &&
            c_.B > Length(c_.Sep) && Copy(s_, c_.B - Length(c_.Sep), Length(c_.Sep)) == c_.Sep) {
            from -= Length(c_.Sep);
            c_.Sep.clear();
        }
        nested->SplitText(Copy(s_, from, q - from + 1), c_.WideOf(from, q - from + 1), false,
                          c_.Offset + from - 1);
        c_.B = q + 1;
        // Blanks, closing marks and a sign that binds to the
        // word stay with the word the brackets follow: «black»
        // (czarne), not «black(czarne)»; TRYB=(a|b).
        if (c_.Sep.find_first_not_of(" \"')]\x94\xBB=:") == std::string::npos) {
            words.BeforeAfter(words.Count() - 1).After += c_.Sep;
            c_.Sep.clear();
        }
    }

    // Whether the utterance ends before the token at c_.B: at a comma before
    // a quote, at the text's end, at sentence punctuation or a spaced dash.
    TGranica Boundary(unsigned char ch, int verbatim) {
        if (verbatim == 0 && ch == ',' &&
            (CharAt(s_, c_.B + 1) == '"' || CharAt(s_, c_.B + 1) == '\'' ||
             (CharAt(s_, c_.B + 1) == ' ' &&
              (CharAt(s_, c_.B + 2) == '"' || CharAt(s_, c_.B + 2) == '\'')))) {
            pendingQuote_ = true;
            const unsigned char next = c_.FirstLetter(c_.From(c_.B + 1));
            nextStartsSentence_ = next != 0 && UpperChar1250(next) == next;
            c_.Sep += Copy(s_, c_.B, 2);
            c_.End(c_.B + 1);
            return TGranica::Next;
        }
        if (c_.B > n_) {
            // A piece cut from a longer text goes on without a capital.
            if (cutShort_) nextStartsSentence_ = false;
            c_.End(n_);
            return TGranica::Next;
        }
        if (verbatim != 0 || c_.Unmappable(c_.B)) return TGranica::Token;
        const bool spacedDash =
            CharAt(s_, c_.B - 1) == ' ' && (ch == '-' || ch == kEmDash) && CharAt(s_, c_.B + 1) == ' ';
        // Russian leaves out the present copula and writes a dash for it
        // (Моя подруга — врач, Главное — здоровье), or for a verb said
        // once for two parts (Летом мы ездим к морю, а зимой — в горы):
        // the dash stays a word of the sentence, for the rules to say
        // what Polish puts there.
        if (spacedDash && ch == kEmDash && c_.Language == kLangRussian && c_.HasWords()) {
            c_.Words().AddToken(kCopulaDash, c_.Sep, TCechySlowa{}, c_.Offset + c_.B, c_.Offset + c_.B - 1,
                                false, c_.WideOf(c_.B, 1), "");
            c_.Sep.clear();
            ++c_.B;
            return TGranica::Next;
        }
        if (!IsSentencePunctuation(ch) && !spacedDash) return TGranica::Token;
        c_.Sep += static_cast<char>(ch);
        if (ch == '.' && !c_.NoLetterOrUpperFollows(c_.B + 1)) {
            ++c_.B;
            return TGranica::Rescan;
        }
        nextStartsSentence_ = ch == '!' || ch == '.' || ch == ':' || ch == '?';
        // What follows a spaced dash goes on the sentence, as after "--".
        if (spacedDash) pendingDash_ = true;
        c_.End(c_.B);
        return TGranica::Next;
    }

    // The token at c_.B: a verbatim one, a sentence of the archive, a phrase
    // of the dictionaries, characters the code page lacks, or a word.
    void Token(unsigned char ch, int verbatim) {
        const int startPos = c_.Offset + c_.B - 1;
        if (verbatim == 0 && !c_.Unmappable(c_.B) && (ch == '&' || ch == ',')) {
            c_.Words().AddToken(std::string(1, static_cast<char>(ch)), c_.Sep, TCechySlowa{}, startPos + 1,
                                startPos, false, c_.WideOf(c_.B, 1), "");
            c_.Sep.clear();
            ++c_.B;
            return;
        }
        std::string token;
        std::u16string wide;
        TCechySlowa flags;
        bool archivedToken = false;
        int m = 0;
        if (verbatim > 0) {
            token = Copy(c_.Typed, c_.B, verbatim);
            wide = c_.WideOf(c_.B, verbatim);
            AddWordFlag(flags, wf::Verbatim);
            c_.B += verbatim;
        } else if (settings_.UzywajArchiwum && !c_.HasWords()) {
            m = list_.MatchArchivedSentence(c_.From(c_.B), translation_);
            archivedToken = m > 0;
        }
        if (verbatim == 0 && m == 0) m = list_.MatchPhrase(c_.From(c_.B), capital_);
        if (verbatim > 0) {
            // taken whole above
        } else if (m > 0) {
            token = ReduceDoubleBlanks(Copy(s_, c_.B, m));
            wide = ReduceDoubleBlanks(c_.WideOf(c_.B, m));
            // The phrase was found as the dictionary writes it (и т.п. for и т. п.).
            if (c_.Language == kLangRussian) token = JoinAbbreviationParts(token);
            c_.B += m;
        } else if (c_.Unmappable(c_.B)) {
            const int from = c_.B;
            while (c_.Unmappable(c_.B)) ++c_.B;
            token = Copy(s_, from, c_.B - from);
            wide = c_.WideOf(from, c_.B - from);
            AddWordFlag(flags, wf::Unmappable);
        } else if (!Word(token, wide, flags)) {
            return;
        }
        EndOfToken(token, wide, flags, archivedToken, startPos);
        // The translation writes the two words apart.
        if (c_.ScriptChangesAt(c_.B)) c_.Sep += ' ';
    }

    // A word of letters, digits and the punctuation inside words; false
    // when there was none (the character at c_.B went into the separator).
    bool Word(std::string& token, std::u16string& wide, TCechySlowa& flags) {
        const int from = c_.B;
        while (c_.B <= n_ && c_.TokenChar(CharAt(s_, c_.B)) && !ContinuesWith(s_, c_.B, "--") &&
               !c_.Unmappable(c_.B) && !(c_.B > from && c_.ScriptChangesAt(c_.B))) {
            const unsigned char t = CharAt(s_, c_.B);
            if (t == ':') {
                if (ContinuesWith(s_, c_.B, "://")) {
                    token += "://";
                    c_.B += 3;
                    continue;
                }
                if (!(EndsWithText(token, "ftp", true) || EndsWithText(token, "http", true)) ||
                    CharAt(s_, c_.B + 1) == ' ' || c_.B + 1 > n_)
                    break;
            } else if (t == ',') {
                if (!IsDigitChar(LastChar(token)) || !IsDigitChar(CharAt(s_, c_.B + 1))) break;
            } else if (t == '&') {
                // An accelerator mark inside a word ("Za&pisz") stays
                // in it; the word's analysis takes it out.
                if (addInMode_ || !c_.Letter(CharAt(s_, c_.B - 1)) || !c_.Letter(CharAt(s_, c_.B + 1)) ||
                    token.find('&') != std::string::npos)
                    break;
            } else if (t == '$' && !token.empty() && c_.Verbatim(c_.B) > 0) {
                break; // "18$1": a number, then a placeholder
            }
            token += static_cast<char>(t);
            ++c_.B;
            if ((token == "\"" || token == "'" || token == "/") && c_.Letter(CharAt(s_, c_.B))) {
                const int k = list_.MatchPhrase(c_.From(c_.B), capital_);
                if (k > 0) {
                    c_.Sep += token;
                    token = ReduceDoubleBlanks(Copy(s_, c_.B, k));
                    wide = ReduceDoubleBlanks(c_.WideOf(c_.B, k));
                    c_.B += k;
                    break;
                }
            }
        }
        if (token.empty()) {
            // Nothing the token rules take (a lone character the
            // scans above stopped at): it is punctuation.
            c_.Sep += static_cast<char>(CharAt(s_, c_.B));
            ++c_.B;
            return false;
        }
        if (BracketedEnding(token)) {
            wide = TextToWide(token, c_.Language, true);
            return true;
        }
        if (wide.empty()) wide = c_.WideOf(from, c_.B - from);
        // A command that ends the sentence leaves its dot to the
        // sentence ("polecenia ls.").
        const bool dot = Length(token) > 1 && LastChar(token) == '.' &&
                         (c_.B > n_ || CharAt(s_, c_.B) == ' ' || CharAt(s_, c_.B) == '\n');
        if (c_.IdentifierPosition(dot ? token.substr(0, token.size() - 1) : token, from)) {
            if (dot) {
                --c_.B;
                wide = c_.WideOf(from, c_.B - from);
            }
            AddWordFlag(flags, wf::Verbatim);
            token = Copy(c_.Typed, from, c_.B - from); // `ls` keeps its backquotes
        }
        return true;
    }

    // A word with its ending in brackets, as catalogues write a count or a
    // plural they cannot agree with ("файл(ов)", "ошибка(и)", "plik(ów)",
    // "element(y)"): the word is read in its form with that ending, the form
    // the count or the plural needs, when the dictionary knows that form;
    // the ending replaces up to three final letters ("файла(ов)": файлов,
    // "другого(их)": других). The brackets go, so that no letter of the
    // source is left in a bracket beside the translated word.
    bool BracketedEnding(std::string& token) {
        const int open = c_.B;
        // Three letters are a function of mathematics as often ("sin(a)").
        if (CharAt(s_, open) != '(' || Length(token) < 4) return false;
        for (const unsigned char t : token)
            if (!c_.Letter(t)) return false;
        int k = open + 1;
        if (CharAt(s_, k) == '-') ++k;
        const int first = k;
        while (k <= n_ && c_.Letter(CharAt(s_, k)) && IsLowerChar(CharAt(s_, k))) ++k;
        const int letters = k - first;
        if (letters < 1 || letters > 3 || CharAt(s_, k) != ')' || c_.Letter(CharAt(s_, k + 1))) return false;
        // In Russian text the ending is of the word's own alphabet, which
        // only the typed text tells: "Name(s)" is English.
        if (c_.Language == kLangRussian) {
            const auto cyrillic = [](char16_t c) { return c >= 0x0400 && c <= 0x04FF; };
            const std::u16string last = c_.WideOf(open - 1, 1), typed = c_.WideOf(first, letters);
            if (last.empty() || typed.empty() || !cyrillic(last[0]) ||
                !std::all_of(typed.begin(), typed.end(), cyrillic))
                return false;
        }
        const std::string ending = Copy(s_, first, letters);
        // A short participle with ё has its plural with е (сохранён(ы):
        // сохранены).
        static const std::string yo = "ë"_cp;
        std::string plain = token;
        if (c_.Language == kLangRussian) std::replace(plain.begin(), plain.end(), yo[0], 'e');
        for (const std::string& stem : {token, plain}) {
            for (int cut = 0; cut <= 3 && cut < Length(stem) - 1; ++cut) {
                std::string full = stem.substr(0, stem.size() - static_cast<std::size_t>(cut)) + ending;
                if (!KnownForm(full)) continue;
                bothGenders_ = c_.Language == kLangRussian && FeminineAfterMasculine(token, ending, full);
                // A masculine that is no headword of its own (сделал, готов,
                // согласен) is read as typed: it is the one form both genders
                // are made from, and the feminine may be a form of another
                // word as well (согласна of the noun согласная).
                if (!bothGenders_ || HeadwordForm(token)) token = std::move(full);
                c_.B = k + 1;
                return true;
            }
            if (plain == token) break;
        }
        return false;
    }

    // Whether a Russian ending in brackets is the feminine of the masculine
    // form before it, as forms addressed to either sex write it (сделал(а),
    // готов(а), согласен(на)): an а after a word of the form index that
    // ends in a consonant. A noun's case ending (файл(а)) is taken for one
    // too; only a translation with two genders makes use of it.
    bool FeminineAfterMasculine(const std::string& masculine, const std::string& ending,
                                const std::string& full) const {
        static const std::string vowels = "aeiouyěűâë'$j"_cp;
        return !ending.empty() && ending.back() == 'a' && ending.size() <= 2 && full.ends_with(ending) &&
               vowels.find(masculine.back()) == std::string::npos && KnownForm(masculine);
    }

    // Whether text is the headword of one of the words the form index reads
    // it as (файл, рад), not only a form of another.
    bool HeadwordForm(const std::string& text) const {
        TTransSlownikOdwolan* index = list_.Context().FormIndex();
        int position = 0;
        const std::string lower = LowerCase1250(text);
        if (!index || !index->Lines || !index->FindFormReferences(lower, position)) return false;
        for (const auto& ref : index->References.Items) {
            std::string plain;
            for (const char c : ref->Lemma)
                plain += static_cast<char>(UnstressRusChar(static_cast<unsigned char>(c)));
            if (LowerCase1250(plain) == lower) return true;
        }
        return false;
    }

    // Whether the form index holds text as a form of some word.
    bool KnownForm(const std::string& text) const {
        TTransSlownikOdwolan* index = list_.Context().FormIndex();
        int position = 0;
        return index && index->Lines && index->FindFormReferences(LowerCase1250(text), position);
    }

    // The token into the word list; a dot that ends it may end the utterance.
    void EndOfToken(const std::string& token, const std::u16string& wide, TCechySlowa flags,
                    bool archivedToken, int startPos) {
        if (archivedToken) {
            TakeArchived(token);
            c_.End(c_.B - 1);
            return;
        }
        // A tag or a placeholder before the first word leaves the
        // sentence start to that word ("<b>Uwaga", "%s nie istnieje").
        const bool verbatimToken = HasWordFlag(flags, wf::Verbatim);
        if (const unsigned char first = c_.FirstLetter(token);
            !verbatimToken && first != 0 && UpperChar1250(first) != first)
            capital_ = false;
        TCustomWypSlowa& words = c_.Words();
        const int before = words.Count();
        words.AddToken(token, c_.Sep, flags, c_.Offset + c_.B - 1, startPos, capital_ && !verbatimToken, wide,
                       "");
        c_.Sep.clear();
        const bool added = words.Count() > before;
        if (added && bothGenders_) words.GetWord(words.Count() - 1)->BothGenders = true;
        bothGenders_ = false;
        const bool dotEnd =
            LastChar(token) == '.' || (Length(token) > 1 && CharAt(token, Length(token) - 1) == '.' &&
                                       (LastChar(token) == '\'' || LastChar(token) == '"'));
        if (dotEnd) {
            const TCustomWypSlowo* w = added ? words.GetWord(words.Count() - 1) : nullptr;
            const bool keptDot = w && LastChar(w->Text) == '.';
            const bool test = !keptDot || w->HasFlag(wf::TrailingDot);
            if (test && c_.NoLetterOrUpperFollows(c_.B)) {
                nextStartsSentence_ = true;
                c_.End(c_.B - 1);
                return;
            }
        }
        if (words.Count() > 0 && !verbatimToken) {
            const bool firstDash = IsDashLike(words.GetWord(0)->Text);
            const bool lastDash = IsDashLike(words.GetWord(words.Count() - 1)->Text);
            capital_ = capital_ && firstDash && lastDash;
        }
    }
};

// What is left of the utterance's separator goes after its last word (or
// before the brackets after it, or before the first word of none), and the
// punctuation that closes the utterance out of the last word's text.
void CloseUtterance(TCiecie& c) {
    TCustomWypSlowa& words = c.Words();
    if (!c.Sep.empty()) {
        // What follows brackets after the last word is written after them
        // ("Dom (kot) - pies"): the word's own text after it comes before
        // the brackets.
        if (words.Count() > 0 && words.GetWord(words.Count() - 1)->NestedUtterances &&
            words.GetWord(words.Count() - 1)->NestedUtterances->Count() > 0)
            words.ClosingText += c.Sep;
        else if (words.Count() > 0)
            words.BeforeAfter(words.Count() - 1).After += c.Sep;
        else
            words.LeadingText += c.Sep;
    }
}

void MoveClosingPunctuation(TCustomWypSlowa& words) {
    if (words.Count() == 0) return;
    std::string& after = words.BeforeAfter(words.Count() - 1).After;
    std::size_t k = after.size();
    while (k > 0 && IsTrailingPunctuation(static_cast<unsigned char>(after[k - 1]))) --k;
    words.ClosingText = after.substr(k) + words.ClosingText;
    after.resize(k);
}

} // namespace

bool TWypowiedzenia::SplitNext() {
    const std::string_view text = split_.Text;
    const std::u16string_view wideText = split_.Wide;
    const int offset = split_.Offset;
    int& start = split_.Start;
    if (start > Length(text)) return false;
    // 1. a new utterance
    TWypowiedzeniePl& u = *GetUtterance(AddUtterance());
    u.StartsWithDash = split_.PendingDash;
    u.ContinuesQuote = split_.PendingQuote;
    split_.PendingDash = split_.PendingQuote = false;
    const bool capital = split_.NextStartsSentence;

    // 2. the rest of the text, as much of it as one utterance may take
    const int window = UtteranceWindow(text, start);
    const bool cutShort = window < Length(text) - start + 1;
    TCiecie c(Context(), u, Copy(text, start, window), start + offset - 1);
    TLicznikPracy& work = Context().Work();
    ++work.Utterances;
    work.SplitterBytes += c.S.size();
    c.Typed = c.S;
    for (char& ch : c.S)
        if (ch == '\x91' || ch == '\x92' || ch == '`') ch = '\'';
    if (!wideText.empty())
        c.W = wideText.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(window));
    u.SourceStart = start + offset - 1;
    const int n = Length(c.S);

    // 3. tokens
    TSkanZdania(*this, c, capital, cutShort, split_.NextStartsSentence, split_.PendingDash,
                split_.PendingQuote, split_.Closing)
        .Run();

    // 4. the end of the utterance
    CloseUtterance(c);
    // The span ends at the text's end even when the scan ran past it.
    int consumed = c.Consumed > n ? n : c.Consumed;
    if (consumed < 1) consumed = n < 1 ? 0 : 1;
    u.SourceEnd = u.SourceStart + consumed;
    u.EndsWithQuote = split_.PendingQuote;
    u.SourceText = Copy(c.S, 1, consumed);
    start += consumed;
    TCustomWypSlowa& words = u.Words();
    MoveClosingPunctuation(words);
    u.MatchArchivePattern();
    const auto count = static_cast<std::uint64_t>(words.Count());
    work.WordPairs += count * count;
    return true;
}

} // namespace pramik2
