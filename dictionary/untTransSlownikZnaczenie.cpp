// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untTransSlownikZnaczenie.h"

#include "dictionary/untSlownikTekst.h"
#include "dictionary/untTransSlownik.h"
#include "foundation/StrPrim.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

namespace {

constexpr unsigned char kExcludedMark = 0x89;

// The token starting at 1-based position p, up to the next space or the end.
std::string TokenAt(std::string_view text, int p) {
    const int space = PosChar(' ', text, p);
    return space == 0 ? CopyFrom(text, p) : Copy(text, p, space - p);
}

void SkipSpaces(std::string_view text, int& p) {
    while (CharAt(text, p) == ' ') ++p;
}

// The bracket group opened at p, to its closing bracket inclusive (to the end
// when unclosed).
std::string GroupAt(std::string_view text, int p) {
    const int close = PosChar(ClosingBracket(CharAt(text, p)), text, p + 1LL);
    return close == 0 ? CopyFrom(text, p) : Copy(text, p, close - p + 1);
}

std::string NormaliseBrackets(std::string group) {
    for (char& c : group) {
        if (c == '{' || c == '[') c = '(';
        if (c == '}' || c == ']') c = ')';
    }
    return group;
}

// Removes "(TAG" .. ")" from text and gives what stood between.
bool CutInfoPart(std::string& text, std::string_view tag, std::string& inner) {
    const int p = Pos(tag, text);
    if (p == 0) return false;
    const int close = PosChar(')', text, p);
    const int end = close == 0 ? Length(text) + 1 : close;
    inner = Copy(text, p + Length(tag), end - p - Length(tag));
    Delete(text, p, end - p + 1);
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return LowerCase1250(a) == LowerCase1250(b);
}

} // namespace

// ---------------------------------------------------------------------------
// User-entry information

void TTransSlownikSUInfo::Clear() {
    Cm = 13;
    Kwal.clear();
    Formy = false;
    Kwalodm.clear();
}

void TTransSlownikSUInfo::Assign(const TTransSlownikSUInfo& other) {
    *this = other;
}

void TTransSlownikSUInfo::Parse(std::string_view text) {
    Clear();
    int p = 1;
    const int n = Length(text);
    while (p <= n) {
        SkipSpaces(text, p);
        if (p > n) break;
        int e = p;
        while (e <= n && CharAt(text, e) != ' ' && CharAt(text, e) != ':') ++e;
        const std::string key = Copy(text, p, e - p);
        if (CharAt(text, e) != ':') {
            p = e;
            continue;
        }
        const int v = e + 1;
        int ve = PosChar(' ', text, v);
        if (ve == 0) ve = n + 1;
        const std::string value = Copy(text, v, ve - v);
        p = ve;
        if (key == "cm") {
            Cm = static_cast<unsigned char>(StrToIntDef(value, 0) & 0xFF);
        } else if (key == "kwal") {
            Kwal = value;
        } else if (key == "formy") {
            long long number = 0;
            if (TryStrToInt(value, number))
                Formy = number != 0;
            else
                // A damaged value must not make the whole line unreadable.
                Formy = EqualsNoCase(value, "true");
        } else if (key == "kwalodm") {
            Kwalodm = value;
        }
    }
}

std::string TTransSlownikSUInfo::ToText() const {
    return "cm:" + IntToStr(Cm) + " kwal:" + Kwal + " formy:" + (Formy ? "-1" : "0") + " kwalodm:" + Kwalodm;
}

// ---------------------------------------------------------------------------
// Government patterns

namespace {

int CaseNumber(std::string_view text) {
    return static_cast<int>(StrToIntDef(text, -1));
}

void SplitPrepositionCase(std::string_view part, std::string& preposition, std::string& caseText) {
    int p = 1;
    while (p <= Length(part) && !(CharAt(part, p) >= '0' && CharAt(part, p) <= '9')) ++p;
    preposition = Copy(part, 1, p - 1);
    caseText = CopyFrom(part, p);
}

} // namespace

int TTransSlownikRekcja::SourceCase() const {
    return CaseNumber(SourceCaseText);
}
int TTransSlownikRekcja::TargetCase() const {
    return CaseNumber(TargetCaseText);
}

