// SPDX-License-Identifier: GPL-3.0-or-later
// System-wide hot keys of the application window.
//
// Contract: Register gives true only when the combination is now the
// application's under that identifier; a combination another program holds,
// or a session without global hot keys, gives false. Unregister of an
// identifier that is not registered does nothing. Modifiers are the system's
// bits (1 Alt, 2 Ctrl, 4 Shift). Main thread only; the holder owns the service.
#pragma once

#include <functional>
#include <memory>

namespace pramik2 {

class HotKeyService {
  public:
    virtual ~HotKeyService() = default;
    virtual bool Register(int id, int modifiers, int key) = 0;
    virtual void Unregister(int id) = 0;
};

// Without a window system there are no global hot keys: Register fails.
class HeadlessHotKeyService : public HotKeyService {
  public:
    bool Register(int, int, int) override { return false; }
    void Unregister(int) override {}
};

// Installs the service (null puts the headless one back); start-up or tests.
void InstallHotKeyService(std::unique_ptr<HotKeyService> service);
HotKeyService& HotKeys();

// Where a pressed hot key goes: a service that hears one calls
// DeliverHotKey with its identifier on the main thread, which hands it to
// the handler the window installed (none: the key is dropped).
void SetHotKeyHandler(std::function<void(int id)> handler);
void DeliverHotKey(int id);

} // namespace pramik2
