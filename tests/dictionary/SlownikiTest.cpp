// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictTestSupport.h"
#include "dictionary/untSlownikTekst.h"
#include "dictionary/untSlowniki.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikKwal.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"
#include "platform/SafeFile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

using namespace pramik2;
using namespace pramik2::literals;
namespace fs = std::filesystem;

namespace {

const std::string S1 = "\x14";

// Fixture that builds a fresh program folder and data folder of coded dictionary files for each
// test, points the folder variables at them and collects every error report, so each test loads a
// real file set from disk and can read back what was saved.
class FileSet : public pramik2::test::DictionaryTest {
  protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        // The root goes under PRAMIK2_TEST_TMP when it is set and not empty, otherwise under the
        // system temporary folder; the process id keeps concurrent test processes apart and the
        // counter keeps the tests of one process apart.
        const char* base = std::getenv("PRAMIK2_TEST_TMP");
        static int counter = 0;
        root_ = fs::path(base && *base ? base : fs::temp_directory_path().string()) /
                ("fileset-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Clears anything left by an earlier run that got the same process id and counter, so
        // every test starts from empty folders.
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "data");
        // The trailing slash is needed because file paths below are built by plain concatenation,
        // as in program_ + "ruspol2.sg".
        program_ = (root_ / "program").string() + "/";
        data_ = (root_ / "data").string() + "/";
        // The loader finds the program-folder files through these variables: only data_ is passed
        // to Load, yet the main dictionaries in program_ are found.
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", program_);
        SetFolderVariable("PRAMIK2_DATA_DIR", data_);
        // Each report is appended to reports_ so tests can count them; the hook captures this,
        // which is why TearDown removes it before the fixture goes away.
        SetErrorReportHook([this](std::string_view m) { reports_.emplace_back(m); });
        CreateDictionaries();

        // Russian-keyed and Polish-keyed main dictionaries, word-form indexes,
        // names, categories, the user's lists of both directions.
        Write(program_ + "ruspol2.sg",
              {"dom _##1 dom", "kot _##1 kot", "stol _##1 " + std::string("stół"_cp)}, kCodecMainDictionary,
              6);
        // Write sorts each file with the alphabet of the language it is given, so this
        // Polish-keyed file is ordered with language 0 and the Russian-keyed one above with
        // language 6.
        Write(program_ + "polrus2.sg",
              {"dom _##1 dom", "kot _##1 kot", std::string("stół"_cp) + " _##1 stol"}, kCodecMainDictionary,
              0);
        // Form-index lines are sorted and keyed by IndexKey on the text before the backslash, so
        // "koty" and "doma" are the keys looked up later.
        Write(program_ + "rus2.so", {"koty\\Akot", "doma\\Adom"}, kCodecFormIndex, 6, IndexKey);
        Write(program_ + "pol2.so", {"koty\\Akot"}, kCodecFormIndex, 0, IndexKey);
        Write(program_ + "ruspol2.snw", {"Moskva _##1 Moskwa"}, kCodecOtherList, 6);
        // Category lines are keyed on the text before '=', here "zver".
        Write(program_ + "rus2.skt", {"zver=kot,pës"_cp}, kCodecOtherList, 6, CategoryKey);
        Write(program_ + "rus.str", {"ja_â"_cp}, kCodecOtherList, 6);
        // The user's own lists go in data_, not program_; archive lines are keyed by ArchiveKey on
        // the trimmed text before S1, so this one keys as "to dom".
        Write(data_ + "ruspol2.szd", {"to dom " + S1 + " to dom"}, kCodecOtherList, 6, ArchiveKey);
        Write(data_ + "polrus2.szd",
              {"to kot " + S1 + " " + std::string("ěto"_cp) + " kot", "ala " + S1 + " ala"}, kCodecOtherList,
              0, ArchiveKey);
        Write(data_ + "ruspol2.snt", {"xyz _"}, kCodecOtherList, 6);
        // The user dictionary holds exactly one entry, "kit"; later tests count on that, as in 2 *
        // kPerWriter + 1 or deleting entry 0 to empty it.
        Write(data_ + "ruspol2.su", {"kit _##1 wieloryb"}, kCodecUserDictionary, 6);
    }
    // Hooks are cleared first so no report or interrupt callback can run once the fixture is being
    // dismantled; dictionaries are freed before the folder variables are unset and the files
    // removed, and the error_code form of remove_all keeps a failure from throwing here.
    void TearDown() override {
        SetSaveInterruptHook({});
        SetErrorReportHook({});
        FreeDictionaries();
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", std::nullopt);
        SetFolderVariable("PRAMIK2_DATA_DIR", std::nullopt);
        std::error_code ec;
        fs::remove_all(root_, ec);
        DictionaryTest::TearDown();
    }

