// SPDX-License-Identifier: GPL-3.0-or-later
// A shipped dictionary file is read through the line index written beside it
// when it is built. The index is only ever a shortcut: whatever is wrong with
// it, the load reads the same lines as a load without it, and a damaged line
// of the file is still caught by its check byte.
#include "dictionary/DictTestSupport.h"
#include "dictionary/untIndeksLinii.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace pramik2;

namespace {

namespace fs = std::filesystem;

class LineIndex : public pramik2::test::DictionaryTest {
  protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        root_ = fs::temp_directory_path() / ("pramik2-line-index-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        path_ = (root_ / "polrus2.sg").string();
    }
    void TearDown() override {
        fs::remove_all(root_);
        DictionaryTest::TearDown();
    }

    static std::string Coded(const std::string& plain, int mode = kCodecMainDictionary) {
        return LineCodec().EncodeRecord(plain, AppId, mode);
    }
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const char* w : {"bank _##1 x", "dom _##1 y", "kot _##1 z", "lis _##1 w"})
            out.push_back(Coded(w));
        return out;
    }
    static void WriteText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string Joined(const std::vector<std::string>& lines, const char* end = "\n") {
        std::string text;
        for (const std::string& l : lines) text += l + end;
        return text;
    }
    static std::vector<std::string> Read(const TLinieSlownika& list) {
        std::vector<std::string> out;
        for (const TLinia& line : list.Items) out.emplace_back(line.View());
        return out;
    }
    // The lines of the file as a load without any index reads them.
    std::vector<std::string> ReadLineByLine() const {
        TLinieSlownika plain;
        EXPECT_TRUE(plain.LoadFromFile(path_, kCodecMainDictionary));
        return Read(plain);
    }
    void WriteIndexed(const std::vector<std::string>& lines) {
        WriteText(path_, Joined(lines));
        std::string error;
        ASSERT_TRUE(WriteLineIndex(path_, kCodecMainDictionary, AppId, error)) << error;
    }

    fs::path root_;
    std::string path_;
};

TEST_F(LineIndex, ASoundIndexGivesTheLinesOfTheFile) {
    // An empty file has an index too. A file mapped on demand gives its pages
    // up after the check and reads them again when asked: the same lines.
    for (const auto how : {TLinieSlownika::TOdczyt::Shared, TLinieSlownika::TOdczyt::SharedOnDemand})
        for (const std::vector<std::string>& lines : {Lines(), std::vector<std::string>{}}) {
            WriteIndexed(lines);
            TLinieSlownika list;
            ASSERT_TRUE(list.LoadFromFile(path_, kCodecMainDictionary, how));
            EXPECT_TRUE(list.Indexed);
            EXPECT_EQ(Read(list), lines);
            EXPECT_EQ(list.Count(), static_cast<int>(lines.size()));
            if (!lines.empty()) {
                EXPECT_EQ(list.Get(2), lines[2]);
            }
            EXPECT_EQ(list.Get(static_cast<int>(lines.size())), "");
            // A file of the user's, copied, does not go by an index.
            ASSERT_TRUE(list.LoadFromFile(path_, kCodecMainDictionary));
            EXPECT_FALSE(list.Indexed);
            EXPECT_EQ(Read(list), lines);
        }
}

TEST_F(LineIndex, AnIndexThatDoesNotFitItsFileIsPassedOver) {
    const std::vector<std::string> lines = Lines();
    const std::string sibling = (root_ / "other.sg").string();
    struct Case {
        const char* what;
        std::function<void()> spoil;
        int damaged;
    };
    const std::vector<Case> cases = {
        {"the file rebuilt at the same size",
         [&] {
             WriteText(path_, Joined({lines[1], lines[0], lines[2], lines[3]}));
         },
         0},
        {"a line of the file damaged in place",
         [&] {
             std::string text = ReadText(path_);
             text[lines[0].size() + 3] ^= 0x01;
             WriteText(path_, text);
         },
         1},
        {"a line added to the file", [&] { WriteText(path_, Joined(lines) + lines[0] + "\n"); }, 0},
        {"the index cut short",
         [&] { fs::resize_file(LineIndexFileOf(path_), fs::file_size(LineIndexFileOf(path_)) - 4); }, 0},
        {"a line start in the index changed",
         [&] {
             std::string index = ReadText(LineIndexFileOf(path_));
             index[index.size() - 8] ^= 0x01;
             WriteText(LineIndexFileOf(path_), index);
         },
         0},
        {"the index of another file",
         [&] {
             WriteText(sibling, Joined({lines[0], lines[1]}));
             std::string error;
             ASSERT_TRUE(WriteLineIndex(sibling, kCodecMainDictionary, AppId, error)) << error;
             fs::copy_file(LineIndexFileOf(sibling), LineIndexFileOf(path_),
                           fs::copy_options::overwrite_existing);
         },
         0},
        {"lines checked under another codec",
         [&] {
             std::string error;
             ASSERT_TRUE(WriteLineIndex(path_, 0, AppId, error)) << error;
         },
         0},
        {"a folder in the index's place",
         [&] {
             fs::remove(LineIndexFileOf(path_));
             fs::create_directory(LineIndexFileOf(path_));
         },
         0},
    };
    for (const auto how : {TLinieSlownika::TOdczyt::Shared, TLinieSlownika::TOdczyt::SharedOnDemand})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            fs::remove_all(LineIndexFileOf(path_));
            WriteIndexed(lines);
            c.spoil();
            TLinieSlownika list;
            ASSERT_TRUE(list.LoadFromFile(path_, kCodecMainDictionary, how));
            EXPECT_FALSE(list.Indexed);
            EXPECT_EQ(Read(list), ReadLineByLine());
            EXPECT_EQ(list.DamagedLines, c.damaged);
        }
}

