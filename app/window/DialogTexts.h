// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the options and tools dialogs, fetched by name in the interface
// language (always Polish here).
#pragma once

#include <QString>

#include "app/window/WindowTexts.h"

namespace pramik2::dlgtext {

// A caption without its "&" marker.
inline QString NoAmp(TTextId id) {
    return Text(id).remove(QLatin1Char('&'));
}

} // namespace pramik2::dlgtext