    // Key of a form-index line: everything before the first backslash, or the whole line if there
    // is none.
    static std::string IndexKey(std::string_view line) {
        return std::string(line.substr(0, line.find('\\')));
    }
    static std::string CategoryKey(std::string_view line) {
        return std::string(line.substr(0, line.find('=')));
    }
    // For "to dom " + S1 + " to dom" the text before S1 is "to dom ", trimmed to "to dom".
    static std::string ArchiveKey(std::string_view line) {
        return TrimBlanks(line.substr(0, line.find('\x14')));
    }
    // Sorts the plain lines with SortDictionaryLines by the given alphabet and key, then codes
    // each one with the given codec and ends it with CR LF, overwriting any file already at path.
    static void Write(const std::string& path, std::vector<std::string> plain, int codec, int language,
                      const LineKeyFn& key = DictionaryLineKey) {
        SortDictionaryLines(plain, AlphabetOfLanguage(language), 0, key);
        std::ofstream out(path, std::ios::binary);
        for (const auto& l : plain) out << EncodeDictionaryLine(l, codec) << "\r\n";
    }
    // Returns the raw bytes of the file, or an empty string when it cannot be opened, as for the
    // folders made in place of files.
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A null dictionary counts as not finding the word, so cases over unbound objects do not
    // crash; the index FindWord reports is thrown away.
    static bool Has(TTransSlownik* d, std::string_view word) {
        int index = 0;
        return d && d->FindWord(word, index);
    }
    // Odd modes use ruspol2.su and even ones polrus2.su, e.g. mode 1 gives ruspol2.su and mode 2
    // gives polrus2.su; reloadAll is passed through, and without it lists already read for the
    // direction are kept, as TheTranscriptionListIsReadOncePerDirection shows.
    TWynikLadowania Load(int mode, bool both, bool reloadAll = false) {
        SetDirection(TTrybProgramu{mode});
        return LoadDictionaries(both, data_ + (mode % 2 ? "ruspol2.su" : "polrus2.su"), data_, reloadAll);
    }

    fs::path root_;
    std::string program_, data_;
    std::vector<std::string> reports_;
};

} // namespace

