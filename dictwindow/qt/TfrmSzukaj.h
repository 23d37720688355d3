// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmSzukaj: the pattern search window of the stand-alone dictionary, a
// thin view over RunPatternSearch. It narrows the dictionary window's list
// to the matching headwords and says how many there are.
#pragma once

#include "dictionary/untSlownikiWyswietlane.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace pramik2 {

class TfrmSzukaj : public QDialog {
  public:
    explicit TfrmSzukaj(TSlownikiWyswietlane& shown, QWidget* parent = nullptr);

    // The dictionary window empties its search field and its entry view and
    // leaves the filter mode, before the search.
    std::function<void()> OnBeforeSearch;
    // The dictionary window lists the matches (the filter mode on).
    std::function<void()> OnFiltered;
    // Where the result is said (the question dialog by default).
    std::function<void(const QString& message)> ShowMessage;

    void Search();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TSlownikiWyswietlane& shown_;
    QLineEdit* edtSzukaj_ = nullptr;
    QCheckBox* chbMatchCase_ = nullptr;
    QCheckBox* chbWholeWord_ = nullptr;
    QPushButton* btnSzukaj_ = nullptr;
};

} // namespace pramik2
