// SPDX-License-Identifier: GPL-3.0-or-later
// Forms of address for a Russian source: the inserted polite subject and
// which subject pronouns the settings leave out. Whole sentences are in the
// golden rows; these cases need a word list built by hand.
#include "engine/untTransWypowiedzeniePl.h"

#include "UtteranceTestSupport.h"
#include "foundation/Cp1250Lit.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::testing::Cp;

namespace {

using AddressTest = test::SplitUtteranceFixture;

TEST_F(AddressTest, PoliteSubjectGoesBeforeASecondPersonPluralVerb) {
    struct Row {
        int setting;
        int form; // of the verb group; 55 is the imperative
        bool entry;
        bool inserted;
    };
    for (const Row& r : {Row{6, 1, true, true}, Row{2, 1, true, true}, Row{1, 1, true, false},
                         Row{6, 55, true, false}, Row{6, 5, true, false},
                         // Without the key's entry the new word would print "vy0".
                         Row{6, 1, false, false}}) {
        TWypowiedzeniePl& u = Split(1, "čitaete knigu", {105, 4}, {1, 0});
        if (r.entry) Main({"vy0 _##90 wy *90"});
        test::Ctx().Settings.RuZaimekVy = static_cast<std::uint8_t>(r.setting);
        u.Word(0).IncludeFlag(wf::ClauseStart);
        u.Word(0).Group()->PersonNumber = 5;
        u.Word(0).Group()->Form = r.form;
        const std::string before = DefaultsFingerprint(u.WordList);
        u.InsertPoliteSubject();
        const std::string row = std::to_string(r.setting) + "/" + std::to_string(r.form);
        EXPECT_EQ(DefaultsFingerprint(u.WordList), before) << row;
        if (!r.inserted) {
            EXPECT_EQ(test::WordTexts(u), "čitaete|knigu"_cp.str()) << row;
            EXPECT_TRUE(u.HasFlag(0, wf::ClauseStart)) << row;
            continue;
        }
        ASSERT_EQ(test::WordTexts(u), "vy0|čitaete|knigu"_cp.str()) << row;
        const TCustomWypGrupa& subject = *u.Word(0).Group();
        EXPECT_EQ(subject.GroupType, gt::Subject) << row;
        EXPECT_EQ(subject.CaseString, "A") << row;
        EXPECT_EQ(subject.SourceNumber, TLiczba::Plural) << row;
        EXPECT_EQ(subject.First(), 0) << row;
        EXPECT_EQ(subject.Last(), 0) << row;
        EXPECT_TRUE(u.HasFlag(0, wf::ClauseStart)) << row;
        EXPECT_FALSE(u.HasFlag(1, wf::ClauseStart)) << row;
        EXPECT_TRUE(u.IsVerbGroupStart(1)) << row;
    }
}

TEST_F(AddressTest, WhichSubjectPronounsAreLeftOut) {
    // "â/ty/my" and the third person go whenever pronouns are dropped,
    // wherever they stand before their verb; "vy" only while it means plain
    // "wy": as "Pan", "Państwo" it carries the address. Emphasis ("tol'ko
    // â", "daže on"), contrast ("a â") and a coordinated subject ("â i
    // brat") keep it.
    struct Row {
        const char* text;
        int pronoun; // index of the pronoun
        int setting; // RuZaimekVy
        bool dropPronouns;
        bool dropped;
    };
    for (const Row& r : {Row{"â čitaű", 0, 0, true, true}, Row{"â čitaű", 0, 0, false, false},
                         Row{"ty čitaeš'", 0, 6, true, true}, Row{"my čitaem", 0, 6, true, true},
                         Row{"vy čitaete", 0, 0, true, true}, Row{"vy čitaete", 0, 1, true, true},
                         Row{"vy čitaete", 0, 2, true, false}, Row{"vy čitaete", 0, 6, true, false},
                         Row{"tol'ko â čitaű", 1, 0, true, false}, Row{"čitaű â", 1, 0, true, true},
                         Row{"â ne čitaű", 0, 0, true, true}, Row{"on čitaet", 0, 0, true, true},
                         Row{"ona každyj den' čitaet", 0, 0, true, true},
                         Row{"oni čitaűt", 0, 0, false, false}, Row{"daže on čitaet", 1, 0, true, false},
                         Row{"a â čitaű", 1, 0, true, false}, Row{"â i brat čitaem", 0, 0, true, false}}) {
        const std::string text = r.text;
        const int words = 1 + static_cast<int>(std::count(text.begin(), text.end(), ' '));
        std::vector<int> categories(static_cast<std::size_t>(words), 218);
        std::vector<int> groups(static_cast<std::size_t>(words), -1);
        TWypowiedzeniePl* u = nullptr;
        {
            // The verb is the last word unless the pronoun is.
            const int verb = r.pronoun == words - 1 ? 0 : words - 1;
            categories[static_cast<std::size_t>(verb)] = 105;
            groups[static_cast<std::size_t>(verb)] = 1;
            categories[static_cast<std::size_t>(r.pronoun)] = 210;
            groups[static_cast<std::size_t>(r.pronoun)] = 0;
            u = &Split(1, r.text, categories, groups);
        }
        test::Ctx().Settings.RuZaimekVy = static_cast<std::uint8_t>(r.setting);
        test::Ctx().Settings.RuPomijajZaimki = r.dropPronouns;
        u->Word(r.pronoun).Group()->SetType(gt::Subject);
        u->ApplyPronounSettings();
        EXPECT_EQ(!u->Word(r.pronoun).Emitted, r.dropped)
            << r.text << " " << r.setting << " " << r.dropPronouns;
    }
}

} // namespace
