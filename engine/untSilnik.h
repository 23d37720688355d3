// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as one object: opened with its start-up options, it owns what a
// translation reads (the settings, the line codec, the dictionaries, the
// generators) and hands out translation contexts. Every front end (the tool,
// the windows, the add-in, the benchmarks, the tests) opens it the same way
// and checks the load result before it translates.
//
// Contract:
// - Open runs the start-up (untStart.h) in its one order and gives the engine
//   together with the result of the dictionary load. A failed load still
//   gives an engine over what did load; the front end decides what the user
//   is told (the result is nodiscard: it cannot be dropped unread).
// - One engine is open in a process at a time: the settings, codec and
//   dictionaries underneath are still the process's. Opening a second while
//   one is open throws std::logic_error. Closing (the destructor) frees the
//   dictionaries and the line codec.
// - Context() makes a context on the calling thread, with a copy of the
//   settings as they are then; a context is used by one thread at a time and
//   several contexts may translate at once. Each has an inflection set of
//   its own while it lives (a set a context before it left, with the forms
//   built there), so no two running translations share generator state or
//   its locks. Contexts may outlive the engine's dictionaries only as long
//   as the dictionaries' contract allows (they must not).
#pragma once

#include "dictionary/untSlowniki.h"
#include "dictionary/untStart.h"
#include "engine/untTransKontekst.h"

#include <memory>

namespace pramik2 {

class TSilnik;

// What Open gives: the engine and the result of its dictionary load.
struct [[nodiscard]] TOtwarcieSilnika {
    std::unique_ptr<TSilnik> Engine;
    // Ok when everything asked for loaded (also when nothing was to load);
    // else Message names what could not be read.
    TWynikLadowania Load;
};

class TSilnik {
  public:
    static TOtwarcieSilnika Open(const TStartOptions& options);
    ~TSilnik();
    TSilnik(const TSilnik&) = delete;
    TSilnik& operator=(const TSilnik&) = delete;

    // A context of the program mode's direction (see TKontekstTlumaczenia::
    // OfProcess for what the other direction reads).
    std::unique_ptr<TKontekstTlumaczenia> Context() const;
    std::unique_ptr<TKontekstTlumaczenia> Context(int source, int target) const;

    // The dictionary file set; throws std::logic_error when the options made
    // no dictionaries.
    TSlowniki& Dictionaries() const;

    // Failed, naming the file, when the main dictionary of the program
    // mode's direction has no lines (the loader passes over a missing file).
    TWynikLadowania CheckMainDictionary() const;

  private:
    struct TPula;
    TSilnik();
    std::shared_ptr<TZestawOdmian> BorrowInflections() const;

    // The inflection sets of the contexts that have ended.
    std::shared_ptr<TPula> idle_;
};

} // namespace pramik2
