// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of a main-format dictionary: adding and replacing translations,
// importing word lists, deleting senses and entries.
#include "dictionary/untTransSlownikGlowny.h"

#include "dictionary/untSlownikTekst.h"
#include "foundation/StrPrim.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

namespace {

// Rejected anywhere in a translation by CheckTranslation; the same byte also appears as one of the
// reserved codes that IsPolishStarCode lists.
constexpr unsigned char kExcludedMark = 0x89;

// User-typed text as it is stored: no blanks at the ends, single spaces.
std::string NormaliseTyped(std::string_view text) {
    // Collapses inner runs of spaces first and then trims the ends, so "  a   b " is stored as "a
    // b".
    return TrimBlanks(CollapseSpaces(text));
}

// A headword as it is stored: soft hyphens (0xAD, pasted from a hyphenated
// text) only mark where a word may break, and a headword holding them would
// sort apart from the same word without them and never be found again.
std::string NormaliseHeadword(std::string_view text) {
    std::string h = NormaliseTyped(text);
    // Runs after the blank normalisation and removes every 0xAD byte, so "ab\xADc" becomes "abc".
    std::erase(h, '\xAD');
    return h;
}

// Only bytes below 0x20 count, so tab, CR and LF are caught, while space and 0x7F pass.
bool HasControlByte(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20) return true;
    return false;
}

// Printable ASCII other than space is shown quoted, and every other byte as two upper-case hex
// digits, high nibble first: 'x' gives "x" in quotes and 0x0A gives "byte 0x0A".
std::string ByteName(unsigned char c) {
    if (c >= 0x21 && c < 0x7F) return std::string("\"") + static_cast<char>(c) + "\"";
    static const char* hex = "0123456789ABCDEF";
    return std::string("byte 0x") + hex[c >> 4] + hex[c & 15];
}

// Adds the closing partner of each opener whose ClosingBracket is not ' ', so a stray closer is
// refused as well as the opener.
ByteSet ClosersOf(const ByteSet& openers) {
    ByteSet closers;
    for (int c = 0; c < 256; ++c)
        if (openers.Has(c) && ClosingBracket(static_cast<unsigned char>(c)) != ' ')
            closers.Add(ClosingBracket(static_cast<unsigned char>(c)));
    return closers;
}

bool IsPolishStarCode(std::string_view code) {
    static const std::string list =
        std::string("<*R><*r><*t><*i><*h><*C><*T><*x><*y><*") + '\x89' + "><*" + '\xF8' + ">";
    // Consulted only for sub-record codes, and only when Language is 0.
    return InAngleList(code, list, false, false);
}

// Whether a sense holds a typed translation with its codes, as the parser
// gives them back.
bool SenseHolds(const TTransSlownikZnaczenie& sense, std::string_view translation, std::string_view code,
                std::string_view inflectionCode) {
    // All three must match exactly, so the translation passed in has to be the normalised text
    // that was stored.
    return sense.UserInfo.Kwal == code && sense.UserInfo.Kwalodm == inflectionCode &&
           sense.Text() == translation;
}

} // namespace

// ---------------------------------------------------------------------------
// Checks of typed text

bool TTransSlownikGlowny::CheckHeadword(std::string_view headword, std::string& message) const {
    // The checks run in order and the first failure sets the message, so a headword with both a
    // control byte and "==" reports the control byte.
    if (headword.empty()) {
        message = "The headword is empty.";
        return false;
    }
    if (HasControlByte(headword)) {
        message = "The headword contains a control character.";
        return false;
    }
    // "==" sends a reader of the entry to another headword.
    if (headword.find("==") != std::string_view::npos) {
        message = "The headword must not contain \"==\".";
        return false;
    }
    // The message names the first forbidden byte in the headword, scanning from the left.
    ByteSet forbidden = CharSet1 | CharSet2 | CharSet10;
    forbidden.Add(Separator1);
    forbidden.Add(kTailByte);
    for (unsigned char c : headword)
        if (forbidden.Has(c)) {
            message = "The headword must not contain " + ByteName(c) + ".";
            return false;
        }
    return true;
}

