// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the configurator's update over the host rows named on the command
// line, as the window does, and prints the report and each row's state.
//   konfig_rows INSTALL_FOLDER office=1|0 office-shared=1|0 chromium=1|0
//               chromium-system=1|0 firefox=1|0 ...
#include "configurator/untKonfigurator.h"
#include "foundation/Utf8.h"
#include "foundation/untStaleApp.h"

#include <iostream>
#include <map>

using namespace pramik2;

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    InitStaleApp();
    SetAppId(14, 2, 0, 0);
    const std::map<std::string, THostRow> rows = {{"office", THostRow::OfficeUser},
                                                  {"office-shared", THostRow::OfficeShared},
                                                  {"chromium", THostRow::ChromiumUser},
                                                  {"chromium-system", THostRow::ChromiumSystem},
                                                  {"firefox", THostRow::FirefoxUser}};
    TKonfigurator k;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        const auto row = rows.find(arg.substr(0, eq));
        if (eq == std::string::npos || row == rows.end()) return 2;
        k.Targets.push_back(
            {HostRowName(row->second), {}, arg.substr(eq + 1) == "1", row->second, std::nullopt});
    }
    const std::u16string report = k.Update(argv[1]);
    std::string text;
    for (char16_t c : report) AppendUtf8(c == u'\r' ? u'\n' : c, text);
    std::cout << text << "\n";
    for (const TKonfigTarget& t : k.Targets) std::cout << "installed " << t.Name << ": " << t.Checked << "\n";
    return 0;
}
