// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SentenceView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>

#include <algorithm>

#include "app/untUkladOkna.h"

namespace pramik2 {

// Builds a column of three parts: a splitter holding the two header labels, the read-only sentence
// editor (stretch 1, so it takes the spare height), and a row with the close button pushed to the
// right. Each label has a minimum width of 50 and the splitter cannot collapse a child, so both
// headers stay visible however far the handle is dragged.
TfrmZdania::TfrmZdania(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("pnlZdania"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    splZdania = new QSplitter(Qt::Horizontal, this);
    splZdania->setObjectName(QStringLiteral("splZdania"));
    splZdania->setChildrenCollapsible(false);
    for (const char* caption : {"Zdanie źródłowe", "Zdanie wynikowe"}) {
        auto* header = new QLabel(QString::fromUtf8(caption), splZdania);
        header->setMinimumWidth(50);
        header->setFrameShape(QFrame::StyledPanel);
        splZdania->addWidget(header);
    }
    column->addWidget(splZdania);
    redZdania = new QTextEdit(this);
    redZdania->setObjectName(QStringLiteral("redZdania"));
    redZdania->setReadOnly(true);
    column->addWidget(redZdania, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnZdaniaZamknij = new QPushButton(QStringLiteral("&Zamknij"), this);
    btnZdaniaZamknij->setObjectName(QStringLiteral("btnZdaniaZamknij"));
    buttons->addWidget(btnZdaniaZamknij);
    column->addLayout(buttons);
    connect(btnZdaniaZamknij, &QPushButton::clicked, this, [this] {
        if (OnClose) OnClose();
    });
    // A drag turns the handle position into the new source percentage, resizes the table's columns
    // to match, and only then reports the percentage to the owner.
    connect(splZdania, &QSplitter::splitterMoved, this, [this](int position) {
        leftPercent_ = SentenceViewRatio(position, splZdania->width());
        SetColumnWidths();
        if (OnLeftPercentChanged) OnLeftPercentChanged(leftPercent_);
    });
}

// Reads the first pane of the splitter; value(0) gives 0 if the splitter has no sizes.
int TfrmZdania::LeftWidth() const {
    return splZdania->sizes().value(0);
}

void TfrmZdania::PlaceHeaders() {
    // The handle's width is taken off first so the two panes share only what is left. Before the
    // widget is laid out this is zero or less, and nothing is placed.
    const int width = splZdania->width() - splZdania->handleWidth();
    if (width <= 0) return;
    const int left = SentenceViewLeftWidth(leftPercent_, width);
    // The splitter's signals are blocked while its sizes are set, so this placement does not run
    // the drag handler and report a change back to the owner.
    const QSignalBlocker quiet(splZdania);
    splZdania->setSizes({left, std::max(width - left, 0)});
}

void TfrmZdania::SetColumnWidths() {
    QTextFrame* root = redZdania->document()->rootFrame();
    // The table is the root frame's first child frame. There is none before the first Fill or
    // after a Fill with no rows, and then nothing is resized.
    auto* table = root ? qobject_cast<QTextTable*>(root->childFrames().value(0)) : nullptr;
    if (!table) return;
    QTextTableFormat format = table->format();
    // The columns are kept between 10 and 90 percent even though Fill allows 0 to 100: a share of
    // 95 gives columns of 90 and 10.
    const int left = std::clamp(leftPercent_, 10, 90);
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, left),
                                      QTextLength(QTextLength::PercentageLength, 100 - left)});
    table->setFormat(format);
}

void TfrmZdania::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceHeaders();
}

void TfrmZdania::Fill(const std::vector<std::pair<QString, QString>>& rows, const QFont& font,
                      int leftPercent) {
    // The reader keeps their place when the texts change under the view.
    const int scrolled = redZdania->verticalScrollBar()->value();
    leftPercent_ = std::clamp(leftPercent, 0, 100);
    PlaceHeaders();
    // rows_ is set before the empty check, so RowCount() reports 0 while the empty-text message is
    // shown.
    rows_ = static_cast<int>(rows.size());
    redZdania->clear();
    redZdania->setFont(font);
    QTextCursor c(redZdania->document());
    if (rows.empty()) {
        c.insertText(QStringLiteral("Brak przetłumaczonego tekstu. Przetłumacz tekst (F12), a jego zdania "
                                    "pojawią się tu obok swoich tłumaczeń."));
        return;
    }
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    table.setCellPadding(4);
    table.setCellSpacing(0);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // SetColumnWidths looks for this table as the root's first child frame, so it can only run
    // after the table has been inserted.
    QTextTable* t = c.insertTable(static_cast<int>(rows.size()), 2, table);
    SetColumnWidths();
    for (int r = 0; r < rows_; ++r) {
        // Every other row shaded, so the eye finds a sentence's partner.
        if (r % 2 == 1) {
            for (int col = 0; col < 2; ++col) {
                QTextTableCellFormat shade;
                shade.setBackground(palette().alternateBase());
                t->cellAt(r, col).setFormat(shade);
            }
        }
        t->cellAt(r, 0).firstCursorPosition().insertText(rows[static_cast<std::size_t>(r)].first);
        t->cellAt(r, 1).firstCursorPosition().insertText(rows[static_cast<std::size_t>(r)].second);
    }
    // Moving the cursor to the start may scroll to the top, so the saved position is restored
    // afterwards. A value past the new text's end is clamped by the scroll bar.
    redZdania->moveCursor(QTextCursor::Start);
    redZdania->verticalScrollBar()->setValue(scrolled);
}

} // namespace pramik2
