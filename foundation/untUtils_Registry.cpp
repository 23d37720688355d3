// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/untUtils_Registry.h"

#include "platform/ErrorReport.h"
#include "platform/Folders.h"

namespace pramik2 {

void ProgramDir(std::string& dir) {
    dir = ProgramFolder();
}

int WindowsMajorVersion() {
    return 0;
}

bool IsUnicodeSystem() {
    return true;
}

bool OpenRegKey(std::unique_ptr<Registry>& reg, RootKey root, std::string_view keyPath, bool readOnly) {
    try {
        reg = std::make_unique<Registry>(readOnly ? KEY_READ : KEY_ALL_ACCESS);
        reg->SetRootKey(root);
        return reg->OpenKey(keyPath, !readOnly);
    } catch (const std::exception&) {
        ReportCaught("Opening a key of the settings store");
        return false;
    }
}

bool CloseRegKey(std::unique_ptr<Registry>& reg) {
    if (!reg) return true;
    bool ok = true;
    try {
        reg->CloseKey();
    } catch (const std::exception&) {
        ok = false; // the object's destructor tries once more and reports
    }
    reg.reset();
    return ok;
}

bool ReadRegistryString(RootKey root, std::string_view keyPath, std::string_view name, std::string& text) {
    Registry reg(KEY_READ);
    reg.SetRootKey(root);
    if (!reg.OpenKey(keyPath, false) || !reg.ValueExists(name)) return false;
    text = reg.ReadString(name);
    return true;
}

bool ReadRegistryInteger(RootKey root, std::string_view keyPath, std::string_view name, int& value) {
    Registry reg(KEY_READ);
    reg.SetRootKey(root);
    if (!reg.OpenKey(keyPath, false) || !reg.ValueExists(name)) return false;
    value = reg.ReadInteger(name);
    return true;
}

} // namespace pramik2
