// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/DictWindowStart.h"

#include "dictionary/untSlowniki.h"
#include "engine/untSilnik.h"
#include "foundation/Languages.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "platform/Folders.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// The engine of the stand-alone dictionary, from its start to its stop.
std::unique_ptr<TSilnik>& StandaloneEngine() {
    static std::unique_ptr<TSilnik> engine;
    return engine;
}

} // namespace

bool StartStandaloneDictionary(int mode, TDictWindowSources& sources, std::string& message) {
    TStartOptions start;
    start.Mode = mode == 6 ? 6 : 5;
    // The window's options and bounds of this direction, from the settings store.
    start.AfterSettings = [] {
        Settings().SetDefaults();
        Settings().LoadDictionaryWindowSettings(true);
    };
    // The user dictionary of the direction is loaded as well: an edit made
    // here is saved over its file, which must then hold what it held.
    start.LoadDictionaries = true;
    TOtwarcieSilnika opened = TSilnik::Open(start);
    StandaloneEngine() = std::move(opened.Engine);
    const TWynikLadowania& loaded = opened.Load;
    message = loaded.Message;
    sources = SourcesOfLoadedDictionaries();
    // The stand-alone dictionary has no word-form index: a form only moves
    // the list to its nearest headword.
    sources.FormIndex = nullptr;
    return loaded.Ok;
}

TDictWindowSources SourcesOfLoadedDictionaries() {
    TSlowniki& d = Dictionaries();
    TDictWindowSources sources;
    sources.Shown = &d.ShownDictionaries;
    sources.Main = d.MainDictionary.get();
    sources.FormIndex = d.FormIndex.get();
    sources.SourceLanguage = SourceLanguage == kLangPolish ? kLangPolish : kLangRussian;
    sources.TargetLanguage = sources.SourceLanguage == kLangPolish ? kLangRussian : kLangPolish;
    return sources;
}

std::unique_ptr<TfrmSlownikZew> CreateDictionaryToolWindow(QWidget* translator) {
    return std::make_unique<TfrmSlownikZew>(TfrmSlownikZew::Face::Tool, SourcesOfLoadedDictionaries(),
                                            translator);
}

void StopStandaloneDictionary() {
    Settings().SaveDictionaryWindowSettings();
    StandaloneEngine().reset();
}

} // namespace pramik2
