// SPDX-License-Identifier: GPL-3.0-or-later
// The global start-up every front end runs (the tool, the windows, the
// dictionary window, the add-in that the office and browser hosts load): the
// text tables, the product and the program mode, the settings, the line codec
// and the dictionaries, each step in the one order that works. A front end
// says what differs in TStartOptions and hooks its own steps in between.
#pragma once

#include "dictionary/untSlowniki.h"

#include <functional>
#include <optional>
#include <string>

namespace pramik2 {

struct TStartOptions {
    // Release of this program: 1 the desktop program and the tool, 2 the
    // add-in library, 0 the configurator.
    int Release = 1;
    // The process already runs as this product (the add-in started a second
    // time): the text tables and the product stay as they are.
    bool KeepStartedProduct = false;
    // The program mode (SetDirection): 1 and 2 the translator from Russian and
    // from Polish, 3 and 4 the add-in, 5 and 6 the dictionary alone. Unset:
    // the mode stays as it is.
    std::optional<int> Mode{};
    // Reads the settings store; off for a tool that needs none.
    bool ReadSettings = true;
    // Runs once the settings are read (set defaults, apply overrides, install
    // services), before the codec and the dictionaries are made.
    std::function<void()> AfterSettings{};
    // Makes the dictionary objects; off: only the line codec.
    bool MakeDictionaries = true;
    // Runs once the dictionary objects exist, before they load.
    std::function<void()> BeforeLoading{};
    // Loads the dictionaries of the mode now (a window loads them later,
    // through its settings).
    bool LoadDictionaries = false;
    // Loads the main dictionary and the word-form index of the other
    // direction too (two translations of opposite directions at once).
    bool BothDirections = false;
    // The user dictionary to load; unset: the one the settings name, or none
    // when the settings are not read.
    std::optional<std::string> UserDictionary{};
};

// Runs the start-up; the result is that of the load (Ok when nothing loads).
TWynikLadowania StartUp(const TStartOptions& options);

} // namespace pramik2