TEST_F(FileSet, RussianToPolishLoadsAndBindsEveryList) {
    const TWynikLadowania r = Load(1, true);
    EXPECT_TRUE(r.Ok) << r.Message;
    TSlowniki& s = Dictionaries();
    struct Case {
        TTransSlownik* dictionary;
        std::string word;
        bool found;
    };
    // The reverse main dictionary is keyed by the Polish headwords of polrus2.sg, so "stół" is
    // found there and the Russian key "stol" is not.
    const Case cases[] = {
        {s.MainDictionary.get(), "stol", true},
        {s.EngineMainDictionary.get(), "stol", true},
        {s.ReverseMainDictionary.get(), "stół"_cp, true},
        {s.ReverseMainDictionary.get(), "stol", false},
        {s.FormIndex.get(), "doma", true},
        {s.EngineFormIndex.get(), "koty", true},
        {s.NamesDictionary.get(), "Moskva", true},
        {s.SentenceArchive.get(), "to dom", true},
        {s.EngineSentenceArchive.get(), "to dom", true},
        {s.DoNotTranslateList.get(), "xyz", true},
        {s.EngineDoNotTranslateList.get(), "xyz", true},
        {s.UserDictionary.get(), "kit", true},
        {s.EngineUserDictionary.get(), "kit", true},
        {s.TranscriptionWordList.get(), "ja", true},
        {s.SourceCategoryDictionary.get(), "zver", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Has(c.dictionary, c.word), c.found) << c.word;
    // The shown main dictionary and its engine twin search the same line list rather than two
    // copies.
    EXPECT_EQ(s.MainDictionary->Lines, &s.ForeignMainLines);
    EXPECT_EQ(s.EngineMainDictionary->Lines, s.MainDictionary->Lines);
    EXPECT_EQ(s.MainDictionary->Language, 6);
    EXPECT_EQ(s.ReverseMainDictionary->Language, 0);
    EXPECT_EQ(s.TargetCategoryDictionary->Language, 0);
    // Only the shown main dictionary parses phrases; the engine one is configured differently
    // while sharing its lines.
    EXPECT_TRUE(s.MainDictionary->ParsePhrases);
    EXPECT_FALSE(s.EngineMainDictionary->ParsePhrases);
    EXPECT_EQ(s.MainDictionary->Marker, "``");
    EXPECT_TRUE(s.ReverseMainDictionary->CharSet4.Has('['));
    EXPECT_EQ(s.UserDictionary->MainLink, s.MainDictionary.get());
    EXPECT_EQ(s.UserDictionary->Twin, s.EngineUserDictionary.get());
    EXPECT_EQ(s.NamesDictionary->MainLink, s.MainDictionary.get());
    // The shown list holds the main, user and names dictionaries in that order.
    ASSERT_EQ(s.ShownDictionaries.Count(), 3);
    EXPECT_EQ(s.ShownDictionaries.GetDictionary(0), s.MainDictionary.get());
    EXPECT_EQ(s.ShownDictionaries.GetDictionary(1), s.UserDictionary.get());
    EXPECT_EQ(s.ShownDictionaries.GetDictionary(2), s.NamesDictionary.get());
    EXPECT_EQ(QualifierList1().Language, 6);
}

TEST_F(FileSet, ChangingDirectionReloadsTheListsOfTheOtherDirection) {
    ASSERT_TRUE(Load(1, false).Ok);
    TSlowniki& s = Dictionaries();
    // With both set to false only the current direction is read, so the reverse dictionary stays
    // empty until LoadReverseMainDictionary fills it.
    EXPECT_EQ(s.ReverseMainDictionary->Count(), 0); // one direction only
    LoadReverseMainDictionary();
    EXPECT_TRUE(Has(s.ReverseMainDictionary.get(), "stół"_cp));

    // Switching to mode 2 with reloadAll reads the Polish-keyed set; the user file for mode 2 is
    // polrus2.su, which was never written, so the user dictionary comes out empty.
    ASSERT_TRUE(SaveSentenceLists(data_ + "ruspol2.su", data_).Ok);
    ASSERT_TRUE(Load(2, false, true).Ok);
    EXPECT_EQ(s.MainDictionary->Lines, &s.NativeMainLines);
    EXPECT_TRUE(Has(s.MainDictionary.get(), "stół"_cp));
    EXPECT_TRUE(Has(s.SentenceArchive.get(), "to kot"));
    EXPECT_FALSE(Has(s.SentenceArchive.get(), "to dom"));
    // There is no polrus2.snt, so the do-not-translate list is empty, and the Russian form index
    // is dropped while the Polish one from pol2.so is bound.
    EXPECT_EQ(s.DoNotTranslateList->Count(), 0);
    EXPECT_EQ(s.UserDictionary->Count(), 0);
    EXPECT_EQ(s.ForeignIndexLines.Count(), 0);
    EXPECT_TRUE(Has(s.FormIndex.get(), "koty"));
    EXPECT_EQ(s.MainDictionary->Language, 0);
}

TEST_F(FileSet, DictionaryWindowModeLeavesTheEngineObjectsUnbound) {
    ASSERT_TRUE(Load(5, false).Ok);
    TSlowniki& s = Dictionaries();
    // In mode 5 the shown dictionaries load but the engine objects get no lines and the
    // engine-only lists stay unread.
    EXPECT_TRUE(Has(s.MainDictionary.get(), "kot"));
    EXPECT_EQ(s.EngineMainDictionary->Lines, nullptr);
    EXPECT_EQ(s.FormIndex->Lines, nullptr);
    EXPECT_EQ(s.EngineFormIndex->Count(), 0);
    EXPECT_EQ(s.ForeignIndexLines.Count(), 0);
    EXPECT_EQ(s.ArchiveLines.Count(), 0);
    EXPECT_EQ(s.SourceCategoryLines.Count(), 0);
    EXPECT_TRUE(Has(s.NamesDictionary.get(), "Moskva"));
}

TEST_F(FileSet, TheTranscriptionListIsReadOncePerDirection) {
    ASSERT_TRUE(Load(1, false).Ok);
    TSlowniki& s = Dictionaries();
    Write(program_ + "rus.str", {"ja_â"_cp, "ty_ty"}, kCodecOtherList, 6);
    ASSERT_TRUE(Load(1, false).Ok);
    // Without reloadAll the transcription list of the same direction is not read again, so the
    // second line written to disk is not seen until the reload below.
    EXPECT_EQ(s.TranscriptionLines.Count(), 1); // kept
    ASSERT_TRUE(Load(1, false, true).Ok);
    EXPECT_EQ(s.TranscriptionLines.Count(), 2); // read again
}

TEST_F(FileSet, SavingWritesTheEditedListsAndDeletesAnEmptiedOne) {
    ASSERT_TRUE(Load(1, false).Ok);
    TSlowniki& s = Dictionaries();
    s.SentenceArchive->AddSentence("to kot", "to kot");
    int p = 0;
    ASSERT_TRUE(s.DoNotTranslateList->AddWord("abc", p));
    // Deletes "kit", the only entry, so the save must delete ruspol2.su instead of writing an
    // empty file.
    ASSERT_TRUE(s.UserDictionary->DeleteEntry(0));
    ASSERT_TRUE(SaveSentenceLists(data_ + "ruspol2.su", data_).Ok);
    EXPECT_FALSE(fs::exists(data_ + "ruspol2.su"));
    EXPECT_TRUE(reports_.empty());

    FreeDictionaries();
    CreateDictionaries();
    ASSERT_TRUE(Load(1, false).Ok);
    EXPECT_TRUE(Has(Dictionaries().SentenceArchive.get(), "to kot"));
    EXPECT_TRUE(Has(Dictionaries().SentenceArchive.get(), "to dom"));
    // "xyz" from the file plus the added "abc".
    EXPECT_EQ(Dictionaries().DoNotTranslateList->Count(), 2);
    EXPECT_EQ(Dictionaries().UserDictionary->Count(), 0);
}

TEST_F(FileSet, TheAddInNeverWritesTheUsersFiles) {
    // In mode 3 edits to the in-memory lists do not reach disk: the archive file stays byte for
    // byte the same and the user file stays although its only entry was deleted.
    ASSERT_TRUE(Load(3, false).Ok);
    TSlowniki& s = Dictionaries();
    const std::string before = ReadAll(data_ + "ruspol2.szd");
    s.EngineSentenceArchive->AddSentence("nowe", "nowe");
    s.UserDictionary->DeleteEntry(0);
    EXPECT_TRUE(SaveSentenceLists(data_ + "ruspol2.su", data_).Ok);
    EXPECT_EQ(ReadAll(data_ + "ruspol2.szd"), before);
    EXPECT_TRUE(fs::exists(data_ + "ruspol2.su"));
}

TEST_F(FileSet, AFileThatCannotBeReadIsNeverSavedOver) {
    // A folder where the archive and the user dictionary should be: both
    // exist but cannot be read.
    fs::remove(data_ + "ruspol2.szd");
    // A folder at the file's path exists but cannot be read as a file.
    fs::create_directories(data_ + "ruspol2.szd/keep");
    fs::remove(data_ + "ruspol2.su");
    fs::create_directories(data_ + "ruspol2.su/keep");
    const TWynikLadowania r = Load(1, false);
    // The load fails and names both unreadable files, yet every other list is still loaded.
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find("ruspol2.szd"), std::string::npos);
    EXPECT_NE(r.Message.find("ruspol2.su"), std::string::npos);
    TSlowniki& s = Dictionaries();
    EXPECT_TRUE(s.ArchiveFile.Unreadable);
    EXPECT_TRUE(s.UserFile.Unreadable);
    EXPECT_TRUE(Has(s.MainDictionary.get(), "kot")); // the rest still loads
    EXPECT_TRUE(Has(s.DoNotTranslateList.get(), "xyz"));

    s.SentenceArchive->AddSentence("a", "b");
    // The save fails with one report per unreadable file and leaves both folders untouched, while
    // the readable do-not-translate list is still written.
    const SaveResult saved = SaveSentenceLists(data_ + "ruspol2.su", data_);
    EXPECT_FALSE(saved.Ok);
    EXPECT_EQ(reports_.size(), 2u);
    EXPECT_TRUE(fs::exists(data_ + "ruspol2.szd/keep"));
    EXPECT_TRUE(fs::exists(data_ + "ruspol2.su/keep"));
    EXPECT_EQ(ReadAll(data_ + "ruspol2.snt").empty(), false); // the readable list was saved
}

