// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransDoslowne.h"

#include "dictionary/untTransSlownikKolokacji.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_CodePage.h"

#include <array>
#include <cstddef>
#include <string>

namespace pramik2 {

namespace {

constexpr std::size_t kLongestTag = 300;
constexpr std::size_t kLongestField = 40;

bool Upper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
bool Lower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}
bool Alpha(unsigned char c) {
    return Upper(c) || Lower(c);
}
bool Digit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool Alnum(unsigned char c) {
    return Alpha(c) || Digit(c);
}
bool Name(unsigned char c) {
    return Alnum(c) || c == '_';
}
bool Hex(unsigned char c) {
    return Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// A letter of the code page: ASCII or any byte above it (Polish letters, the
// Russian transliteration's letters).
bool AnyLetter(unsigned char c) {
    return Alpha(c) || c >= 0x80;
}

unsigned char At(std::string_view s, std::size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

std::size_t Skip(std::string_view s, std::size_t i, bool (*in)(unsigned char)) {
    while (i < s.size() && in(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// printf (%s, %-5.2f, %1$s, %lu, %'d), Python (%(name)s), Qt (%1) and the
// strftime letters (%A, %Y): '%' and what follows, 0 when it is a plain
// percent sign ("50% off").
std::size_t Placeholder(std::string_view s) {
    if (At(s, 1) == '%') return 2;
    if (At(s, 1) == '(') {
        const std::size_t e = Skip(s, 2, Name);
        if (e > 2 && At(s, e) == ')' && Alpha(At(s, e + 1))) return e + 2;
        return 0;
    }
    std::size_t i = 1;
    const std::size_t digits = Skip(s, i, Digit);
    if (digits > i && At(s, digits) == '$') {
        i = digits + 1;
    } else if (digits > i) {
        // Qt's %1 .. %99, unless a conversion follows (%5d).
        if (!Alpha(At(s, digits)) && At(s, digits) != '.') return digits;
    }
    while (At(s, i) == '-' || At(s, i) == '+' || At(s, i) == '#' || At(s, i) == '0' || At(s, i) == '\'') ++i;
    if (At(s, i) == '*')
        ++i;
    else
        i = Skip(s, i, Digit);
    if (At(s, i) == '.') {
        ++i;
        if (At(s, i) == '*')
            ++i;
        else
            i = Skip(s, i, Digit);
    }
    for (std::string_view length : {"hh", "ll", "h", "l", "L", "q", "j", "z", "t"})
        if (s.substr(i, length.size()) == length && Alpha(At(s, i + length.size()))) {
            i += length.size();
            break;
        }
    return Alpha(At(s, i)) ? i + 1 : 0;
}

// {0}, {name}, {0:d}, {count:.2f}
std::size_t Field(std::string_view s) {
    std::size_t i = 1;
    while (i < s.size() && i <= kLongestField) {
        const unsigned char c = At(s, i);
        if (c == '}') return i > 1 ? i + 1 : 0;
        if (!(Name(c) || c == '.' || c == ':' || c == ',' || c == '-')) return 0;
        ++i;
    }
    return 0;
}

// ${var}, $var, $1
std::size_t Variable(std::string_view s) {
    if (At(s, 1) == '{') {
        const std::size_t e = Skip(s, 2, Name);
        return e > 2 && At(s, e) == '}' ? e + 1 : 0;
    }
    const std::size_t e = Skip(s, 1, Name);
    return e > 1 ? e : 0;
}

// <b>, </b>, <br/>, <a href="...">: a name right after '<', a '>' on the same
// line, no '<' before it.
// <?>, <*>, <#>: one to three signs (no letter, digit, space or bracket)
// between angle brackets; 0 when s does not open one.
std::size_t SignPlaceholder(std::string_view s) {
    std::size_t i = 1;
    while (i <= 3 && i < s.size()) {
        const unsigned char c = At(s, i);
        if (Alnum(c) || c <= ' ' || c >= 0x80 || c == '<' || c == '>') break;
        ++i;
    }
    return i > 1 && At(s, i) == '>' ? i + 1 : 0;
}

std::size_t Tag(std::string_view s) {
    // A placeholder of help text in angle brackets: <?> stands for an
    // operand (<?> > <?>, sum <?> from{<?>} to{<?>}), <*> for any item. It
    // is kept as written where it stands, not read as a bracket.
    if (const std::size_t p = SignPlaceholder(s); p > 0) return p;
    std::size_t i = At(s, 1) == '/' ? 2 : 1;
    if (!Alpha(At(s, i))) return 0;
    i = Skip(s, i, [](unsigned char c) { return Name(c) || c == ':' || c == '-'; });
    // A usage line's choice of values: <text|json>, <a|b|c>.
    while (At(s, i) == '|' && Alpha(At(s, i + 1)))
        i = Skip(s, i + 1, [](unsigned char c) { return Name(c) || c == '-'; });
    const unsigned char after = At(s, i);
    if (after != '>' && after != ' ' && after != '/') return 0;
    for (; i < s.size() && i < kLongestTag; ++i) {
        const unsigned char c = At(s, i);
        if (c == '>') return i + 1;
        if (c == '<' || c == '\n' || c == '\r') return 0;
    }
    return 0;
}

// &amp; &#160; &#xA0;
std::size_t Entity(std::string_view s) {
    std::size_t e;
    if (At(s, 1) == '#')
        e = (At(s, 2) == 'x' || At(s, 2) == 'X') ? Skip(s, 3, Hex) : Skip(s, 2, Digit);
    else
        e = Skip(s, 1, Alnum);
    return e > 2 && At(s, e) == ';' ? e + 1 : 0;
}

// \n \t \" \\ \x1b \033 \u00e9 as typed in a program's string.
std::size_t Escape(std::string_view s) {
    const unsigned char c = At(s, 1);
    if (c == 'x') {
        const std::size_t e = Skip(s, 2, Hex);
        return e > 2 ? e : 0;
    }
    if (c == 'u') {
        const std::size_t e = Skip(s, 2, Hex);
        return e == 6 ? e : 0;
    }
    if (Digit(c)) return Skip(s, 1, Digit);
    static constexpr std::string_view kSingle = "ntrabfve\\\"'";
    if (kSingle.find(static_cast<char>(c)) == std::string_view::npos) return 0;
    // "\n" before a letter is still an escape ("\nNext line").
    return 2;
}

// --help, --prefix=/usr, -D, -O2, -rf: a short option is one letter, or a
// few without a vowel, and stands alone, so a word ending quoted in grammar
// ("-owy", "-ski") is no option. A longer one with a single dash (-quiet,
// -display) is taken where a usage line's brackets or bars close it
// ("[-off|-on]").
std::size_t Option(std::string_view s) {
    if (At(s, 1) == '-') {
        if (!Alpha(At(s, 2))) return 0;
        std::size_t e = Skip(s, 2, [](unsigned char c) { return Name(c) || c == '-'; });
        if (At(s, e) == '=') {
            // The value: a word, a path, or the usage line's <meta> and
            // <a|b> (--format=<text|json>).
            e = Skip(s, e + 1, [](unsigned char c) {
                return Name(c) || c == '/' || c == '.' || c == '<' || c == '>' || c == '|' || c == ',' ||
                       c == '-';
            });
            while (e > 2 && (At(s, e - 1) == '.' || At(s, e - 1) == ',')) --e;
        }
        while (e > 2 && At(s, e - 1) == '-') --e;
        return e;
    }
    if (!Alpha(At(s, 1))) return 0;
    std::size_t e = Skip(s, 1, Alnum);
    if (At(s, e) == ']' || At(s, e) == '|') return e;
    // Two spellings of one option: -include/sinclude.
    if (At(s, e) == '/' && e > 4 && Alpha(At(s, e + 1))) {
        const std::size_t second = Skip(s, e + 1, Alnum);
        if (!AnyLetter(At(s, second))) return second;
    }
    if (e > 5 || AnyLetter(At(s, e)) || At(s, e) == '-') return 0;
    if (e > 2 && Alpha(At(s, 2)) &&
        s.substr(1, e - 1).find_first_of("aeiouyAEIOUY") != std::string_view::npos)
        return 0;
    return e;
}

bool PathChar(unsigned char c) {
    return Name(c) || c == '.' || c == '-' || c == '~' || c == '+' || c == '/';
}

// Punctuation that ends a sentence right after a path or an address belongs
// to the sentence.
std::size_t WithoutTrailingPunctuation(std::string_view s, std::size_t e) {
    while (e > 0) {
        const unsigned char c = At(s, e - 1);
        if (c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '?' || c == ')' || c == '\'' ||
            c == '"')
            --e;
        else
            break;
    }
    return e;
}

// /etc/fstab, ~/.config, ./configure, ../lib: a slash followed by a name.
std::size_t Path(std::string_view s) {
    std::size_t i = 0;
    if (At(s, 0) == '~') {
        i = 1;
    } else if (At(s, 0) == '.') {
        i = At(s, 1) == '.' ? 2 : 1;
    }
    if (At(s, i) != '/' || !(Name(At(s, i + 1)) || At(s, i + 1) == '.')) return 0;
    return WithoutTrailingPunctuation(s, Skip(s, i, PathChar));
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        unsigned char c = At(s, i);
        if (Upper(c)) c = static_cast<unsigned char>(c + 32);
        if (c != static_cast<unsigned char>(prefix[i])) return false;
    }
    return true;
}

// http://..., https://..., ftp://..., file:///..., mailto:..., www.x.y:
// everything to the next blank or quote, less closing punctuation.
std::size_t Url(std::string_view s) {
    std::size_t i = 0;
    for (std::string_view scheme : {"https://", "http://", "ftp://", "file://", "mailto:", "www."})
        if (StartsWithNoCase(s, scheme)) {
            i = scheme.size();
            break;
        }
    if (i == 0 || !(Name(At(s, i)) || At(s, i) == '/')) return 0;
    while (i < s.size()) {
        const unsigned char c = At(s, i);
        if (c <= ' ' || c == '"' || c == '<' || c == '>' || c >= 0x80) break;
        ++i;
    }
    return WithoutTrailingPunctuation(s, i);
}

bool AddressChar(unsigned char c) {
    return Name(c) || c == '.' || c == '-' || c == '+';
}

// The dotted names of a host after '@' or a file name's extension: at least
// one dot between names.
std::size_t DottedNames(std::string_view s, std::size_t from, int& dots) {
    std::size_t i = from;
    dots = 0;
    while (true) {
        const std::size_t e = Skip(s, i, [](unsigned char c) { return Name(c) || c == '-'; });
        if (e == i) return i > from ? i - 1 : from; // a trailing dot is the sentence's
        i = e;
        if (At(s, i) != '.' || !Name(At(s, i + 1))) return i;
        ++dots;
        ++i;
    }
}

std::size_t Email(std::string_view s) {
    const std::size_t at = Skip(s, 0, AddressChar);
    if (at == 0 || At(s, at) != '@') return 0;
    int dots = 0;
    const std::size_t e = DottedNames(s, at + 1, dots);
    return dots > 0 && e > at + 1 ? e : 0;
}

// A name with a known file extension or a host name: readme.txt,
// gpl-2.0.txt, org.gnome.Shell, example.com. Polish abbreviations joined by
// dots ("m.in.") have no such ending.
std::size_t FileName(std::string_view s) {
    if (!Name(At(s, 0))) return 0;
    int dots = 0;
    const std::size_t e = DottedNames(s, 0, dots);
    if (dots == 0) return 0;
    const std::size_t dot = s.substr(0, e).rfind('.');
    const std::string_view ending = s.substr(dot + 1, e - dot - 1);
    static constexpr std::array<std::string_view, 52> kEndings = {
        "txt",     "pdf",  "html", "htm",  "xml", "json", "conf", "cfg", "ini", "desktop", "png",
        "jpg",     "jpeg", "gif",  "svg",  "mp3", "ogg",  "wav",  "zip", "tar", "gz",      "xz",
        "bz2",     "deb",  "rpm",  "so",   "py",  "sh",   "cpp",  "js",  "css", "md",      "log",
        "iso",     "odt",  "doc",  "docx", "xls", "csv",  "exe",  "db",  "pem", "crt",     "list",
        "service", "com",  "org",  "net",  "io",  "rc",   "mo",   "po",
    };
    for (std::string_view k : kEndings)
        if (ending == k) return e;
    // Three names or more with no blank are a host or a reverse-domain name
    // (org.gnome.Shell) when the last is a word of letters, not a date or a
    // version number.
    bool letters = ending.size() > 1;
    for (unsigned char c : ending) letters = letters && Alpha(c);
    return dots >= 2 && dot > 2 && letters ? e : 0;
}

// @PACKAGE_NAME@, @VERSION@: a marker that a build script replaces.
std::size_t BuildMarker(std::string_view s) {
    if (!(Alpha(At(s, 1)) || At(s, 1) == '_')) return 0;
    const std::size_t e = Skip(s, 1, Name);
    return At(s, e) == '@' ? e + 1 : 0;
}

// `systemctl --user daemon-reload`, `%s': code between a backquote and a
// closing backquote or apostrophe, on one line, in ASCII. What is quoted so
// is typed at a prompt or read by a program, so it is kept whole.
std::size_t Backquoted(std::string_view s) {
    constexpr std::size_t kLongest = 100;
    if (At(s, 1) == ' ' || At(s, 1) == '`' || At(s, 1) == '\'') return 0;
    for (std::size_t i = 1; i < s.size() && i <= kLongest; ++i) {
        const unsigned char c = At(s, i);
        if (c == '`' || c == '\'') return i + 1;
        if (c < ' ' || c >= 0x80) return 0;
    }
    return 0;
}

// *.txt, *.*: a file pattern of a type.
std::size_t FilePattern(std::string_view s) {
    if (At(s, 0) != '*' || At(s, 1) != '.') return 0;
    const std::size_t e = Skip(s, 2, [](unsigned char c) { return Alnum(c) || c == '*'; });
    return e > 2 ? e : 0;
}

// A key chord (Ctrl+Shift+N, Alt+F4, Ctrl+Alt+Delete): modifiers joined by
// '+' to a key; the key's letter is a letter on the keyboard, not a word.
std::size_t KeyChord(std::string_view text) {
    static constexpr std::string_view kModifiers[] = {"ctrl",  "control", "altgr", "alt", "shift",
                                                      "super", "meta",    "cmd",   "win", "fn"};
    auto name = [&](std::size_t at) {
        std::size_t end = Skip(text, at, Alnum);
        if (end == at) return std::size_t{0};
        return end - at;
    };
    auto isModifier = [&](std::size_t at, std::size_t length) {
        std::string word;
        for (std::size_t k = at; k < at + length; ++k)
            word += static_cast<char>(Upper(At(text, k)) ? At(text, k) + 32 : At(text, k));
        for (std::string_view m : kModifiers)
            if (word == m) return true;
        return false;
    };
    std::size_t at = 0, length = name(0);
    if (!isModifier(0, length)) return 0;
    bool joined = false;
    while (At(text, at + length) == '+') {
        const std::size_t next = at + length + 1;
        const std::size_t nextLength = name(next);
        if (nextLength == 0) break;
        at = next;
        length = nextLength;
        joined = true;
        if (!isModifier(at, length)) break;
    }
    return joined ? at + length : 0;
}

// ^Q, ^C, ^[: a control key as terminals and editors write it. The caret
// stands before one capital or one of the characters of the control block,
// and no letter or digit follows.
std::size_t ControlKey(std::string_view s) {
    const unsigned char c = At(s, 1);
    if (!Upper(c) && std::string_view("@[\\]^_?").find(static_cast<char>(c)) == std::string_view::npos)
        return 0;
    return Alnum(At(s, 2)) ? 0 : 2;
}

} // namespace

int VerbatimTokenLength(std::string_view text, bool atWordStart) {
    std::size_t n = 0;
    switch (At(text, 0)) {
    case '%': n = Placeholder(text); break;
    case '{': n = Field(text); break;
    case '$': n = Variable(text); break;
    case '<': n = Tag(text); break;
    case '&': n = Entity(text); break;
    case '\\': n = Escape(text); break;
    case '-':
        if (atWordStart) n = Option(text);
        break;
    case '/':
    case '~':
    case '.':
        if (atWordStart) n = Path(text);
        break;
    case '*':
        if (atWordStart) n = FilePattern(text);
        break;
    case '@':
        if (atWordStart) n = BuildMarker(text);
        break;
    case '`': n = Backquoted(text); break;
    case '^':
        if (atWordStart) n = ControlKey(text);
        break;
    default:
        if (atWordStart && Alnum(At(text, 0))) {
            n = Url(text);
            if (n == 0) n = KeyChord(text);
            if (n == 0) n = Email(text);
            if (n == 0) n = FileName(text);
        }
    }
    return static_cast<int>(n);
}

namespace {

char16_t WideAt(std::u16string_view s, std::size_t i) {
    return i < s.size() ? s[i] : u'\0';
}
bool WideDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool WideAlnum(char16_t c) {
    return IsWideLetter(c) || WideDigit(c);
}
// What ends an address written in running text: a blank, a quote, a bracket
// of markup.
bool EndsAddress(char16_t c) {
    return c <= u' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x3000 || c == u'"' || c == u'<' ||
           c == u'>' || c == 0xAB || c == 0xBB || (c >= 0x2018 && c <= 0x201F);
}
std::size_t WideWithoutTrailingPunctuation(std::u16string_view s, std::size_t e) {
    while (e > 0) {
        const char16_t c = s[e - 1];
        if (c == u'.' || c == u',' || c == u':' || c == u';' || c == u'!' || c == u'?' || c == u')' ||
            c == u'\'' || c == 0x2026)
            --e;
        else
            break;
    }
    return e;
}
bool StartsWithAsciiNoCase(std::u16string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char16_t c = s[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        if (c != static_cast<unsigned char>(prefix[i])) return false;
    }
    return true;
}

std::size_t WideUrl(std::u16string_view s) {
    std::size_t i = 0;
    for (std::string_view scheme : {"https://", "http://", "ftp://", "file://", "mailto:", "www."})
        if (StartsWithAsciiNoCase(s, scheme)) {
            i = scheme.size();
            break;
        }
    if (i == 0 || !(WideAlnum(WideAt(s, i)) || WideAt(s, i) == u'/')) return 0;
    while (i < s.size() && !EndsAddress(s[i])) ++i;
    return WideWithoutTrailingPunctuation(s, i);
}

// Dotted names after '@': at least one dot between names of letters, digits
// and hyphens; the end of the last name.
std::size_t WideDottedNames(std::u16string_view s, std::size_t from, int& dots) {
    std::size_t i = from;
    dots = 0;
    while (true) {
        std::size_t e = i;
        while (WideAlnum(WideAt(s, e)) || WideAt(s, e) == u'-' || WideAt(s, e) == u'_') ++e;
        if (e == i) return i > from ? i - 1 : from;
        i = e;
        if (WideAt(s, i) != u'.' || !WideAlnum(WideAt(s, i + 1))) return i;
        ++dots;
        ++i;
    }
}

std::size_t WideEmail(std::u16string_view s) {
    std::size_t at = 0;
    while (WideAlnum(WideAt(s, at)) || WideAt(s, at) == u'.' || WideAt(s, at) == u'-' ||
           WideAt(s, at) == u'+' || WideAt(s, at) == u'_')
        ++at;
    if (at == 0 || WideAt(s, at) != u'@') return 0;
    int dots = 0;
    const std::size_t e = WideDottedNames(s, at + 1, dots);
    return dots > 0 && e > at + 1 ? e : 0;
}

// /home/иван/файл.txt, ~/Dokumenty/żółw.odt, ./skrypt.sh
std::size_t WidePath(std::u16string_view s) {
    std::size_t i = 0;
    if (WideAt(s, 0) == u'~') {
        i = 1;
    } else if (WideAt(s, 0) == u'.') {
        i = WideAt(s, 1) == u'.' ? 2 : 1;
    }
    if (WideAt(s, i) != u'/' || !(WideAlnum(WideAt(s, i + 1)) || WideAt(s, i + 1) == u'.')) return 0;
    auto pathChar = [](char16_t c) {
        return WideAlnum(c) || c == u'_' || c == u'.' || c == u'-' || c == u'~' || c == u'+' || c == u'/';
    };
    while (i < s.size() && pathChar(s[i])) ++i;
    return WideWithoutTrailingPunctuation(s, i);
}

// 1е308, А4: letters and digits with a digit after a letter. Digits
// followed by letters alone (5км, 1990г) are a number with its unit or
// ending, which the rules translate.
std::size_t DigitsWithLetters(std::u16string_view s) {
    std::size_t i = 0;
    bool digit = false, letter = false, digitAfterLetter = false;
    while (i < s.size() && WideAlnum(s[i])) {
        if (WideDigit(s[i])) {
            digitAfterLetter = digitAfterLetter || letter;
            digit = true;
        } else {
            letter = true;
        }
        ++i;
    }
    // Joined to more by an underscore or a hyphen, it is a part of a word.
    if (WideAt(s, i) == u'_' || WideAt(s, i) == u'-') return 0;
    return digit && letter && digitAfterLetter ? i : 0;
}

} // namespace

bool IsWideLetter(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
    if (c < 0xC0) return false;
    if (c == 0xD7 || c == 0xF7) return false;
    // Latin, Greek, Cyrillic and the extended Latin letters.
    return c <= 0x24F || (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F) ||
           (c >= 0x1E00 && c <= 0x1EFF);
}

int ForeignLettersWordLength(std::u16string_view text, int language) {
    auto cyrillic = [](char16_t c) { return c >= 0x400 && c <= 0x52F; };
    auto mark = [](char16_t c) { return c >= 0x300 && c <= 0x36F; };
    std::size_t n = 0;
    bool foreign = false;
    while (n < text.size() && ((IsWideLetter(text[n]) && !cyrillic(text[n])) || (n > 0 && mark(text[n])))) {
        const char16_t c = text[n];
        if (mark(c))
            foreign = foreign || language != 0 || !IsFoldedPolishMark(text, n);
        else if (c >= 0x80)
            foreign = foreign || CharToWideLang(WideCharToAnsiLang(c, language), language, true) != c;
        ++n;
    }
    const char16_t after = WideAt(text, n);
    if (!foreign || WideDigit(after) || after == u'_' || cyrillic(after)) return 0;
    return static_cast<int>(n);
}

int WideVerbatimTokenLength(std::u16string_view text, bool atWordStart) {
    if (!atWordStart || text.empty()) return 0;
    std::size_t n = 0;
    const char16_t first = text[0];
    if (first == u'/' || first == u'~' || first == u'.') {
        n = WidePath(text);
    } else if (WideAlnum(first)) {
        n = WideUrl(text);
        if (n == 0) n = WideEmail(text);
        if (n == 0) n = DigitsWithLetters(text);
    }
    bool beyondAscii = false;
    for (std::size_t k = 0; k < n; ++k) beyondAscii = beyondAscii || text[k] >= 0x80;
    return beyondAscii ? static_cast<int>(n) : 0;
}

bool LooksLikeIdentifier(std::string_view token) {
    if (token.empty()) return false;
    int upper = 0, lower = 0, digits = 0, underscores = 0;
    bool lowerThenUpper = false;
    unsigned char previous = 0;
    for (unsigned char c : token) {
        if (Upper(c)) {
            ++upper;
            if (Lower(previous)) lowerThenUpper = true;
        } else if (Lower(c)) {
            ++lower;
        } else if (Digit(c)) {
            ++digits;
        } else if (c == '_') {
            ++underscores;
        } else {
            return false; // a letter of the language or punctuation: a word
        }
        previous = c;
    }
    if (upper + lower == 0) return false; // a number
    if (lowerThenUpper) return true;
    if (digits > 0 || underscores > 0) return true;
    return upper >= 2 && lower == 0;
}

bool SpelledUnlikePolish(std::string_view token) {
    if (token.size() < 2) return false;
    std::string lower;
    for (unsigned char c : token) {
        if (!Alpha(c)) return false;
        lower += static_cast<char>(Upper(c) ? c + ('a' - 'A') : c);
    }
    if (lower.find_first_of("qvx") != std::string::npos) return true;
    for (std::string_view pair : {"th", "sh", "ph", "gh", "wh", "cr"})
        if (lower.find(pair) != std::string::npos) return true;
    // "ck" inside a word is Polish (Nowicki), at its end it is not; "oo"
    // is Polish only in koordynacja, kooperacja and zoo.
    if (lower.ends_with("ck")) return true;
    const std::size_t oo = lower.find("oo");
    return oo != std::string::npos && oo > 0 && lower[oo - 1] != 'k' && lower[oo - 1] != 'z';
}

bool KeptAsTypedInPolish(std::string_view token, TTransSlownikKategorii* categories) {
    // The names of keys are written on the keys in these letters.
    static const std::string_view kKeys =
        "<Enter><Esc><Escape><Tab><Shift><Ctrl><Alt><AltGr><Backspace><Delete>"
        "<Insert><Home><End><Space><Super><Meta><Return><Fn><Page><Up><Down><Left><Right><PgUp><PgDn>"
        "<PageUp><PageDown><CapsLock><NumLock><Caps><Lock><Num><Scroll><Pause><Break><PrintScreen>";
    if (kKeys.find("<" + std::string(token) + ">") != std::string_view::npos) return true;
    if (SpelledUnlikePolish(token)) return true;
    if (!categories || token.size() < 2) return false;
    std::string lower;
    for (unsigned char c : token) {
        if (!Alpha(c)) return false;
        lower += static_cast<char>(Upper(c) ? c + ('a' - 'A') : c);
    }
    return categories->InCategory(lower, "astyped$");
}

TNamedLoan NamedLoan(std::string_view text, TTransSlownikKategorii* categories) {
    if (!categories || text.empty() || text[0] < 'A' || text[0] > 'Z' ||
        !std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }))
        return {};
    if (KeptAsTypedInPolish(text, categories)) return {};
    for (std::string_view ending : {"owi", "ach", "ami", "em", "ie", "om", "a", "u", "y"}) {
        if (text.size() < ending.size() + 4 || !text.ends_with(ending)) continue;
        const std::string rest(text.substr(0, text.size() - ending.size()));
        std::string lower = rest;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
        if (categories->InCategory(lower, "astyped$")) return {rest, ending.size()};
        if (lower.ends_with("ks") &&
            categories->InCategory(lower.substr(0, lower.size() - 2) + "x", "astyped$"))
            return {rest.substr(0, rest.size() - 2) + "x", ending.size()};
    }
    return {};
}

TNamedLoan EnglishLoan(std::string_view text, TTransSlownikKategorii* categories) {
    using namespace literals;
    constexpr std::size_t kShortestWord = 4, kShortestRest = 5, kShortestKept = 3;
    if (!categories || text.size() < kShortestWord) return {};
    auto english = [&](std::string_view word, std::size_t shortest) {
        if (word.size() < shortest) return false;
        std::string lower;
        for (char c : word) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
            if (c < 'a' || c > 'z') return false;
            lower += c;
        }
        return categories->InCategory(lower, "english$");
    };
    if (english(text, kShortestWord)) return {std::string(text), 0};
    // The endings of masculine and feminine nouns, which a loan takes
    // (pluginu, socketem, checksumy, checksumę, plikach), longest first so
    // that "ami" is cut whole, not as "i".
    static const std::string kEndings[] = {"ami", "ach", "owi", "ów"_cp, "em", "om",   "ie",
                                           "a",   "u",   "y",   "i",     "e",  "ę"_cp, "ą"_cp};
    for (const std::string& ending : kEndings) {
        if (!text.ends_with(ending)) continue;
        const std::string_view rest = text.substr(0, text.size() - ending.size());
        if (english(rest, kShortestRest)) return {std::string(rest), ending.size()};
        // A word of software text that Russian keeps as typed takes the same
        // endings in small letters (pidu, uuida, sysloga): its stem is kept.
        if (rest.size() >= kShortestKept && rest.size() + ending.size() > kShortestKept &&
            std::all_of(rest.begin(), rest.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
            categories->InCategory(std::string(rest), "astyped$"))
            return {std::string(rest), ending.size()};
        // Polish drops the mute e of the English word before its ending
        // (responsu, template'u aside): the name is the English word.
        if (rest.size() >= kShortestRest && english(std::string(rest) + "e", kShortestRest))
            return {std::string(rest) + "e", ending.size()};
    }
    return {};
}

int AcceleratorInside(std::string_view token) {
    int found = -1;
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        const char c = token[i];
        if (c != '_' && c != '&') continue;
        if (found >= 0) return -1;
        if (!AnyLetter(At(token, i - 1)) || !AnyLetter(At(token, i + 1))) return -1;
        found = static_cast<int>(i);
    }
    return found;
}

} // namespace pramik2