bool TTransSlownikGlowny::CheckTranslation(std::string_view translation, std::string& message) const {
    if (translation.empty()) {
        message = "The translation is empty.";
        return false;
    }
    if (HasControlByte(translation)) {
        message = "The translation contains a control character.";
        return false;
    }
    // Bytes that split or open something anywhere in an entry body.
    ByteSet forbidden = CharSet3 | CharSet4 | CharSet5 | CharSet6 | CharSet9;
    // Closers are added after the union is built, so every opener in any of these sets also bars
    // its closer.
    forbidden |= ClosersOf(forbidden);
    forbidden.Add(Separator2);
    forbidden.Add(Separator4);
    forbidden.Add(kExcludedMark);
    forbidden.Add('{');
    forbidden.Add('}');
    for (unsigned char c : translation)
        if (forbidden.Has(c)) {
            message = "The translation must not contain " + ByteName(c) + ".";
            return false;
        }
    // "///" is tested before "//", so a translation holding "///" is named by the longer mark.
    for (std::string_view mark :
         {std::string_view("///"), std::string_view("//"), std::string_view("/-/"), std::string_view("==")})
        if (translation.find(mark) != std::string_view::npos) {
            message = "The translation must not contain \"" + std::string(mark) + "\".";
            return false;
        }
    // The emptiness test is needed because find of an empty string returns 0 and would refuse
    // every translation.
    if (!Marker.empty() && translation.find(Marker) != std::string_view::npos) {
        message = "The translation must not contain \"" + Marker + "\".";
        return false;
    }
    // Bytes that give a word another role when they begin it.
    ByteSet starters = CharSet8 | CharSet13;
    starters.Add(Separator5);
    starters.Add('+');
    // A word starts at position 0 or right after a space: "a +b" is refused at index 2, while
    // "a+b" is accepted.
    for (std::size_t i = 0; i < translation.size(); ++i) {
        const auto c = static_cast<unsigned char>(translation[i]);
        if ((i == 0 || translation[i - 1] == ' ') && starters.Has(c)) {
            message = "A word of the translation must not begin with " + ByteName(c) + ".";
            return false;
        }
    }
    return true;
}

bool TTransSlownikGlowny::CheckCode(std::string_view code, bool subRecordCode, std::string& message) const {
    ByteSet forbidden = ByteSet::Range(0, 0x20) | CharSet11;
    // Brackets and braces open groups of the line, and 0xD7 starts a phrase.
    forbidden.Add("#_()[]{}");
    forbidden.Add(0xD7);
    forbidden.Add(Separator2);
    forbidden.Add(0x86);
    forbidden.Add(0x87);
    forbidden.Add(0xEF);
    // An empty code passes because the loop never runs, which is how an empty sense code is
    // allowed.
    for (unsigned char c : code)
        if (forbidden.Has(c)) {
            message = "A code must not contain " + ByteName(c) + ".";
            return false;
        }
    // The reserved list applies only to sub-record codes when Language is 0; sense codes are never
    // checked against it.
    if (subRecordCode && Language == 0 && IsPolishStarCode(code)) {
        message = "The code \"" + std::string(code) + "\" is reserved.";
        return false;
    }
    return true;
}

