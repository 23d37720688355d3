// SPDX-License-Identifier: GPL-3.0-or-later
// The configurator's window: the check list of targets (the browser and
// every word-processor and spreadsheet start-up folder found), the update
// button that installs into the ticked targets and removes from the others,
// and the message box that shows the report.
#pragma once

#include "configurator/untKonfigurator.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace pramik2 {

// The configurator's own message box, OK only.
class TfrmKonfigPytanie : public QDialog {
  public:
    explicit TfrmKonfigPytanie(QWidget* parent = nullptr);
    void ApplyTexts(int language, const QString& fontName);
    // Lays the box out over the owner and shows it modally.
    int ShowMessage(QWidget* owner, const QString& text);
    QLabel* lblPytanie;
    QPushButton* btnTak;
    QPushButton* btnNie;
    QPushButton* btnAnuluj;
};

class TfrmMainKonfigurator : public QWidget {
  public:
    explicit TfrmMainKonfigurator(QString fontName, QWidget* parent = nullptr);

    // The model behind the window.
    TKonfigurator Model;
    // Where a message goes; the default shows the message box modally.
    std::function<void(const QString&)> ShowMessage;

    void ApplyLanguage(int language);
    void RefreshChecks();
    // The update run (the update button).
    void btnUpdateClick();

    QLabel* lblKonfig;
    QListWidget* clbKonfig;
    QPushButton* btnUpdate;
    QPushButton* btnZamknij;
    TfrmKonfigPytanie* frmPytanie;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString fontName_;
    bool shown_ = false;
};

} // namespace pramik2
