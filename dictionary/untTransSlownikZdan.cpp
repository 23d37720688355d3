// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untTransSlownikZdan.h"

#include "dictionary/untSlownikTekst.h"
#include "dictionary/untTransSlownikKwal.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Collate.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untInfoZnacznik.h"
#include "grammar/untZnajdzOpcje.h"

#include <mutex>

namespace pramik2 {

namespace {

constexpr std::string_view kTagStart = "<info ";

std::string_view Sep(const unsigned char& c) {
    return std::string_view(reinterpret_cast<const char*>(&c), 1);
}

// Separator bytes inside a text would split the line differently when it is
// read back, and control bytes have no place in a sentence (the escaping
// below borrows two of them); they become blanks.
std::string WithoutSeparators(std::string_view text, const TTransSlownik& a) {
    std::string r(text);
    for (char& c : r)
        if (static_cast<unsigned char>(c) == a.Separator1 || static_cast<unsigned char>(c) == a.Separator3 ||
            static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return r;
}

// The text of a stored sentence escapes "<" and "&", so that a sentence
// holding "<info " is not read as a slot tag (it would never be found again,
// and every repeat would add another copy). The slot tags are made from the
// plain text, so "<" and "&" stand in for two control bytes while they are
// made and become entities afterwards, inside tag values as well as outside.
constexpr char kLessMark = '\x01';
constexpr char kAmpersandMark = '\x02';

std::string HideMarkup(std::string_view text) {
    std::string r(text);
    for (char& c : r)
        if (c == '<')
            c = kLessMark;
        else if (c == '&')
            c = kAmpersandMark;
    return r;
}

std::string RevealMarkup(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    for (char c : text)
        if (c == kLessMark)
            r += "&lt;";
        else if (c == kAmpersandMark)
            r += "&amp;";
        else
            r += c;
    return r;
}

std::string EscapeArchiveText(std::string_view text) {
    return RevealMarkup(HideMarkup(text));
}

void MarkArchivePair(std::string& sentence, std::string& translation) {
    sentence = HideMarkup(sentence);
    translation = HideMarkup(translation);
    MarkSlotsInSentencePair(sentence, translation);
    sentence = RevealMarkup(sentence);
    translation = RevealMarkup(translation);
}

} // namespace

// ---------------------------------------------------------------------------
// Sentence records

void TTransSlownikZdanCustomTlumZdanie::SetText(std::string_view text, bool numbered) {
    RawText = std::string(text);
    PlainText.clear();
    GeneralText1.clear();
    GeneralText2.clear();
    GeneralText3.clear();
    auto toAll = [&](std::string_view raw) {
        const std::string s = UnescapeSlotText(raw);
        PlainText.append(s);
        GeneralText1.append(s);
        GeneralText2.append(s);
        GeneralText3.append(s);
    };
    int slot = 1;
    const int n = Length(RawText);
    int p = 1;
    while (p <= n) {
        const int lt = PosChar('<', RawText, p);
        if (lt == 0) {
            toAll(CopyFrom(RawText, p));
            break;
        }
        toAll(Copy(RawText, p, lt - p));
        if (!MatchesAt(kTagStart, RawText, lt, false)) {
            toAll("<");
            p = lt + 1;
            continue;
        }
        const int gt = PosChar('>', RawText, lt);
        const int end = gt == 0 ? n : gt;
        // The closing bracket is not part of the last value.
        const std::string tag = Copy(RawText, lt, (gt == 0 ? end + 1 : end) - lt);
        const std::string t = UnescapeSlotText(ValueOfAttribute(tag, "tekst"));
        const std::string y = ValueOfAttribute(tag, "typ");
        const std::string placeholder = numbered ? "%" + IntToStr(slot) + "%" : y;
        if (y == "%verb%" || y == "%article%" || y == "%perspron%") {
            GeneralText3 += placeholder;
            GeneralText2 += t;
            GeneralText1 += t;
        } else if (y == "%numeral%" || y == "%determiner%") {
            GeneralText3 += placeholder;
            GeneralText2 += placeholder;
            GeneralText1 += t;
        } else if (y == "%number%" || y == "%propname%" || y == "%cityname%") {
            GeneralText3 += placeholder;
            GeneralText2 += placeholder;
            GeneralText1 += placeholder;
        } else {
            GeneralText3 += t;
            GeneralText2 += t;
            GeneralText1 += t;
        }
        PlainText += t;
        ++slot;
        p = end + 1;
    }
}

const std::string& TTransSlownikZdanCustomTlumZdanie::TextForPercent(int percentage) const {
    if (percentage <= 70) return GeneralText3;
    if (percentage <= 80) return GeneralText2;
    if (percentage <= 90) return GeneralText1;
    return PlainText;
}

TTransSlownikZdanTlumaczenie* TTransSlownikZdanTlumaczenia::GetItem(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

int TTransSlownikZdanTlumaczenia::Add() {
    items_.push_back(std::make_unique<TTransSlownikZdanTlumaczenie>());
    return Count() - 1;
}

void TTransSlownikZdanTlumaczenia::Delete(int index) {
    if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

void TTransSlownikZdanZdanie::ParseLine(std::string_view line, const TTransSlownik& a) {
    Translations.Clear();
    SetText(EntryHead(line, Sep(a.Separator1), 1, ByteSet(), ByteSet()), false);
    const std::string rest = EntryTail(line, Sep(a.Separator1), 1, false);
    const int n = Length(rest);
    int p = 1;
    while (p <= n) {
        int e = p;
        while (e <= n && CharAt(rest, e) != a.Separator3) ++e;
        const std::string piece = TrimBlanks(Copy(rest, p, e - p));
        if (!piece.empty()) Translations.GetItem(Translations.Add())->SetText(piece, true);
        p = e + 1;
    }
}

std::string TTransSlownikZdanZdanie::BuildLine(const TTransSlownik& a) const {
    std::string line = RawText;
    line.append(" ").append(Sep(a.Separator1)).append(" ");
    for (int i = 0; i < Translations.Count(); ++i) {
        if (i > 0) line.append(" ").append(Sep(a.Separator3)).append(" ");
        line += Translations.GetItem(i)->RawText;
    }
    return line;
}

bool TTransSlownikZdanZdanie::AddTranslation(std::string_view text) {
    for (int i = 0; i < Translations.Count(); ++i)
        if (Translations.GetItem(i)->PlainText == text) return false;
    Translations.GetItem(Translations.Add())->SetText(EscapeArchiveText(text), true);
    return true;
}

bool TTransSlownikZdanZdanie::ReplaceTranslation(std::string_view oldText, std::string_view newText) {
    for (int i = 0; i < Translations.Count(); ++i) {
        TTransSlownikZdanTlumaczenie* t = Translations.GetItem(i);
        if (t->PlainText != oldText) continue;
        if (Translations.Count() == 1) {
            std::string source = PlainText;
            std::string translation(newText);
            MarkArchivePair(source, translation);
            SetText(source, false);
            t->SetText(translation, true);
        } else {
            t->SetText(EscapeArchiveText(newText), true);
        }
        return true;
    }
    return false;
}

bool TTransSlownikZdanZdanie::DeleteTranslation(std::string_view text) {
    for (int i = 0; i < Translations.Count(); ++i)
        if (Translations.GetItem(i)->PlainText == text) {
            Translations.Delete(i);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------
// The archive

TTransSlownikZdan::TTransSlownikZdan(int kind, int codecMode, int language, int secondLanguage,
                                     unsigned char separator1, unsigned char separator3)
    : TTransSlownik(kind, codecMode, language, secondLanguage, separator1, 0, separator3, 0, 0, "", ByteSet(),
                    ByteSet(), ByteSet(), ByteSet(), ByteSet()) {}

std::string TTransSlownikZdan::KeyOfLine(std::string_view plainLine) const {
    // Only the source is read (the translations play no part in the key),
    // into a record of its own so that the scratch sentence a caller holds
    // stays as it is.
    TTransSlownikZdanCustomTlumZdanie source;
    source.SetText(EntryHead(plainLine, Sep(Separator1), 1, ByteSet(), ByteSet()), false);
    return source.TextForPercent(MatchPercent);
}

bool TTransSlownikZdan::FindSentence(std::string_view text, int percentage, int& position) {
    MatchPercent = percentage;
    // The lines are sorted by their plain form only.
    const bool found = percentage > 90 ? FindWord(text, position) : ScanGeneralised(text, position);
    MatchPercent = 100;
    return found;
}

bool TTransSlownikZdan::ScanGeneralised(std::string_view text, int& position) {
    position = 0;
    if (!Lines || text.empty()) return false;
    TZnajdzOpcje r;
    FillSearchOptions(text, {}, r);
    const std::size_t split = text.find(static_cast<char>(kTailByte));
    const std::string_view head = text.substr(0, split);
    std::shared_lock lock(Lines->Mutex);
    const int n = CountUnlocked();
    int first = -1;
    for (int i = 0; i < n; ++i) {
        const std::string key = KeyAt(i);
        if (key == head) {
            first = i;
            break;
        }
        if (first < 0 && CompareWords(head, key, CompareAlphabet, kSearchCompareBase) == 0 &&
            KeysMatch(head, key, 1, r))
            first = i;
    }
    if (first < 0) return false;
    position = first;
    Current = first;
    return true;
}

TTransSlownikZdanZdanie& TTransSlownikZdan::GetSentence(int index) {
    if (index >= 0 && index < Count()) Sentence.ParseLine(PlainLine(index), *this);
    return Sentence;
}

void TTransSlownikZdan::AddSentence(std::string_view sourceText, std::string_view translationText) {
    std::string source = TrimBlanks(WithoutSeparators(sourceText, *this));
    std::string translation = TrimBlanks(WithoutSeparators(translationText, *this));
    // A line without a source cannot be found again, one without a
    // translation says nothing.
    if (source.empty() || translation.empty()) return;

    const bool view = FilterMode;
    SetFilterMode(false);
    int p = 0;
    if (FindSentence(source, 100, p)) {
        GetSentence(p);
        Sentence.AddTranslation(translation);
        WriteLine(p, EncodeDictionaryLine(Sentence.BuildLine(*this), CodecMode));
    } else {
        std::string markedSource = source;
        std::string markedTranslation = translation;
        MarkArchivePair(markedSource, markedTranslation);
        std::string line = markedSource;
        line.append(" ").append(Sep(Separator1)).append(" ").append(markedTranslation);
        Sentence.ParseLine(line, *this);
        p = InsertLineSorted(p, source, EncodeDictionaryLine(Sentence.BuildLine(*this), CodecMode));
    }
    CachedIndex = -1;
    if (view)
        SetFilterMode(true);
    else if (OnChange)
        OnChange(*this, p);
}

bool TTransSlownikZdan::DeleteLine(int index, bool notify) {
    if (!DeleteLineAt(index)) return false;
    CachedIndex = -1;
    if (notify && OnDelete) OnDelete(*this, index);
    return true;
}

bool TTransSlownikZdan::DeleteSentence(std::string_view source) {
    const bool view = FilterMode;
    SetFilterMode(false);
    int p = 0;
    bool result = FindSentence(source, 100, p) && DeleteLine(p, !view);
    if (!view) return result;
    SetFilterMode(true);
    result = FindSentence(source, 100, p) && DeleteLine(p, true);
    return result;
}

bool TTransSlownikZdan::ReplaceStep(std::string_view source, std::string_view oldText,
                                    std::string_view newText) {
    CachedIndex = -1;
    int p = 0;
    if (!FindSentence(source, 100, p)) return false;
    GetSentence(p);
    if (!Sentence.ReplaceTranslation(oldText, newText)) return false;
    WriteLine(p, EncodeDictionaryLine(Sentence.BuildLine(*this), CodecMode));
    return true;
}

bool TTransSlownikZdan::ReplaceTranslation(std::string_view source, std::string_view oldText,
                                           std::string_view newText) {
    const std::string clean = TrimBlanks(WithoutSeparators(newText, *this));
    if (clean.empty()) return false;
    const bool view = FilterMode;
    SetFilterMode(false);
    const bool result = ReplaceStep(source, oldText, clean);
    if (view) {
        SetFilterMode(true);
        ReplaceStep(source, oldText, clean);
    }
    return result;
}

bool TTransSlownikZdan::DeleteTranslationStep(std::string_view source, std::string_view text,
                                              bool mayDeleteSentence) {
    int p = 0;
    if (!FindSentence(source, 100, p)) return false;
    GetSentence(p);
    if (!Sentence.DeleteTranslation(text)) return false;
    if (Sentence.Translations.Count() > 0)
        WriteLine(p, EncodeDictionaryLine(Sentence.BuildLine(*this), CodecMode));
    else if (mayDeleteSentence)
        DeleteSentence(source);
    return true;
}

bool TTransSlownikZdan::DeleteTranslation(std::string_view source, std::string_view text) {
    const bool view = FilterMode;
    SetFilterMode(false);
    bool result = DeleteTranslationStep(source, text, !view);
    if (view) {
        SetFilterMode(true);
        result = DeleteTranslationStep(source, text, true);
    }
    return result;
}

} // namespace pramik2