int TTransSlownikRekcje::AddParsed(std::string_view text, const TTransSlownik& dictionary) {
    auto pattern = std::make_unique<TTransSlownikRekcja>();
    const int colon = PosChar(':', text);
    const std::string source = colon == 0 ? std::string() : Copy(text, 1, colon - 1);
    const std::string target = colon == 0 ? std::string(text) : CopyFrom(text, colon + 1LL);
    SplitPrepositionCase(source, pattern->SourcePreposition, pattern->SourceCaseText);
    SplitPrepositionCase(target, pattern->TargetPreposition, pattern->TargetCaseText);
    // Prepositions of two words are written without their space in the line.
    if (dictionary.SecondLanguage == 0) {
        if (pattern->TargetPreposition == "zpowodu") pattern->TargetPreposition = "z powodu";
        if (pattern->TargetPreposition == "zestrony") pattern->TargetPreposition = "ze strony";
    }
    return Append(std::move(pattern));
}

// ---------------------------------------------------------------------------
// Phrases

int TTransSlownikZwroty::AddParsed(std::string_view segment, const TTransSlownik& dictionary) {
    auto phrase = std::make_unique<TTransSlownikZwrot>();
    std::string s(segment);
    if (!s.empty() && static_cast<unsigned char>(s[0]) == dictionary.Separator4) s.erase(0, 1);
    phrase->Phrase = LineHeadword(s, dictionary);
    std::string t = LineBody(s, dictionary);
    if (!t.empty() && t[0] != ' ') {
        const int space = PosChar(' ', t);
        phrase->PhraseCode = space == 0 ? t : Copy(t, 1, space - 1);
        t = space == 0 ? std::string() : CopyFrom(t, space + 1LL);
    }
    const std::string mark = std::string(" ") + static_cast<char>(kExcludedMark);
    const int m = Pos(mark, t);
    if (m > 0) {
        pramik2::Delete(t, m, 2);
        int e = PosChar(',', t, m);
        if (e == 0) e = Length(t) + 1;
        int before = 0;
        for (int i = m; i >= 1; --i)
            if (CharAt(t, i) == ',') {
                before = i;
                break;
            }
        if (before > 0) {
            phrase->LaterMarked = Copy(t, before, e - before);
            pramik2::Delete(t, before, e - before);
        } else {
            phrase->FirstMarked = Copy(t, 1, e);
            pramik2::Delete(t, 1, e);
        }
    }
    phrase->Translation = t;
    return Append(std::move(phrase));
}

// ---------------------------------------------------------------------------
// One sense

void TTransSlownikZnaczenie::Clear() {
    Words.clear();
    Codes.clear();
    Prefixes.clear();
    Suffixes.clear();
    Extras.clear();
    Government.Clear();
    Qualifiers = ByteSet();
    Preferred = Forced = Excluded = Slashed = SpecialCode = false;
    Default = PerfectivePartner = ImperfectivePartner = false;
    UserInfo.Clear();
}

void TTransSlownikZnaczenie::Assign(const TTransSlownikZnaczenie& other) {
    if (this == &other) return;
    Clear();
    Words = other.Words;
    Codes = other.Codes;
    Prefixes = other.Prefixes;
    Suffixes = other.Suffixes;
    Extras = other.Extras;
    Government.Assign(other.Government);
    Qualifiers = other.Qualifiers;
    Preferred = other.Preferred;
    Forced = other.Forced;
    Default = other.Default;
    PerfectivePartner = other.PerfectivePartner;
    ImperfectivePartner = other.ImperfectivePartner;
    Excluded = other.Excluded;
    Slashed = other.Slashed;
    SpecialCode = other.SpecialCode;
    UserInfo.Assign(other.UserInfo);
}

