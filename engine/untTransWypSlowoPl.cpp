// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypSlowoPl.h"

#include "dictionary/untTransSlownikKolokacji.h"
#include "engine/untTransDoslowne.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils.h"
#include "morphology/untGenRusFunkcje.h"

#include <algorithm>
#include <array>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The language number whose code page is the English one.
constexpr int kEnglishLanguage = 1;

bool IsJoinerStart(unsigned char c) {
    return c == '&' || c == ',' || c == '-' || c == 0x97 || c == 0xAD;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::vector<TWierszImieslowu> BuildParticipleTable() {
    std::vector<TWierszImieslowu> rows;
    static const std::string active[] = {"ący"_cp,   "ąca"_cp, "ące"_cp,  "ącego"_cp, "ącej"_cp,
                                         "ącemu"_cp, "ącą"_cp, "ącym"_cp, "ących"_cp, "ącymi"_cp};
    static const std::string activeBase = "ąc"_cp;
    for (int k = 0; k < 10; ++k) rows.push_back({active[k], activeBase, 142, 161 + k});
    static const std::string passive[] = {"na"_cp, "ne"_cp,  "nego"_cp, "nej"_cp, "nemu"_cp,
                                          "ną"_cp, "nym"_cp, "nych"_cp, "nymi"_cp};
    static const std::string passiveT[] = {"ta"_cp, "te"_cp,  "tego"_cp, "tej"_cp, "temu"_cp,
                                           "tą"_cp, "tym"_cp, "tych"_cp, "tymi"_cp};
    for (int k = 0; k < 9; ++k) {
        rows.push_back({passive[k], "ny", 150, 152 + k});
        rows.push_back({passiveT[k], "ty", 150, 152 + k});
    }
    static const std::string verbal[] = {"ie", "iu", "iem", "iom", "iami", "iach"};
    static const int verbalCategories[] = {181, 183, 184, 186, 187, 188};
    for (int k = 0; k < 6; ++k) rows.push_back({verbal[k], "ia", 182, verbalCategories[k]});
    return rows;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// How a Russian number written in digits with its case ending after a hyphen
// is read (2-й, 10-ти, 3-х, 1-го, 2-мя, in the internal letters): 2 for an
// ordinal (второй, десятого), 1 for a cardinal (десяти, трёх), 0 for any
// other word (5-летний, 90-х, which a decade reads). A lone х after a number
// is a cardinal's (3-х частях) more often than an ordinal's.
int RussianNumberEnding(std::string_view number, std::string_view ending) {
    if (!AllDigits(number)) return 0;
    static const std::string kOrdinal =
        "<j><yj><ij><oj><go><ogo><mu><omu><m><om><em><ym><â><aâ><ű><uű><e><oe><ye>"_cp;
    static const std::string kCardinal = "<ti><mi><h><uh><ëh><eh><mâ><'ű><i>"_cp;
    if (InAngleList(ending, kOrdinal, false, false)) return 2;
    if (InAngleList(ending, kCardinal, false, false)) return 1;
    return 0;
}

// The Russian ending (in the internal letters) of an ordinal that Polish
// writes in digits with its own ending after a hyphen (2-gi: 2-й, 3-ciej:
// 3-й, 1-go: 1-го, 5-tym: 5-м): the Polish ending tells the case and gender
// the Russian one writes. "-" alone for a cardinal's ending (10-ciu, 10-cio),
// which Russian writes as the bare number; empty for any other word
// (5-letni, 2-pokojowy).
std::string RussianEndingOfPolishNumber(std::string_view number, std::string_view ending) {
    if (!AllDigits(number)) return {};
    static const std::array<std::pair<std::string, std::string>, 10> kEndings{{
        {"<gi><ci><ty><my><szy><wszy><y><i><ny>"_cp, "j"},
        {"<ga><cia><ta><ma><sza><wsza><a>"_cp, "\xE2"}, // я
        {"<gie><cie><te><me><sze><wsze><e>"_cp, "e"},
        {"<go><giego><ciego><tego><mego><szego><wszego><ego>"_cp, "go"},
        {"<mu><giemu><ciemu><temu><memu><szemu><wszemu><emu>"_cp, "mu"},
        {"<m><gim><cim><tym><mym><szym><wszym><im><ym>"_cp, "m"},
        {"<ej><giej><ciej><tej><mej><szej><wszej>"_cp, "j"},
        {"<ą><gą><cią><tą><mą><szą><wszą>"_cp, "\xFB"}, // ю
        {"<ch><gich><cich><tych><mych><szych><wszych><ich><ych>"_cp, "h"},
        {"<ciu><cio><u>"_cp, ""},
    }};
    for (const auto& [polish, russian] : kEndings)
        if (InAngleList(ending, polish, false, false)) return "-" + russian;
    return {};
}

// Whether a token is a number in digits with a case ending after a hyphen,
// as the source language writes one (1-го, 10-ти; 3-go, 10-ciu).
bool NumberWithEnding(std::string_view text, bool russianSource) {
    const std::size_t hyphen = text.find('-');
    if (hyphen == std::string_view::npos || hyphen == 0) return false;
    const std::string_view number = text.substr(0, hyphen), ending = text.substr(hyphen + 1);
    return russianSource ? RussianNumberEnding(number, ending) > 0
                         : !RussianEndingOfPolishNumber(number, ending).empty();
}

} // namespace

const std::vector<TWierszImieslowu>& ParticipleTable() {
    static const std::vector<TWierszImieslowu> table = BuildParticipleTable();
    return table;
}

TWypSlowoPl::TWypSlowoPl(TCustomWypSlowa* owner) : TCustomWypSlowo(owner) {
    Gender = TRodzaj::None;
}

void TWypSlowoPl::ResetText(std::string_view text) {
    const std::string keep(text); // text may be our own working string
    TCustomWypSlowo::ResetText(keep);
    preparedText_.clear();
    DroppedPronoun.clear();
    PronounOpensClause = false;
}

TPrzedPo& TWypSlowoPl::Around() {
    static thread_local TPrzedPo detached;
    if (!Owner || Index() < 0) {
        detached = TPrzedPo();
        return detached;
    }
    return Owner->BeforeAfter(Index());
}

void TWypSlowoPl::Reanalyse(std::string_view text) {
    if (text.empty()) return;
    if (text == Text) {
        // SetTextAndAnalyse skips an unchanged text; the word still needs its
        // readings.
        Text.clear();
    }
    SetTextAndAnalyse(text);
}

std::u16string TWypSlowoPl::TypedPart(std::size_t from, std::size_t n) const {
    if (WideText.size() != Text.size() || from > WideText.size()) return {};
    return WideText.substr(from, n);
}

int TWypSlowoPl::NextPartIndex(int countBefore) const {
    return Index() + 1 + (Owner->Count() - countBefore);
}

int TWypSlowoPl::InsertPart(int at, std::string_view text, std::string_view before, int end, int start,
                            std::string_view after, std::u16string_view wide) {
    if (!Owner || text.empty()) return at;
    const int count = Owner->Count();
    Owner->InsertToken(at, text, before, TCechySlowa{}, end, start, false, wide, after);
    return at + (Owner->Count() - count);
}

void TWypSlowoPl::MarkWithParts(TFlagaSlowa flag, int end) {
    IncludeFlag(flag);
    if (!Owner) return;
    for (int i = Index() + 1; i < end; ++i) Owner->GetWord(i)->IncludeFlag(flag);
}

// ---- token preparation ----

void TWypSlowoPl::PrepareToken() {
    NumberText.clear();
    // The quotation marks around a word. In Russian text an apostrophe is
    // also the transliteration's soft sign; the typed text tells them apart.
    const auto quoteAt = [this](std::size_t k) -> char {
        if (Text[k] == '"') return '"';
        if (Text[k] != '\'' || WideText.size() != Text.size()) return 0;
        if (WideText[k] == u'\'') return '\'';
        if (WideText[k] == u'`') return '`';
        return 0;
    };
    while (!Text.empty()) {
        const char q = quoteAt(0);
        if (!q) break;
        Around().Before += q;
        Text.erase(0, 1);
        if (!WideText.empty()) WideText.erase(0, 1);
        ++StartPos;
    }
    while (!Text.empty()) {
        const char q = quoteAt(Text.size() - 1);
        if (!q) break;
        TPrzedPo& a = Around();
        a.After.insert(0, 1, q);
        Text.pop_back();
        if (!WideText.empty()) WideText.pop_back();
        --EndPos;
    }
    const TKontekstTlumaczenia& context = Context();
    if (context.RussianSource()) {
        const std::string lower = LowerCase1250(Text);
        if (lower == "iz pod" || lower == "iz podo" || lower == "iz za") Text[2] = '-';
    }
    preparedText_ = Text;
    if (Text.empty()) return;

    DetectNumber();
    if (!NumberText.empty()) return;

    if (context.RussianSource() && context.FormatTekstuIn() == 0 && !WideText.empty() &&
        WideText.size() == Text.size() && context.IsLetter(static_cast<unsigned char>(Text[0])) &&
        std::none_of(WideText.begin(), WideText.end(),
                     [](char16_t c) { return c >= 0x0400 && c <= 0x04FF; })) {
        // Written as typed: "URI" stays in capitals at a sentence start too.
        IncludeFlags(WordFlags(
            {wf::AsWritten, wf::Untranslated, wf::KeepAsWritten, wf::LatinInRussian, wf::Verbatim}));
        Text = WideToAnsiLang(WideText, kEnglishLanguage);
        return;
    }

    if (DetectAddress()) return;

    if (IsJoinerStart(static_cast<unsigned char>(Text[0]))) {
        Translatable = false;
        const std::string rest = Text.substr(1);
        Text.resize(1);
        TPrzedPo& a = Around();
        const std::string oldAfter = a.After;
        const int oldEnd = EndPos;
        a.After.clear();
        EndPos = StartPos + 1;
        if (!rest.empty()) {
            if (Owner && Index() >= 0)
                InsertPart(Index() + 1, rest, "", oldEnd, StartPos + 1, oldAfter);
            else
                Around().After = oldAfter;
        }
        return;
    }

    // A number with its ending (1-го) is read as the number, never as the
    // numeral's word that a list of forms may hold for it.
    if (!NumberWithEnding(Text, context.RussianSource()) && LookUpWord()) {
        // A part of a placeholder in capitals is a word, never an acronym.
        if (AnalysingSourceToken && context.PolishSource() && !HasFlag(wf::JoinedCapitals)) {
            if (OnlyAnAcronym()) {
                MakeVerbatim();
            } else if (NamesAProgram()) {
                // A program's name that happens to spell a Polish word or
                // name (LibreOffice Draw, w programach Draw i Impress).
                MakeVerbatim();
            } else if (EnglishWordOfAName()) {
                Text.assign(WideText.begin(), WideText.end()); // as typed, not as the entry has it
                MakeVerbatim();
            } else if (AcronymNamingTheNounBefore() || CapitalsReadOnlyAsAName() ||
                       AcronymAfterAnotherOne() || AcronymInRunningText()) {
                Text = UpperCase1250(Text); // as typed, not as the entry has it
                MakeVerbatim();
            }
        }
        return;
    }
    if (AnalysingSourceToken && TakeAcceleratorMark()) return;
    const std::string lower = LowerCase1250(Text);
    if (lower != "i" && lower != "mid" && DetectRomanNumeral(true)) return;

    if (Text != "." && Text.back() == '.') {
        // The dot belongs right after this word, before whatever followed it.
        Around().After.insert(0, 1, '.');
        --EndPos;
        WideText = TypedPart(0, Text.size() - 1);
        Reanalyse(Text.substr(0, Text.size() - 1));
    } else if (AnalysingSourceToken && Text.find('_') != std::string::npos && SplitAtUnderscore()) {
        // Each word of the placeholder is a token of its own now.
    } else if (Text != "/" && Text != "I/O" && Text.find('/', 1) != std::string::npos) {
        SplitAtSlash();
    } else if (Text != "-" && Text.find('-', 1) != std::string::npos) {
        SplitAtHyphen();
    } else if (!IsWordChar(static_cast<unsigned char>(Text[0]))) {
        std::size_t n = 0;
        while (n < Text.size() && !IsWordChar(static_cast<unsigned char>(Text[n]))) ++n;
        // A text of nothing but such characters stays as it is.
        if (n < Text.size()) {
            Around().Before += Text.substr(0, n);
            StartPos += static_cast<int>(n);
            Reanalyse(Text.substr(n));
        }
    } else if (context.PolishSource() && Text.back() == '\'' && Text.find('\'') > 0) {
        SplitAtApostrophe();
    } else {
        if (!RetryWithoutYo()) CutTrailingDigits();
        if (Meanings.Count() == 0) {
            SetCategory(kCategoryNotSet);
            if (AnalysingSourceToken && (SplitJoinedCapitals() || SplitCamelCase())) return;
            if (context.PolishSource() && AnalysingSourceToken && KeepLoanStem()) return;
            if (context.PolishSource() && AnalysingSourceToken && ReadsAsIdentifier()) MakeVerbatim();
        }
    }
}

bool TWypSlowoPl::TakeAcceleratorMark() {
    const int mark = AcceleratorInside(Text);
    if (mark < 0) return false;
    const std::string typed = Text;
    const std::u16string typedWide = WideText;
    const char accelerator = Text[static_cast<std::size_t>(mark)];
    Text.erase(static_cast<std::size_t>(mark), 1);
    if (WideText.size() == typed.size()) WideText.erase(static_cast<std::size_t>(mark), 1);
    if (LookUpWord()) {
        // The mark goes before the translated word: its letter is not in it.
        Around().Before += accelerator;
        return true;
    }
    Text = typed;
    WideText = typedWide;
    return false;
}

bool TWypSlowoPl::OnlyAnAcronym() const {
    // An acronym is written in its own letters in a Russian text too ("CD",
    // not "ЦД"); a word typed in capitals ("UWAGA") is translated.
    if (Text.size() < 2 || !LooksLikeIdentifier(Text)) return false;
    for (int i = 0; i < Meanings.Count(); ++i)
        if (Meanings.Item(i).Lemma != Text) return false;
    return true;
}

bool TWypSlowoPl::TypedAsShortCapitals() const {
    // Up to four capitals: longer words in capitals are headings and
    // metavariables ("UWAGA", "KATALOG"), which are translated. Typed in
    // capitals: the looked-up text has the entry's case ("post", "Sim"); the
    // wide text is the typed one.
    constexpr std::size_t kLongest = 4;
    if (Text.size() < 2 || Text.size() > kLongest || WideText.size() < Text.size()) return false;
    for (std::size_t k = 0; k < Text.size(); ++k) {
        const char16_t typed = WideText[k];
        if (typed < u'A' || typed > u'Z' || (Text[k] & ~0x20) != static_cast<char>(typed)) return false;
    }
    return true;
}

bool TWypSlowoPl::CapitalsReadOnlyAsAName() const {
    if (!TypedAsShortCapitals() || Meanings.Count() == 0) return false;
    for (int i = 0; i < Meanings.Count(); ++i) {
        const std::string& lemma = Meanings.Item(i).Lemma;
        if (lemma.empty() || !StartsUpper(lemma) || UpperCase1250(lemma) == lemma) return false;
    }
    // Beside another word in capitals it is a heading's word.
    const int i = Index();
    if (!Owner || i < 0) return true;
    for (const int k : {i - 1, i + 1}) {
        const TCustomWypSlowo* w = k >= 0 && k < Owner->Count() ? Owner->GetWord(k) : nullptr;
        if (w &&
            (w->AllCapsSource || (w->Text.size() > 1 && IsWordChar(static_cast<unsigned char>(w->Text[0])) &&
                                  UpperCase1250(w->Text) == w->Text && LowerCase1250(w->Text) != w->Text)))
            return false;
    }
    return true;
}

bool TWypSlowoPl::AcronymAfterAnotherOne() const {
    if (!TypedAsShortCapitals()) return false;
    const int i = Index();
    if (!Owner || i < 2) return false;
    const TCustomWypSlowo* conjunction = Owner->GetWord(i - 1);
    const TCustomWypSlowo* other = Owner->GetWord(i - 2);
    if (!InAngleList(LowerCase1250(conjunction->Text), "<i><lub><albo><oraz><czy><ani>", false, false))
        return false;
    const std::u16string& typed = other->WideText;
    return other->HasFlag(wf::Verbatim) && typed.size() >= 2 &&
           std::all_of(typed.begin(), typed.end(),
                       [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); });
}

