// SPDX-License-Identifier: GPL-3.0-or-later
// The user dictionary editor without widgets: the headwords of the user
// dictionary of the current direction, the senses of the selected headword
// with their part of speech and profiles, the deletions, and the quick
// adding of many words typed as "word+letter+translation" definitions.
//
// The lists mirror the dictionary line by line (a headword's index is its
// line), so they are refilled after every change made here or elsewhere.
// Every change goes through the user dictionary object, whose change and
// delete events save the file and tell the other instances.
//
// Main thread only; the model owns neither the dictionary nor the profiles.
#pragma once

#include "dictionary/untTransSlownikGlowny.h"

#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TProfileTekstu;

struct TSenseRow {
    int SubRecord = 0;
    int Sense = 0;
    std::u16string PartOfSpeech; // abbreviation of the sub-record's word class
    std::u16string Translation;
    std::u16string Profiles; // names of the profiles of the sense, ", " between
};

struct TQuickAddResult {
    int Added = 0;
    // The definitions that were not added, each followed by ";", as typed.
    std::u16string Remaining;
    // Texts 115 and, when something remains, 116, filled in.
    std::u16string Message;
};

class TUserDictEditor {
  public:
    TUserDictEditor(TTransSlownikGlowny& userDictionary, TProfileTekstu& profiles)
        : user_(userDictionary), profiles_(profiles) {}

    // The headword list again, the first headword selected, its senses.
    void Refresh();
    void FillHeadwords();
    void FillRows();
    void SelectHeadword(int index);
    void SelectRow(int row) { SelectedRow = row >= 0 && row < static_cast<int>(Rows.size()) ? row : -1; }

    // After the add-word dialog wrote line index (or -1 when cancelled):
    // the list follows the dictionary and the headword is selected.
    void AfterAdd(int index);
    // Deletes the selected entry; the one before it is selected.
    bool DeleteEntry();
    // Deletes the selected sense; an entry left without senses goes too.
    bool DeleteSense();
    // Imports the definitions of a typed text (wide, as the user typed it).
    TQuickAddResult QuickAdd(std::u16string_view text);

    bool CanDeleteEntry() const { return Selected >= 0; }
    bool CanAddSense() const { return Selected >= 0; }
    bool CanChangeSense() const { return SelectedRow >= 0; }
    const TSenseRow* SelectedSense() const {
        return SelectedRow >= 0 ? &Rows[static_cast<std::size_t>(SelectedRow)] : nullptr;
    }

    std::vector<std::u16string> Headwords;
    int Selected = -1;
    std::vector<TSenseRow> Rows;
    int SelectedRow = -1;

  private:
    TTransSlownikGlowny& user_;
    TProfileTekstu& profiles_;
};

} // namespace pramik2
