// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the stand-alone dictionary (program modes 5 and 6): the
// product fixed, the dictionaries of the mode loaded from the program folder,
// and the sources the window reads. The translator's tool window takes its
// sources from the translator's own file set instead.
#pragma once

#include "dictwindow/qt/TfrmSlownikZew.h"

#include <memory>
#include <string>

namespace pramik2 {

// Mode 5 Russian to Polish, 6 Polish to Russian: the settings of the
// dictionary window read from the store, the dictionaries loaded. False and a
// message when a dictionary file could not be read (the others are loaded
// even so). Stopping writes the window's settings back.
bool StartStandaloneDictionary(int mode, TDictWindowSources& sources, std::string& message);
void StopStandaloneDictionary();

// The sources of the file set already loaded for the current mode: the shown
// dictionaries, the main dictionary and, in the translator's modes, the
// word-form index.
TDictWindowSources SourcesOfLoadedDictionaries();

// The translator's dictionary tool window (modes 1 and 2): a tool window
// transient for the translator, over the translator's loaded file set. The
// translator owns it and calls LookUpWide for its word look-ups.
std::unique_ptr<TfrmSlownikZew> CreateDictionaryToolWindow(QWidget* translator);

} // namespace pramik2
