// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SentenceView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>

#include <algorithm>

namespace pramik2 {

TfrmZdania::TfrmZdania(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmZdania"));
    setWindowTitle(QStringLiteral("Zdanie obok zdania"));
    setModal(false);
    auto* column = new QVBoxLayout(this);
    redZdania = new QTextEdit(this);
    redZdania->setObjectName(QStringLiteral("redZdania"));
    redZdania->setReadOnly(true);
    column->addWidget(redZdania);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnZdaniaZamknij = new QPushButton(QStringLiteral("&Zamknij"), this);
    btnZdaniaZamknij->setObjectName(QStringLiteral("btnZdaniaZamknij"));
    buttons->addWidget(btnZdaniaZamknij);
    column->addLayout(buttons);
    connect(btnZdaniaZamknij, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 560);
}

void TfrmZdania::Fill(const std::vector<std::pair<QString, QString>>& rows, const QFont& font,
                      int leftPercent) {
    // The reader keeps their place when the texts change under the view.
    const int scrolled = redZdania->verticalScrollBar()->value();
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
    const int left = std::clamp(leftPercent, 10, 90);
    table.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, left),
                                     QTextLength(QTextLength::PercentageLength, 100 - left)});
    QTextTable* t = c.insertTable(static_cast<int>(rows.size()), 2, table);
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
    redZdania->moveCursor(QTextCursor::Start);
    redZdania->verticalScrollBar()->setValue(scrolled);
}

} // namespace pramik2
