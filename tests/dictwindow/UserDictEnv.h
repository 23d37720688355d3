// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in temporary folders with the real dictionary file set
// behind them: the user dictionary of the mode's direction, loaded from the
// data folder, edited through the dictionary's own writers.
#pragma once

#include "dictionary/untSlowniki.h"
#include "dictionary/untSlowniki_Ustawienia.h"
#include "foundation/untKod.h"
#include "platform/ErrorReport.h"
#include "settings/SettingsEnv.h"

namespace pramik2::test {

class UserDictEnv : public SettingsEnv {
  protected:
    void SetUp() override {
        SettingsEnv::SetUp();
        CreateLineCodec();
        CreateDictionaries();
        InstallDictionaryLoader(MakeFileSetDictionaryLoader());
        SetErrorReportHook([this](std::string_view m) { reports.emplace_back(m); });
        profiles.Add("ogolny", 0);
        profiles.Add("techniczny", 5);
        profiles.Add("medyczny", 9);
        profiles.GetItem(0)->Wybrany = true;
    }
    void TearDown() override {
        SetErrorReportHook({});
        InstallDictionaryLoader(nullptr);
        FreeDictionaries();
        FreeLineCodec();
        SettingsEnv::TearDown();
    }
    // The program in a mode with its user dictionary loaded from the data folder.
    TTransSlownikGlowny& Start(int mode) {
        StartMode(mode);
        LoadUserDictionary(Settings().UserDictionaryPath());
        return *Dictionaries().UserDictionary;
    }

    TProfileTekstu profiles;
    std::vector<std::string> reports;
};

} // namespace pramik2::test
