// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its files on Linux.
//
// Every folder is returned with a trailing '/', or empty when it cannot be
// determined (no environment variable and no home folder). Nothing here creates
// a folder; the callers create what they write into.
//
// - program folder (dictionary, qualifier and help files): $PRAMIK2_PROGRAM_DIR,
//   else the installed share folder beside the executable, <exe>/../share/pramik2;
// - per-user data folder (user dictionaries, archive, autosave): $PRAMIK2_DATA_DIR,
//   else $XDG_DATA_HOME/Pramik2 (default ~/.local/share/Pramik2);
// - settings store: $PRAMIK2_CONFIG_DIR, else $XDG_CONFIG_HOME/Pramik2
//   (default ~/.config/Pramik2).
//
// The variables are read at each call. The program may give its own value for
// any of them (SetFolderVariable): a command-line option, the folder of the
// add-in library, a test's temporary folder. That value stands in for the
// environment's and never changes the process environment: setenv() while
// another thread reads the environment can crash the program, and a library
// cannot know which threads its host runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pramik2 {

// Gives a value of the program's own for a variable the folders are read from
// (PRAMIK2_PROGRAM_DIR, XDG_CONFIG_HOME, HOME, ...); std::nullopt makes it read
// as unset. Safe to call while other threads read the folders.
void SetFolderVariable(std::string_view name, std::optional<std::string> value);
// Drops the value given for the variable: the environment's holds again.
void ResetFolderVariable(std::string_view name);
// Whether a value is given for the variable; value receives it (nullopt:
// given as unset).
bool FolderVariableGiven(std::string_view name, std::optional<std::string>* value = nullptr);
// The value given for the variable, else the environment's; nullopt when unset.
std::optional<std::string> FolderVariable(std::string_view name);

// The product's folder name under the per-user data and configuration homes.
inline constexpr std::string_view kDataFolderName = "Pramik2";

std::string ProgramFolder();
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