void TTransSlownikZnaczenie::Parse(std::string_view text, const TTransSlownik& d) {
    Clear();
    std::string t(text);
    std::string inner;
    if (d.Kind == kKindUser && CutInfoPart(t, "(ZNACZSUINFO", inner)) UserInfo.Parse(inner);
    if (const int x = PosChar(kExcludedMark, t); x > 0) {
        Excluded = true;
        Delete(t, x, 1);
    }
    if (const int s = Pos("///", t); s > 0) {
        Slashed = true;
        Delete(t, s, 3);
    }

    int p = 1;
    for (;;) {
        SkipSpaces(t, p);
        if (p > Length(t)) break;
        const unsigned char c = CharAt(t, p);
        if (d.CharSet5.Has(c)) {
            const int close = PosChar(ClosingBracket(c), t, p + 1LL);
            Delete(t, p, close == 0 ? Length(t) - p + 1 : close - p + 1);
            continue;
        }
        if (d.CharSet13.Has(c)) {
            const std::string token = TokenAt(t, p);
            p += Length(token);
            if (token.size() == 1)
                Preferred = true;
            else
                Qualifiers.Add(QualifierCodeOfLabel(AppId, d.Language, CopyFrom(token, 2)));
            continue;
        }
        if (c == d.Separator5) {
            const std::string token = TokenAt(t, p);
            p += Length(token);
            if (token.size() > 1) Government.AddParsed(CopyFrom(token, 2), d);
            continue;
        }

        const int start = p;
        const int slot = AddWord();
        const auto i = static_cast<std::size_t>(slot);
        if (d.CharSet4.Has(c)) {
            const std::string group = GroupAt(t, p);
            p += Length(group);
            Prefixes[i] = NormaliseBrackets(group);
        }
        SkipSpaces(t, p);
        unsigned char b = CharAt(t, p);
        if (b != 0 && b != '+' && !d.CharSet8.Has(b) && !d.CharSet4.Has(b) && !d.CharSet3.Has(b) &&
            b != d.Separator5) {
            const std::string token = TokenAt(t, p);
            p += Length(token);
            Words[i] = d.CharSet12.Empty() ? token : RemoveCharsOfSet(token, d.CharSet12);
            if (slot == 0 && d.Kind == kKindUser && !UserInfo.Kwalodm.empty())
                Codes[i] = "*" + UserInfo.Kwalodm;
        }
        SkipSpaces(t, p);
        b = CharAt(t, p);
        if (b != 0 && d.CharSet8.Has(b)) {
            std::string token = TokenAt(t, p);
            p += Length(token);
            token[0] = '*';
            if (PosChar(0xEF, token) > 0) SpecialCode = true;
            std::string code;
            for (char ch : token) {
                const auto u = static_cast<unsigned char>(ch);
                if ((d.CharSet11.Has(u) || u == 0xEF) && !d.CharSet8.Has(u)) continue;
                code.push_back(ch);
            }
            Codes[i] = code;
        }
        SkipSpaces(t, p);
        b = CharAt(t, p);
        if (b != 0 && d.CharSet3.Has(b)) {
            const int close = PosChar(ClosingBracket(b), t, p + 1LL);
            const int space = PosChar(' ', t, close == 0 ? p : close);
            const int end = close == 0 ? Length(t) + 1 : (space == 0 ? Length(t) + 1 : space);
            Extras[i] = Copy(t, p, end - p);
            p = end;
        }
        SkipSpaces(t, p);
        b = CharAt(t, p);
        if (b != 0 && d.CharSet4.Has(b)) {
            const std::string group = GroupAt(t, p);
            p += Length(group);
            Suffixes[i] = NormaliseBrackets(group);
        }
        if (p == start) {
            // A byte that opens nothing the sets know (a "+" that is no
            // qualifier marker here) is read as a word, so the walk advances.
            const std::string token = TokenAt(t, p);
            p += Length(token);
            Words[i] = token;
        }
    }
    if (Qualifiers.Empty()) Qualifiers.Add(0);
}

int TTransSlownikZnaczenie::AddWord() {
    Words.emplace_back();
    Codes.emplace_back();
    Prefixes.emplace_back();
    Suffixes.emplace_back();
    Extras.emplace_back();
    return WordCount() - 1;
}

void TTransSlownikZnaczenie::InsertWord(int index, std::string_view word, std::string_view code) {
    if (index < 0 || index > WordCount()) return;
    Words.insert(Words.begin() + index, std::string(word));
    Codes.insert(Codes.begin() + index, std::string(code));
    Prefixes.insert(Prefixes.begin() + index, std::string());
    Suffixes.insert(Suffixes.begin() + index, std::string());
    Extras.insert(Extras.begin() + index, std::string());
}

namespace {

std::string SlotOf(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : std::string();
}

void SetSlot(std::vector<std::string>& list, int i, std::string_view s) {
    if (i >= 0 && i < static_cast<int>(list.size())) list[static_cast<std::size_t>(i)] = std::string(s);
}

std::string TrimSpaces(std::string_view s) {
    return TrimSet(s, ByteSet{' '});
}

} // namespace

std::string TTransSlownikZnaczenie::GetWord(int i) const {
    return SlotOf(Words, i);
}
std::string TTransSlownikZnaczenie::GetCode(int i) const {
    return SlotOf(Codes, i);
}
std::string TTransSlownikZnaczenie::GetPrefix(int i) const {
    return SlotOf(Prefixes, i);
}
std::string TTransSlownikZnaczenie::GetSuffix(int i) const {
    return SlotOf(Suffixes, i);
}
void TTransSlownikZnaczenie::SetWord(int i, std::string_view s) {
    SetSlot(Words, i, s);
}
void TTransSlownikZnaczenie::SetCode(int i, std::string_view s) {
    SetSlot(Codes, i, s);
}

std::string TTransSlownikZnaczenie::GetWordWithCode(int i) const {
    if (i < 0 || i >= WordCount()) return {};
    return TrimSpaces(GetWord(i) + " " + GetCode(i));
}