TEST_F(LineIndex, AFileAnIndexCannotDescribeGetsNone) {
    const std::vector<std::string> lines = Lines();
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"CR LF line ends", Joined(lines, "\r\n")},
        {"no line end after the last line", Joined(lines) + lines[0]},
        {"a line failing its check byte", Joined(lines) + "bank _##1 x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An index of an earlier version of the file stands beside it.
        WriteIndexed(lines);
        WriteText(path_, c.text);
        std::string error;
        EXPECT_FALSE(WriteLineIndex(path_, kCodecMainDictionary, AppId, error));
        EXPECT_NE(error.find(path_), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(LineIndexFileOf(path_)));
        TLinieSlownika list;
        ASSERT_TRUE(list.LoadFromFile(path_, kCodecMainDictionary, TLinieSlownika::TOdczyt::Shared));
        EXPECT_FALSE(list.Indexed);
    }
    std::string error;
    EXPECT_FALSE(WriteLineIndex((root_ / "missing.sg").string(), 0, AppId, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(LineIndex, LinesReadThroughTheIndexTakeEdits) {
    const std::vector<std::string> lines = Lines();
    WriteIndexed(lines);
    TLinieSlownika list;
    ASSERT_TRUE(list.LoadFromFile(path_, kCodecMainDictionary, TLinieSlownika::TOdczyt::Shared));
    ASSERT_TRUE(list.Indexed);
    const std::string added = Coded("ryba _##1 q");
    list.Items.Insert(1, TLinia(added));
    list.Items.Replace(3, TLinia(lines[0]));
    list.Items.Erase(0);
    EXPECT_EQ(Read(list), (std::vector<std::string>{added, lines[1], lines[0], lines[3]}));
    // The file and its index are untouched.
    EXPECT_EQ(ReadText(path_), Joined(lines));
    TLinieSlownika again;
    ASSERT_TRUE(again.LoadFromFile(path_, kCodecMainDictionary, TLinieSlownika::TOdczyt::Shared));
    EXPECT_TRUE(again.Indexed);
    EXPECT_EQ(Read(again), lines);
}

TEST(LineIndexHash, EveryByteItsPlaceAndTheLengthCount) {
    // Long enough for whole blocks, their stripes, and a tail.
    std::string text(2 * 1024 + 3 * 64 + 13, 'a');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i * 7 % 26);
    const std::uint64_t base = HashOfBytes(text);
    EXPECT_EQ(HashOfBytes(text), base);
    for (std::size_t i = 0; i < text.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string changed = text;
            changed[i] = static_cast<char>(changed[i] ^ (1 << bit));
            ASSERT_NE(HashOfBytes(changed), base) << i << " " << bit;
        }
    // Bytes moved, not changed: two stripes of a block, two blocks, two words
    // of a stripe, and the halves of a word.
    auto swapped = [&text](std::size_t a, std::size_t b, std::size_t n) {
        std::string moved = text;
        std::swap_ranges(moved.begin() + static_cast<std::ptrdiff_t>(a),
                         moved.begin() + static_cast<std::ptrdiff_t>(a + n),
                         moved.begin() + static_cast<std::ptrdiff_t>(b));
        return moved;
    };
    for (const std::string& moved : {swapped(0, 64, 64), swapped(0, 1024, 1024), swapped(2048, 2112, 64),
                                     swapped(8, 16, 8), swapped(0, 4, 4)}) {
        ASSERT_NE(moved, text);
        EXPECT_NE(HashOfBytes(moved), base);
    }
    // Lengths that differ only in the zero bytes a short tail is padded with.
    EXPECT_NE(HashOfBytes(std::string(7, '\0')), HashOfBytes(std::string(6, '\0')));
    EXPECT_NE(HashOfBytes(std::string(64, '\0')), HashOfBytes(std::string(63, '\0')));
    EXPECT_NE(HashOfBytes(std::string(1024, '\0')), HashOfBytes(std::string(1088, '\0')));
    EXPECT_NE(HashOfBytes(""), HashOfBytes(std::string(1, '\0')));
}

TEST(LineIndexHash, TellsEachPartOnceInOrderAndHashesTheSame) {
    // The parts told are what a load gives back while it checks: together
    // they are the bytes, each after it was read for the last time.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1000}, std::size_t{1024 * 1024}, std::size_t{3 * 1024 * 1024 + 777}}) {
        std::string text(size, '\0');
        for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 131 % 251);
        std::vector<std::string_view> parts;
        const std::uint64_t told = HashOfBytes(text, [&](std::string_view part) { parts.push_back(part); });
        EXPECT_EQ(told, HashOfBytes(text)) << size;
        const char* next = text.data();
        for (const std::string_view part : parts) {
            EXPECT_EQ(part.data(), next) << size;
            EXPECT_LE(part.size(), std::size_t{1024 * 1024}) << size;
            next = part.data() + part.size();
        }
        EXPECT_EQ(next, text.data() + size) << size;
        EXPECT_EQ(parts.size(), (size + 1024 * 1024 - 1) / (1024 * 1024)) << size;
    }
}

} // namespace
