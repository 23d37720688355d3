// Loading of the dictionary files of a program mode.
#include "dictionary/untSlowniki.h"

#include "dictionary/untTransSlownikKwal.h"
#include "foundation/untStaleApp.h"
#include "platform/Folders.h"

#include <sys/stat.h>

namespace pramik2 {

namespace {

constexpr int kPolish = 0;

enum class TFileKind { Missing, Regular, Other };

// Only a regular file is read: a folder or a device in the file's place
// counts as a file that cannot be read.
TFileKind KindOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return TFileKind::Missing;
    return S_ISREG(st.st_mode) ? TFileKind::Regular : TFileKind::Other;
}

bool ReadFile(TLinieSlownika& list, const std::string& path) {
    if (KindOf(path) == TFileKind::Regular && list.LoadFromFile(path)) return true;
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

// Reads a file into a list when it exists. A missing file leaves the list
// empty; a file that exists but cannot be read leaves it empty too and is
// noted in the result (and, for the lists the user edits, in their state so
// that they are never saved over it).
class TLoader {
  public:
    TWynikLadowania Result;

    bool Load(TLinieSlownika& list, const std::string& folder, std::string_view name,
              TStanPliku* state = nullptr) {
        if (name.empty()) return true;
        const std::string path = folder + std::string(name);
        if (state) *state = TStanPliku{path, false};
        if (KindOf(path) == TFileKind::Missing) return true;
        if (ReadFile(list, path)) return true;
        if (state) state->Unreadable = true;
        Result.Ok = false;
        if (!Result.Message.empty()) Result.Message += "\n";
        Result.Message += "Cannot read the dictionary file \"" + path + "\"";
        return false;
    }
};

void ResetCachedPositions(TSlowniki& s) {
    for (TTransSlownik* d : AllDictionaryObjects(s)) d->CachedIndex = -1;
}

} // namespace

TWynikLadowania LoadDictionaries(bool bothDirections, const std::string& userPath,
                                 const std::string& dataFolder, bool reloadAll) {
    TSlowniki& s = Dictionaries();
    const std::string program = ProgramFolder();
    const std::string data = WithTrailingSlash(dataFolder);
    const int mode = ProgramMode;
    const bool polishSource = SourceLanguage == kPolish;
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

    // 4: the main dictionaries and their word-form indexes. Each file is read
    // on its own: one that cannot be read is reported and the rest still load.
    TLinieSlownika& sourceMain = polishSource ? s.NativeMainLines : s.ForeignMainLines;
    TLinieSlownika& sourceIndex = polishSource ? s.NativeIndexLines : s.ForeignIndexLines;
    TLinieSlownika& targetMain = polishSource ? s.ForeignMainLines : s.NativeMainLines;
    TLinieSlownika& targetIndex = polishSource ? s.ForeignIndexLines : s.NativeIndexLines;
    if (sourceMain.Count() == 0) {
        loader.Load(sourceMain, program, FileOf(TPlikSlownika::Main, mode));
        if (!dictionaryWindow) loader.Load(sourceIndex, program, FileOf(TPlikSlownika::Index, mode));
    }
    if (bothDirections && targetMain.Count() == 0) {
        loader.Load(targetMain, program, FileOf(TPlikSlownika::Main, PartnerOf(mode)));
        if (!dictionaryWindow)
            loader.Load(targetIndex, program, FileOf(TPlikSlownika::Index, PartnerOf(mode)));
    }

    // 5: the user's lists of the direction, the data lists (no files in this
    // product), the transcription list once, the proper names.
    if (mode >= 1 && mode <= 4) {
        loader.Load(s.ArchiveLines, data, FileOf(TPlikSlownika::Archive, mode), &s.ArchiveFile);
        loader.Load(s.UntranslatedLines, data, FileOf(TPlikSlownika::Untranslated, mode),
                    &s.UntranslatedFile);
    }
    if (s.TranscriptionLines.Count() == 0)
        loader.Load(s.TranscriptionLines, program, DataListFiles(SourceLanguage));
    loader.Load(s.NamesLines, program, FileOf(TPlikSlownika::Names, mode));

    // 6
    if (!dictionaryWindow) {
        loader.Load(s.ForeignFormLines, program, FileOf(TPlikSlownika::ForeignForms, mode));
        loader.Load(s.NativeFormLines, program, FileOf(TPlikSlownika::NativeForms, mode));
        loader.Load(s.CollocationLines, program, FileOf(TPlikSlownika::Collocations, mode));
        loader.Load(s.CollocationLines2, program, FileOf(TPlikSlownika::Collocations2, mode));
        loader.Load(s.SourceCategoryLines, program, FileOf(TPlikSlownika::SourceCategories, mode));
        loader.Load(s.TargetCategoryLines, program, FileOf(TPlikSlownika::TargetCategories, mode));
    }

    // 7: bind.
    TLinieSlownika& sourceForms = polishSource ? s.NativeFormLines : s.ForeignFormLines;
    s.MainDictionary->BindLines(&sourceMain);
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
    s.NamesDictionary->BindLines(&s.NamesLines);
    s.TranscriptionWordList->BindLines(&s.TranscriptionLines);

    // 8: categories and collocations are prepared once per load.
    ExpandCategoryReferences(*s.SourceCategoryDictionary);
    ExpandCategoryReferences(*s.TargetCategoryDictionary);
    PrepareCollocations(*s.CollocationDictionary);
    PrepareCollocations(*s.CollocationDictionary2);
    SubstituteCategories(*s.CollocationDictionary, *s.SourceCategoryDictionary);
    SubstituteCategories(*s.CollocationDictionary2, *s.SourceCategoryDictionary);

    // 9
    s.NamesDictionary->MainLink = s.MainDictionary.get();
    s.NamesDictionary->RebuildMainPositions();
    ResetCachedPositions(s);

    // 10, 11
    LoadUserDictionary(userPath);
    if (s.UserFile.Unreadable) {
        loader.Result.Ok = false;
        if (!loader.Result.Message.empty()) loader.Result.Message += "\n";
        loader.Result.Message += "Cannot read the user dictionary \"" + userPath + "\"";
    }
    s.ShownDictionaries.Clear();
    s.ShownDictionaries.Add(s.MainDictionary.get());
    s.ShownDictionaries.Add(s.UserDictionary.get());
    s.ShownDictionaries.Add(s.NamesDictionary.get());
    return loader.Result;
}

void LoadReverseMainDictionary() {
    TSlowniki& s = Dictionaries();
    TLinieSlownika& list = SourceLanguage == kPolish ? s.ForeignMainLines : s.NativeMainLines;
    if (list.Count() == 0) {
        TLoader loader;
        loader.Load(list, ProgramFolder(), FileOf(TPlikSlownika::Main, PartnerOf(ProgramMode)));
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
    if (!path.empty() && KindOf(path) != TFileKind::Missing && !ReadFile(s.UserLines, path))
        s.UserFile.Unreadable = true;
    s.UserDictionary->BindLines(&s.UserLines);
    s.EngineUserDictionary->BindLines(&s.UserLines);
    s.UserDictionary->MainLink = s.MainDictionary.get();
    s.UserDictionary->Twin = s.EngineUserDictionary.get();
    s.UserDictionary->RebuildMainPositions();
    s.UserDictionary->CachedIndex = -1;
    s.EngineUserDictionary->CachedIndex = -1;
}

} // namespace pramik2
