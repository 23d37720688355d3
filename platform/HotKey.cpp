// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HotKey.h"

namespace pramik2 {

namespace {
std::unique_ptr<HotKeyService>& Slot() {
    static std::unique_ptr<HotKeyService> service;
    return service;
}
std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}
} // namespace

void SetHotKeyHandler(std::function<void(int id)> handler) {
    Handler() = std::move(handler);
}

void DeliverHotKey(int id) {
    if (Handler()) Handler()(id);
}

void InstallHotKeyService(std::unique_ptr<HotKeyService> service) {
    Slot() = std::move(service);
}

HotKeyService& HotKeys() {
    auto& s = Slot();
    if (!s) s = std::make_unique<HeadlessHotKeyService>();
    return *s;
}

} // namespace pramik2
