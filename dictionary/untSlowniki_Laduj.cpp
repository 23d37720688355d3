// SPDX-License-Identifier: GPL-3.0-or-later
// Loading of the dictionary files of a program mode.
#include "dictionary/untSlowniki.h"

#include "dictionary/untTransSlownikKwal.h"
#include "foundation/Languages.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"
#include "platform/SafeFile.h"

#include <sys/stat.h>

#include <array>
#include <exception>
#include <thread>
#include <vector>

namespace pramik2 {

namespace {

enum class TFileKind { Missing, Regular, Other };

// Only a regular file is read: a folder or a device in the file's place
// counts as a file that cannot be read.
TFileKind KindOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return TFileKind::Missing;
    return S_ISREG(st.st_mode) ? TFileKind::Regular : TFileKind::Other;
}

void ReportDamagedLines(const std::string& path, int count) {
    ReportError("Skipped " + std::to_string(count) + (count == 1 ? " damaged line" : " damaged lines") +
                " of the dictionary file \"" + path + "\"");
}

// The user's own files are saved again, and a save writes only the lines
// that were read: their damaged lines go to a file beside them first, where
// the user can see them, so that the next save loses nothing.
void KeepAsideAndReport(const std::string& path, const TLinieSlownika& list) {
    if (list.DamagedLines == 0) return;
    const SaveResult kept = KeepDamagedLinesAside(path, list.DamagedText);
    const int count = list.DamagedLines;
    const std::string lines = std::to_string(count) + (count == 1 ? " damaged line" : " damaged lines");
    if (kept.Ok)
        ReportError("Skipped " + lines + " of the dictionary file \"" + path + "\"; kept in \"" +
                    DamagedLinesFileOf(path) + "\"");
    else
        ReportError("Skipped " + lines + " of the dictionary file \"" + path + "\"; " + kept.Message);
}

bool ReadFile(TLinieSlownika& list, const std::string& path, int codecMode,
              TLinieSlownika::TOdczyt how = TLinieSlownika::TOdczyt::Copied) {
    if (KindOf(path) == TFileKind::Regular && list.LoadFromFile(path, codecMode, how)) return true;
    list.Clear();
    return false;
}

bool DictionaryWindowMode() {
    return ProgramMode == 5 || ProgramMode == 6;
}

int PartnerOf(int mode) {
    return mode % 2 == 1 ? mode + 1 : mode - 1;
}

std::string_view FileOf(TPlikSlownika file, int mode) {
    return DictionaryFileName(file, AppId, mode);
}

// The files of one load. Each is read into its own list when it exists; a
// missing file leaves its list as it is (empty after a reload). A file that
// exists but cannot be read leaves its list empty and is noted in the result
// (and, for the lists the user edits, in their state, so that they are never
// saved over it).
//
// The files are independent, so they are read on two worker threads (the
// word-form indexes, the largest files, on one; the rest on the other) while
// this thread reads the main dictionary and the proper names and works out
// where each name stands in the main dictionary, the longest step of a load.
// A worker touches only the lists of its own files.
enum class TWatek { Here, Indexes, Others };

class TLoader {
  public:
    TWynikLadowania Result;

    // onDemand: a file of the program's folder that may not be read at all.
    void Add(TLinieSlownika& list, const std::string& folder, std::string_view name, TWatek thread,
             int codecMode, TStanPliku* state = nullptr, bool onDemand = false) {
        if (name.empty()) return;
        // The files of the program's folder are replaced only whole, by an
        // installation: they are mapped. The user's files are saved again
        // and may be written in place by other programs: they are copied.
        const auto how = state      ? TLinieSlownika::TOdczyt::Copied
                         : onDemand ? TLinieSlownika::TOdczyt::SharedOnDemand
                                    : TLinieSlownika::TOdczyt::Shared;
        TTask task{&list, folder + std::string(name), codecMode, state, how};
        if (state) *state = TStanPliku{task.path, false};
        tasks_[static_cast<std::size_t>(thread)].push_back(std::move(task));
    }

