// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the dictionary tests: the product fixed, the line codec
// created, and line lists built from plain lines through the system's own
// sort routine and codec, exactly as a dictionary file holds them.
#pragma once

#include "dictionary/untLinieSlownika.h"
#include "dictionary/untSlownikiWyswietlane.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/DictSort.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pramik2::test {

class DictionaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        SetAppId(14, 2, 0, 1);
        CreateLineCodec();
    }
    void TearDown() override { FreeLineCodec(); }
};

// Sorts plain lines by the keys of the dictionary and fills the list with
// their coded forms.
inline void FillLines(TLinieSlownika& list, std::vector<std::string> plain, const TTransSlownik& d) {
    SortDictionaryLines(plain, d.CompareAlphabet, 0,
                        [&d](std::string_view line) { return LineHeadword(line, d); });
    list.Items.clear();
    for (const std::string& line : plain) list.Items.push_back(EncodeDictionaryLine(line, d.CodecMode));
}

// A main, a user and a names dictionary of one direction shown together, as
// the dictionary window lists them. Entries without a translation part get a
// placeholder one.
class ShownDictionariesTest : public DictionaryTest {
  protected:
    void Make(int language, int second) {
        main_ = MakeMainFormatDictionary(kKindMain, language, second);
        user_ = MakeMainFormatDictionary(kKindUser, language, second);
        names_ = MakeMainFormatDictionary(kKindProperNames, language, second);
        SetMainFormatCharSets(*names_, true);
    }
    void Bind(std::vector<std::string> main, std::vector<std::string> user, std::vector<std::string> names) {
        auto entries = [](std::vector<std::string> words) {
            for (auto& w : words)
                if (w.find(" _") == std::string::npos) w += " _##1 x";
            return words;
        };
        FillLines(mainLines_, entries(std::move(main)), *main_);
        FillLines(userLines_, entries(std::move(user)), *user_);
        FillLines(namesLines_, entries(std::move(names)), *names_);
        main_->BindLines(&mainLines_);
        user_->BindLines(&userLines_);
        names_->BindLines(&namesLines_);
        for (auto* side : {user_.get(), names_.get()}) {
            side->MainLink = main_.get();
            side->RebuildMainPositions();
        }
        shown_.Clear();
        shown_.Add(main_.get());
        shown_.Add(user_.get());
        shown_.Add(names_.get());
    }

    TLinieSlownika mainLines_, userLines_, namesLines_;
    std::unique_ptr<TTransSlownikGlowny> main_, user_, names_;
    TSlownikiWyswietlane shown_;
};

} // namespace pramik2::test