TEST_F(FileSet, AnInterruptedSaveLeavesTheOldFileAndIsReported) {
    ASSERT_TRUE(Load(1, false).Ok);
    const std::string before = ReadAll(data_ + "ruspol2.szd");
    Dictionaries().SentenceArchive->AddSentence("nowe zdanie", "nowe zdanie");
    // The hook returns false only for the archive's path, and the checks below show that the
    // archive's save alone is cut short and reported.
    SetSaveInterruptHook([](const std::string& path) { return path.find(".szd") == std::string::npos; });
    const SaveResult r = SaveSentenceLists(data_ + "ruspol2.su", data_);
    EXPECT_FALSE(r.Ok);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].find("ruspol2.szd"), std::string::npos);
    // The cut-short save leaves the old archive on disk unchanged.
    EXPECT_EQ(ReadAll(data_ + "ruspol2.szd"), before);
    SetSaveInterruptHook({});
    // With the hook cleared, the same save succeeds and the archive now differs.
    EXPECT_TRUE(SaveSentenceLists(data_ + "ruspol2.su", data_).Ok);
    EXPECT_NE(ReadAll(data_ + "ruspol2.szd"), before);
}

TEST_F(FileSet, ADamagedLineIsLeftOutAndReportedOncePerFile) {
    // Two lines of the main dictionary changed after coding: the rest loads,
    // the damaged ones are never shown, and the file is named once.
    std::string coded = ReadAll(program_ + "ruspol2.sg");
    // Sorted, the file holds dom, kot, stol; this flips bits in the second byte of the kot line
    // and, below, of the stol line, leaving only dom readable.
    const std::size_t second = coded.find('\n') + 1;
    coded[second + 1] = static_cast<char>(static_cast<unsigned char>(coded[second + 1]) ^ 0x11);
    const std::size_t third = coded.find('\n', second) + 1;
    coded[third + 1] = static_cast<char>(static_cast<unsigned char>(coded[third + 1]) ^ 0x22);
    std::ofstream(program_ + "ruspol2.sg", std::ios::binary) << coded;

    // Damaged lines do not fail the load: ForeignMainLines keeps the one good line, counts two
    // damaged ones, and a single report names the file and the count.
    const TWynikLadowania r = Load(1, false);
    EXPECT_TRUE(r.Ok) << r.Message;
    TSlowniki& s = Dictionaries();
    EXPECT_EQ(s.ForeignMainLines.Count(), 1);
    EXPECT_EQ(s.ForeignMainLines.DamagedLines, 2);
    EXPECT_TRUE(Has(s.MainDictionary.get(), "dom"));
    // Other files of the set load as usual.
    EXPECT_TRUE(Has(s.FormIndex.get(), "doma"));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].find("2 damaged lines"), std::string::npos) << reports_[0];
    EXPECT_NE(reports_[0].find("ruspol2.sg"), std::string::npos) << reports_[0];
}

