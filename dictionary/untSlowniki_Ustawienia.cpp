// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untSlowniki_Ustawienia.h"

#include <new>
#include <string>

#include "dictionary/untSlowniki.h"
#include "platform/ErrorReport.h"

namespace pramik2 {

namespace {

template <typename F> TDictionaryLoadResult Guarded(F&& load) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        return TDictionaryLoadResult::OutOfMemory;
    } catch (const std::exception& e) {
        ReportError(e.what());
        return TDictionaryLoadResult::Failed;
    }
}

class FileSetDictionaryLoader : public IDictionaryLoader {
  public:
    TDictionaryLoadResult LoadDictionaries(bool bothDirections, std::string_view userDictionaryPath,
                                           std::string_view dataFolder) override {
        return Guarded([&] {
            // Every list is read afresh: after a change of direction the
            // lists of the old one must not stay.
            const TWynikLadowania result = pramik2::LoadDictionaries(
                bothDirections, std::string(userDictionaryPath), std::string(dataFolder), true);
            if (result.Ok) return TDictionaryLoadResult::Ok;
            ReportError(result.Message);
            return TDictionaryLoadResult::Failed;
        });
    }

    TDictionaryLoadResult LoadUserDictionary(std::string_view path) override {
        return Guarded([&] {
            pramik2::LoadUserDictionary(std::string(path));
            return Dictionaries().UserFile.Unreadable ? TDictionaryLoadResult::Failed
                                                      : TDictionaryLoadResult::Ok;
        });
    }

    bool SaveUserDictionary(std::string_view path) override {
        try {
            return pramik2::SaveUserDictionary(std::string(path)).Ok;
        } catch (const std::exception& e) {
            ReportError(e.what());
            return false;
        }
    }

    bool SaveSentenceLists(std::string_view userDictionaryPath, std::string_view dataFolder) override {
        try {
            return pramik2::SaveSentenceLists(std::string(userDictionaryPath), std::string(dataFolder)).Ok;
        } catch (const std::exception& e) {
            ReportError(e.what());
            return false;
        }
    }
};

class BehindDictionaryLoader final : public FileSetDictionaryLoader {
  public:
    explicit BehindDictionaryLoader(std::function<void(const TWynikLadowania&)> done)
        : done_(std::move(done)) {}

    TDictionaryLoadResult LoadDictionaries(bool bothDirections, std::string_view userDictionaryPath,
                                           std::string_view dataFolder) override {
        return Guarded([&] {
            TLadowanieWTle load;
            load.BothDirections = bothDirections;
            load.UserPath = std::string(userDictionaryPath);
            load.DataFolder = std::string(dataFolder);
            load.ReloadAll = true;
            load.Done = done_;
            LoadDictionariesBehind(std::move(load));
            return TDictionaryLoadResult::Ok;
        });
    }

    // The settings read the user dictionary just before the whole set, which
    // reads it again: behind too, so that the window never waits for it.
    TDictionaryLoadResult LoadUserDictionary(std::string_view path) override {
        return Guarded([&] {
            LoadUserDictionaryBehind(std::string(path), done_);
            return TDictionaryLoadResult::Ok;
        });
    }

  private:
    std::function<void(const TWynikLadowania&)> done_;
};

} // namespace

std::unique_ptr<IDictionaryLoader> MakeFileSetDictionaryLoader() {
    return std::make_unique<FileSetDictionaryLoader>();
}

std::unique_ptr<IDictionaryLoader>
MakeFileSetDictionaryLoaderBehind(std::function<void(const TWynikLadowania&)> done) {
    return std::make_unique<BehindDictionaryLoader>(std::move(done));
}

} // namespace pramik2
