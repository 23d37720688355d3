// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the file set behind the program: the loads run one after another on
// threads of their own while the window already takes typing, and every
// reader of the set waits until none is left.
#include "dictionary/untSlowniki.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <thread>

namespace pramik2 {

namespace {

struct TLoadBehind {
    std::mutex Mutex;
    std::condition_variable Finished;
    // Loads started and not yet done: raised by the thread that starts them,
    // lowered by each load once its part of the set is in place (release: a
    // reader that sees none left sees the whole set).
    std::atomic<int> Pending{0};
    // The newest load; each joins the one before it first, so they run in
    // the order they were started. Replaced and joined by the thread that
    // starts loads only.
    std::thread Last;
};

TLoadBehind& Behind() {
    static TLoadBehind state;
    return state;
}

// A loading thread reads the set it is filling without waiting for itself.
thread_local bool tLoadingHere = false;

void JoinLoads() {
    TLoadBehind& b = Behind();
    if (tLoadingHere || !b.Last.joinable()) return;
    b.Last.join();
}

TWynikLadowania Caught(const std::function<TWynikLadowania()>& load) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        return {false, "Not enough memory to load the dictionaries"};
    } catch (const std::exception& e) {
        return {false, std::string("The dictionaries could not be loaded: ") + e.what()};
    }
}

void RunBehind(std::function<TWynikLadowania()> load, std::function<void(const TWynikLadowania&)> done) {
    TLoadBehind& b = Behind();
    std::thread before = std::move(b.Last);
    b.Pending.fetch_add(1, std::memory_order_relaxed);
    try {
        b.Last = std::thread(
            [&b, before = std::move(before), load = std::move(load), done = std::move(done)]() mutable {
                tLoadingHere = true;
                if (before.joinable()) before.join();
                const TWynikLadowania result = Caught(load);
                {
                    std::lock_guard lock(b.Mutex);
                    b.Pending.fetch_sub(1, std::memory_order_release);
                }
                b.Finished.notify_all();
                if (done) done(result);
            });
    } catch (...) {
        // No thread: the load before is joined here, and this one never ran.
        if (before.joinable()) before.join();
        b.Pending.fetch_sub(1, std::memory_order_release);
        throw;
    }
}

} // namespace

void LoadDictionariesBehind(TLadowanieWTle load) {
    auto done = std::move(load.Done);
    RunBehind(
        [load = std::move(load)] {
            return LoadDictionaries(load.BothDirections, load.UserPath, load.DataFolder, load.ReloadAll);
        },
        std::move(done));
}

void LoadUserDictionaryBehind(std::string path, std::function<void(const TWynikLadowania&)> done) {
    RunBehind(
        [path = std::move(path)]() -> TWynikLadowania {
            LoadUserDictionary(path);
            if (!Dictionaries().UserFile.Unreadable) return {};
            return {false, "Cannot read the dictionary file \"" + path + "\""};
        },
        std::move(done));
}

bool DictionariesReady() {
    return tLoadingHere || Behind().Pending.load(std::memory_order_acquire) == 0;
}

void WaitForDictionaries() {
    if (DictionariesReady()) return;
    TLoadBehind& b = Behind();
    std::unique_lock lock(b.Mutex);
    b.Finished.wait(lock, [&b] { return b.Pending.load(std::memory_order_acquire) == 0; });
}

void FinishLoadingBehind() {
    WaitForDictionaries();
    JoinLoads();
}

} // namespace pramik2