// A FIFO opened for reading with no writer would block; LoadFromFile refuses both the folder and
// the FIFO, returns false and adds no lines.
TEST_F(FileSet, AFolderOrFifoInPlaceOfAFileIsRefusedWithoutBlocking) {
    fs::create_directory(root_ / "folder.sg");
    const std::string fifo = (root_ / "fifo.sg").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TLinieSlownika lines;
    EXPECT_FALSE(lines.LoadFromFile((root_ / "folder.sg").string(), kCodecMainDictionary));
    EXPECT_FALSE(lines.LoadFromFile(fifo, kCodecMainDictionary));
    EXPECT_EQ(lines.Count(), 0);
}

// Two running programs add words to one user dictionary at the same time,
// saving after every word, while a third one that changed nothing exits
// after them: every word stays.
TEST_F(FileSet, TwoProgramsAddingToOneUserDictionaryLoseNothing) {
    constexpr int kPerWriter = 60;
    const std::string user = data_ + "ruspol2.su";
    // idleReady and idleGo pace the idle child; go is the gate that starts both writers at once.
    int idleReady[2], idleGo[2], go[2];
    ASSERT_EQ(pipe(idleReady), 0);
    ASSERT_EQ(pipe(idleGo), 0);
    char c = 0;
    const pid_t idle = fork();
    ASSERT_GE(idle, 0);
    // The idle child loads, signals it is ready, waits for the parent, then saves without having
    // changed anything; exit 3 means a pipe failed and 4 that the load or save failed.
    if (idle == 0) {
        const bool loaded = Load(1, false).Ok;
        if (write(idleReady[1], "r", 1) != 1) _exit(3);
        if (read(idleGo[0], &c, 1) != 1) _exit(3);
        _exit(loaded && SaveSentenceLists(user, data_).Ok ? 0 : 4);
    }
    // Waits until the idle child has loaded, so its copy of the user dictionary holds only "kit"
    // and none of the writers' words.
    ASSERT_EQ(read(idleReady[0], &c, 1), 1);
    // Made after the idle program exists, so that only the writers hold it.
    ASSERT_EQ(pipe(go), 0);
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            // Each writer closes its copy of the write end, so its read returns end of file once
            // the parent closes its own; only a read error makes it exit.
            close(go[1]);
            if (read(go[0], &c, 1) < 0) _exit(3);
            if (!Load(1, false).Ok) _exit(4);
            for (int i = 0; i < kPerWriter; ++i) {
                const std::string word = "w" + std::to_string(w) + "x" + std::to_string(i);
                // Writer w adds "w<w>x0" up to "w<w>x59" and saves after each word, exiting with 5
                // if any add or save fails.
                if (Dictionaries().UserDictionary->AddTranslation(word, "slowo", 0, ByteSet(), false, true,
                                                                  "", false, "", "") < 0 ||
                    !SaveUserDictionary(user).Ok)
                    _exit(5);
            }
            _exit(0);
        }
    }
    close(go[0]);
    // With no write end left open, the reads in both writers return end of file together.
    close(go[1]); // both writers start together
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // The idle child saves only after both writers have finished, with its stale copy.
    ASSERT_EQ(write(idleGo[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(idle, &status, 0), idle);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    ASSERT_TRUE(Load(1, false, true).Ok);
    TTransSlownik* d = Dictionaries().UserDictionary.get();
    // One entry per written word plus "kit": 2 * 60 + 1 = 121, so the idle child's save removed
    // none of them.
    EXPECT_EQ(d->Count(), 2 * kPerWriter + 1);
    EXPECT_TRUE(Has(d, "kit"));
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < kPerWriter; ++i)
            EXPECT_TRUE(Has(d, "w" + std::to_string(w) + "x" + std::to_string(i))) << w << " " << i;
}

// A damaged line of the user's own dictionary is reported, kept in a file
// beside it, and not lost when the dictionary is saved; nor is a line damaged
// on disk after the load.
TEST_F(FileSet, DamagedLinesOfTheUsersDictionaryAreKeptAside) {
    const std::string user = data_ + "ruspol2.su";
    const std::string aside = user + ".damaged.txt";
    // Sorted, kit is first and lis second; the bits flipped below damage the lis line.
    Write(user, {"kit _##1 wieloryb", "lis _##1 lis"}, kCodecUserDictionary, 6);
    std::string coded = ReadAll(user);
    const std::size_t second = coded.find('\n') + 1;
    coded[second + 1] = static_cast<char>(static_cast<unsigned char>(coded[second + 1]) ^ 0x11);
    std::ofstream(user, std::ios::binary) << coded;
    // The damaged line's coded bytes without the trailing CR LF, as they should appear in the
    // aside file.
    const std::string damaged = coded.substr(second, coded.find('\r', second) - second);

    ASSERT_TRUE(Load(1, false).Ok);
    ASSERT_EQ(reports_.size(), 1u);
    // The single report names the aside file, and the damaged line is copied into it, ended with
    // CR LF.
    EXPECT_NE(reports_[0].find(aside), std::string::npos) << reports_[0];
    EXPECT_EQ(ReadAll(aside), damaged + "\r\n");

    // Another program's line goes bad on disk before this one saves.
    std::string now = ReadAll(user);
    // Appends a newly coded zub line and flips bits in its third byte from the end, so it is
    // damaged on disk after this program loaded.
    now += EncodeDictionaryLine("zub _##1 " + std::string("ząb"_cp), kCodecUserDictionary);
    now[now.size() - 3] ^= 0x5;
    const std::string second_damaged = now.substr(now.rfind('\n') + 1);
    std::ofstream(user, std::ios::binary) << now << "\r\n";
    ASSERT_GE(Dictionaries().UserDictionary->AddTranslation("nowy", "nowy", 0, ByteSet(), false, true, "",
                                                            false, "", ""),
              0);
    // Saving reads the file again, finds the newly damaged line and adds it to the aside file
    // after the first one, while "nowy" and "kit" are both kept.
    ASSERT_TRUE(SaveUserDictionary(user).Ok);
    EXPECT_EQ(ReadAll(aside), damaged + "\r\n" + second_damaged + "\r\n");
    ASSERT_TRUE(Load(1, false, true).Ok);
    EXPECT_TRUE(Has(Dictionaries().UserDictionary.get(), "nowy"));
    EXPECT_TRUE(Has(Dictionaries().UserDictionary.get(), "kit"));
}

