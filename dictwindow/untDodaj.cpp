// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untDodaj.h"

#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "grammar/untGramKody.h"
#include "settings/untUstawienia.h"

#include <algorithm>

namespace pramik2 {

namespace {

// The import reads the part-of-speech letters of this language.
constexpr int kImportLanguage = kLangPolish;
// Typed text reaches the dictionary through the merged table of the code pages.
constexpr int kMergedTable = 1;

// The definitions of a typed text as the import splits them: line breaks
// count as semicolons, empty definitions are skipped.
std::vector<std::u16string> Definitions(std::u16string_view text) {
    // Consecutive separators, such as the CR and LF of one line break, yield no empty item:
    // "a;\r\nb" gives a and b.
    std::vector<std::u16string> out;
    std::u16string item;
    for (char16_t c : text) {
        if (c == u';' || c == u'\r' || c == u'\n') {
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.empty()) out.push_back(item);
    return out;
}

} // namespace

void TUserDictEditor::FillHeadwords() {
    Headwords.clear();
    for (int i = 0; i < user_.Count(); ++i)
        Headwords.push_back(TextToWide(user_.GetEntry(i).Headword, user_.Language, true));
    // A headword's index is its dictionary line, so the list is rebuilt whole, and a selection
    // past the new end is cleared.
    if (Selected >= static_cast<int>(Headwords.size())) Selected = -1;
}

void TUserDictEditor::FillRows() {
    Rows.clear();
    // The row selection is cleared first so it never points past the new Rows. Each row keeps its
    // sub-record and sense index for DeleteSense.
    SelectedRow = -1;
    if (Selected < 0 || Selected >= user_.Count()) return;
    const TTransSlownikSlowo& entry = user_.GetEntry(Selected);
    for (int s = 0; s < entry.SubRecords.Count(); ++s) {
        const TTransSlownikPodrekord* record = entry.SubRecords.GetItem(s);
        for (int k = 0; k < record->Senses.Count(); ++k) {
            const TTransSlownikZnaczenie* sense = record->Senses.GetItem(k);
            TSenseRow row;
            row.SubRecord = s;
            row.Sense = k;
            row.PartOfSpeech = WordClassAbbreviationOfCodeW(record->Code, user_.Language, kLangPolish);
            row.Translation = TextToWide(sense->Text(), user_.SecondLanguage, true);
            for (int p = 0; p < profiles_.Count(); ++p) {
                const TProfilTekstu* profile = profiles_.GetItem(p);
                // Profiles whose code lies outside 0..255 are skipped before the sense's qualifier
                // set is asked about them.
                if (!profile || profile->Kod < 0 || profile->Kod > 255 ||
                    !sense->Qualifiers.Has(profile->Kod))
                    continue;
                if (!row.Profiles.empty()) row.Profiles += u", ";
                row.Profiles += AnsiToWideLang(profile->Nazwa, kLangPolish, true);
            }
            Rows.push_back(std::move(row));
        }
    }
}

void TUserDictEditor::SelectHeadword(int index) {
    Selected = index >= 0 && index < static_cast<int>(Headwords.size()) ? index : -1;
    FillRows();
}

void TUserDictEditor::Refresh() {
    FillHeadwords();
    SelectHeadword(Headwords.empty() ? -1 : 0);
}

void TUserDictEditor::AfterAdd(int index) {
    if (index < 0) return;
    FillHeadwords();
    SelectHeadword(index);
}

bool TUserDictEditor::DeleteEntry() {
    if (Selected < 0) return false;
    const int i = Selected;
    if (!user_.DeleteEntry(i)) return false;
    FillHeadwords();
    SelectHeadword(Headwords.empty() ? -1 : std::max(0, i - 1));
    return true;
}

bool TUserDictEditor::DeleteSense() {
    const TSenseRow* row = SelectedSense();
    if (!row || Selected < 0) return false;
    if (!user_.DeleteSense(Selected, row->SubRecord, row->Sense)) return false;
    // An entry with no sub-records left after the deletion is removed whole, which also moves the
    // selection.
    if (user_.GetEntry(Selected).SubRecords.Count() == 0) return DeleteEntry();
    FillRows();
    return true;
}

TQuickAddResult TUserDictEditor::QuickAdd(std::u16string_view text) {
    TQuickAddResult result;
    std::string bytes = WideToAnsiLang(text, kMergedTable);
    // The import takes the bytes, counts the added definitions into result.Added, and leaves the
    // refused ones in bytes.
    user_.ImportEntries(bytes, result.Added, kImportLanguage);
    // The import hands back the refused definitions as bytes, in order. They
    // go back into the memo as they were typed, not through one code page,
    // which would garble the half written in the other language.
    std::size_t at = 0;
    // Each typed definition is coded the same way with its ";" and compared at the current offset.
    // A match means it was refused, so its typed form is kept and the offset moves on. Added
    // definitions do not match and are skipped: typing "a;b;c" with only b added leaves bytes
    // "a;c;", which keeps a and c.
    for (const std::u16string& definition : Definitions(text)) {
        const std::string coded = WideToAnsiLang(definition, kMergedTable) + ";";
        if (bytes.compare(at, coded.size(), coded) != 0) continue;
        result.Remaining += definition + u";";
        at += coded.size();
    }
    // Bytes left after the last matched definition are decoded in the dictionary's language.
    if (at < bytes.size()) result.Remaining += AnsiToWideLang(bytes.substr(at), user_.Language, true);
    std::u16string message = InterfaceText(kLangPolish, TTextId::WordsAddedToDictionary, false);
    if (!result.Remaining.empty())
        message += InterfaceText(kLangPolish, TTextId::RejectedWordsLeftInWindow, false);
    const std::u16string number = AnsiToWideLang(std::to_string(result.Added), kLangPolish, true);
    // Only the first %d is replaced by the count.
    if (const std::size_t p = message.find(u"%d"); p != std::u16string::npos) message.replace(p, 2, number);
    result.Message = message;
    // The lists are refilled only when something was added; the selection keeps its index, not its
    // headword.
    if (result.Added > 0) {
        FillHeadwords();
        SelectHeadword(Selected);
    }
    return result;
}

} // namespace pramik2
