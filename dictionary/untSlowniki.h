// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary file set: every line list and every global dictionary object
// of the process, the loading of the files of a program mode and the saving
// of what the user changes (the user dictionary, the sentence archive and the
// untranslated words).
//
// CreateDictionaries makes the lists and objects empty (and the qualifier
// lists of untTransSlownikKwal); LoadDictionaries reads the files of the
// current program mode into the lists, binds them and configures the objects.
// The window-side and the engine-side object of a dictionary share one list.
//
// Saving is safe: a list whose file existed but could not be read is marked
// and never written over that file (the user would lose it), and every save
// goes through a temporary file renamed over the old one. A failed save is
// returned and passed to ReportError (platform/ErrorReport.h), never hidden.
//
// Threads: loading and saving run on the main thread while no translation
// runs; the objects are then read by the windows and the engine as their own
// headers say. A window may load the set behind itself instead
// (LoadDictionariesBehind): then Dictionaries() waits, on any thread, until
// the whole set is in place, so that nothing reads it half-loaded.
#pragma once

#include "dictionary/untLinieSlownika.h"
#include "dictionary/untSlownikiWyswietlane.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikKolokacji.h"
#include "dictionary/untTransSlownikNieTlum.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikZdan.h"
#include "platform/SafeFile.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

// What the file set knows about a list it may write back.
struct TStanPliku {
    std::string Path;        // the file the list was last read from (or tried)
    bool Unreadable = false; // the file existed but could not be read
};

struct TSlowniki {
    // Line lists, each the coded lines of one file in file order.
    TLinieSlownika ForeignMainLines, NativeMainLines;
    TLinieSlownika ForeignIndexLines, NativeIndexLines;
    TLinieSlownika ForeignFormLines, NativeFormLines;
    TLinieSlownika CollocationLines, CollocationLines2;
    TLinieSlownika SourceCategoryLines, TargetCategoryLines;
    TLinieSlownika UserLines, ArchiveLines, UntranslatedLines;
    TLinieSlownika SourceDataLines, TargetDataLines;
    TLinieSlownika NamesLines, TranscriptionLines;

    // The objects (declared after the lists, so they go first at exit).
    std::unique_ptr<TTransSlownikNieTlum> DoNotTranslateList, EngineDoNotTranslateList;
    std::unique_ptr<TTransSlownikDanych> SourceDataList, TargetDataList, TranscriptionWordList;
    std::unique_ptr<TTransSlownikZdan> SentenceArchive, EngineSentenceArchive;
    std::unique_ptr<TTransSlownikGlowny> UserDictionary, EngineUserDictionary;
    std::unique_ptr<TTransSlownikGlowny> MainDictionary, EngineMainDictionary;
    std::unique_ptr<TTransSlownikGlowny> FormDictionary, ReverseMainDictionary, NamesDictionary;
    std::unique_ptr<TTransSlownikKategorii> SourceCategoryDictionary, TargetCategoryDictionary;
    std::unique_ptr<TTransSlownikKolokacji> CollocationDictionary, CollocationDictionary2;
    std::unique_ptr<TTransSlownikOdwolan> FormIndex, EngineFormIndex;
    TSlownikiWyswietlane ShownDictionaries;

    // The lists the user changes and the files they came from.
    TStanPliku UserFile, ArchiveFile, UntranslatedFile;
};

// Creates every list and object empty (again, for tests), and the qualifier
// lists. FreeDictionaries frees them. Dictionaries() before
// CreateDictionaries throws std::logic_error; while a load behind runs it
// waits for it (but on the loading thread itself). Creating and freeing wait
// for a load behind to end.
void CreateDictionaries();
void FreeDictionaries();
TSlowniki& Dictionaries();
// Every dictionary object of the set (not the line lists).
std::vector<TTransSlownik*> AllDictionaryObjects(TSlowniki& s);

// RebuildMainPositions of a side dictionary (user dictionary, proper names)
// spread over several threads for a long list, each with its own copies of
// the two dictionary objects over the same line lists, so that no search
// state is shared. The result is the same as RebuildMainPositions. The
// filter views must be off.
void RebuildMainPositionsInParallel(TTransSlownikGlowny& side);

// File names of product 14 (empty for another product or a mode without that
// file).
enum class TPlikSlownika {
    Main,         // main dictionary of the mode's direction
    Index,        // word-form index of the mode's direction
    ForeignForms, // surface forms keyed by Russian
    NativeForms,  // surface forms keyed by Polish
    Collocations, // the two collocation files
    Collocations2,
    SourceCategories,
    TargetCategories,
    Archive,      // per-user data folder
    Untranslated, // per-user data folder
    Names,
};
std::string_view DictionaryFileName(TPlikSlownika file, int appId, int mode);

// The outcome of a load: Ok false when a file that exists could not be read;
// Message names every such file. The other files still load.
struct TWynikLadowania {
    bool Ok = true;
    std::string Message;
};

// Loads the dictionaries of ProgramMode: from ProgramFolder() the dictionary
// files, from dataFolder the archive and the untranslated words, and the user
// dictionary from userPath. bothDirections loads the main dictionary of the
// other direction too; reloadAll empties every list first (a change of
// direction), otherwise lists already filled are kept.
TWynikLadowania LoadDictionaries(bool bothDirections, const std::string& userPath,
                                 const std::string& dataFolder, bool reloadAll);
// A load of the file set on a thread of its own (LoadDictionaries with these
// arguments), for a window that takes typing while it runs. Loads started
// behind run one after another, in the order started. Done is called on the
// loading thread once this load's part is in place, with its result; a load
// that throws gives a failed result naming why. Started by one thread, the
// one that loads and frees the set, which never waits to start one; the mode
// and the folders must not change until the loads are done.
struct TLadowanieWTle {
    bool BothDirections = false;
    std::string UserPath;
    std::string DataFolder;
    bool ReloadAll = true;
    std::function<void(const TWynikLadowania&)> Done{};
};
void LoadDictionariesBehind(TLadowanieWTle load);
// LoadUserDictionary behind, the same way; failed when the file could not be
// read.
void LoadUserDictionaryBehind(std::string path, std::function<void(const TWynikLadowania&)> done);
// False while a load behind runs (true on the loading thread itself).
bool DictionariesReady();
// Waits until no load behind runs; any thread.
void WaitForDictionaries();
// Waits for a load behind and for its thread (and its Done) to end.
void FinishLoadingBehind();

// The main dictionary of the other direction, when its list is still empty.
void LoadReverseMainDictionary();
void ConfigureDictionaryCharSets();
// Reads the user dictionary (a missing file gives an empty one) and binds it.
void LoadUserDictionary(const std::string& path);

// Writes the user dictionary to path; an emptied dictionary deletes the file
// it was read from. Nothing is written in the add-in modes. Refused when the
// list could not be read from that very file.
SaveResult SaveUserDictionary(const std::string& path);
// The user dictionary, then in modes 1 and 2 the archive and the untranslated
// words, each back to the file of the data folder it was read from (a list
// never loaded writes nothing). Every list is tried; the result tells of all
// failures.
SaveResult SaveSentenceLists(const std::string& userPath, const std::string& dataFolder);

} // namespace pramik2
