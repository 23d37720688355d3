// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary file set as the loader the settings call (IDictionaryLoader,
// settings/untUstawienia.h). The program installs it at start-up, after
// CreateDictionaries:
//     InstallDictionaryLoader(MakeFileSetDictionaryLoader());
#pragma once

#include <functional>
#include <memory>

#include "dictionary/untSlowniki.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// Loads through LoadDictionaries / LoadUserDictionary of the file set and
// saves through its safe saves, which refuse to write over a file that could
// not be read. A file that could not be read gives Failed (its names go to
// ReportError), a lack of memory OutOfMemory.
std::unique_ptr<IDictionaryLoader> MakeFileSetDictionaryLoader();

// The same, but LoadDictionaries and LoadUserDictionary start their load
// behind (LoadDictionariesBehind, LoadUserDictionaryBehind) and say Ok at
// once: done hears each result on the loading thread, and the saves wait for
// the set first.
std::unique_ptr<IDictionaryLoader>
MakeFileSetDictionaryLoaderBehind(std::function<void(const TWynikLadowania&)> done);

} // namespace pramik2