std::string TTransSlownikZnaczenie::Text() const {
    std::string r;
    for (const std::string& w : Words) {
        if (w.empty()) continue;
        if (!r.empty()) r += ' ';
        r += w;
    }
    return r;
}

std::string TTransSlownikZnaczenie::FullText() const {
    std::string r;
    for (int i = 0; i < WordCount(); ++i) {
        const std::string slot = TrimSpaces(TrimSpaces(GetPrefix(i) + " " + GetWord(i)) + " " + GetSuffix(i));
        r = TrimSpaces(r + " " + slot);
    }
    return r;
}

std::string TTransSlownikZnaczenie::ContextText() const {
    std::string r;
    for (int i = 0; i < WordCount(); ++i)
        r = TrimRightSet(r, ByteSet{' '}) + " " + TrimLeftSet(GetPrefix(i) + " ", ByteSet{' '}) +
            GetSuffix(i) + " ";
    return TrimRightSet(r, ByteSet{' '});
}

std::string TTransSlownikZnaczenie::ToText() const {
    std::string r = " ";
    if (Preferred) r += "+ ";
    if (!Qualifiers.Empty()) r += QualifierSetToText(Qualifiers) + " ";
    // The marks, the government and the derived code are written so that a
    // rewritten line reads back as the same sense.
    if (Excluded) r += std::string(1, static_cast<char>(kExcludedMark)) + " ";
    if (Slashed) r += "/// ";
    // The first word's code that the inflection code of the user info gives
    // is derived again when the line is read.
    const std::string derived = UserInfo.Kwalodm.empty() ? std::string() : "*" + UserInfo.Kwalodm;
    for (int i = 0; i < WordCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool skipCode = i == 0 && !derived.empty() && Codes[k] == derived;
        for (const std::string* part : {&Prefixes[k], &Words[k], &Codes[k], &Extras[k], &Suffixes[k]})
            if (!part->empty() && !(skipCode && part == &Codes[k])) r += *part + " ";
    }
    for (int g = 0; g < Government.Count(); ++g) {
        const TTransSlownikRekcja* p = Government.GetItem(g);
        auto joined = [](std::string s) { return RemoveCharsOfSet(s, ByteSet{' '}); };
        r += "$";
        if (!p->SourcePreposition.empty() || !p->SourceCaseText.empty())
            r += joined(p->SourcePreposition) + p->SourceCaseText + ":";
        r += joined(p->TargetPreposition) + p->TargetCaseText + " ";
    }
    r += "(ZNACZSUINFO " + UserInfo.ToText() + " ) ";
    return r;
}

// ---------------------------------------------------------------------------
// List of senses

TTransSlownikZnaczenie* TTransSlownikZnaczenia::GetItem(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    last_ = items_[static_cast<std::size_t>(i)].get();
    return last_;
}

int TTransSlownikZnaczenia::AddParsed(std::string_view text, const TTransSlownik& dictionary) {
    auto sense = std::make_unique<TTransSlownikZnaczenie>(this);
    if (!text.empty()) sense->Parse(text, dictionary);
    items_.push_back(std::move(sense));
    return Count() - 1;
}

int TTransSlownikZnaczenia::AddCopy(const TTransSlownikZnaczenie& sense) {
    auto copy = std::make_unique<TTransSlownikZnaczenie>(this);
    copy->Assign(sense);
    items_.push_back(std::move(copy));
    return Count() - 1;
}

void TTransSlownikZnaczenia::Delete(int i) {
    if (i < 0 || i >= Count()) return;
    if (last_ == items_[static_cast<std::size_t>(i)].get()) last_ = nullptr;
    items_.erase(items_.begin() + i);
}

bool TTransSlownikZnaczenia::Move(int from, int to) {
    return MoveOwnedItem(items_, from, to);
}

void TTransSlownikZnaczenia::Clear() {
    items_.clear();
    last_ = nullptr;
}

void TTransSlownikZnaczenia::Assign(const TTransSlownikZnaczenia& other) {
    if (this == &other) return;
    Clear();
    items_.reserve(other.items_.size());
    for (const auto& sense : other.items_) AddCopy(*sense);
}

int TTransSlownikZnaczenia::PreferredIndex() const {
    if (items_.empty()) return -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)]->Forced) return i;
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)]->Preferred) return i;
    return 0;
}

std::string TTransSlownikZnaczenia::ToText() const {
    std::string r;
    for (int i = 0; i < Count(); ++i) {
        r += items_[static_cast<std::size_t>(i)]->ToText();
        r += i + 1 < Count() ? " ; " : " ";
    }
    return r;
}

} // namespace pramik2
