// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtKeys.h"

#include "foundation/untKeyboardInput.h"

namespace pramik2 {

namespace {

struct KeyCode {
    int QtKey;
    int Code;
    bool Shifted; // the symbol is the key's Shift character
};

constexpr KeyCode kPunctuation[] = {
    {Qt::Key_Exclam, '1', true},         {Qt::Key_At, '2', true},
    {Qt::Key_NumberSign, '3', true},     {Qt::Key_Dollar, '4', true},
    {Qt::Key_Percent, '5', true},        {Qt::Key_AsciiCircum, '6', true},
    {Qt::Key_Ampersand, '7', true},      {Qt::Key_Asterisk, '8', true},
    {Qt::Key_ParenLeft, '9', true},      {Qt::Key_ParenRight, '0', true},
    {Qt::Key_Semicolon, 0xBA, false},    {Qt::Key_Colon, 0xBA, true},
    {Qt::Key_Equal, 0xBB, false},        {Qt::Key_Plus, 0xBB, true},
    {Qt::Key_Comma, 0xBC, false},        {Qt::Key_Less, 0xBC, true},
    {Qt::Key_Minus, 0xBD, false},        {Qt::Key_Underscore, 0xBD, true},
    {Qt::Key_Period, 0xBE, false},       {Qt::Key_Greater, 0xBE, true},
    {Qt::Key_Slash, 0xBF, false},        {Qt::Key_Question, 0xBF, true},
    {Qt::Key_QuoteLeft, 0xC0, false},    {Qt::Key_AsciiTilde, 0xC0, true},
    {Qt::Key_BracketLeft, 0xDB, false},  {Qt::Key_BraceLeft, 0xDB, true},
    {Qt::Key_Backslash, 0xDC, false},    {Qt::Key_Bar, 0xDC, true},
    {Qt::Key_BracketRight, 0xDD, false}, {Qt::Key_BraceRight, 0xDD, true},
    {Qt::Key_Apostrophe, 0xDE, false},   {Qt::Key_QuoteDbl, 0xDE, true},
};

} // namespace

TKeyStroke KeyStrokeOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    TKeyStroke s;
    if (modifiers & Qt::KeypadModifier) return s;
    bool shift = modifiers & Qt::ShiftModifier;
    if (modifiers & Qt::ControlModifier) s.ShiftState |= kCtrlBit;
    if (modifiers & Qt::AltModifier) s.ShiftState |= kAltBit;
    // AltGr is Ctrl+Alt to the maps, as on the keyboards they were made for.
    if (modifiers & Qt::GroupSwitchModifier) s.ShiftState |= kCtrlBit | kAltBit;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        s.Key = qtKey;
        // Caps Lock is not a modifier in Qt; the case of the typed letter
        // tells Shift XOR Caps Lock, which is what the maps read.
        if (text.size() == 1 && text[0].isLetter()) shift = text[0].isUpper();
    } else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        s.Key = qtKey;
    } else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        s.Key = 0x70 + (qtKey - Qt::Key_F1);
    } else if (qtKey == Qt::Key_Space) {
        s.Key = 0x20;
    } else {
        for (const KeyCode& k : kPunctuation) {
            if (k.QtKey != qtKey) continue;
            s.Key = k.Code;
            shift = shift || k.Shifted;
            break;
        }
    }
    if (s.Key == 0) return {};
    if (shift) s.ShiftState |= kShiftBit;
    return s;
}

} // namespace pramik2