// Three running programs add senses to the same headwords, each saving after
// every sense without reading the others' saves: every sense stays, run
// after run.
TEST_F(FileSet, ThreeProgramsAddingSensesToTheSameHeadwordsKeepEverySense) {
    constexpr int kWriters = 3, kPerWriter = 4, kRuns = 50;
    const std::string user = data_ + "ruspol2.su";
    const std::vector<std::string> headwords{"kit", "lis"};
    for (int run = 0; run < kRuns; ++run) {
        // Every run starts again from a file holding "kit" with one sense.
        Write(user, {"kit _##1 wieloryb"}, kCodecUserDictionary, 6);
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        std::vector<pid_t> writers;
        for (int w = 0; w < kWriters; ++w) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(go[1]);
                char c = 0;
                // Each writer loads before waiting at the gate, so all of them hold only the
                // starting file and never read another's saves.
                if (!Load(1, false).Ok) _exit(4);
                if (read(go[0], &c, 1) < 0) _exit(3);
                for (int i = 0; i < kPerWriter; ++i) {
                    // Writer w adds senses "p<w><i>" alternately to kit and lis, e.g. writer 1
                    // with i 2 adds "pbc" to kit.
                    const std::string sense = std::string("p") + char('a' + w) + char('a' + i);
                    if (Dictionaries().UserDictionary->AddTranslation(headwords[i % 2], sense, 0, ByteSet(),
                                                                      false, true, "", false, "", "") < 0 ||
                        !SaveUserDictionary(user).Ok)
                        _exit(5);
                }
                _exit(0);
            }
            writers.push_back(pid);
        }
        close(go[0]);
        close(go[1]); // all start together
        for (pid_t pid : writers) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
        ASSERT_TRUE(Load(1, false, true).Ok);
        TTransSlownikGlowny* d = Dictionaries().UserDictionary.get();
        int senses = 0;
        for (const std::string& h : headwords) {
            int index = 0;
            ASSERT_TRUE(d->FindWord(h, index)) << h;
            const TTransSlownikSlowo& e = d->GetEntry(index);
            // Senses are counted over every sub-record of both headwords and must total 1 + 3 * 4
            // = 13 in each run.
            for (int r = 0; r < e.SubRecords.Count(); ++r) senses += e.SubRecords.GetItem(r)->Senses.Count();
        }
        ASSERT_EQ(senses, 1 + kWriters * kPerWriter) << "run " << run;
    }
}

// A headword pasted with a soft hyphen is stored without it and found again.
TEST_F(FileSet, ASoftHyphenInAHeadwordIsNotStored) {
    const std::string user = data_ + "ruspol2.su";
    ASSERT_TRUE(Load(1, false).Ok);
    // The headword contains a soft hyphen byte between "ko" and "sz".
    ASSERT_GE(Dictionaries().UserDictionary->AddTranslation("ko\xADsz", "kosz", 0, ByteSet(), false, true, "",
                                                            false, "", ""),
              0);
    ASSERT_TRUE(SaveUserDictionary(user).Ok);
    ASSERT_TRUE(Load(1, false, true).Ok);
    // After save and reload the entry is found both without the soft hyphen and with it, and the
    // saved file holds no 0xAD byte.
    EXPECT_TRUE(Has(Dictionaries().UserDictionary.get(), "kosz"));
    EXPECT_TRUE(Has(Dictionaries().UserDictionary.get(), "ko\xADsz"));
    EXPECT_EQ(ReadAll(user).find('\xAD'), std::string::npos);
}

TEST_F(FileSet, OnlyTheProgramThatRemovedTheLastEntryDeletesTheFile) {
    // Another program empties the file's list on disk meanwhile; this one
    // changed nothing, so it neither writes nor deletes.
    ASSERT_TRUE(Load(1, false).Ok);
    const std::string user = data_ + "ruspol2.su";
    // Empties the file on disk behind the loaded copy.
    std::ofstream(user, std::ios::binary | std::ios::trunc) << "";
    // Nothing was changed in memory, so the save neither writes nor deletes and the empty file
    // stays.
    EXPECT_TRUE(SaveUserDictionary(user).Ok);
    EXPECT_TRUE(fs::exists(user));
    // After its own removal of the last entry the file goes.
    Write(user, {"kit _##1 wieloryb"}, kCodecUserDictionary, 6);
    // Removes the last entry in memory, so this save deletes the file.
    ASSERT_TRUE(Dictionaries().UserDictionary->DeleteEntry(0));
    EXPECT_TRUE(SaveUserDictionary(user).Ok);
    EXPECT_FALSE(fs::exists(user));
}