    void StartWorkers() {
        for (std::size_t w = 1; w < tasks_.size(); ++w)
            workers_[w - 1] = std::jthread([this, w] {
                try {
                    Run(tasks_[w]);
                } catch (...) {
                    errors_[w - 1] = std::current_exception();
                }
            });
    }
    void RunHere() { Run(tasks_[0]); }
    // Waits for the workers and collects the failures, in thread order.
    void Finish() {
        for (auto& w : workers_)
            if (w.joinable()) w.join();
        for (const auto& e : errors_)
            if (e) std::rethrow_exception(e);
        for (auto& tasks : tasks_) {
            for (const TTask& t : tasks) {
                if (t.failed) Fail(t.path, t.state);
                if (!t.failed && t.state)
                    KeepAsideAndReport(t.path, *t.list);
                else if (!t.failed && t.list->DamagedLines > 0)
                    ReportDamagedLines(t.path, t.list->DamagedLines);
            }
            tasks.clear();
        }
    }

    void Fail(const std::string& path, TStanPliku* state) {
        if (state) state->Unreadable = true;
        Result.Ok = false;
        if (!Result.Message.empty()) Result.Message += "\n";
        Result.Message += "Cannot read the dictionary file \"" + path + "\"";
    }

  private:
    struct TTask {
        TLinieSlownika* list;
        std::string path;
        int codecMode;
        TStanPliku* state;
        TLinieSlownika::TOdczyt how;
        bool failed = false;
    };
    static void Run(std::vector<TTask>& tasks) {
        for (TTask& t : tasks) {
            // The user's own files are the ones we save; a save cut short by
            // a crash left its temporary file beside them.
            if (t.state) RemoveStaleTemporaries(t.path);
            if (KindOf(t.path) != TFileKind::Missing)
                t.failed = !ReadFile(*t.list, t.path, t.codecMode, t.how);
        }
    }

    std::array<std::vector<TTask>, 3> tasks_;
    std::array<std::exception_ptr, 2> errors_;
    std::array<std::jthread, 2> workers_; // last: joined before the tasks go
};

void ResetCachedPositions(TSlowniki& s) {
    for (TTransSlownik* d : AllDictionaryObjects(s)) d->CachedIndex = -1;
}

} // namespace

