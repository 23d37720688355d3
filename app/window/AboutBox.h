// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmInfo, the about box: the product title and version; a click on the
// logo with exactly Shift and Alt held opens TfrmFun, the memory box.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pramik2 {

class TfrmInfo : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    QLabel* imgLogo = nullptr;
    QLabel* lblOstrzezenie = nullptr;
    QLabel* lblInfo = nullptr;
    QPushButton* btnOK = nullptr;
    // 2 while exactly Shift and Alt are held, else 0.
    int ModifierState() const { return modifiers_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int modifiers_ = 0;
};

// The memory box: the allocator's figures, shown modally.
class TfrmFun : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmFun(QWidget* parent = nullptr);
    QLabel* lblFun = nullptr;
    QPushButton* btnOK = nullptr;
};

} // namespace pramik2
