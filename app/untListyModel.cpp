// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untListyModel.h"

#include <algorithm>

#include "foundation/Format.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/untUtils_CodePage.h"
#include "morphology/untGenTlumaczPl.h"

namespace pramik2 {

namespace {

// Strips every code unit up to and including the space, so tabs, CR and LF count as blanks; an
// all-blank text gives an empty string.
std::u16string Trimmed(std::u16string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] <= u' ') ++b;
    while (e > b && s[e - 1] <= u' ') --e;
    return std::u16string(s.substr(b, e - b));
}

// "%d %s" of a text with a count and its noun.
std::u16string CountText(TTextId id, int count) {
    // The noun is the counted form of SentenceNoun in interface language 0; only the first %d and
    // the first %s are replaced, so count 5 turns "%d %s" into "5 " followed by the genitive
    // plural.
    const std::string noun = CountedNounForm(0, InterfaceTextAnsi(0, TTextId::SentenceNoun), count);
    std::string text = InterfaceTextAnsi(0, id);
    const auto d = text.find("%d");
    if (d != std::string::npos) text.replace(d, 2, std::to_string(count));
    const auto sPos = text.find("%s");
    if (sPos != std::string::npos) text.replace(sPos, 2, noun);
    return AnsiToWideLang(text, 0, true);
}

} // namespace

// ---------------------------------------------------------------------------

void TSlowaNietlumaczoneModel::Refill() {
    // rows_ mirrors list_ with one row per word in list order; a refill also drops the edit text
    // and the selection.
    rows_.clear();
    for (int i = 0; i < list_.Count(); ++i) rows_.push_back(TextToWide(list_.GetWord(i), language_, true));
    Edit.clear();
    Selected = -1;
}

bool TSlowaNietlumaczoneModel::AddEnabled() const {
    return !Trimmed(Edit).empty();
}

bool TSlowaNietlumaczoneModel::RemoveEnabled() const {
    return Selected >= 0 && Selected < static_cast<int>(rows_.size());
}

bool TSlowaNietlumaczoneModel::Add() {
    const std::u16string word = Trimmed(Edit);
    if (word.empty()) return false;
    int position = -1;
    const bool inserted = list_.AddWordWide(word, position);
    // A negative position means the list took nothing; a position without an insertion only
    // selects that row, which rows_ already holds.
    if (position < 0) return false;
    if (inserted)
        rows_.insert(rows_.begin() + position, TextToWide(list_.GetWord(position), language_, true));
    Selected = position;
    Edit.clear();
    return true;
}

bool TSlowaNietlumaczoneModel::Remove() {
    if (!RemoveEnabled()) return false;
    // The row is erased only after the list has deleted the word, so a failed deletion leaves both
    // unchanged.
    if (!list_.Delete(Selected)) return false;
    rows_.erase(rows_.begin() + Selected);
    Selected = -1;
    return true;
}

// ---------------------------------------------------------------------------

std::string CountedNounForm(int interfaceLanguage, std::string_view noun, int count) {
    // The lemma is the text before " *", or the whole noun when " *" is absent.
    const auto star = noun.find(" *");
    const std::string lemma(noun.substr(0, star));
    if (interfaceLanguage != 0) return lemma;
    const TLiczba number = count == 1 ? TLiczba::Singular : TLiczba::Plural;
    const int last = count % 10;
    // Polish agreement: 1 takes the nominative singular, and a last digit of 2 to 4 outside the
    // teens (3, 22) takes the nominative plural; the rest (5, 12, 21, 0) takes the genitive
    // plural.
    const bool nominative = count == 1 || ((last == 2 || last == 3 || last == 4) && count % 100 / 10 != 1);
    std::string out;
    GeneratePolishForm(noun, nominative ? TPrzypadek::Nominative : TPrzypadek::Genitive, number,
                       TRodzaj::MasculinePersonal, TRodzaj::MasculinePersonal, TLiczba::None, 0, 0, 0, {},
                       out);
    return out.empty() ? lemma : out;
}

TArchiwumZdanModel::TArchiwumZdanModel(TTransSlownikZdan& archive) : archive_(archive) {
    // The archive calls back into this model on each change and each deletion; the destructor
    // clears both hooks so that no call reaches a destroyed model.
    archive_.OnChange = [this](TTransSlownikZdan&, int line) { AfterAdd(line); };
    archive_.OnDelete = [this](TTransSlownikZdan&, int line) { AfterDelete(line); };
}

TArchiwumZdanModel::~TArchiwumZdanModel() {
    archive_.OnChange = nullptr;
    archive_.OnDelete = nullptr;
    // An archive left filtered by this model is switched back to its full list.
    if (filter_) archive_.SetFilterMode(false);
}