bool TWypSlowoPl::AcronymInRunningText() const {
    if (!TypedAsShortCapitals() || Meanings.Count() == 0) return false;
    for (int k = 0; k < Meanings.Count(); ++k)
        if (Meanings.Item(k).WordClass != kClassNoun) return false;
    const int i = Index();
    if (!Owner || i <= 0) return false;
    const std::string& after = Owner->BeforeAfter(i).After;
    if (!after.empty() && (after[0] == ':' || after[0] == '=')) return false;
    if (Owner->BeforeAfter(i - 1).After.find_first_not_of(' ') != std::string::npos ||
        Owner->BeforeAfter(i).Before.find_first_not_of(' ') != std::string::npos)
        return false;
    const TCustomWypSlowo* previous = Owner->GetWord(i - 1);
    const std::string& typed = previous->Text;
    return !previous->AllCapsSource && !previous->HasFlag(wf::Verbatim) && !typed.empty() &&
           IsWordChar(static_cast<unsigned char>(typed[0])) && UpperCase1250(typed) != typed;
}

bool TWypSlowoPl::AcronymNamingTheNounBefore() const {
    if (!TypedAsShortCapitals()) return false;
    const int i = Index();
    if (!Owner || i <= 0) return false;
    const std::string between = Owner->BeforeAfter(i - 1).After + Owner->BeforeAfter(i).Before;
    const TCustomWypSlowo* before = Owner->GetWord(i - 1);
    // The second half of a hyphenated name whose first half is kept (CD-ROM).
    if (between == "-" && before->HasFlag(wf::Verbatim)) return true;
    // A noun in lower case: after a word in capitals this one belongs to a
    // heading typed in capitals.
    const TCustomWypSlowo* noun = before;
    if (noun->WordClass != kClassNoun || noun->HasFlag(wf::Verbatim) || noun->AllCapsSource ||
        UpperCase1250(noun->Text) == noun->Text)
        return false;
    return between.find_first_not_of(' ') == std::string::npos;
}