// The per-byte checks above know the format's reserved bytes, but not every
// combination the parser reads differently; the line itself is the final
// judge. It must parse back to itself and hold the typed translation under
// its code, or the next edit of the entry would build on what the parser made
// of it and lose the rest.
bool TTransSlownikGlowny::LineReadsBack(const std::string& line, std::string_view headword,
                                        std::string_view code, std::string_view translation,
                                        std::string_view senseCode, std::string_view senseInflectionCode,
                                        std::string& message) const {
    TTransSlownikSlowo check;
    // Parses into a separate entry, so Entry is left untouched whatever the parse makes of the
    // line.
    check.Parse(line, true, *this);
    bool holds = false;
    // Only sub-records whose code matches exactly are searched, and the search stops at the first
    // sense that holds the translation.
    for (int s = 0; s < check.SubRecords.Count() && !holds; ++s) {
        const TTransSlownikPodrekord* record = check.SubRecords.GetItem(s);
        if (record->Code != code) continue;
        for (int k = 0; k < record->Senses.Count() && !holds; ++k)
            holds = SenseHolds(*record->Senses.GetItem(k), translation, senseCode, senseInflectionCode);
    }
    // Three conditions must all hold: the same headword, the typed sense present, and a
    // byte-for-byte identical line when it is serialised again.
    if (check.Headword == headword && holds && check.ToLine(*this) == line) return true;
    message = "The entry cannot be stored so that it reads back as typed.";
    return false;
}

// ---------------------------------------------------------------------------
// Edits

void TTransSlownikGlowny::AfterEdit(bool changed, bool silent) {
    // Both this dictionary and its Twin drop the cached index, so neither hands back an entry
    // parsed before the edit.
    CachedIndex = -1;
    if (Twin) Twin->CachedIndex = -1;
    // Silent edits and dictionaries of any kind other than kKindUser fire no callback; otherwise
    // changed picks OnChange and its absence picks OnDelete.
    if (silent || Kind != kKindUser) return;
    if (changed && OnChange) OnChange(*this);
    if (!changed && OnDelete) OnDelete(*this);
}

int TTransSlownikGlowny::AddTranslation(std::string_view headword, std::string_view translation,
                                        int wordClass, const ByteSet& qualifiers, bool toFront, bool silent,
                                        std::string_view code, bool forms, std::string_view senseCode,
                                        std::string_view senseInflectionCode) {
    // Cleared first, so on a return of -1 LastError holds only the message of this call.
    LastError.clear();
    const std::string h = NormaliseHeadword(headword);
    const std::string t = NormaliseTyped(translation);
    // An empty code falls back to the default code of the word class in the dictionary's language.
    const std::string codeText =
        code.empty() ? DefaultCodeOfWordClass(KategoriaFromStored(wordClass), TJezyk{Language})
                     : std::string(code);
    // Short-circuit evaluation leaves the message of the first failing check in LastError.
    if (!CheckHeadword(h, LastError) || !CheckTranslation(t, LastError) ||
        !CheckCode(codeText, true, LastError) || !CheckCode(senseCode, false, LastError) ||
        !CheckCode(senseInflectionCode, false, LastError))
        return -1;

    int p = 0;
    const bool found = FindWord(h, p);
    if (found) {
        // For an existing headword GetEntry loads the line into Entry, and the new sense is added
        // to its current contents.
        GetEntry(p);
    } else {
        // A fresh entry must not be taken as the cached parse of whatever line CachedIndex pointed
        // to.
        CachedIndex = -1;
        Entry.Clear();
        Entry.Headword = h;
    }

    int s = 0;
    while (s < Entry.SubRecords.Count() && Entry.SubRecords.GetItem(s)->Code != codeText) ++s;
    if (s == Entry.SubRecords.Count())
        Entry.SubRecords.GetItem(Entry.SubRecords.AddParsed("", "", *this))->Code = codeText;
    TTransSlownikPodrekord* record = Entry.SubRecords.GetItem(s);
    // Only the low byte of wordClass is kept, and the user info of an existing sub-record is
    // overwritten too.
    record->UserInfo.Cm = static_cast<unsigned char>(wordClass & 0xFF);
    record->UserInfo.Kwal = codeText;
    record->UserInfo.Formy = forms;

    // A new sense is always appended; an equal translation already in the sub-record is not looked
    // for, so a repeated call stores it twice.
    const int k = record->Senses.AddParsed("", *this);
    TTransSlownikZnaczenie* sense = record->Senses.GetItem(k);
    // An empty qualifier set is stored as a set holding 0.
    sense->Qualifiers = qualifiers.Empty() ? ByteSet{0} : qualifiers;
    sense->SetWord(sense->AddWord(), t);
    sense->UserInfo.Kwal = std::string(senseCode);
    sense->UserInfo.Kwalodm = std::string(senseInflectionCode);
    // Moves the new sense to the front of its sub-record and the sub-record to the front of the
    // entry.
    if (toFront) {
        record->Senses.Move(k, 0);
        Entry.SubRecords.Move(s, 0);
    }

    const std::string line = Entry.ToLine(*this);
    if (!LineReadsBack(line, h, codeText, t, senseCode, senseInflectionCode, LastError)) {
        // The entry object holds the refused edit; the next read starts over.
        CachedIndex = -1;
        return -1;
    }
    // Only a line that has passed the read-back check is encoded and written.
    const std::string coded = EncodeDictionaryLine(line, CodecMode);
    if (found) {
        WriteLine(p, coded);
    } else {
        // Computed before the insertion, so the main position reflects the list as it was without
        // the new line.
        const int mainPosition = MainInsertPosition(h);
        p = InsertLineSorted(p, h, coded);
        const int full = FullIndex(p);
        // MainPositions is kept parallel to the full index, and the insert is skipped when the
        // full index falls outside 0..size.
        if (full >= 0 && full <= static_cast<int>(MainPositions.size()))
            MainPositions.insert(MainPositions.begin() + full, IntToStr(mainPosition));
    }
    Entry.LineIndex = p;
    AfterEdit(true, silent);
    // On success the result is the index of the entry's line; on any refusal it is -1.
    return p;
}

