// SPDX-License-Identifier: GPL-3.0-or-later
// The system-wide hot key on X11: a passive key grab on the root window
// through the X connection Qt already holds. The grabbed key reaches this
// program whichever window has the focus; a combination another program
// has grabbed is refused by the X server, and Register says so.
//
// Wayland gives programs no global keys of their own (the compositor keeps
// them; a desktop may offer a shortcut that starts a command instead), so
// there the headless service stays and GlobalHotKeysAvailable() is false.
// Main thread only.
#pragma once

#include <memory>

#include "platform/HotKey.h"

namespace pramik2 {

// The X11 service when the application runs on X11, else null.
std::unique_ptr<HotKeyService> MakeX11HotKeyService();

// Installs the X11 service when there is one; false when this desktop
// offers no global hot keys.
bool InstallQtHotKeys();
// Whether a hot-key service that can register keys is installed (not the
// headless one).
bool GlobalHotKeysAvailable();

// The X keysym of a key code of the settings (Windows virtual-key codes:
// letters and digits as their capitals, F1 0x70, the Latin punctuation keys
// 0xBA..0xDE); 0 for a code without one.
unsigned VirtualKeyToKeysym(int key);
// The X modifier mask of the settings' modifier bits (1 Alt, 2 Ctrl, 4 Shift).
unsigned ModifiersToX11(int modifiers);

} // namespace pramik2