bool TWypSlowoPl::KnownForm(std::string_view text, bool ownLemma) const {
    TWypSlowoPl probe(Owner);
    const std::string lower = LowerCase1250(text);
    probe.LookUp(lower, false, true);
    // A name (Макс) is no word a placeholder is made of.
    for (int i = 0; i < probe.Meanings.Count(); ++i) {
        const std::string& lemma = probe.Meanings.Item(i).Lemma;
        if (lemma.empty() || StartsUpper(lemma)) continue;
        if (!ownLemma) return true;
        std::string plain;
        for (const char c : lemma) plain += static_cast<char>(UnstressRusChar(static_cast<unsigned char>(c)));
        if (plain == lower) return true;
    }
    return false;
}

bool TWypSlowoPl::SplitJoinedCapitals() {
    // Parts of four letters or more; shorter ones would cut most unknown
    // words into something: a preposition, a particle, or an abbreviation
    // that is also a form (ДАТА_УСТ, МИН_ДНЕЙ: уст, мин) and a rest.
    constexpr std::size_t kShortPart = 3, kShortestPart = 4;
    const std::size_t n = Text.size();
    if (!Owner || Index() < 0 || n < kShortPart + kShortestPart || WideText.size() != n) return false;
    if (!std::all_of(Text.begin(), Text.end(),
                     [&](char c) { return Context().IsLetter(static_cast<unsigned char>(c)); }) ||
        UpperCase1250(Text) != Text || LowerCase1250(Text) == Text)
        return false;
    const auto known = [&](std::size_t from, std::size_t length) {
        return KnownForm(std::string_view(Text).substr(from, length));
    };
    // The cut that leaves the longer shorter part: НОВАЯ|ГРУППА rather than
    // a short form at the start of a longer word.
    std::size_t cut = 0;
    for (std::size_t k = kShortestPart; k + kShortestPart <= n; ++k) {
        if (cut > 0 && std::min(k, n - k) <= std::min(cut, n - cut)) continue;
        if (known(0, k) && known(k, n - k)) cut = k;
    }
    // A three-letter word at either end (ИМЯ|ФАЙЛА, НОВОЕ|ИМЯ) when it is
    // written as its own headword, not as a form of another word (уст of
    // уста, мин of мина, тел of тело), the rest is a word of five letters or
    // more (a short rest makes a pair of abbreviations: РАБ|ДЕНЬ for рабочий
    // день), and no other cut reads.
    if (cut == 0 && n >= kShortPart + kShortestPart + 1) {
        const bool atStart = KnownForm(std::string_view(Text).substr(0, kShortPart), true) &&
                             known(kShortPart, n - kShortPart);
        const bool atEnd =
            KnownForm(std::string_view(Text).substr(n - kShortPart), true) && known(0, n - kShortPart);
        if (atStart != atEnd) cut = atStart ? kShortPart : n - kShortPart;
    }
    if (cut == 0) return false;
    SplitOffJoinedPart(cut);
    return true;
}