TWynikLadowania LoadDictionaries(bool bothDirections, const std::string& userPath,
                                 const std::string& dataFolder, bool reloadAll) {
    FinishLoadingBehind();
    TSlowniki& s = Dictionaries();
    const std::string program = ProgramFolder();
    const std::string data = WithTrailingSlash(dataFolder);
    const int mode = ProgramMode;
    const bool polishSource = SourceLanguage == kLangPolish;
    const bool dictionaryWindow = DictionaryWindowMode();
    TLoader loader;

    // 1, 2: empty what is read again.
    if (reloadAll) {
        for (TTransSlownikGlowny* d :
             {s.UserDictionary.get(), s.EngineUserDictionary.get(), s.MainDictionary.get(),
              s.EngineMainDictionary.get(), s.FormDictionary.get(), s.ReverseMainDictionary.get(),
              s.NamesDictionary.get()})
            d->ClearLines();
        for (TLinieSlownika* l :
             {&s.ForeignMainLines, &s.NativeMainLines, &s.ForeignIndexLines, &s.NativeIndexLines,
              &s.ForeignFormLines, &s.NativeFormLines, &s.UserLines, &s.ArchiveLines, &s.UntranslatedLines,
              &s.SourceDataLines, &s.TargetDataLines, &s.NamesLines, &s.TranscriptionLines})
            l->Clear();
        s.ArchiveFile = {};
        s.UntranslatedFile = {};
    }
    for (TLinieSlownika* l :
         {&s.CollocationLines, &s.CollocationLines2, &s.SourceCategoryLines, &s.TargetCategoryLines})
        l->Clear();

    // 3
    LoadQualifierLists(program);
    ConfigureDictionaryCharSets();

    // 4 to 6: plan the files. The main dictionary of the direction and the
    // proper names are read here, everything else on the worker.
    TLinieSlownika& sourceMain = polishSource ? s.NativeMainLines : s.ForeignMainLines;
    TLinieSlownika& sourceIndex = polishSource ? s.NativeIndexLines : s.ForeignIndexLines;
    TLinieSlownika& targetMain = polishSource ? s.ForeignMainLines : s.NativeMainLines;
    TLinieSlownika& targetIndex = polishSource ? s.ForeignIndexLines : s.NativeIndexLines;
    TLinieSlownika& sourceForms = polishSource ? s.NativeFormLines : s.ForeignFormLines;
    if (sourceMain.Count() == 0) {
        loader.Add(sourceMain, program, FileOf(TPlikSlownika::Main, mode), TWatek::Here,
                   kCodecMainDictionary);
        if (!dictionaryWindow)
            loader.Add(sourceIndex, program, FileOf(TPlikSlownika::Index, mode), TWatek::Indexes,
                       kCodecFormIndex);
    }
    // The other direction's is read only when a translation goes that way
    // (or the dictionary looks a word up backwards): its pages come as they
    // are read, and a program that never goes that way keeps none of them.
    if (bothDirections && targetMain.Count() == 0) {
        loader.Add(targetMain, program, FileOf(TPlikSlownika::Main, PartnerOf(mode)), TWatek::Others,
                   kCodecMainDictionary, nullptr, true);
        if (!dictionaryWindow)
            loader.Add(targetIndex, program, FileOf(TPlikSlownika::Index, PartnerOf(mode)), TWatek::Indexes,
                       kCodecFormIndex, nullptr, true);
    }
    if (mode >= 1 && mode <= 4) {
        loader.Add(s.ArchiveLines, data, FileOf(TPlikSlownika::Archive, mode), TWatek::Others,
                   kCodecOtherList, &s.ArchiveFile);
        loader.Add(s.UntranslatedLines, data, FileOf(TPlikSlownika::Untranslated, mode), TWatek::Others,
                   kCodecOtherList, &s.UntranslatedFile);
    }
    // The data lists have no files in this product; the transcription list is
    // read once.
    if (s.TranscriptionLines.Count() == 0)
        loader.Add(s.TranscriptionLines, program, DataListFiles(SourceLanguage), TWatek::Others,
                   kCodecOtherList);
    loader.Add(s.NamesLines, program, FileOf(TPlikSlownika::Names, mode), TWatek::Here, kCodecOtherList);
    if (!dictionaryWindow) {
        loader.Add(s.ForeignFormLines, program, FileOf(TPlikSlownika::ForeignForms, mode), TWatek::Others,
                   kCodecOtherList);
        loader.Add(s.NativeFormLines, program, FileOf(TPlikSlownika::NativeForms, mode), TWatek::Others,
                   kCodecOtherList);
        loader.Add(s.CollocationLines, program, FileOf(TPlikSlownika::Collocations, mode), TWatek::Others,
                   kCodecOtherList);
        loader.Add(s.CollocationLines2, program, FileOf(TPlikSlownika::Collocations2, mode), TWatek::Others,
                   kCodecOtherList);
        loader.Add(s.SourceCategoryLines, program, FileOf(TPlikSlownika::SourceCategories, mode),
                   TWatek::Others, kCodecOtherList);
        loader.Add(s.TargetCategoryLines, program, FileOf(TPlikSlownika::TargetCategories, mode),
                   TWatek::Others, kCodecOtherList);
    }
    loader.StartWorkers();
    loader.RunHere();
    s.MainDictionary->BindLines(&sourceMain);
    s.NamesDictionary->BindLines(&s.NamesLines);
    s.NamesDictionary->MainLink = s.MainDictionary.get();
    RebuildMainPositionsInParallel(*s.NamesDictionary);
    loader.Finish();

    // 7: bind.
    s.ReverseMainDictionary->BindLines(&targetMain);
    if (!dictionaryWindow) {
        s.EngineMainDictionary->BindLines(&sourceMain);
        s.FormDictionary->BindLines(&sourceForms);
        s.FormIndex->BindLines(&sourceIndex);
        s.EngineFormIndex->BindLines(&sourceIndex);
    } else {
        // The dictionary window alone needs no engine objects.
        s.EngineMainDictionary->BindLines(nullptr);
        s.FormDictionary->BindLines(nullptr);
        s.FormIndex->BindLines(nullptr);
        s.EngineFormIndex->BindLines(nullptr);
    }
    s.SourceCategoryDictionary->BindLines(&s.SourceCategoryLines);
    s.TargetCategoryDictionary->BindLines(&s.TargetCategoryLines);
    s.CollocationDictionary->BindLines(&s.CollocationLines);
    s.CollocationDictionary2->BindLines(&s.CollocationLines2);
    s.SentenceArchive->BindLines(&s.ArchiveLines);
    s.EngineSentenceArchive->BindLines(&s.ArchiveLines);
    s.DoNotTranslateList->BindLines(&s.UntranslatedLines);
    s.EngineDoNotTranslateList->BindLines(&s.UntranslatedLines);
    s.SourceDataList->BindLines(&s.SourceDataLines);
    s.TargetDataList->BindLines(&s.TargetDataLines);
    s.TranscriptionWordList->BindLines(&s.TranscriptionLines);

    // 8: categories and collocations are prepared once per load.
    ExpandCategoryReferences(*s.SourceCategoryDictionary);
    ExpandCategoryReferences(*s.TargetCategoryDictionary);
    PrepareCollocations(*s.CollocationDictionary);
    PrepareCollocations(*s.CollocationDictionary2);
    SubstituteCategories(*s.CollocationDictionary, *s.SourceCategoryDictionary);
    SubstituteCategories(*s.CollocationDictionary2, *s.SourceCategoryDictionary);

    // 9 (the names' positions were worked out above)
    ResetCachedPositions(s);

    // 10, 11
    LoadUserDictionary(userPath);
    if (s.UserFile.Unreadable) loader.Fail(userPath, nullptr);
    s.ShownDictionaries.Clear();
    s.ShownDictionaries.Add(s.MainDictionary.get());
    s.ShownDictionaries.Add(s.UserDictionary.get());
    s.ShownDictionaries.Add(s.NamesDictionary.get());
    return loader.Result;
}

