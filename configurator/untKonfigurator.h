// SPDX-License-Identifier: GPL-3.0-or-later
// The add-in configurator without its window: the list of targets (this
// system's hosts, untKonfiguratorHosts.h, or the original platform's,
// untKonfiguratorWindows.h), their checks, the update run with its report,
// the configurator's texts and the layout of its message box.
//
// Contract:
// - Detection never fails; an update run gives one line of report a target.
//   A registry write of a Windows target that fails after its key opened
//   raises RegistryError, which ends the run (the window shows it).
// - Nothing here shows anything; the window shows the report.
#pragma once

#include "configurator/untKonfiguratorHosts.h"
#include "configurator/untKonfiguratorWindows.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

inline constexpr int kKonfigProduct = 14;

// ---- texts ----

// The configurator's own texts, by name; the numbers are those the texts are
// stored under.
enum class TKonfigText : int {
    Close = 5,
    Cancel = 6,
    Attention = 181,
    Yes = 182,
    No = 183,
    Update = 264,
    WindowTitle = 310, // "%s - Konfiguracja dodatków"
    Instructions = 311,
    UpdateSucceeded = 312, // "... dodatku dla %s."
    UpdateFailed = 313,
};

// A text of the configurator in an interface language (0 Polish, 6 Russian).
std::u16string KonfigText(TKonfigText id, int language);
// Formats the "%s" items of a text with wide arguments, in order.
std::u16string KonfigFormat(std::u16string_view format, std::initializer_list<std::u16string_view> args);

// ---- the window's model ----

// "Arial", or "Tahoma" when Arial offers no Central European script and
// Tahoma does; offers(face, charset name) answers for the system's fonts.
std::string ChooseUIFont(const std::function<bool(std::string_view face, std::string_view charset)>& offers);

// The interface language stored by the desktop program: 6 (Russian) when the
// product key holds "JezykInterfejsu" equal to 6, else 0.
int ReadInterfaceLanguage();

// The folder of the product's add-in files, with its trailing '/':
// $PRAMIK2_ADDIN_DIR, else the folder of the running program.
std::string AddinInstallFolder();

// Layout of the configurator's OK-only message box, in client coordinates.
struct TKonfigMessageLayout {
    int LabelLeft = 16, LabelTop = 16, LabelWidth = 0, LabelHeight = 0;
    int ButtonLeft = 0, ButtonTop = 0, ButtonWidth = 97, ButtonHeight = 25;
    int ClientWidth = 0, ClientHeight = 0;
    int Left = 0, Top = 0; // over the owner
};
// textWidth: the text's width on one line; wrappedHeight(width): its height
// wrapped at width; owner: left, top, width, height of the owner window.
TKonfigMessageLayout LayOutKonfigMessage(int textWidth, const std::function<int(int)>& wrappedHeight,
                                         std::array<int, 4> owner);

struct TKonfigTarget {
    std::string Name;
    std::string Folder;
    bool Checked = false;
    // A host of this system (LibreOffice, a browser), when the row is one.
    std::optional<THostRow> Host;
    // A host of the original platform, when the row is one.
    std::optional<TWindowsTarget> Windows;
};

class TKonfigurator {
  public:
    int Language = 0;
    // The word-processor, spreadsheet and old browser targets of the
    // original platform instead of this system's hosts (their model is kept
    // and tested; on Linux no such host exists, and a row that touched
    // nothing must not be offered).
    bool WindowsTargets = false;
    std::vector<TKonfigTarget> Targets;

    // What the window does when it is shown: the interface language, the
    // targets (the hosts found on this machine; or, with WindowsTargets,
    // word processor, spreadsheet, then the browser at the front) and their
    // checks.
    void Show();
    void RefreshChecks();
    // The update run over the targets as ticked now: installs into the
    // ticked ones, removes from the others; the report, one line a target
    // separated by a bare carriage return, a failed host row with its
    // reason. The checks are refreshed.
    std::u16string Update(const std::string& installFolder);
    // The window caption: text 310 with the product title.
    std::u16string Caption() const;
};

} // namespace pramik2
