// SPDX-License-Identifier: GPL-3.0-or-later
// The add-in's options form shown as an office dialog: each page a framed
// group, its check boxes, drop-down choices and multi-selection lists
// (the ticked entries selected), with the confirm and cancel buttons. Runs
// on the office's thread; every office failure is thrown as an office
// exception for the caller to catch.
#pragma once

#include "platform/AddinOptionsForm.h"

#include <com/sun/star/awt/XWindowPeer.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace pramik2::office {

// Shows the form modally over parent (may be null); true when the user
// confirmed, the form then holds the values the user chose.
bool EditOptionsInDialog(const css::uno::Reference<css::uno::XComponentContext>& context,
                         const css::uno::Reference<css::awt::XWindowPeer>& parent, AddinOptionsForm& form);

} // namespace pramik2::office