void TWypSlowoPl::SplitOffJoinedPart(std::size_t cut) {
    const std::string first = Text.substr(0, cut), second = Text.substr(cut);
    const std::u16string secondTyped = TypedPart(cut);
    const int start = StartPos, oldEnd = EndPos;
    const std::string savedAfter = Around().After;
    const int countBefore = Owner->Count();
    Around().After.clear();
    EndPos = start + static_cast<int>(cut);
    WideText = TypedPart(0, cut);
    IncludeFlag(wf::JoinedCapitals);
    Reanalyse(first);
    MarkWithParts(wf::JoinedCapitals, InsertPart(NextPartIndex(countBefore), second, "", oldEnd,
                                                 start + static_cast<int>(cut), savedAfter, secondTyped));
}

bool TWypSlowoPl::SplitCamelCase() {
    // Words run together each with its capital, as a program names what the
    // user types (НоваяСеть, ПервыйФайл): each word translated and written
    // with its capital, run together again (NowaSieć). Every part must be a
    // known word, the last of four letters or more and the others of five:
    // a shortened word comes first (СледСлово, ПредСлово, ИспДиска run
    // след., пред., исп. together with a word).
    constexpr std::size_t kShortestPart = 4;
    const std::size_t n = Text.size();
    // Polish text: the parts would take the case the sentence gives the
    // whole (Utwórz NowaSieć: НоваяСетку), so the name is kept as it is.
    if (!Owner || Index() < 0 || n < 2 * kShortestPart || WideText.size() != n || !Context().RussianSource())
        return false;
    const auto upper = [](char c) {
        const std::string one(1, c);
        return UpperCase1250(one) == one && LowerCase1250(one) != one;
    };
    if (!upper(Text[0]) || !std::all_of(Text.begin(), Text.end(), [&](char c) {
            return Context().IsLetter(static_cast<unsigned char>(c));
        }))
        return false;
    std::vector<std::size_t> cuts;
    for (std::size_t k = 1; k < n; ++k) {
        if (!upper(Text[k])) continue;
        if (upper(Text[k - 1])) return false; // capitals in a row: an acronym inside
        cuts.push_back(k);
    }
    if (cuts.empty()) return false;
    cuts.push_back(n);
    std::size_t from = 0;
    for (const std::size_t to : cuts) {
        const std::size_t shortest = to == n ? kShortestPart : kShortestPart + 1;
        if (to - from < shortest || !KnownForm(std::string_view(Text).substr(from, to - from))) return false;
        from = to;
    }
    SplitOffJoinedPart(cuts.front());
    return true;
}

