// SPDX-License-Identifier: GPL-3.0-or-later
// The translator options of the add-in as a plain form that a host draws
// with its own toolkit (an office's dialog), edits in place and hands back:
// pages of check boxes, choice lists and ticked lists. The library fills it
// from the settings and stores what the user confirmed; the host knows no
// setting, only controls.
//
// Contract:
// - A host shows every page and every control in order, with its caption,
//   and changes only Value (a check box: 0 or 1; a choice: the item index)
//   and Ticks (a ticked list: one per item).
// - A control whose EnabledBy names another check box of its page (its
//   index in Controls) is enabled only while that box is clear.
// - The form crosses from the library into the host as C++ (see
//   kAddinHostInterfaceVersion): every change here raises that version.
#pragma once

#include <string>
#include <vector>

namespace pramik2 {

struct AddinOptionControl {
    enum class Kind { Check, Choice, TickedList };
    Kind Type = Kind::Check;
    std::u16string Caption;
    std::vector<std::u16string> Items; // a choice's items, a ticked list's entries
    int Value = 0;
    std::vector<char> Ticks;
    int EnabledBy = -1; // a check box of the page that disables this control while ticked
};

struct AddinOptionsPage {
    std::u16string Caption;
    std::vector<AddinOptionControl> Controls;
};

struct AddinOptionsForm {
    std::u16string Title, Confirm, Cancel;
    std::vector<AddinOptionsPage> Pages;
};

} // namespace pramik2
