// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untStart.h"

#include "foundation/untInitAppTrans.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "platform/Folders.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

TWynikLadowania StartUp(const TStartOptions& options) {
    if (!options.KeepStartedProduct) {
        InitUtils();
        InitStaleApp();
        InitAppTrans(options.Release);
    }
    if (options.Mode) SetDirection(TTrybProgramu{*options.Mode});
    if (options.ReadSettings) InitUstawienia();
    if (options.AfterSettings) options.AfterSettings();
    CreateLineCodec();
    if (!options.MakeDictionaries) return {};
    CreateDictionaries();
    if (options.BeforeLoading) options.BeforeLoading();
    if (!options.LoadDictionaries) return {};
    std::string user;
    if (options.UserDictionary)
        user = *options.UserDictionary;
    else if (options.ReadSettings)
        user = Settings().UserDictionaryPath();
    return pramik2::LoadDictionaries(options.BothDirections, user, UserDataFolder(), false);
}

} // namespace pramik2