void LoadReverseMainDictionary() {
    TSlowniki& s = Dictionaries();
    TLinieSlownika& list = SourceLanguage == kLangPolish ? s.ForeignMainLines : s.NativeMainLines;
    if (list.Count() == 0) {
        TLoader loader;
        loader.Add(list, ProgramFolder(), FileOf(TPlikSlownika::Main, PartnerOf(ProgramMode)), TWatek::Here,
                   kCodecMainDictionary);
        loader.RunHere();
        loader.Finish();
    }
    s.ReverseMainDictionary->CachedIndex = -1;
}

void LoadUserDictionary(const std::string& path) {
    TSlowniki& s = Dictionaries();
    for (TTransSlownikGlowny* d : {s.UserDictionary.get(), s.EngineUserDictionary.get()}) {
        d->SetLanguage(SourceLanguage);
        d->SetSecondLanguage(TargetLanguage);
    }
    s.UserDictionary->ClearLines();
    s.UserLines.Clear();
    s.UserFile = TStanPliku{path, false};
    if (!path.empty()) RemoveStaleTemporaries(path);
    if (!path.empty() && KindOf(path) != TFileKind::Missing &&
        !ReadFile(s.UserLines, path, kCodecUserDictionary))
        s.UserFile.Unreadable = true;
    else if (!path.empty())
        KeepAsideAndReport(path, s.UserLines);
    s.UserDictionary->BindLines(&s.UserLines);
    s.EngineUserDictionary->BindLines(&s.UserLines);
    s.UserDictionary->MainLink = s.MainDictionary.get();
    s.UserDictionary->Twin = s.EngineUserDictionary.get();
    RebuildMainPositionsInParallel(*s.UserDictionary);
    s.UserDictionary->CachedIndex = -1;
    s.EngineUserDictionary->CachedIndex = -1;
}

} // namespace pramik2
