// SPDX-License-Identifier: GPL-3.0-or-later
// Small builders the options dialogs share: controls named as the dialogs
// name them (the tests find them by name) and captioned with interface texts.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

#include "app/window/DialogTexts.h"

namespace pramik2::dlg {

inline QCheckBox* Check(QWidget* parent, const char* name, TTextId textId) {
    auto* c = new QCheckBox(Text(textId), parent);
    c->setObjectName(name);
    return c;
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

inline QLabel* Label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

inline QComboBox* Combo(QWidget* parent, const char* name, std::initializer_list<TTextId> itemIds) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    for (TTextId id : itemIds) c->addItem(Text(id));
    return c;
}

// A titled group of radio buttons; the button group's ids are the item indexes.
struct RadioGroup {
    QGroupBox* Box = nullptr;
    QButtonGroup* Buttons = nullptr;
    int Index() const { return Buttons->checkedId(); }
    void SetIndex(int i) const {
        if (QAbstractButton* b = Buttons->button(i)) b->setChecked(true);
    }
};

inline RadioGroup Radio(QWidget* parent, const char* name, const QString& title, const QStringList& items) {
    RadioGroup g;
    g.Box = new QGroupBox(title, parent);
    g.Box->setObjectName(name);
    g.Buttons = new QButtonGroup(g.Box);
    auto* layout = new QVBoxLayout(g.Box);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], g.Box);
        r->setObjectName(QString::fromLatin1(name) + QString::number(i));
        g.Buttons->addButton(r, i);
        layout->addWidget(r);
    }
    return g;
}

inline QStringList Texts(std::initializer_list<TTextId> ids) {
    QStringList list;
    for (TTextId id : ids) list << Text(id);
    return list;
}

} // namespace pramik2::dlg