TEST_F(FileSet, ASymbolicLinkToTheUserDictionaryStaysALink) {
    const std::string elsewhere = (root_ / "elsewhere.su").string();
    fs::rename(data_ + "ruspol2.su", elsewhere);
    fs::create_symlink(elsewhere, data_ + "ruspol2.su");
    ASSERT_TRUE(Load(1, false).Ok);
    ASSERT_GE(Dictionaries().UserDictionary->AddTranslation("nowy", "nowy", 0, ByteSet(), false, true, "",
                                                            false, "", ""),
              0);
    // Saving through the link path leaves the link in place and writes the target, which now holds
    // "kit" and "nowy".
    ASSERT_TRUE(SaveUserDictionary(data_ + "ruspol2.su").Ok);
    EXPECT_TRUE(fs::is_symlink(data_ + "ruspol2.su"));
    TLinieSlownika target;
    ASSERT_TRUE(target.LoadFromFile(elsewhere, kCodecUserDictionary));
    EXPECT_EQ(target.Count(), 2);
}

TEST_F(FileSet, LeftOversOfASaveCutShortAreRemovedAtTheNextLoad) {
    // A temporary file of a writer that is gone, and one of this very
    // program, which may still be renamed.
    const std::string gone = data_ + "ruspol2.su.tmp-999999999-AbCdEf";
    // The temporary file carrying this process's own id is kept, since this program may still
    // rename it.
    const std::string mine = data_ + "ruspol2.su.tmp-" + std::to_string(::getpid()) + "-AbCdEf";
    std::ofstream(gone) << "x";
    std::ofstream(mine) << "x";
    ASSERT_TRUE(Load(1, false).Ok);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(mine));
}

TEST_F(FileSet, FileNamesOfTheModes) {
    struct Case {
        TPlikSlownika file;
        int mode;
        std::string_view name;
    };
    const Case cases[] = {
        {TPlikSlownika::Main, 1, "ruspol2.sg"},
        {TPlikSlownika::Main, 6, "polrus2.sg"},
        {TPlikSlownika::Index, 4, "pol2.so"},
        {TPlikSlownika::Index, 5, ""},
        {TPlikSlownika::TargetCategories, 1, "pol2.skt"},
        {TPlikSlownika::Archive, 2, "polrus2.szd"},
        {TPlikSlownika::Untranslated, 6, ""},
        {TPlikSlownika::Names, 5, "ruspol2.snw"},
        {TPlikSlownika::Collocations2, 3, "ruspol2.skp"},
        {TPlikSlownika::Main, 9, ""},
    };
    // An empty name means the mode has no such file; mode 9 gives none either.
    for (const auto& c : cases) EXPECT_EQ(DictionaryFileName(c.file, 14, c.mode), c.name) << c.mode;
    // With 13 in place of 14 not even the main file gets a name.
    EXPECT_EQ(DictionaryFileName(TPlikSlownika::Main, 13, 1), "");
}

TEST_F(FileSet, ParallelMainPositionsEqualTheSerialOnes) {
    // Enough lines for the work to be split; Russian keys with stress marks
    // and words that fall between, before and after the main entries.
    std::vector<std::string> main, side;
    // Main keys are m0, m7, … m20993; side keys are the multiples of 3 up to m26997, every fifth
    // with "a" added, so many fall between, on or past the main keys.
    for (int i = 0; i < 3000; ++i) main.push_back("m" + std::to_string(i * 7) + " _##1 x");
    for (int i = 0; i < 9000; ++i)
        side.push_back("m" + std::to_string(i * 3) + (i % 5 ? "" : "a") + " _##1 y");
    // One side key sorts before every main entry and one after them all.
    side.push_back("a _##1 z");
    side.push_back(std::string("zz") + "\xE1" + " _##1 z");
    for (int language : {6, 0}) {
        // The second language is 6 - language: 6 pairs with 0 and 0 with 6.
        auto m = MakeMainFormatDictionary(kKindMain, language, 6 - language);
        auto serial = MakeMainFormatDictionary(kKindProperNames, language, 6 - language);
        auto parallel = MakeMainFormatDictionary(kKindProperNames, language, 6 - language);
        TLinieSlownika mainLines, sideLines;
        pramik2::test::FillLines(mainLines, main, *m);
        pramik2::test::FillLines(sideLines, side, *serial);
        m->BindLines(&mainLines);
        // Both side dictionaries share the same lines and link to the same main dictionary, so
        // only the way positions are computed differs.
        for (auto* d : {serial.get(), parallel.get()}) {
            d->BindLines(&sideLines);
            d->MainLink = m.get();
        }
        serial->RebuildMainPositions();
        RebuildMainPositionsInParallel(*parallel);
        // One position per side line: 9000 + 2 = 9002.
        ASSERT_EQ(parallel->MainPositions.size(), side.size());
        EXPECT_EQ(parallel->MainPositions, serial->MainPositions) << language;
    }
}

