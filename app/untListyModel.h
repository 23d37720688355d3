// SPDX-License-Identifier: GPL-3.0-or-later
// The untranslated-words window and the sentence archive window without
// widgets. Both work on the window-side dictionary objects of the current
// direction; the Qt windows in app/window show what these models hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/untTransSlownikNieTlum.h"
#include "dictionary/untTransSlownikZdan.h"
#include "foundation/InterfaceTextIds.h"

namespace pramik2 {

// ---------------------------------------------------------------------------
// Untranslated words.

class TSlowaNietlumaczoneModel {
  public:
    TSlowaNietlumaczoneModel(TTransSlownikNieTlum& list, int sourceLanguage)
        : list_(list), language_(sourceLanguage) {}

    // On show: the rows refilled from the list, the edit emptied, nothing selected.
    void Refill();
    const std::vector<std::u16string>& Rows() const { return rows_; }
    int Selected = -1;
    std::u16string Edit;

    bool AddEnabled() const;    // the edit holds more than blanks
    bool RemoveEnabled() const; // a row is selected
    // Adds the trimmed word at its sorted place (or finds it there), selects
    // that row and empties the edit; false when nothing could be added.
    bool Add();
    // Removes the selected row; afterwards nothing is selected.
    bool Remove();

  private:
    TTransSlownikNieTlum& list_;
    int language_;
    std::vector<std::u16string> rows_;
};

// ---------------------------------------------------------------------------
// Sentence archive.

// The count of things with the noun in the right Polish form ("zdanie *41":
// lemma and grammar code): one takes the nominative singular, a count ending
// in 2, 3 or 4 the nominative plural, anything else the genitive plural.
// For another interface language the lemma as it is.
std::string CountedNounForm(int interfaceLanguage, std::string_view noun, int count);

class TArchiwumZdanModel {
  public:
    explicit TArchiwumZdanModel(TTransSlownikZdan& archive);
    ~TArchiwumZdanModel();
    TArchiwumZdanModel(const TArchiwumZdanModel&) = delete;
    TArchiwumZdanModel& operator=(const TArchiwumZdanModel&) = delete;

    // The window is shown: the filter left, the count and the first page.
    void Show(int pageSize);
    void Hide(); // leaves filter mode
    bool Visible() const { return visible_; }

    // ---- paging
    int Count() const { return count_; }
    int PageSize() const { return pageSize_; }
    int Position() const { return position_; }
    int MaxPosition() const { return std::max(0, count_ - pageSize_); }
    // The sentences of the page, in Unicode.
    const std::vector<std::u16string>& Page() const { return page_; }
    // Shows the page from a position and selects a row: -2 or a row at or
    // past the end selects the last; any other row outside selects nothing.
    void ShowPage(int position, int row);
    int SelectedRow() const { return selectedRow_; }
    int SelectedSentence() const { return selectedRow_ < 0 ? -1 : position_ + selectedRow_; }
    void SelectRow(int row, int translationRow = -1);
    // A new page size (the list was resized), keeping the selection in view.
    void Resize(int pageSize);

    // Keys in the sentence list; true when the key was taken.
    enum class Key { PageUp, PageDown, Home, End, Up, Down };
    bool KeyDown(Key key, bool ctrl);

    // ---- translations of the selected sentence
    const std::vector<std::u16string>& Translations() const { return translations_; }
    int SelectedTranslation = -1;

    // ---- status line and buttons
    std::u16string Status() const { return status_; }
    bool FilterMode() const { return filter_; }
    bool ShowAllEnabled() const { return filter_; }
    bool SentenceButtonsEnabled() const { return selectedRow_ >= 0; }
    bool TranslationButtonsEnabled() const { return SelectedTranslation >= 0; }
    static bool SearchEnabled(std::u16string_view text);

    // ---- commands
    // Search: the number of matches; with none the full list stays.
    int Search(std::u16string_view text, bool wholeWord, bool matchCase);
    void ShowAll();
    // Adds a pair (the add dialog in mode 0 or 1).
    void AddSentence(std::u16string_view sentence, std::u16string_view translation);
    // Mode 2 of the add dialog.
    bool ReplaceTranslation(std::u16string_view sentence, std::u16string_view oldText,
                            std::u16string_view newText);
    bool DeleteSelectedSentence();
    // Whether deleting the selected translation deletes the sentence (the
    // question 1886 is asked first).
    bool DeletingTranslationDeletesSentence() const { return translations_.size() < 2; }
    bool DeleteSelectedTranslation();
    // The selected sentence in Unicode; empty when none.
    std::u16string SelectedSentenceText() const;
    std::u16string SelectedTranslationText() const;

  private:
    void RefreshCount();
    void SetFilter(bool on);
    void ListTranslations(int row);
    void AfterAdd(int line);
    void AfterDelete(int line);

    TTransSlownikZdan& archive_;
    bool visible_ = false;
    bool filter_ = false;
    int count_ = 0;
    int pageSize_ = 1;
    int position_ = 0;
    int selectedRow_ = -1;
    std::vector<std::u16string> page_;
    std::vector<std::u16string> translations_;
    std::u16string status_;
};

// The add dialog of the archive: which button is enabled and its texts.
struct TArchiwumZdanDodaj {
    int Mode = 0; // 0 new sentence, 1 new translation, 2 edit a translation
    TTextId CaptionId() const {
        return Mode == 2   ? TTextId::EditSentenceTranslation
               : Mode == 1 ? TTextId::AddTranslationToArchive
                           : TTextId::AddSentenceToArchive;
    }
    bool SentenceReadOnly() const { return Mode != 0; }
    static bool OkEnabled(std::u16string_view sentence, std::u16string_view translation) {
        return !sentence.empty() && !translation.empty();
    }
};

} // namespace pramik2