void TArchiwumZdanModel::Show(int pageSize) {
    // visible_ is set first because ShowPage does nothing while the model is hidden; when a filter
    // was on, SetFilter(false) already recounts and shows the first page.
    visible_ = true;
    pageSize_ = std::max(1, pageSize);
    if (filter_) {
        SetFilter(false);
    } else {
        RefreshCount();
        ShowPage(0, 0);
    }
}

void TArchiwumZdanModel::Hide() {
    // The filter is turned off while the model is still visible, so the page is refreshed before
    // it is hidden.
    SetFilter(false);
    visible_ = false;
}

void TArchiwumZdanModel::RefreshCount() {
    count_ = archive_.Count();
    // While filtered, the status keeps the result text that Search writes.
    if (!filter_) status_ = CountText(TTextId::SentencesInArchive, count_);
}

void TArchiwumZdanModel::ShowPage(int position, int row) {
    if (!visible_) return;
    position_ = std::clamp(position, 0, MaxPosition());
    page_.clear();
    // Rows run from position_ to the page end or the last sentence; count 25, page 10 and position
    // 20 give rows 20 to 24.
    const int last = std::min(count_ - 1, position_ + pageSize_ - 1);
    for (int i = position_; i <= last; ++i) {
        TTransSlownikZdanZdanie& z = archive_.GetSentence(i);
        page_.push_back(TextToWide(z.PlainText, archive_.Language, true));
    }
    translations_.clear();
    SelectedTranslation = -1;
    selectedRow_ = -1;
    const int n = static_cast<int>(page_.size());
    // Row -2, or a row past the end of a non-empty page, selects the last row; any other row
    // outside the page leaves nothing selected, since the translations were cleared above.
    if (row == -2 || (row >= n && n > 0)) row = n - 1;
    if (row >= 0 && row < n) SelectRow(row);
}

void TArchiwumZdanModel::SelectRow(int row, int translationRow) {
    if (row < 0 || row >= static_cast<int>(page_.size())) {
        selectedRow_ = -1;
        translations_.clear();
        SelectedTranslation = -1;
        return;
    }
    selectedRow_ = row;
    ListTranslations(translationRow);
}

void TArchiwumZdanModel::ListTranslations(int row) {
    translations_.clear();
    SelectedTranslation = -1;
    if (selectedRow_ < 0) return;
    TTransSlownikZdanZdanie& z = archive_.GetSentence(position_ + selectedRow_);
    for (int i = 0; i < z.Translations.Count(); ++i)
        translations_.push_back(
            TextToWide(z.Translations.GetItem(i)->PlainText, archive_.SecondLanguage, true));
    const int n = static_cast<int>(translations_.size());
    if (row == -2 || (row >= n && n > 0)) row = n - 1;
    if (row >= 0 && row < n) SelectedTranslation = row;
}

void TArchiwumZdanModel::Resize(int pageSize) {
    // The selected sentence is taken before the size changes, then the page start moves just
    // enough to keep it visible: sentence 15 at position 0 with a new page of 10 gives position 6
    // and row 9, given enough sentences.
    const int sentence = SelectedSentence();
    pageSize_ = std::max(1, pageSize);
    if (sentence < 0) {
        ShowPage(position_, 0);
        return;
    }
    int position = position_;
    if (sentence < position) position = sentence;
    if (sentence > position + pageSize_ - 1) position = sentence - pageSize_ + 1;
    position = std::clamp(position, 0, MaxPosition());
    ShowPage(position, sentence - position);
}

bool TArchiwumZdanModel::KeyDown(Key key, bool ctrl) {
    const int last = static_cast<int>(page_.size()) - 1;
    const int row = selectedRow_;
    switch (key) {
    case Key::PageUp:
        // False means the key changed nothing (the first row of the first page); elsewhere on the
        // first page it only moves to row 0.
        if (row == 0 && position_ == 0) return false;
        if (position_ == 0) {
            ShowPage(0, 0);
        } else {
            // Going back a page keeps the row, and without a selection (row -1) row 0 is taken.
            ShowPage(std::max(0, position_ - pageSize_), std::max(row, 0));
        }
        return true;
    case Key::PageDown:
        if (row == last && position_ == MaxPosition()) return false;
        if (position_ == MaxPosition()) {
            ShowPage(position_, last);
        } else {
            ShowPage(std::min(MaxPosition(), position_ + pageSize_), std::max(row, 0));
        }
        return true;
    case Key::End:
        if (ctrl)
            ShowPage(MaxPosition(), -2);
        else
            SelectRow(last);
        return true;
    case Key::Home:
        if (ctrl)
            ShowPage(0, 0);
        else
            SelectRow(0);
        return true;
    case Key::Down:
        // Down and Up scroll by one line only from the last or the first row; elsewhere they
        // return false and change nothing here.
        if (row != last || position_ >= MaxPosition()) return false;
        ShowPage(position_ + 1, last);
        return true;
    case Key::Up:
        if (row != 0 || position_ <= 0) return false;
        ShowPage(position_ - 1, 0);
        return true;
    }
    return false;
}