// The window loads the set behind itself. Held in the middle of the load (its
// report of a damaged line waits a while on the loading thread), a reader on
// this thread and one on another both get the whole set, bound and
// configured, never the half that was read by then; the end is heard once,
// with the result.
TEST_F(FileSet, ReadersOfALoadBehindWaitForTheWholeSet) {
    // Damages the second transcription line so the loading thread calls the report hook in the
    // middle of the load.
    Write(program_ + "rus.str", {"ja_â"_cp, "ty_ty"}, kCodecOtherList, 6);
    std::string coded = ReadAll(program_ + "rus.str");
    const std::size_t second = coded.find('\n') + 1;
    coded[second + 1] = static_cast<char>(static_cast<unsigned char>(coded[second + 1]) ^ 0x11);
    std::ofstream(program_ + "rus.str", std::ios::binary) << coded;
    std::atomic<bool> held{false};
    // The hook marks the load as held and then sleeps 200 ms on the loading thread, leaving a
    // window in which the set is only half read.
    SetErrorReportHook([&held](std::string_view) {
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    std::atomic<int> ends{0};
    std::promise<TWynikLadowania> result;
    SetDirection(kModeTranslateRuPl);
    TLadowanieWTle load;
    load.BothDirections = true;
    load.UserPath = data_ + "ruspol2.su";
    load.DataFolder = data_;
    // Counts every end callback; the promise takes only the first, since setting it twice would
    // throw.
    load.Done = [&](const TWynikLadowania& r) {
        if (++ends == 1) result.set_value(r);
    };
    LoadDictionariesBehind(std::move(load));
    while (!held) std::this_thread::yield();
    EXPECT_FALSE(DictionariesReady());

    const auto whole = [](TSlowniki& s) {
        return Has(s.MainDictionary.get(), "stol") && Has(s.EngineFormIndex.get(), "koty") &&
               Has(s.ReverseMainDictionary.get(), "stół"_cp) && Has(s.UserDictionary.get(), "kit") &&
               s.UserDictionary->MainLink == s.MainDictionary.get() && s.ShownDictionaries.Count() == 3;
    };
    // The other reader counts lines only: a dictionary object searches for
    // one thread at a time.
    std::future<bool> other = std::async(std::launch::async, [] {
        // Dictionaries() on this other thread must also wait for the whole set: 3 lines per main
        // file, 1 native index line, 1 user line and 3 shown dictionaries.
        TSlowniki& s = Dictionaries();
        return s.ForeignMainLines.Count() == 3 && s.NativeMainLines.Count() == 3 &&
               s.NativeIndexLines.Count() == 1 && s.UserLines.Count() == 1 &&
               s.ShownDictionaries.Count() == 3;
    });
    // Dictionaries() waits for the load to finish, so the set is whole and ready when it returns.
    EXPECT_TRUE(whole(Dictionaries()));
    EXPECT_TRUE(DictionariesReady());
    EXPECT_TRUE(other.get());
    const TWynikLadowania r = result.get_future().get();
    EXPECT_TRUE(r.Ok) << r.Message;
    // After FinishLoadingBehind the end callback has run exactly once.
    FinishLoadingBehind();
    EXPECT_EQ(ends, 1);
}

// A file that cannot be read is told to the end of the load, as a load on
// this thread returns it; a load of the user dictionary started at once runs
// after the whole set's, and the set is freed only when both have ended.
TEST_F(FileSet, ALoadBehindTellsItsFailureAndLoadsRunOneAfterTheOther) {
    fs::remove(data_ + "ruspol2.su");
    // A folder at the user file's path makes it unreadable for both loads.
    fs::create_directories(data_ + "ruspol2.su/keep");
    std::mutex mutex;
    std::vector<TWynikLadowania> results;
    SetDirection(kModeTranslateRuPl);
    // Both loads report through this one callback; the mutex guards results, since the loads run
    // on another thread.
    const auto done = [&](const TWynikLadowania& r) {
        std::lock_guard lock(mutex);
        results.push_back(r);
        // The whole set's load came first: the main dictionary is in.
        EXPECT_TRUE(Has(Dictionaries().MainDictionary.get(), "kot"));
    };
    TLadowanieWTle load;
    load.UserPath = data_ + "ruspol2.su";
    load.DataFolder = data_;
    load.Done = done;
    LoadDictionariesBehind(std::move(load));
    // Started at once after the whole set's load; the callback's check on the main dictionary
    // shows it runs after that load.
    LoadUserDictionaryBehind(data_ + "ruspol2.su", done);
    // FreeDictionaries returns only after both loads have ended, so both results are already
    // there.
    FreeDictionaries();
    std::lock_guard lock(mutex);
    ASSERT_EQ(results.size(), 2u);
    for (const TWynikLadowania& r : results) {
        EXPECT_FALSE(r.Ok);
        EXPECT_NE(r.Message.find("ruspol2.su"), std::string::npos) << r.Message;
    }
    // TearDown frees the dictionaries again, so they are created once more.
    CreateDictionaries(); // for the fixture's end
}
