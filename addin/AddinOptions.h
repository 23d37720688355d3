// SPDX-License-Identifier: GPL-3.0-or-later
// The translator options an office extension shows: the add-in's pages of
// the translator options model ("Preferencje", "Rodzaj tekstu" and the
// grammar page of the source language) as a form of plain controls, and the
// confirmed form stored back into the model. The desktop program's dialog
// and this form edit the same model, so both store the same settings.
#pragma once

#include "options/untOpcjeModel.h"
#include "platform/AddinOptionsForm.h"

#include <functional>

namespace pramik2 {

AddinOptionsForm OptionsFormOf(TOpcjeTransModel& model);
// Takes the values of a form made by OptionsFormOf for the same model; a
// form of another shape (a host that changed more than the values) changes
// nothing and gives false.
bool StoreOptionsForm(const AddinOptionsForm& form, TOpcjeTransModel& model);

// The whole edit: the model loaded from the settings, the form edited by
// the host (true when the user confirmed), the settings stored and saved.
// False when nothing was stored.
bool EditAddinOptions(TTransUstawienia& settings, int programMode,
                      const std::function<bool(AddinOptionsForm&)>& edit);

} // namespace pramik2