int TTransSlownikGlowny::AddTranslationWide(std::u16string_view headword, std::u16string_view translation,
                                            int wordClass, const ByteSet& qualifiers, bool toFront,
                                            bool silent, std::string_view code, bool forms,
                                            std::string_view senseCode,
                                            std::string_view senseInflectionCode) {
    // The headword is converted with the dictionary's Language and the translation with
    // SecondLanguage.
    return AddTranslation(WideToText(headword, Language), WideToText(translation, SecondLanguage), wordClass,
                          qualifiers, toFront, silent, code, forms, senseCode, senseInflectionCode);
}

void TTransSlownikGlowny::ImportEntries(std::string& text, int& count, int interfaceLanguage) {
    count = 0;
    // On return text holds only the items that were not imported, each followed by ';'.
    std::string work = text;
    text.clear();
    for (char& c : work)
        if (c == '\r' || c == '\n') c = ';';
    // Repeated until no ";;" is left, so "a\r\nb" becomes "a;;b" and then "a;b".
    for (std::size_t p = work.find(";;"); p != std::string::npos; p = work.find(";;")) work.erase(p, 1);

    const std::string_view letters = ImportPartOfSpeechLetters(interfaceLanguage);
    std::size_t at = 0;
    while (at < work.size()) {
        while (at < work.size() && work[at] == ';') ++at;
        if (at >= work.size()) break;
        std::size_t end = work.find(';', at);
        if (end == std::string::npos) end = work.size();
        const std::string item = work.substr(at, end - at);
        at = end + 1;
        if (item.empty()) continue;

        bool imported = false;
        const int p = PosChar('+', item);
        // The item form is word, '+', one part-of-speech letter, '+', translation, with 1-based
        // positions: for "dom+n+house" p is 4, the letter is at 5, '+' is at 6, the word is "dom"
        // and the translation is "house". p > 1 refuses an empty word.
        if (p > 1 && Length(item) > p + 2 && CharAt(item, p + 2) == '+') {
            const std::size_t x = letters.find(static_cast<char>(CharAt(item, p + 1)));
            if (x != std::string_view::npos) {
                const std::string word = CyrillicToLatin(Copy(item, 1, p - 1), Language);
                const std::string translation = CyrillicToLatin(CopyFrom(item, p + 3LL), SecondLanguage);
                // The letter's position in the list becomes the word class. Each add is silent, so
                // one OnChange after the loop stands for the whole import.
                imported = AddTranslation(word, translation, static_cast<int>(x), ByteSet(), false, true, "",
                                          false, "", "") >= 0;
            }
        }
        if (imported)
            ++count;
        else
            text += item + ";";
    }
    if (count > 0 && Kind == kKindUser && OnChange) OnChange(*this);
}