bool TWypSlowoPl::SplitAtUnderscore() {
    // A placeholder in capitals whose words an underscore joins (ИМЯ_ФАЙЛА,
    // ПУТЬ_К_ЗНАЧКУ, NAZWA_PLIKU): each word is translated and the underscore
    // stays between them (NAZWA_PLIKU, ŚCIEŻKA_DO_IKONY). The underscore
    // marks the cut, so a part may be a preposition or a short word.
    const std::size_t underscore = Text.find('_');
    const std::size_t n = Text.size();
    if (!Owner || Index() < 0 || underscore == 0 || underscore + 1 >= n || WideText.size() != n ||
        Text.find("__") != std::string::npos || Text.back() == '_')
        return false;
    const bool placeholder =
        std::all_of(Text.begin(), Text.end(),
                    [&](char c) { return c == '_' || Context().IsLetter(static_cast<unsigned char>(c)); }) &&
        UpperCase1250(Text) == Text && LowerCase1250(Text) != Text;
    if (!placeholder) {
        if (!ArgumentName()) return false;
    } else if (Context().RussianSource()) {
        // A Latin identifier in Russian text (XDG_CONFIG_HOME) stays as typed.
        if (!std::all_of(WideText.begin(), WideText.end(),
                         [](char16_t c) { return c == u'_' || (c >= 0x0400 && c <= 0x04FF); }))
            return false;
    } else {
        // In Polish text every part must be a Polish word: an English
        // identifier (XDG_PICTURES_DIR) stays as typed.
        std::size_t from = 0;
        while (from < n) {
            const std::size_t to = std::min(Text.find('_', from), n);
            if (!KnownForm(std::string_view(Text).substr(from, to - from))) return false;
            from = to + 1;
        }
    }
    const std::string first = Text.substr(0, underscore), rest = Text.substr(underscore + 1);
    const std::u16string restTyped = TypedPart(underscore + 1);
    const int start = StartPos, oldEnd = EndPos;
    const std::string savedAfter = Around().After;
    const int countBefore = Owner->Count();
    Around().After = "_";
    EndPos = start + static_cast<int>(underscore);
    WideText = TypedPart(0, underscore);
    IncludeFlag(wf::UnderscoreJoined);
    Reanalyse(first);
    const int end = InsertPart(NextPartIndex(countBefore), rest, "", oldEnd,
                               start + static_cast<int>(underscore) + 1, savedAfter, restTyped);
    MarkWithParts(wf::UnderscoreJoined, end);
    if (!placeholder) return true;
    // A one-letter part (К, W) reads as a capitalised word; the whole is in capitals.
    for (int i = Index(); i < end; ++i) {
        TCustomWypSlowo* part = Owner->GetWord(i);
        part->AllCapsSource = true;
        part->CapitalisedSource = part->EachWordCapitalised = false;
    }
    return true;
}

// The name of a function's argument as help writes it, its words joined by
// underscores and a letter or a number added (Данные_X, Ставка_налога,
// Dane_X, Okresy_w_roku, Liczba_1): each word is translated, and a short
// tag of Latin letters or digits stays. Every part must be a word of the
// source language or such a tag, and one a word of two letters or more, so
// an English identifier (file_name, my_variable) stays as typed.
bool TWypSlowoPl::ArgumentName() const {
    const std::size_t n = Text.size();
    // A letter marked for a keyboard shortcut splits one word (S_kopiuj,
    // Prze_transferuj); an argument names a thing, never an action.
    std::string joined = Text;
    std::erase(joined, '_');
    if (KnownForm(joined)) return false;
    const auto namesAThing = [this](std::string_view part) {
        TWypSlowoPl probe(Owner);
        probe.LookUp(LowerCase1250(part), false, true);
        for (int i = 0; i < probe.Meanings.Count(); ++i) {
            const unsigned char c = probe.Meanings.Item(i).WordClass;
            if (c == kClassNoun || c == kClassAdjective || c == kClassPreposition || c == kClassNumeral)
                return true;
        }
        return false;
    };
    bool word = false;
    for (std::size_t from = 0; from < n;) {
        const std::size_t to = std::min(Text.find('_', from), n);
        const std::string_view part = std::string_view(Text).substr(from, to - from);
        const std::u16string_view typed = std::u16string_view(WideText).substr(from, to - from);
        const bool tag =
            part.size() <= 2 && std::all_of(typed.begin(), typed.end(), [](char16_t c) {
                return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
            });
        const bool ownAlphabet =
            Context().PolishSource() ||
            std::all_of(typed.begin(), typed.end(), [](char16_t c) { return c >= 0x0400 && c <= 0x04FF; });
        if (!tag) {
            if (!ownAlphabet || !KnownForm(part) || !namesAThing(part)) return false;
            if (part.size() >= 2) word = true;
        }
        from = to + 1;
    }
    return word;
}

