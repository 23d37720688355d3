// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untSlownikiUzytkownika.h"

#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

std::u16string Wide(std::string_view text) {
    return AnsiToWideLang(text, kLangPolish, true);
}

} // namespace

std::vector<TManagerRow> TUserDictManager::Rows(int currentEntries) const {
    std::vector<TManagerRow> rows;
    const TSlownikiUzytkownika& list = settings_.UserDictionaries;
    for (int i = 0; i < list.Count(); ++i) {
        const TSlownikUzytkownika* item = list.GetItem(i);
        const std::string& path = item->Lokalizacja;
        const std::size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
        TManagerRow row;
        row.Location = Wide(name) + u" (" + Wide(folder) + u")";
        row.Description = Wide(item->Opis);
        row.Current = i == list.Biezacy;
        row.Entries = row.Current ? currentEntries : UserDictionaryLineCount(*item);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool TUserDictManager::CanChange(int row) const {
    const TSlownikUzytkownika* item = settings_.UserDictionaries.GetItem(row);
    return item && !item->BuiltIn && row != 0;
}

bool TUserDictManager::CanMakeCurrent(int row) const {
    return settings_.UserDictionaries.GetItem(row) && row != settings_.UserDictionaries.Biezacy;
}

std::array<int, 4> TUserDictManager::ColumnWidths(int clientWidth) {
    const int w = std::max(0, clientWidth);
    return {w * 35 / 100, w * 40 / 100, w * 15 / 100, w * 10 / 100};
}

bool TUserDictManager::Delete(int row) {
    if (!CanDelete(row)) return false;
    TSlownikiUzytkownika& list = settings_.UserDictionaries;
    if (row == list.Biezacy) settings_.SelectUserDictionary(0, true, true);
    return list.DeleteDictionary(row, false);
}

void TUserDictManager::MakeCurrent(int row) {
    if (CanMakeCurrent(row)) settings_.SelectUserDictionary(row, false, true);
}

bool TUserDictManager::DialogOk(TManagerDialogMode mode, int row, std::u16string_view location,
                                std::u16string_view description, std::u16string& message) {
    message.clear();
    TSlownikiUzytkownika& list = settings_.UserDictionaries;
    bool ok = false;
    switch (mode) {
    case TManagerDialogMode::New: ok = list.AddDictionaryW(location, description, false); break;
    case TManagerDialogMode::Open: ok = list.AddDictionaryW(location, description, true); break;
    case TManagerDialogMode::Change:
        ok = CanChange(row) && list.ChangeDictionaryW(row, location, description);
        break;
    }
    if (ok) return true;
    if (list.LastError == kSlownikJuzJest)
        message = InterfaceText(kLangPolish, TTextId::DictionaryFileExists, false);
    else
        message = InterfaceText(kLangPolish, TTextId::CannotWriteDictionaryFile, false);
    return false;
}

} // namespace pramik2