bool TArchiwumZdanModel::SearchEnabled(std::u16string_view text) {
    return !Trimmed(text).empty();
}

void TArchiwumZdanModel::SetFilter(bool on) {
    // A call with the state already in force does nothing, so Show and Hide can call it freely.
    if (on == filter_) return;
    filter_ = on;
    archive_.SetFilterMode(on);
    // The count is read after the archive's mode has changed, so it belongs to the mode now in
    // force.
    RefreshCount();
    ShowPage(0, 0);
}

int TArchiwumZdanModel::Search(std::u16string_view text, bool wholeWord, bool matchCase) {
    // A search starts from the full list; one with no hits leaves the filter off and says so in
    // the status.
    SetFilter(false);
    status_ = InterfaceText(0, TTextId::Searching, false);
    const int n = archive_.FilterWide(text, wholeWord, matchCase);
    if (n <= 0) {
        status_ = InterfaceText(0, TTextId::NoSentencesFound, false);
        return 0;
    }
    SetFilter(true);
    // The status is set after SetFilter(true), whose RefreshCount leaves it alone while filtered.
    status_ = CountText(TTextId::SentencesFound, n);
    return n;
}

void TArchiwumZdanModel::ShowAll() {
    SetFilter(false);
}

void TArchiwumZdanModel::AddSentence(std::u16string_view sentence, std::u16string_view translation) {
    // No page is rebuilt here; the archive's OnChange hook reaches AfterAdd for that.
    archive_.AddSentence(WideToText(sentence, archive_.Language),
                         WideToText(translation, archive_.SecondLanguage));
}

bool TArchiwumZdanModel::ReplaceTranslation(std::u16string_view sentence, std::u16string_view oldText,
                                            std::u16string_view newText) {
    // The row and translation are saved first because ShowPage clears both selections;
    // ListTranslations then restores the translation.
    const int row = selectedRow_, tr = SelectedTranslation;
    const bool ok = archive_.ReplaceTranslation(WideToText(sentence, archive_.Language),
                                                WideToText(oldText, archive_.SecondLanguage),
                                                WideToText(newText, archive_.SecondLanguage));
    if (ok && row >= 0) {
        ShowPage(position_, row);
        ListTranslations(tr);
    }
    return ok;
}

std::u16string TArchiwumZdanModel::SelectedSentenceText() const {
    return selectedRow_ >= 0 ? page_[static_cast<std::size_t>(selectedRow_)] : std::u16string();
}

std::u16string TArchiwumZdanModel::SelectedTranslationText() const {
    return SelectedTranslation >= 0 && SelectedTranslation < static_cast<int>(translations_.size())
               ? translations_[static_cast<std::size_t>(SelectedTranslation)]
               : std::u16string();
}

bool TArchiwumZdanModel::DeleteSelectedSentence() {
    if (selectedRow_ < 0) return false;
    // The sentence is deleted by its text rather than its index; the page follows through OnDelete
    // and AfterDelete.
    return archive_.DeleteSentence(WideToText(SelectedSentenceText(), archive_.Language));
}

bool TArchiwumZdanModel::DeleteSelectedTranslation() {
    if (selectedRow_ < 0 || SelectedTranslation < 0) return false;
    if (DeletingTranslationDeletesSentence()) return DeleteSelectedSentence();
    const int row = selectedRow_, tr = SelectedTranslation;
    const bool ok =
        archive_.DeleteTranslation(WideToText(SelectedSentenceText(), archive_.Language),
                                   WideToText(SelectedTranslationText(), archive_.SecondLanguage));
    if (ok) {
        ShowPage(position_, row);
        // The same translation index stays selected, or the new last one; with none left the index
        // is -1 and nothing is selected.
        ListTranslations(std::min(tr, static_cast<int>(translations_.size()) - 1));
    }
    return ok;
}

void TArchiwumZdanModel::AfterAdd(int line) {
    // Ignored while hidden or filtered; a line past the page end changes no visible row.
    if (!visible_ || filter_) return;
    const int row = selectedRow_;
    RefreshCount();
    if (line < position_ + pageSize_) ShowPage(position_, row);
}

void TArchiwumZdanModel::AfterDelete(int line) {
    if (!visible_) return;
    const int row = selectedRow_;
    RefreshCount();
    // A deletion beyond the page leaves the page as it is, with only the count refreshed.
    if (line > position_ + pageSize_) return;
    // The lines below the deleted one move up: the page follows them, and
    // the row that was selected stays selected (the next sentence now).
    if (position_ > 0 && line < position_)
        ShowPage(position_ - 1, row);
    else
        ShowPage(std::min(position_, MaxPosition()), row);
}

} // namespace pramik2
