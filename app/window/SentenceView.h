// SPDX-License-Identifier: GPL-3.0-or-later
// "Zdanie obok zdania": every sentence of the source text beside its
// translation, one row each, so that a sentence and its translation stay
// level however long either wraps, and both sides scroll together. A panel
// of the translator window that takes the editors' place while it is shown;
// the translator fills it again whenever either text changes, so it never
// shows a stale pairing. The headers "Zdanie źródłowe" and "Zdanie
// wynikowe" sit on a splitter that sets the width of the source column.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QPushButton;
class QSplitter;
class QTextEdit;

namespace pramik2 {

class TfrmZdania : public QWidget {
  public:
    explicit TfrmZdania(QWidget* owner);

    // The rows (source, translation) in the given font, the source column
    // leftPercent of the width; without rows it says that there is nothing
    // translated to show.
    void Fill(const std::vector<std::pair<QString, QString>>& rows, const QFont& font, int leftPercent);
    int RowCount() const { return rows_; }
    // The source column's share of the width, in percent.
    int LeftPercent() const { return leftPercent_; }
    // The source column's width in pixels.
    int LeftWidth() const;

    QTextEdit* redZdania = nullptr;
    QPushButton* btnZdaniaZamknij = nullptr;
    QSplitter* splZdania = nullptr; // the two headers
    // The close button was pressed.
    std::function<void()> OnClose;
    // The user dragged the headers' splitter: the new share of the source column.
    std::function<void(int percent)> OnLeftPercentChanged;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PlaceHeaders();
    void SetColumnWidths();
    int rows_ = 0;
    int leftPercent_ = 50;
};

} // namespace pramik2
