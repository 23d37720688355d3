// SPDX-License-Identifier: GPL-3.0-or-later
// The splitter: a text cut into utterances and each utterance into tokens,
// which the word list turns into looked-up words.
#include "engine/untTransWypowiedzenia.h"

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
#include "foundation/untUtils_Text.h"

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
    bool Unmappable(int b) const {
        return b >= 1 && b <= static_cast<int>(W.size()) && IsUnmappableWideChar(W[b - 1], Language);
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
        return WideVerbatimTokenLength(W.substr(static_cast<std::size_t>(b - 1)), wordStart);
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
        return kCommandWords.find(previous) != std::string::npos;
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
    if (NestingDepth == 0) SoftwareText = IsSoftwareText(text, Context());
    split_.Text = text;
    split_.Wide = wideText.size() == text.size() ? wideText : std::u16string_view();
    split_.Offset = offset;
    split_.NextStartsSentence = startsSentence;
}

bool TWypowiedzenia::SplitNext() {
    const std::string_view text = split_.Text;
    const std::u16string_view wideText = split_.Wide;
    const int offset = split_.Offset;
    int& start = split_.Start;
    if (start > Length(text)) return false;
    bool& nextStartsSentence = split_.NextStartsSentence;
    bool& pendingDash = split_.PendingDash;
    bool& pendingQuote = split_.PendingQuote;
    unsigned char& closing = split_.Closing;
    const TUstawieniaSilnika& settings = Settings();
    const bool addInMode = ProgramMode == 3 || ProgramMode == 4;
    // 1. a new utterance
    TWypowiedzeniePl& u = *GetUtterance(AddUtterance());
    u.StartsWithDash = pendingDash;
    u.ContinuesQuote = pendingQuote;
    pendingDash = pendingQuote = false;
    bool capital = nextStartsSentence;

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
    const std::string& s = c.S;
    const int n = Length(s);
    std::string translation;

    // 3. tokens
    bool rescan = false; // a dot inside a sentence: back to the punctuation scan
    while (!c.Ended) {
        if (!rescan) {
            // 3.1 blanks, 3.2 a dialogue dash
            while (CharAt(s, c.B) == ' ') {
                c.Sep += ' ';
                ++c.B;
            }
            if (!c.HasWords() && ContinuesWith(s, c.B, "- ")) {
                c.Sep += "- ";
                c.B += 2;
            }
            // 3.3 a sentence of the archive
            if (settings.UzywajArchiwum && !c.HasWords()) {
                const int m = MatchArchivedSentence(c.From(c.B), translation);
                if (m > 0) {
                    u.Archived = true;
                    u.ArchivedSource = Copy(s, c.B, m);
                    u.ArchivedTranslation = translation;
                    nextStartsSentence = true;
                    c.End(c.B + m - 1);
                    break;
                }
            }
        }
        rescan = false;
        // 3.4 leading punctuation
        while (c.B <= n && (!c.Unmappable(c.B) || c.WideVerbatim(c.B) > 0)) {
            const unsigned char ch = CharAt(s, c.B);
            // A web page's entity stays punctuation in the add-in (below).
            if (c.Letter(ch) || (c.Verbatim(c.B) > 0 && !(addInMode && ch == '&'))) break;
            // A quote opening a path, a placeholder or an option is the
            // sentence's punctuation: '"/etc/fstab"' keeps the path whole.
            if ((ch == '"' || ch == '\'') && c.Verbatim(c.B + 1) > 0) {
                c.Sep += static_cast<char>(ch);
                ++c.B;
                continue;
            }
            if (IsStopChar(ch) && !ContinuesWith(s, c.B, "--")) break;
            if (closing != 0 && ch == closing) {
                closing = 0;
                c.Sep += static_cast<char>(ch);
                c.End(c.B);
                break;
            }
            if (ch == '(' || ch == '<' || ch == '[') {
                const unsigned char close = ClosingBracket(ch);
                const int q = c.ClosingBracketAt(close, c.B + 1);
                TCustomWypSlowa& words = c.Words();
                TWypowiedzenia* nested = q > 0 && c.HasWords() && NestingDepth < kMaxNestingDepth
                                             ? dynamic_cast<TWypowiedzenia*>(
                                                   words.GetWord(words.Count() - 1)->EnsureNestedUtterances())
                                             : nullptr;
                if (nested) {
                    nested->NestingDepth = NestingDepth + 1;
                    nested->SoftwareText = SoftwareText;
                    // The blanks between two bracketed groups after one
                    // word ("[-e] [-f]") stay between them.
                    int from = c.B;
                    if (nested->Count() > 0 && !c.Sep.empty() &&
                        c.Sep.find_first_not_of(' ') == std::string::npos && c.B > Length(c.Sep) &&
                        Copy(s, c.B - Length(c.Sep), Length(c.Sep)) == c.Sep) {
                        from -= Length(c.Sep);
                        c.Sep.clear();
                    }
                    nested->SplitText(Copy(s, from, q - from + 1), c.WideOf(from, q - from + 1), false,
                                      c.Offset + from - 1);
                    c.B = q + 1;
                    // Blanks, closing marks and a sign that binds to the
                    // word stay with the word the brackets follow: «black»
                    // (czarne), not «black(czarne)»; TRYB=(a|b).
                    if (c.Sep.find_first_not_of(" \"')]\x94\xBB=:") == std::string::npos) {
                        words.BeforeAfter(words.Count() - 1).After += c.Sep;
                        c.Sep.clear();
                    }
                } else {
                    closing = close;
                    c.Sep += static_cast<char>(ch);
                    ++c.B;
                }
                continue;
            }
            if (ContinuesWith(s, c.B, "--")) {
                if (c.HasWords()) {
                    nextStartsSentence = false;
                    pendingDash = true;
                    c.End(c.B - 1);
                    break;
                }
                c.Sep += "--";
                c.B += 2;
                u.StartsWithDash = true;
                capital = false;
                continue;
            }
            if (!addInMode && ch == '&' && c.Letter(CharAt(s, c.B + 1)) && !c.Letter(CharAt(s, c.B - 1)) &&
                c.Verbatim(c.B) == 0) {
                // An accelerator mark ("&Plik") stays before the word it
                // marks, wherever the translation puts that word.
                c.Sep += '&';
                ++c.B;
                continue;
            }
            if (ch == '&') {
                // An entity of a web page is punctuation there; in the
                // desktop modes "&" is a word of its own.
                int k = c.B + 1;
                while (k <= n && CharAt(s, k) != ';' && CharAt(s, k) != ' ') ++k;
                if (!addInMode || CharAt(s, k) != ';') break;
                c.Sep += Copy(s, c.B, k - c.B + 1);
                c.B = k + 1;
                continue;
            }
            c.Sep += static_cast<char>(ch);
            ++c.B;
        }
        if (c.Ended) break;

        // 3.5 boundary test
        const unsigned char ch = CharAt(s, c.B);
        const int verbatim =
            c.B <= n && (!c.Unmappable(c.B) || c.WideVerbatim(c.B) > 0) && !(addInMode && ch == '&')
                ? c.Verbatim(c.B)
                : 0;
        if (verbatim == 0 && ch == ',' &&
            (CharAt(s, c.B + 1) == '"' || CharAt(s, c.B + 1) == '\'' ||
             (CharAt(s, c.B + 1) == ' ' && (CharAt(s, c.B + 2) == '"' || CharAt(s, c.B + 2) == '\'')))) {
            pendingQuote = true;
            const unsigned char next = c.FirstLetter(c.From(c.B + 1));
            nextStartsSentence = next != 0 && UpperChar1250(next) == next;
            c.Sep += Copy(s, c.B, 2);
            c.End(c.B + 1);
            break;
        }
        if (c.B > n) {
            // A piece cut from a longer text goes on without a capital.
            if (cutShort) nextStartsSentence = false;
            c.End(n);
            break;
        }
        if (verbatim == 0 && !c.Unmappable(c.B)) {
            const bool spacedDash =
                CharAt(s, c.B - 1) == ' ' && (ch == '-' || ch == kEmDash) && CharAt(s, c.B + 1) == ' ';
            // Russian leaves out the present copula and writes a dash for it
            // (Моя подруга — врач, Главное — здоровье), or for a verb said
            // once for two parts (Летом мы ездим к морю, а зимой — в горы):
            // the dash stays a word of the sentence, for the rules to say
            // what Polish puts there.
            if (spacedDash && ch == kEmDash && c.Language == kLangRussian && c.HasWords()) {
                c.Words().AddToken(kCopulaDash, c.Sep, TCechySlowa{}, c.Offset + c.B, c.Offset + c.B - 1,
                                   false, c.WideOf(c.B, 1), "");
                c.Sep.clear();
                ++c.B;
                continue;
            }
            if (IsSentencePunctuation(ch) || spacedDash) {
                c.Sep += static_cast<char>(ch);
                if (ch == '.' && !c.NoLetterOrUpperFollows(c.B + 1)) {
                    ++c.B;
                    rescan = true;
                    continue;
                }
                nextStartsSentence = ch == '!' || ch == '.' || ch == ':' || ch == '?';
                // What follows a spaced dash goes on the sentence, as after "--".
                if (spacedDash) pendingDash = true;
                c.End(c.B);
                break;
            }
        }

        // 3.6 a token
        const int startPos = c.Offset + c.B - 1;
        if (verbatim == 0 && !c.Unmappable(c.B) && (ch == '&' || ch == ',')) {
            c.Words().AddToken(std::string(1, static_cast<char>(ch)), c.Sep, TCechySlowa{}, startPos + 1,
                               startPos, false, c.WideOf(c.B, 1), "");
            c.Sep.clear();
            ++c.B;
            continue;
        }
        std::string token;
        std::u16string wide;
        TCechySlowa flags;
        bool archivedToken = false;
        int m = 0;
        if (verbatim > 0) {
            token = Copy(c.Typed, c.B, verbatim);
            wide = c.WideOf(c.B, verbatim);
            AddWordFlag(flags, wf::Verbatim);
            c.B += verbatim;
        } else if (settings.UzywajArchiwum && !c.HasWords()) {
            m = MatchArchivedSentence(c.From(c.B), translation);
            archivedToken = m > 0;
        }
        if (verbatim == 0 && m == 0) m = MatchPhrase(c.From(c.B), capital);
        if (verbatim > 0) {
            // taken whole above
        } else if (m > 0) {
            token = ReduceDoubleBlanks(Copy(s, c.B, m));
            wide = ReduceDoubleBlanks(c.WideOf(c.B, m));
            c.B += m;
        } else if (c.Unmappable(c.B)) {
            const int from = c.B;
            while (c.Unmappable(c.B)) ++c.B;
            token = Copy(s, from, c.B - from);
            wide = c.WideOf(from, c.B - from);
            AddWordFlag(flags, wf::Unmappable);
        } else {
            const int from = c.B;
            while (c.B <= n && c.TokenChar(CharAt(s, c.B)) && !ContinuesWith(s, c.B, "--") &&
                   !c.Unmappable(c.B)) {
                const unsigned char t = CharAt(s, c.B);
                if (t == ':') {
                    if (ContinuesWith(s, c.B, "://")) {
                        token += "://";
                        c.B += 3;
                        continue;
                    }
                    if (!(EndsWithText(token, "ftp", true) || EndsWithText(token, "http", true)) ||
                        CharAt(s, c.B + 1) == ' ' || c.B + 1 > n)
                        break;
                } else if (t == ',') {
                    if (!IsDigitChar(LastChar(token)) || !IsDigitChar(CharAt(s, c.B + 1))) break;
                } else if (t == '&') {
                    // An accelerator mark inside a word ("Za&pisz") stays
                    // in it; the word's analysis takes it out.
                    if (addInMode || !c.Letter(CharAt(s, c.B - 1)) || !c.Letter(CharAt(s, c.B + 1)) ||
                        token.find('&') != std::string::npos)
                        break;
                } else if (t == '$' && !token.empty() && c.Verbatim(c.B) > 0) {
                    break; // "18$1": a number, then a placeholder
                }
                token += static_cast<char>(t);
                ++c.B;
                if ((token == "\"" || token == "'" || token == "/") && c.Letter(CharAt(s, c.B))) {
                    const int k = MatchPhrase(c.From(c.B), capital);
                    if (k > 0) {
                        c.Sep += token;
                        token = ReduceDoubleBlanks(Copy(s, c.B, k));
                        wide = ReduceDoubleBlanks(c.WideOf(c.B, k));
                        c.B += k;
                        break;
                    }
                }
            }
            if (token.empty()) {
                // Nothing the token rules take (a lone character the
                // scans above stopped at): it is punctuation.
                c.Sep += static_cast<char>(CharAt(s, c.B));
                ++c.B;
                continue;
            }
            if (wide.empty()) wide = c.WideOf(from, c.B - from);
            // A command that ends the sentence leaves its dot to the
            // sentence ("polecenia ls.").
            const bool dot = Length(token) > 1 && LastChar(token) == '.' &&
                             (c.B > n || CharAt(s, c.B) == ' ' || CharAt(s, c.B) == '\n');
            if (c.IdentifierPosition(dot ? token.substr(0, token.size() - 1) : token, from)) {
                if (dot) {
                    --c.B;
                    wide = c.WideOf(from, c.B - from);
                }
                AddWordFlag(flags, wf::Verbatim);
                token = Copy(c.Typed, from, c.B - from); // `ls` keeps its backquotes
            }
        }

        // 3.7 end of the token
        if (archivedToken) {
            u.Archived = true;
            u.ArchivedSource = token;
            u.ArchivedTranslation = translation;
            nextStartsSentence = true;
            c.End(c.B - 1);
            break;
        }
        // A tag or a placeholder before the first word leaves the
        // sentence start to that word ("<b>Uwaga", "%s nie istnieje").
        const bool verbatimToken = HasWordFlag(flags, wf::Verbatim);
        if (const unsigned char first = c.FirstLetter(token);
            !verbatimToken && first != 0 && UpperChar1250(first) != first)
            capital = false;
        TCustomWypSlowa& words = c.Words();
        const int before = words.Count();
        words.AddToken(token, c.Sep, flags, c.Offset + c.B - 1, startPos, capital && !verbatimToken, wide,
                       "");
        c.Sep.clear();
        const bool added = words.Count() > before;
        const bool dotEnd =
            LastChar(token) == '.' || (Length(token) > 1 && CharAt(token, Length(token) - 1) == '.' &&
                                       (LastChar(token) == '\'' || LastChar(token) == '"'));
        if (dotEnd) {
            const TCustomWypSlowo* w = added ? words.GetWord(words.Count() - 1) : nullptr;
            const bool keptDot = w && LastChar(w->Text) == '.';
            const bool test = !keptDot || w->HasFlag(wf::TrailingDot);
            if (test && c.NoLetterOrUpperFollows(c.B)) {
                nextStartsSentence = true;
                c.End(c.B - 1);
                break;
            }
        }
        if (words.Count() > 0 && !verbatimToken) {
            const bool firstDash = IsDashLike(words.GetWord(0)->Text);
            const bool lastDash = IsDashLike(words.GetWord(words.Count() - 1)->Text);
            capital = capital && firstDash && lastDash;
        }
    }

    // 4. the end of the utterance
    TCustomWypSlowa& words = u.Words();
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
    // The span ends at the text's end even when the scan ran past it.
    int consumed = c.Consumed > n ? n : c.Consumed;
    if (consumed < 1) consumed = n < 1 ? 0 : 1;
    u.SourceEnd = u.SourceStart + consumed;
    u.EndsWithQuote = pendingQuote;
    u.SourceText = Copy(s, 1, consumed);
    start += consumed;
    if (words.Count() > 0) {
        std::string& after = words.BeforeAfter(words.Count() - 1).After;
        std::size_t k = after.size();
        while (k > 0 && IsTrailingPunctuation(static_cast<unsigned char>(after[k - 1]))) --k;
        words.ClosingText = after.substr(k) + words.ClosingText;
        after.resize(k);
    }
    u.MatchArchivePattern();
    const auto count = static_cast<std::uint64_t>(words.Count());
    work.WordPairs += count * count;
    return true;
}

} // namespace pramik2