bool TTransSlownikGlowny::ReplaceSense(int index, int subRecord, int sense, std::string_view translation,
                                       const ByteSet& qualifiers, std::string_view senseCode,
                                       std::string_view senseInflectionCode) {
    LastError.clear();
    // Only the entry index is range-checked here; a sub-record or sense GetItem cannot supply
    // returns false below.
    if (index < 0 || index >= Count()) return false;
    const std::string t = NormaliseTyped(translation);
    if (!CheckTranslation(t, LastError) || !CheckCode(senseCode, false, LastError) ||
        !CheckCode(senseInflectionCode, false, LastError))
        return false;
    GetEntry(index);
    TTransSlownikPodrekord* record = Entry.SubRecords.GetItem(subRecord);
    TTransSlownikZnaczenie* target = record ? record->Senses.GetItem(sense) : nullptr;
    if (!target) return false;
    // The sense is cleared and rebuilt with a single word; the sub-record and its code stay as
    // they were.
    target->Clear();
    target->Qualifiers = qualifiers.Empty() ? ByteSet{0} : qualifiers;
    target->SetWord(target->AddWord(), t);
    target->UserInfo.Kwal = std::string(senseCode);
    target->UserInfo.Kwalodm = std::string(senseInflectionCode);
    const std::string line = Entry.ToLine(*this);
    // The read-back check looks under the existing sub-record code, because a replacement never
    // moves a sense.
    if (!LineReadsBack(line, Entry.Headword, record->Code, t, senseCode, senseInflectionCode, LastError)) {
        CachedIndex = -1;
        return false;
    }
    WriteLine(index, EncodeDictionaryLine(line, CodecMode));
    AfterEdit(true, false);
    return true;
}

bool TTransSlownikGlowny::ReplaceSenseWide(int index, int subRecord, int sense,
                                           std::u16string_view translation, const ByteSet& qualifiers,
                                           std::string_view senseCode, std::string_view senseInflectionCode) {
    return ReplaceSense(index, subRecord, sense, WideToText(translation, SecondLanguage), qualifiers,
                        senseCode, senseInflectionCode);
}

bool TTransSlownikGlowny::DeleteEntry(int index) {
    if (index < 0 || index >= Count()) return false;
    // Taken before the deletion, while index still names the line being removed.
    const int full = FullIndex(index);
    if (!DeleteLineAt(index)) return false;
    if (full >= 0 && full < static_cast<int>(MainPositions.size()))
        MainPositions.erase(MainPositions.begin() + full);
    AfterEdit(false, false);
    return true;
}

bool TTransSlownikGlowny::DeleteSense(int index, int subRecord, int sense) {
    if (index < 0 || index >= Count()) return false;
    GetEntry(index);
    TTransSlownikPodrekord* record = Entry.SubRecords.GetItem(subRecord);
    if (!record || !record->Senses.GetItem(sense)) return false;
    record->Senses.Delete(sense);
    // Removing the last sense removes its sub-record; the entry line is rewritten even when no
    // sub-records remain.
    if (record->Senses.Count() == 0) Entry.SubRecords.Delete(subRecord);
    // Unlike additions and replacements, no read-back check is made before writing.
    WriteLine(index, EncodeDictionaryLine(Entry.ToLine(*this), CodecMode));
    AfterEdit(false, false);
    return true;
}

} // namespace pramik2
