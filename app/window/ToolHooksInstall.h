// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the translator window's tool commands to the dialogs that serve
// them (options, spelling, archive, untranslated words, user dictionaries,
// office converters). Called once by the program before its first window;
// tests that want a command without its dialog leave it out.
#pragma once

namespace pramik2 {

void InstallToolHooks();

} // namespace pramik2