bool TWypSlowoPl::KeepLoanStem() {
    // A loan in its own spelling takes its Polish ending after an apostrophe
    // (Bluetooth'a, Firefox'em); the other language writes the loan as it is,
    // without the ending, never letter by letter.
    const std::size_t apostrophe = Text.find('\'');
    if (apostrophe == std::string::npos) {
        TTransSlownikKategorii* categories = Owner ? Owner->Context().SourceCategoryDictionary() : nullptr;
        TNamedLoan loan = NamedLoan(Text, categories);
        // A capital inside a sentence makes an English word a word of a name
        // (Free Software Foundation, Gnome Shell), kept as typed even where
        // the word in lower case is a loan with an entry; at the sentence's
        // start such a word is the loan, which the retry in lower case reads.
        const bool capitalisedLoan =
            Text[0] >= 'A' && Text[0] <= 'Z' && (SentenceStart || Index() <= 0) && KnownForm(Text, false);
        if (loan.Name.empty() && !capitalisedLoan) loan = EnglishLoan(Text, categories);
        if (loan.Name.empty()) return false;
        EndPos -= static_cast<int>(loan.Ending);
        Text = loan.Name;
        MakeVerbatim();
        return true;
    }
    if (apostrophe < 2) return false;
    const std::string ending = Text.substr(apostrophe + 1);
    if (!InAngleList(ending, "<a><owi><em><u><ie><y><ów><ami><om><ach><e>"_cp, false, false)) return false;
    for (std::size_t k = 0; k < apostrophe; ++k) {
        const unsigned char c = static_cast<unsigned char>(Text[k]);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    EndPos -= static_cast<int>(Text.size() - apostrophe);
    Text.resize(apostrophe);
    MakeVerbatim();
    return true;
}

bool TWypSlowoPl::ReadsAsIdentifier() const {
    if (LooksLikeIdentifier(Text)) return true;
    // An ampersand between letters that is no accelerator of a known word
    // ("R&D", "a&b") belongs to a name.
    if (Text.find('&') != std::string::npos) return true;
    // Words of a program's statement joined by ellipses (Do...Loop,
    // If...Then, Select...Case) name the statement: no word of the sentence.
    if (const std::size_t dots = Text.find("...");
        dots != std::string::npos && dots > 0 && dots + 3 < Text.size() &&
        std::all_of(Text.begin(), Text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
        }))
        return true;
    if (KeptAsTypedInPolish(Text, Owner ? Owner->Context().SourceCategoryDictionary() : nullptr) ||
        NamesAProgram())
        return true;
    // A single letter that is no Polish word is a symbol: a variable, an
    // axis, a column or a key (punkty Y, litera f). The one-letter words
    // (a, i, o, u, w, z) stay words, also where a dictionary lacks them.
    static constexpr std::string_view kOneLetterWords = "aiouwzAIOUWZ";
    if (Text.size() == 1 && ((Text[0] >= 'a' && Text[0] <= 'z') || (Text[0] >= 'A' && Text[0] <= 'Z')) &&
        kOneLetterWords.find(Text[0]) == std::string_view::npos)
        return !InitialOrUnit();
    // An unknown word right after a command goes with it ("apt-get install"),
    // and so does a letter or two after an option, as its value ("-type f");
    // a longer word there may be a sentence's own ("--help wyświetla").
    const int i = Index();
    if (i <= 0) return false;
    // The command is a name ("apt-get") or an option, not a placeholder.
    const TCustomWypSlowo* previous = Owner->GetWord(i - 1);
    if (!previous->HasFlag(wf::Verbatim) || previous->Text.empty()) return false;
    const bool command = previous->Text[0] >= 'a' && previous->Text[0] <= 'z';
    if (!command && !(previous->Text[0] == '-' && Text.size() <= 2)) return false;
    if (Owner->BeforeAfter(i - 1).After.find_first_not_of(' ') != std::string::npos ||
        Owner->BeforeAfter(i).Before.find_first_not_of(' ') != std::string::npos)
        return false;
    return std::all_of(Text.begin(), Text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

bool TWypSlowoPl::InitialOrUnit() const {
    // The next word is not read yet: the dot right after the capital is
    // what tells an initial from a symbol.
    const int i = Index();
    if (!Owner || i < 0) return false;
    if (Text[0] >= 'A' && Text[0] <= 'Z') return Owner->BeforeAfter(i).After.starts_with('.');
    // A small letter after a number or a slash is a unit (2 s, kb/s),
    // written in the other language's letters like any unit; an x there
    // multiplies (1 x 2).
    // A letter alone in brackets labels an item of a list, (a) (b), as the
    // Polish a beside it does.
    const std::string before =
        (i > 0 ? Owner->BeforeAfter(i - 1).After : Owner->LeadingText) + Owner->BeforeAfter(i).Before;
    if (before.ends_with('(') || before.ends_with('|')) return true;
    if (i == 0) return false;
    const std::string& previous = Owner->GetWord(i - 1)->Text;
    return Owner->BeforeAfter(i - 1).After.ends_with('/') || Owner->BeforeAfter(i).Before.starts_with('/') ||
           (Text[0] != 'x' && previous.find_first_of("0123456789") != std::string::npos &&
            previous.find_first_not_of("0123456789,.") == std::string::npos);
}

bool TWypSlowoPl::NamesAProgram() const {
    const auto capitalisedLatin = [](std::string_view t) {
        return t.size() >= 2 && t[0] >= 'A' && t[0] <= 'Z' &&
               std::all_of(t.begin() + 1, t.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    const int i = Index();
    if (!Owner || i <= 0 || !capitalisedLatin(Text)) return false;
    // A name kept as written, with a capital (LibreOffice, Excel).
    const auto keptName = [&](int k) {
        const TCustomWypSlowo* w = Owner->GetWord(k);
        return k >= 0 && w->HasFlag(wf::Verbatim) && !w->Text.empty() && w->Text[0] >= 'A' &&
               w->Text[0] <= 'Z';
    };
    const std::string between = Owner->BeforeAfter(i - 1).After + Owner->BeforeAfter(i).Before;
    // The product after its maker's or suite's name (LibreOffice Writer,
    // Microsoft Word), or the next in a list of them (Calc, Draw).
    if (keptName(i - 1) && between.find_first_not_of(" ,") == std::string::npos) return true;
    const std::string previous = LowerCase1250(Owner->GetWord(i - 1)->Text);
    // The name after the word for a program or a system (programu Writer,
    // makro Basic, w systemie Windows).
    if (previous.starts_with("program") || previous.starts_with("aplikacj") ||
        previous.starts_with("system") || previous == "makro" || previous.starts_with("języ"_cp))
        return true;
    // Joined to a kept name (Draw i Impress).
    return i >= 2 && InAngleList(previous, "<i><oraz><lub><albo>", false, false) && keptName(i - 2);
}

bool TWypSlowoPl::EnglishWordOfAName() const {
    // An English loan of software text is translated in lower case (plik
    // cache, serwer proxy); with a capital inside a sentence it is a word of
    // a name or a label (Free Software Foundation, Gnome Shell, Build:9876),
    // which the other language writes as typed. The English list holds no
    // Polish form but the loans, so a Polish word (Pan, Dane) is never taken;
    // a reading of a common noun is needed, so a given name (Jack) keeps its
    // entry. The looked-up text has the entry's case; the wide text is as
    // typed.
    const int i = Index();
    if (!Owner || i <= 0 || WideText.size() != Text.size() || WideText.size() < 2 || WideText[0] < u'A' ||
        WideText[0] > u'Z' ||
        !std::all_of(WideText.begin() + 1, WideText.end(), [](char16_t c) { return c >= u'a' && c <= u'z'; }))
        return false;
    TTransSlownikKategorii* categories = Owner->Context().SourceCategoryDictionary();
    const std::string lower = LowerCase1250(Text);
    if (!categories || !categories->InCategory(lower, "english$")) return false;
    for (int k = 0; k < Meanings.Count(); ++k)
        if (Meanings.Item(k).Lemma == lower) return true;
    return false;
}

void TWypSlowoPl::SplitAtSlash() {
    const std::size_t slash = Text.find('/');
    if (slash == 0) {
        Around().Before += '/';
        ++StartPos;
        Reanalyse(Text.substr(1));
        return;
    }
    const int p = static_cast<int>(slash) + 1;
    const std::string first = Text.substr(0, slash), second = Text.substr(slash + 1);
    const std::u16string secondTyped = TypedPart(slash + 1);
    const int start = StartPos, oldEnd = EndPos;
    const std::string savedAfter = Around().After;
    const int countBefore = Owner ? Owner->Count() : 0;
    // With nothing after the slash the old text after stays behind it.
    Around().After = second.empty() ? "/" + savedAfter : "/";
    EndPos = start + p - 1;
    WideText = TypedPart(0, slash);
    Reanalyse(first);
    if (second.empty()) return;
    if (!Owner || Index() < 0) {
        IncludeFlag(wf::LaterPart);
        return;
    }
    MarkWithParts(wf::LaterPart, InsertPart(NextPartIndex(countBefore), second, "", oldEnd, start + p,
                                            savedAfter, secondTyped));
}

bool TWypSlowoPl::IsInflectedAcronym(std::size_t hyphen) const {
    const std::u16string typed = TypedPart(0, hyphen);
    if (typed.size() < 2 || typed.size() != hyphen ||
        !std::all_of(typed.begin(), typed.end(),
                     [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }) ||
        !std::any_of(typed.begin(), typed.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; }))
        return false;
    static const std::string kEndings =
        "<a><u><em><ie><om><ami><ach><ów><y><i><e><ę><owi><ą><owie><ach><ze><ce>"_cp;
    return InAngleList(Text.substr(hyphen + 1), kEndings, false, false);
}

bool TWypSlowoPl::ReadNumberWithEnding(std::size_t hyphen, const std::string& savedAfter) {
    const std::string number = Text.substr(0, hyphen), ending = Text.substr(hyphen + 1);
    const bool decade = number.size() >= 2 && number.back() == '0';
    std::string after;
    if (Context().RussianSource()) {
        // The ending only says how the number is read: Polish writes an
        // ordinal with a dot (2-й этаж: 2. piętro) and a cardinal bare
        // (10-ти минут: 10 minut), never the Russian ending. A decade in
        // the genitive (90-х) is read with the other parts of a word.
        const int reading = RussianNumberEnding(number, ending);
        if (reading == 0 || (decade && InAngleList(ending, "<h><yh>", false, false))) return false;
        // Polish names a decade in its plural (lata 90-te).
        if (decade && InAngleList(ending, "<e><ye>", false, false))
            after = "-te";
        else if (reading == 2 && !savedAfter.starts_with('.'))
            after = ".";
    } else {
        after = RussianEndingOfPolishNumber(number, ending);
        if (after.empty()) return false;
        if (after == "-") after.clear();
    }
    WideText = TypedPart(0, hyphen);
    Reanalyse(number);
    Around().After = savedAfter;
    if (!after.empty()) {
        FoundAfter.push_back(after);
        IncludeFlag(wf::Ordinal);
    }
    return true;
}

void TWypSlowoPl::SplitAtHyphen() {
    const std::string savedAfter = Around().After;
    Around().After.clear();
    const std::size_t hyphen = Text.find('-');
    const int p = static_cast<int>(hyphen) + 1;
    const int start = StartPos, oldEnd = EndPos;
    const int countBefore = Owner ? Owner->Count() : 0;
    if (hyphen == 0 || hyphen + 1 == Text.size()) {
        const std::size_t keep = hyphen == 0 ? 1 : hyphen;
        const std::string rest = Text.substr(keep);
        EndPos = start + static_cast<int>(keep);
        Reanalyse(Text.substr(0, keep));
        if (Owner && Index() >= 0) {
            const int at = NextPartIndex(countBefore);
            const int end = InsertPart(at, rest, " ", oldEnd, start + static_cast<int>(keep), "");
            // The text after the token goes after its last part (or after
            // the word when the rest was no word).
            if (end == at)
                Owner->BeforeAfter(at - 1).After += savedAfter;
            else
                Owner->BeforeAfter(end - 1).After = savedAfter;
        } else {
            Around().After = savedAfter;
        }
        return;
    }

    // A Polish case ending after an acronym (CD-ROM-ów, URL-e, PDF-a) is
    // Polish grammar, not part of the name: the acronym alone is kept.
    if (Context().PolishSource() && IsInflectedAcronym(hyphen)) {
        WideText = TypedPart(0, hyphen);
        EndPos = start + static_cast<int>(hyphen);
        Reanalyse(Text.substr(0, hyphen));
        Around().After = savedAfter;
        return;
    }

    if (ReadNumberWithEnding(hyphen, savedAfter)) return;

    std::string joined = Text;
    joined.erase(hyphen, 1);
    std::string blank = Text;
    blank[hyphen] = ' ';
    for (const std::string& candidate : {joined, blank}) {
        if (LookUp(candidate, false, false) || LookUp(candidate, true, false)) {
            if (Text == preparedText_) Text = candidate;
            SelectFirstMeaning(false);
            Around().After = savedAfter;
            return;
        }
    }

    const std::string first = Text.substr(0, hyphen), second = Text.substr(hyphen + 1);
    // The typed parts: a name in Latin letters before a Russian word
    // ("CD-диск") is kept as typed.
    const std::u16string secondTyped = TypedPart(hyphen + 1);
    WideText = TypedPart(0, hyphen);
    std::string changed = first;
    for (const auto& [ending, replacement] : {std::pair<std::string_view, std::string_view>{"ko", "ki"},
                                              {"go", "gi"},
                                              {"lo", "li"},
                                              {"io", "i"},
                                              {"o", "y"}}) {
        if (EndsWith(first, ending) && first.size() > ending.size()) {
            changed = first.substr(0, first.size() - ending.size()) + std::string(replacement);
            break;
        }
    }
    Reanalyse(changed);
    if (changed != first) {
        if (SelectMeaningOfClass(kClassAdjective))
            Text = first;
        else
            Reanalyse(first);
    }

    if (Context().RussianSource() && !first.empty()) {
        static const char* tens[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90"};
        const bool tensEnd =
            std::any_of(std::begin(tens), std::end(tens), [&](const char* t) { return EndsWith(first, t); });
        if (tensEnd && second == "h") {
            Around().After = savedAfter;
            FoundAfter.push_back("-ych");
            IncludeFlag(wf::Ordinal);
            return;
        }
        if (IsDigitChar(static_cast<unsigned char>(first.back())) &&
            InAngleList(second, "<go><m><mu>", false, false)) {
            Around().After = savedAfter;
            FoundAfter.push_back(".");
            IncludeFlag(wf::Ordinal);
            return;
        }
    }

    EndPos = start + p - 1;
    if (Owner && Index() >= 0) {
        const int at = NextPartIndex(countBefore);
        const int afterHyphen = InsertPart(at, "-", "", start + p, start + p - 1, "");
        if (afterHyphen > at) Owner->GetWord(at)->Translatable = false;
        MarkWithParts(wf::LaterPart,
                      InsertPart(afterHyphen, second, "", oldEnd, start + p, savedAfter, secondTyped));
    } else {
        Around().After = savedAfter;
    }
}

void TWypSlowoPl::SplitAtApostrophe() {
    const std::size_t apostrophe = Text.find('\'');
    const int p = static_cast<int>(apostrophe) + 1;
    const std::string first = Text.substr(0, apostrophe), rest = Text.substr(apostrophe);
    const int start = StartPos, oldEnd = EndPos;
    const std::string savedAfter = Around().After;
    const int countBefore = Owner ? Owner->Count() : 0;
    Around().After.clear();
    EndPos = start + p - 1;
    Reanalyse(first);
    if (Owner && Index() >= 0)
        InsertPart(NextPartIndex(countBefore), rest, "", oldEnd, start + p - 1, savedAfter);
    else
        Around().After = savedAfter;
}

bool TWypSlowoPl::RetryWithoutYo() {
    if (!Context().RussianSource()) return false;
    static const std::string yo = "ë"_cp, bigYo = "Ë"_cp;
    if (Text.find(yo[0]) == std::string::npos && Text.find(bigYo[0]) == std::string::npos) return false;
    const std::string asWritten = Text;
    std::string plain = Text;
    for (char& c : plain) {
        if (c == yo[0]) c = 'e';
        if (c == bigYo[0]) c = 'E';
    }
    Text = plain;
    if (!LookUpWord()) Text = asWritten;
    return true;
}

void TWypSlowoPl::CutTrailingDigits() {
    if (Meanings.Count() > 0 || Text.size() <= 2 || !IsDigitChar(static_cast<unsigned char>(Text.back())))
        return;
    // A capital or two before the digits name a cell or a key (A10, F12):
    // no word with a number stuck to it. Nor does a capitalised word with one
    // (Dialog1, Raport2, CheckBox1): it names an object, and its number is the
    // user's, not to be lost in a translation of the word. The keys of
    // dropped pronouns (ty0) are lower case.
    if (IsUpperChar(static_cast<unsigned char>(Text[0]))) return;
    Text.pop_back();
    if (!Text.empty() && IsDigitChar(static_cast<unsigned char>(Text.back()))) Text.pop_back();
    if (!LookUpWord() && Meanings.Count() == 0) ResetText(preparedText_);
}

} // namespace pramik2
