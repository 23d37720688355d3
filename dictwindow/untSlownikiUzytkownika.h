// SPDX-License-Identifier: GPL-3.0-or-later
// The user dictionary manager without widgets: the user dictionaries of the
// current direction as rows (file, description, number of entries, current
// mark), the states of the buttons, and the list edits of the manager and of
// its add/open/change dialog. The list, its storage and the switch of the
// current dictionary belong to the settings object; this model only drives
// them and turns their error states into the messages the user sees.
//
// Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TTransUstawienia;

struct TManagerRow {
    std::u16string Location; // "file (folder)"
    std::u16string Description;
    int Entries = 0; // -1 when the file cannot be read
    bool Current = false;
};

// What the add/open/change dialog does with its location.
enum class TManagerDialogMode { New = 0, Open = 1, Change = 2 };

class TUserDictManager {
  public:
    explicit TUserDictManager(TTransUstawienia& settings) : settings_(settings) {}

    // The rows of the list; the current one counts the lines loaded in
    // memory (currentEntries), the others the lines of their files.
    std::vector<TManagerRow> Rows(int currentEntries) const;

    bool CanChange(int row) const; // one row, not the built-in one
    bool CanDelete(int row) const { return CanChange(row); }
    bool CanMakeCurrent(int row) const; // one row, not the current one

    // The four column widths for a client width: 35, 40, 15 and 10 percent.
    static std::array<int, 4> ColumnWidths(int clientWidth);

    // Deletes the row's dictionary and its file (after the user agreed); the
    // current one first hands over to the default dictionary.
    bool Delete(int row);
    void MakeCurrent(int row);

    // The dialog's OK: stores the entry, or returns false with the message
    // of the error state (1927 already listed, 1929 cannot be written).
    bool DialogOk(TManagerDialogMode mode, int row, std::u16string_view location,
                  std::u16string_view description, std::u16string& message);

  private:
    TTransUstawienia& settings_;
};

} // namespace pramik2
