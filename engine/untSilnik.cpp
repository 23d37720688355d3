// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untSilnik.h"

#include "foundation/Languages.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace pramik2 {

namespace {

std::atomic<bool> gOpen{false};

std::string MainDictionaryPath() {
    return ProgramFolder() + std::string(DictionaryFileName(TPlikSlownika::Main, AppId, ProgramMode));
}

} // namespace

struct TSilnik::TPula {
    std::mutex Mutex;
    std::vector<std::unique_ptr<TZestawOdmian>> Sets;
};

TSilnik::TSilnik() : idle_(std::make_shared<TPula>()) {}

std::shared_ptr<TZestawOdmian> TSilnik::BorrowInflections() const {
    std::unique_ptr<TZestawOdmian> set;
    {
        std::lock_guard lock(idle_->Mutex);
        if (!idle_->Sets.empty()) {
            set = std::move(idle_->Sets.back());
            idle_->Sets.pop_back();
        }
    }
    if (!set) set = std::make_unique<TZestawOdmian>();
    // Back to the pool when the context's last generator lets it go (the pool
    // lives as long as that, whatever became of the engine).
    return std::shared_ptr<TZestawOdmian>(set.release(), [pool = idle_](TZestawOdmian* s) {
        std::unique_ptr<TZestawOdmian> kept(s);
        try {
            std::lock_guard lock(pool->Mutex);
            pool->Sets.push_back(std::move(kept));
        } catch (const std::exception& e) {
            // Not kept: the next context makes a new one.
            ReportError(std::string("an inflection set was not kept for reuse: ") + e.what());
        }
    });
}

TOtwarcieSilnika TSilnik::Open(const TStartOptions& options) {
    if (gOpen.exchange(true)) throw std::logic_error("a second engine opened while one is open");
    // Made before the start-up, so that a start-up that throws closes what it
    // had made.
    std::unique_ptr<TSilnik> engine(new TSilnik());
    TWynikLadowania load = StartUp(options);
    if (options.MakeDictionaries && options.LoadDictionaries) {
        const TWynikLadowania main = engine->CheckMainDictionary();
        if (!main.Ok) {
            load.Ok = false;
            // A file the loader could not read it has named already.
            if (load.Message.find(MainDictionaryPath()) == std::string::npos)
                load.Message += (load.Message.empty() ? "" : "\n") + main.Message;
        }
    }
    return {std::move(engine), std::move(load)};
}

TSilnik::~TSilnik() {
    FreeDictionaries();
    FreeLineCodec();
    gOpen = false;
}

std::unique_ptr<TKontekstTlumaczenia> TSilnik::Context() const {
    return Context(SourceLanguage, TargetLanguage);
}

std::unique_ptr<TKontekstTlumaczenia> TSilnik::Context(int source, int target) const {
    return TKontekstTlumaczenia::OfProcess(source, target, TGeneratory(BorrowInflections()));
}

// The loader passes over a missing file, as most of the files are optional;
// without the main dictionary of its direction, though, nothing translates
// and the dictionary window shows nothing.
TWynikLadowania TSilnik::CheckMainDictionary() const {
    const TSlowniki& d = Dictionaries();
    const TLinieSlownika& main = SourceLanguage == kLangPolish ? d.NativeMainLines : d.ForeignMainLines;
    if (main.Count() > 0) return {};
    return {false, "The dictionary file \"" + MainDictionaryPath() + "\" is missing or empty"};
}

TSlowniki& TSilnik::Dictionaries() const {
    return pramik2::Dictionaries();
}

} // namespace pramik2
