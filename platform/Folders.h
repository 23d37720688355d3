// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its files on Linux.
//
// Every folder is returned with a trailing '/', or empty when it cannot be
// determined (no environment variable and no home folder). Nothing here creates
// a folder; the callers create what they write into.
//
// - program folder (dictionary, qualifier and help files): $PRAMIK2_PROGRAM_DIR,
//   else the folder a loadable library named for itself (SetLibraryProgramFolder),
//   else the installed share folder beside the executable, <exe>/../share/pramik2;
// - per-user data folder (user dictionaries, archive, autosave): $PRAMIK2_DATA_DIR,
//   else $XDG_DATA_HOME/Pramik2 (default ~/.local/share/Pramik2);
// - settings store: $PRAMIK2_CONFIG_DIR, else $XDG_CONFIG_HOME/Pramik2
//   (default ~/.config/Pramik2).
//
// The environment is read at each call, so tests may point the folders at
// temporary places at any time.
#pragma once

#include <string>
#include <string_view>

namespace pramik2 {

// The product's folder name under the per-user data and configuration homes.
inline constexpr std::string_view kDataFolderName = "Pramik2";

std::string ProgramFolder();
// A library loaded into a foreign program (an office) names the program
// folder it found beside itself, instead of changing that program's
// environment. Set before any thread reads it.
void SetLibraryProgramFolder(std::string_view folder);
std::string UserDataFolder();
// The per-user data folder of a product with that folder name: $PRAMIK2_DATA_DIR,
// else the data home followed by the name. UserDataFolder() is this with "Pramik2".
std::string UserDataFolderFor(std::string_view folderName);
std::string ConfigFolder();

// The per-user application data home: $XDG_DATA_HOME, else ~/.local/share/.
std::string UserDataHome();
// The per-user configuration home: $XDG_CONFIG_HOME, else ~/.config/.
std::string UserConfigHome();
// The user's home folder ($HOME), or empty.
std::string HomeFolder();
// The folder of the running executable, or empty when the system does not say.
std::string ExecutableFolder();

// The path with exactly one trailing '/' added when it lacks one; empty stays empty.
std::string WithTrailingSlash(std::string_view path);

// Creates the folder and all missing parents; true when it exists afterwards.
bool ForceFolders(std::string_view path);

} // namespace pramik2
