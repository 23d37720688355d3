// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untZmianySU.h"

#include "dictionary/untSlowniki.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

void TZmianySU::Attach(TTransSlownikGlowny& userDictionary) {
    // Detaching first unhooks any dictionary attached before, so only one dictionary calls back
    // into this object.
    Detach();
    user_ = &userDictionary;
    // The handlers capture this, so Detach must run before this object goes away while the
    // dictionary lives on.
    user_->OnChange = [this](TTransSlownikGlowny&) { Changed(true); };
    user_->OnDelete = [this](TTransSlownikGlowny&) { Changed(false); };
}

void TZmianySU::Detach() {
    if (!user_) return;
    user_->OnChange = nullptr;
    user_->OnDelete = nullptr;
    user_ = nullptr;
}

void TZmianySU::Changed(bool added) {
    TTransUstawienia& settings = Settings();
    const std::string path = settings.UserDictionaryPath();
    const SaveResult saved = Save ? Save(path) : SaveUserDictionary(path);
    if (!saved) {
        // The file set's save has reported it already; a window may show it too.
        if (OnSaveFailed) OnSaveFailed(saved.Message);
    } else {
        // Only a successful save is announced and counted.
        settings.BroadcastUserDictionaryChange(added);
        ++broadcasts_;
    }
    // The windows refresh even after a failed save.
    if (OnRefresh) OnRefresh();
}

} // namespace pramik2
