// SPDX-License-Identifier: GPL-3.0-or-later
// "Zdanie obok zdania": every sentence of the source text beside its
// translation, one row each, so that a sentence and its translation stay
// level however long either wraps, and both sides scroll together. A tool
// window over the translator; the translator fills it again whenever either
// text changes, so it never shows a stale pairing.
#pragma once

#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

class QPushButton;
class QTextEdit;

namespace pramik2 {

class TfrmZdania : public QDialog {
  public:
    explicit TfrmZdania(QWidget* owner);

    // The rows (source, translation) in the given font, the source column
    // leftPercent of the width; without rows it says that there is nothing
    // translated to show.
    void Fill(const std::vector<std::pair<QString, QString>>& rows, const QFont& font, int leftPercent);
    int RowCount() const { return rows_; }

    QTextEdit* redZdania = nullptr;
    QPushButton* btnZdaniaZamknij = nullptr;

  private:
    int rows_ = 0;
};

} // namespace pramik2
