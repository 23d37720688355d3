// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/untKeyboardInput.h"

#include <algorithm>

#include "foundation/InterfaceTextIds.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"

namespace pramik2 {

namespace {

std::string KeyName(int key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key));
    if (key >= 0x70 && key <= 0x7B) return "F" + std::to_string(key - 0x6F);
    switch (key) {
    case 0x08: return "BkSp";
    case 0x09: return "Tab";
    case 0x0D: return "Enter";
    case 0x1B: return "Esc";
    case 0x20: return "Space";
    case 0x21: return "PgUp";
    case 0x22: return "PgDn";
    case 0x23: return "End";
    case 0x24: return "Home";
    case 0x25: return "Left";
    case 0x26: return "Up";
    case 0x27: return "Right";
    case 0x28: return "Down";
    case 0x2D: return "Ins";
    case 0x2E: return "Del";
    case 0xBA: return ";";
    case 0xBB: return "=";
    case 0xBC: return ",";
    case 0xBD: return "-";
    case 0xBE: return ".";
    case 0xBF: return "/";
    case 0xC0: return "`";
    case 0xDB: return "[";
    case 0xDC: return "\\";
    case 0xDD: return "]";
    case 0xDE: return "'";
    default: return {};
    }
}

// 1-based position of the text in the list, 0 when absent.
int KeyNumber(const std::vector<std::string>& list, const std::string& text) {
    const auto it = std::find(list.begin(), list.end(), text);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
}

} // namespace

std::string ShortCutText(int key, int shiftState) {
    const std::string name = KeyName(key & 0xFFFF);
    if (name.empty()) return {};
    std::string text;
    if (shiftState & kShiftBit) text += "Shift+";
    if (shiftState & kCtrlBit) text += "Ctrl+";
    if (shiftState & kAltBit) text += "Alt+";
    return text + name;
}

TMappedLetter FindMappedLetter(const TKeyMapState& maps, int documentLanguage, int inputFormat, int key,
                               int shiftState) {
    TMappedLetter r;
    const int b = inputFormat != 0 ? 0 : documentLanguage;
    r.Language = b;
    if (b < 0 || b > 7 || !maps.ShortcutLists || !maps.KeyMapEnabled || !maps.KeyboardTabNr) return r;
    if (!KeyboardMaps(b).Active || (!(*maps.KeyMapEnabled)[b] && inputFormat == 0)) return r;

    const bool shifted = (shiftState & kShiftBit) != 0;
    const std::string full = ShortCutText(key, shiftState);
    const std::string plain = ShortCutText(key, shiftState & ~kShiftBit);
    const auto& lists = (*maps.ShortcutLists)[b];
    const TMapKeysInfo* map = &KeyboardMaps(b);
    int n = 0;
    if (b == 6 && (*maps.KeyboardTabNr)[6] == 2) {
        map = &RussianAltKeyboardMap();
        n = KeyNumber(lists[1], full);
        if (n == 0) n = KeyNumber(lists[1], plain);
    } else {
        n = KeyNumber(lists[0], plain);
    }
    if (plain.empty() || n < 1 || n > map->KeyCount) return r;
    const TMapKey& k = map->Keys[static_cast<std::size_t>(n - 1)];
    if (k.Upper == 0) return r;
    r.Letter = shifted ? k.Upper : k.Lower;
    return r;
}

bool TypeMappedLetter(Editor& edit, bool rich, int inputFormat, int& key, int shiftState,
                      const TKeyMapState& maps, TKeyInputFlags& flags, TEditOutputSettings& out) {
    if (edit.Kind() == EditKind::UnicodePlain && edit.ReadOnly()) return false;
    const TMappedLetter m = FindMappedLetter(maps, edit.Tag() == 1 ? TargetLanguage : SourceLanguage,
                                             inputFormat, key, shiftState);
    if (m.Letter == 0) return false;
    const std::string letter(1, static_cast<char>(m.Letter));
    flags.KeyConsumed = true;
    if (rich) {
        flags.KeyConsumed = false;
        flags.InsertingMappedLetter = true;
        InsertLanguageText(edit, letter, m.Language, 0, 0, out);
        flags.InsertingMappedLetter = false;
        flags.KeyConsumed = true;
    } else {
        std::string shown;
        ConvertLanguageText(letter, m.Language, out.LiteryPodobne, false, shown);
        InsertEditTextAs(shown, edit, m.Language, 0, 0);
    }
    return true;
}

void EditKeyDown(Editor& edit, int& key, int shiftState, int inputFormat, bool rich, const TKeyMapState& maps,
                 TKeyInputFlags& flags, TEditOutputSettings& out) {
    if (edit.Kind() == EditKind::Other || key <= 30) return;
    int k = key;
    TypeMappedLetter(edit, rich, inputFormat, k, shiftState, maps, flags, out);
}

void EditKeyPress(char16_t& ch, TKeyInputFlags& flags) {
    if (!flags.KeyConsumed) return;
    ch = 0;
    flags.KeyConsumed = false;
}

void EditKeyUp(TKeyInputFlags& flags) {
    flags.KeyConsumed = false;
}

std::optional<int> AskKeyboardLayoutOnFirstRun(bool& firstRunQuestion, int programMode,
                                               std::optional<QuestionRect> owner) {
    if (!firstRunQuestion) return std::nullopt;
    if (programMode != 1 && programMode != 2 && programMode != 5 && programMode != 6) return std::nullopt;
    const int answer = Pytanie().Ask(
        owner, InterfaceText(DefaultInterfaceLanguage, TTextId::AskRussianKeyboardLayout, false), 1, 2, false,
        false);
    firstRunQuestion = false;
    return answer == mrYes ? 2 : 1;
}

} // namespace pramik2
