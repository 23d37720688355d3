// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the sentence-model tests: product 14 in a chosen direction,
// fresh settings and empty dictionaries.
#pragma once

#include "dictionary/untSlowniki.h"
#include "dictionary/untTransSlownikZnaczenie.h"
#include "engine/untTransKontekst.h"
#include "foundation/untStaleApp.h"
#include "settings/untUstawienia.h"

#include <memory>
#include <string>
#include <vector>

namespace pramik2::test {

// The translation context of the test; StartEngine makes it afresh.
inline std::unique_ptr<TKontekstTlumaczenia>& CtxPtr() {
    static std::unique_ptr<TKontekstTlumaczenia> context;
    return context;
}
inline TKontekstTlumaczenia& Ctx() {
    return *CtxPtr();
}

// Mode 1: Russian into Polish; mode 2: Polish into Russian. The context is
// the process's after the start: the direction of the mode, factory
// settings and the empty dictionaries of the file set.
inline void StartEngine(int mode) {
    SetAppId(14, 2, 0, 1);
    SetDirection(TTrybProgramu{mode});
    InitUstawienia();
    CreateDictionaries();
    CtxPtr() = TKontekstTlumaczenia::OfProcess();
}

// A sense of words with their codes ("" for none).
inline TTransSlownikZnaczenie MakeSense(const std::vector<std::pair<std::string, std::string>>& words) {
    TTransSlownikZnaczenie s;
    for (const auto& [w, c] : words) s.InsertWord(s.WordCount(), w, c);
    return s;
}

} // namespace pramik2::test
