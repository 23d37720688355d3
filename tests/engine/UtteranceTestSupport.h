// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up of the utterance tests: a direction, fresh settings and small coded
// dictionaries bound to the engine-side objects, made through the system's
// own codec and writers.
#pragma once

#include "EngineTestSupport.h"
#include "dictionary/DictIndexTestSupport.h"
#include "dictionary/untTransSlownikNieTlum.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikZdan.h"
#include "engine/untTransWypowiedzenia.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Registry.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2::test {

// A worker that only carries a stop request.
class StopFlag : public TBaseThread {
  protected:
    void Execute() override {}
};

class UtteranceFixture : public ::testing::Test {
  protected:
    // Mode 1: Russian into Polish; mode 2: Polish into Russian.
    void Start(int mode) {
        InitUtils();
        InitStaleApp();
        StartEngine(mode);
        CreateLineCodec();
        ConfigureDictionaryCharSets();
        SetMainFormatCharSets(*Ctx().UserDictionary(), true);
    }
    void TearDown() override { FreeLineCodec(); }

    void Main(std::vector<std::string> lines) { Bind(*Ctx().MainDictionary(), main_, lines); }
    void User(std::vector<std::string> lines) { Bind(*Ctx().UserDictionary(), user_, lines); }
    void Index(std::vector<std::string> lines) {
        TTransSlownikOdwolan& d = *Ctx().FormIndex();
        FillKeyed(index_, std::move(lines), d);
        d.BindLines(&index_);
    }
    void Archive(const std::vector<std::pair<std::string, std::string>>& pairs) {
        TTransSlownikZdan& d = *Ctx().SentenceArchive();
        d.BindLines(&archive_);
        for (const auto& [source, translation] : pairs) d.AddSentence(source, translation);
    }
    void DoNotTranslate(const std::vector<std::string>& words) {
        TTransSlownikNieTlum& d = *Ctx().DoNotTranslateList();
        d.BindLines(&doNotTranslate_);
        int position = 0;
        for (const std::string& w : words) d.AddWord(w, position);
    }

  private:
    static void Bind(TTransSlownikGlowny& d, TLinieSlownika& lines, std::vector<std::string> plain) {
        FillLines(lines, std::move(plain), d);
        d.BindLines(&lines);
    }
    TLinieSlownika main_, user_, index_, archive_, doNotTranslate_;
};

// An utterance split from a text of the mode's source language, with the
// categories set by hand and a verb group (kind 1) or noun group (kind 0)
// over a word where groups asks for one (-1: none).
class SplitUtteranceFixture : public UtteranceFixture {
  protected:
    TWypowiedzeniePl& Split(int mode, std::string_view utf8, const std::vector<int>& categories,
                            const std::vector<int>& groups = {}) {
        Start(mode);
        list_ = std::make_unique<TWypowiedzenia>(&worker_, Ctx());
        list_->SplitText(pramik2::testing::Cp(utf8), u"", true, 0);
        TWypowiedzeniePl& u = *list_->GetUtterance(0);
        u.SetParticipleSets();
        for (std::size_t k = 0; k < categories.size() && static_cast<int>(k) < u.Words().Count(); ++k)
            u.Word(static_cast<int>(k)).Category = categories[k];
        for (std::size_t k = 0; k < groups.size() && static_cast<int>(k) < u.Words().Count(); ++k)
            if (groups[k] >= 0)
                u.WordList.AddGroup(static_cast<int>(k), static_cast<unsigned char>(groups[k]));
        return u;
    }

    StopFlag worker_;
    std::unique_ptr<TWypowiedzenia> list_;
};

// The texts of an utterance's words joined by "|".
inline std::string WordTexts(TCustomWypowiedzenie& u) {
    std::string r;
    for (int i = 0; i < u.Words().Count(); ++i) {
        if (i > 0) r += '|';
        r += u.Word(i).Text;
    }
    return r;
}

} // namespace pramik2::test
