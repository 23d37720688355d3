// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key events in the key numbering of the keyboard maps: the codes of the
// keys of a standard Latin keyboard ('A'..'Z', '0'..'9', 0x70.. for F1..,
// 0xBA.. for the punctuation keys) and the program's shift bits. A key
// reported by the symbol it types with Shift ('@', '<') is given as the key
// that carries it on that keyboard ('2', the comma key).
#pragma once

#include <QKeyEvent>
#include <QString>

namespace pramik2 {

struct TKeyStroke {
    int Key = 0; // 0: not a key of the maps (navigation, keypad, a letter of another script)
    int ShiftState = 0;
};

TKeyStroke KeyStrokeOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

inline TKeyStroke KeyStrokeOf(const QKeyEvent& event) {
    return KeyStrokeOf(event.key(), event.modifiers(), event.text());
}

} // namespace pramik2
