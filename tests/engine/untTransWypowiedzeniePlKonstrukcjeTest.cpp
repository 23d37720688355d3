// SPDX-License-Identifier: GPL-3.0-or-later
// The verb family of the transfer rules: valency and person of verb groups,
// reflexives standing apart from their verb, the copula for a Russian
// target and the collocation templates.
#include "engine/untTransWypowiedzeniePl.h"

#include "UtteranceTestSupport.h"
#include "dictionary/untTransSlownikKolokacji.h"
#include "foundation/Cp1250Lit.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::testing::Cp;

namespace {

// Adds two helpers to the split-utterance fixture: one gives a word a dictionary meaning, the
// other loads collocation templates into the shared collocation dictionary. The dictionary is
// bound to the address of collocations_, so keeping the lines in a member keeps that address valid
// while a test runs.
class VerbFamilyTest : public test::SplitUtteranceFixture {
  protected:
    // A meaning of word i read from an entry line of the main dictionary.
    void AddMeaning(TWypowiedzeniePl& u, int i, std::string_view line, int category) {
        TCustomWypSlowo& w = u.Word(i);
        // Add's result indexes Item, so the reference is the newly appended meaning, and a word
        // given several meanings keeps them in call order.
        TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
        // The entry line is parsed against the context's main dictionary. Tag text and sub-records
        // therefore come from the line, unless a test overwrites them afterwards.
        m.Entry.Parse(line, false, *test::Ctx().MainDictionary());
        m.Category = category;
        // The lemma comes from the parsed headword rather than the utterance text. It is also
        // copied onto the word, so a second call on the same word replaces the word's lemma.
        m.Lemma = m.Entry.Headword;
        w.Lemma = m.Lemma;
    }

    // Lines are taken by value so they can be moved into FillKeyed. Callers convert them to the
    // single-byte encoding first.
    void Templates(std::vector<std::string> lines) {
        TTransSlownikKolokacji& d = *test::Ctx().CollocationDictionary();
        test::FillKeyed(collocations_, std::move(lines), d);
        d.BindLines(&collocations_);
    }

    TLinieSlownika collocations_;
};

// The valency flags and code come only from the tag text. "VT" and "TV" both set both flags but
// give codes 5 and 4, so letter order matters. "V" is intransitive only with code 2, and an empty
// tag counts as transitive only with code 1.
TEST_F(VerbFamilyTest, ValencyFromTheEntryTags) {
    struct Row {
        const char* tags;
        bool transitive, intransitive;
        int code;
    };
    for (const Row& r : {Row{"VT", true, true, 5}, Row{"TV", true, true, 4}, Row{"V", false, true, 2},
                         Row{"", true, false, 1}}) {
        TWypowiedzeniePl& u = Split(2, "Jan czyta.", {1, 103}, {0, 1});
        AddMeaning(u, 1, "czytać _##5 čitat' *5"_cp, 103);
        // Overwriting TagText after parsing lets each row test its own tags, since the entry line
        // carries none.
        u.Word(1).Meanings.Item(0).Entry.TagText = r.tags;
        u.MarkVerbValency();
        EXPECT_EQ(u.HasFlag(1, wf::Transitive), r.transitive) << r.tags;
        EXPECT_EQ(u.HasFlag(1, wf::Intransitive), r.intransitive) << r.tags;
        EXPECT_EQ(u.Word(1).ValencyCode, r.code) << r.tags;
        // Word 0 has no meaning and must keep code 0. Only words with a verb meaning are marked.
        EXPECT_EQ(u.Word(0).ValencyCode, 0);
    }
}

// "_{V}" and "_{VT}" end up in TagText. A braced label that is no valency tag, such as "imię",
// gives empty tag text. Each line has one "##" part, hence one sub-record.
TEST_F(VerbFamilyTest, RussianEntriesCarryTheirValencyTags) {
    Start(1);
    const TTransSlownikGlowny& d = *test::Ctx().MainDictionary();
    for (const auto& [line, tags] :
         {std::pair{"idti _{V} ##5 iść *5", "V"}, std::pair{"čitat' _{VT} ##5 czytać *5", "VT"},
          std::pair{"brat _{imię} ##10 brat *10", ""}}) {
        TTransSlownikSlowo e;
        e.Parse(Cp(line), false, d);
        EXPECT_EQ(e.TagText, tags) << line;
        EXPECT_EQ(e.SubRecords.Count(), 1) << line;
    }
}

TEST_F(VerbFamilyTest, PolishPersonFormAndDroppedPronoun) {
    // A passive impersonal followed by "by": the conditional form, "by" hidden.
    TWypowiedzeniePl& u = Split(2, "Czytano by książkę.", {144, 213, 4}, {1, -1, 0});
    u.SetVerbPersonAndMood();
    // The impersonal form 144 followed by "by" becomes form 24 in the third person. The particle
    // is then hidden, not emitted separately.
    EXPECT_EQ(u.Word(0).Group()->Form, 24);
    EXPECT_EQ(u.Word(0).Group()->PersonNumber, 3);
    EXPECT_TRUE(u.HasFlag(0, wf::Impersonal144));
    EXPECT_FALSE(u.Word(1).Emitted);

    // "ja" two words away: no pronoun is recorded for the verb.
    TWypowiedzeniePl& near = Split(2, "Ja teraz czytam.", {210, 218, 101}, {0, -1, 1});
    near.SetVerbPersonAndMood();
    EXPECT_EQ(near.Word(2).Group()->PersonNumber, 1);
    // "ja" stands in the clause, so the verb gets person 1 but no dropped pronoun.
    EXPECT_EQ(near.WordList.Word(2)->DroppedPronoun, "");

    // Two verbs of the first person without pronouns: only the first records "ja0".
    TWypowiedzeniePl& two = Split(2, "Czytam i piszę.", {101, 212, 101}, {1, -1, 1});
    two.SetVerbPersonAndMood();
    // Only the first pronounless first-person verb gets "ja0". The second verb, after "i", records
    // nothing.
    EXPECT_EQ(two.WordList.Word(0)->DroppedPronoun, "ja0");
    EXPECT_EQ(two.WordList.Word(2)->DroppedPronoun, "");
    EXPECT_EQ(two.Word(0).Group()->Form, 1);
}

TEST_F(VerbFamilyTest, SobieAndSieLabelledByStarCodes) {
    // The "sobie" sub-record is labelled by its star code, which the
    // dictionary keeps apart from the code.
    TWypowiedzeniePl& u = Split(2, "Wyobrażam sobie dom.", {101, 210, 1}, {1, 0, 0});
    AddMeaning(u, 0, "wyobrażać _##5 voobražat' *5 ##5 ##*C predstavlât' *5"_cp, 101);
    // The "*C" star code of the second sub-record is found as "<*C><*T>" in meaning 0. This shows
    // the star code is kept apart from the "##5" code.
    EXPECT_EQ(u.Word(0).Meanings.FindCode("<*C><*T>"), 0);
    u.AttachReflexiveToModalVerb();
    EXPECT_TRUE(u.HasFlag(0, wf::ReflexiveAttachedSub));
    EXPECT_TRUE(u.HasFlag(0, wf::Reflexive));
    EXPECT_FALSE(u.Word(1).Emitted);

    // "się" of a verb without a reflexive reading: realised on the Russian verb.
    TWypowiedzeniePl& s = Split(2, "Jan myje się.", {1, 103, 210}, {0, 1, 0});
    AddMeaning(s, 1, "myć _##5 myt' *5"_cp, 103);
    s.AttachReflexiveToModalVerb();
    // The plain verb "myć" has no "##*R" reading. "się" is still taken off the output and marked
    // as the verb's reflexive.
    EXPECT_TRUE(s.HasFlag(1, wf::ReflexiveAcrossModal));
    EXPECT_FALSE(s.Word(2).Emitted);

    // After a modal verb followed by an infinitive the reflexive belongs to
    // the infinitive, not to the modal.
    TWypowiedzeniePl& m = Split(2, "Muszę się uczyć.", {101, 210, 100}, {1, 0, 1});
    AddMeaning(m, 0, "musieć _##5 dolžen *5"_cp, 101);
    AddMeaning(m, 2, "uczyć _##5 učit' *5 ##5 ##*R učit'sâ *5"_cp, 100);
    m.AttachReflexiveToModalVerb();
    // The modal gets neither reflexive flag. Both go to the infinitive, whose entry has a "##*R"
    // sub-record.
    EXPECT_FALSE(m.Word(1).Emitted);
    EXPECT_FALSE(m.HasFlag(0, wf::Reflexive));
    EXPECT_FALSE(m.HasFlag(0, wf::ReflexiveAcrossModal));
    EXPECT_TRUE(m.HasFlag(2, wf::ReflexiveAttached));
    EXPECT_TRUE(m.HasFlag(2, wf::Reflexive));
}

TEST_F(VerbFamilyTest, CopulaComplementsOutsideGroupsLeaveTheDefaultGroupAlone) {
    TWypowiedzeniePl& u =
        Split(2, "Jan jest dobry i tam miły.", {1, 103, 81, 212, 218, 81}, {0, 1, 0, -1, -1, -1});
    u.Word(1).Group()->Form = 1;
    u.Word(2).IncludeFlag(wf::Predicative);
    u.Word(5).IncludeFlag(wf::Predicative);
    const std::string before = DefaultsFingerprint(u.WordList);
    u.TranslateCopulaIntoRussian();
    EXPECT_EQ(DefaultsFingerprint(u.WordList), before);
    // The complement group of "dobry" gets stored case 1.
    EXPECT_EQ(ToStored(u.Word(2).Group()->ChosenCase), 1);
    // Not a clause of one-word subject and object groups: the copula goes.
    EXPECT_FALSE(u.Word(1).Emitted);

    TWypowiedzeniePl& simple = Split(2, "Jan jest.", {1, 103}, {0, 1});
    simple.Word(1).Group()->Form = 1;
    simple.Word(0).Group()->SetType(gt::Subject);
    simple.TranslateCopulaIntoRussian();
    // A bare subject group with the copula keeps the verb, spelled "est'". In the longer clause
    // the copula is dropped.
    EXPECT_TRUE(simple.Word(1).Emitted);
    EXPECT_EQ(simple.Word(1).NumberText, "est'");
}

TEST_F(VerbFamilyTest, MusiAfterAPronounBecomesTheDativeOfNuzhno) {
    TWypowiedzeniePl& u = Split(2, "On musi pracować.", {210, 103, 100}, {0, 1, 1});
    u.TranslateCopulaIntoRussian();
    // The whole phrase is written into the verb's NumberText, and the pronoun word is no longer
    // emitted. The pronoun is folded into the phrase.
    EXPECT_EQ(u.Word(1).NumberText, "emu nužno"_cp.view());
    EXPECT_FALSE(u.Word(0).Emitted);
}

// chce mi się is хочется with the person first: się goes unless a reflexive
// infinitive after it takes it (Nie chce mu się uczyć: учиться); chcę się
// is no wanting of this kind.
TEST_F(VerbFamilyTest, WantingWithSieIsTheRussianImpersonalVerb) {
    struct Row {
        const char* text;
        std::vector<int> categories;
        std::string_view russian;
        bool sieSaid;
    };
    // Third-person present gives "hočetsâ" and the neuter past gives "hotelos'". With a reflexive
    // infinitive, "się" stays emitted because the infinitive takes it. The first-person "Chcę" is
    // not matched at all: its text stays empty and "się" stays.
    const std::vector<Row> rows = {
        {"Chce mi się spać.", {103, 210, 210, 100}, "hočetsâ"_cp.view(), false},
        {"Chciało mi się spać.", {116, 210, 210, 100}, "hotelos'"_cp.view(), false},
        {"Chce mu się uczyć.", {103, 210, 210, 100}, "hočetsâ"_cp.view(), true},
        {"Chcę mi się spać.", {101, 210, 210, 100}, "", true},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Split(2, r.text, r.categories, {1, 0, 0, 1});
        // Only the "uczyć" row gets an entry with a "##*R" reading. That reading is what lets the
        // infinitive claim "się".
        const bool learning = std::string_view(r.text).find("uczy") != std::string_view::npos;
        AddMeaning(u, 3,
                   learning ? "uczyć _##5 učit' *5 ##5 ##*R učit'sâ *5"_cp.view()
                            : "spać _##5 spat' *5"_cp.view(),
                   100);
        // Split sets no lemma, so "chcieć" is set here for the step to see.
        u.Word(0).Lemma = "chcieć"_cp;
        u.TranslatePolishWantingMood();
        EXPECT_EQ(u.Word(0).NumberText, r.russian) << r.text;
        EXPECT_EQ(u.Word(2).Emitted, r.sieSaid) << r.text;
    }
}

TEST_F(VerbFamilyTest, StatesAfterBycAreTheRussianPast) {
    struct Row {
        const char* text;
        std::vector<int> categories;
        std::string_view russian;
    };
    const std::vector<Row> rows = {
        {"Jestem zmęczona.", {101, 82}, "ustala"},
        {"Byliśmy zmęczeni.", {117, 91}, "ustali"},
        {"Jest przeziębiony.", {103, 150}, "prostudilsâ"_cp.view()},
        // the future keeps its verb
        {"Będę zmęczona.", {136, 82}, ""},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Split(2, r.text, r.categories, {1, 0});
        u.Word(0).Lemma = "być"_cp;
        u.TranslatePolishStatesAsPast();
        EXPECT_EQ(u.Word(1).NumberText, r.russian) << r.text;
        // Both directions hold: a Russian past form hides "być", and a future row, with empty
        // text, keeps it.
        EXPECT_EQ(u.Word(0).Emitted, r.russian.empty()) << r.text;
    }
}

TEST_F(VerbFamilyTest, TemplateChoice) {
    struct Row {
        const char* name;
        std::vector<std::string> lines;
        bool forced;            // the key gets a forced equivalent
        const char* equivalent; // its first sense
    };
    // Each row loads fresh templates and checks whether step group 68 sets ForcedEquivalent. When
    // it does, it checks the first sense of the entry's first sub-record.
    const std::vector<Row> rows = {
        {"no tokens: applies at once", {"padać_v. = lit' *5"}, true, "lit'"},
        {"the first applicable line wins",
         {"padać_v. {neg} = xx *5", "padać_v. = lit' *5", "padać_v. = yy *5"},
         true,
         "lit'"},
        {"no or an unknown abbreviation never applies", {"padać_ = xx *5", "padać_q. = yy *5"}, false, ""},
        {"tags of another language never hold",
         {"padać_v. U = xx *5", "padać_v. C = xx *5", "padać_v. THE = xx *5"},
         false,
         ""},
        {"an infinitive token never matches", {"padać_v. inf$ = xx *5", "padać_v. sth = xx *5"}, false, ""},
        {"the lemma's templates hide the text's", {"padać_v. {pass} = xx *5", "pada_v. = yy *5"}, false, ""},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Split(2, "Pada deszcz.", {103, 1}, {1, 0});
        std::vector<std::string> lines;
        for (const std::string& l : r.lines) lines.push_back(Cp(l));
        Templates(lines);
        AddMeaning(u, 0, "padać _##5 padat' *5"_cp, 103);
        u.Word(0).WordClass = kClassVerb;
        // Step group 68 is the one that applies collocation templates in these tests.
        u.RunStepGroup(68);
        EXPECT_EQ(u.HasFlag(0, wf::ForcedEquivalent), r.forced) << r.name;
        if (r.forced) {
            // The forced equivalent replaces the sense text inside the word's own entry, so the
            // check reads it from meaning 0.
            EXPECT_EQ(u.Word(0).Meanings.Item(0).Entry.SubRecords.GetItem(0)->Senses.GetItem(0)->Text(),
                      Cp(r.equivalent))
                << r.name;
        }
    }

    // A word that already has a forced equivalent is not looked up.
    TWypowiedzeniePl& u = Split(2, "Pada deszcz.", {103, 1}, {1, 0});
    Templates({"padać_v. = lit' *5"_cp});
    AddMeaning(u, 0, "padać _##5 padat' *5"_cp, 103);
    u.Word(0).WordClass = kClassVerb;
    u.Word(0).IncludeFlag(wf::ForcedEquivalent);
    u.RunStepGroup(68);
    // The template would give "lit'", yet the entry still has a single sense. A word already
    // forced is skipped entirely.
    EXPECT_EQ(u.Word(0).Meanings.Item(0).Entry.SubRecords.GetItem(0)->Senses.Count(), 1);
}

TEST_F(VerbFamilyTest, AKindThatDropsATokenLeavesTheDictionaryAsItWas) {
    TWypowiedzeniePl& u = Split(2, "Zmiana na lepsze.", {2, 211, 81}, {0, -1, 0});
    Templates({"zmiana_s. na X = izmenenie *3"_cp});
    AddMeaning(u, 0, "zmiana _##2 smena *2"_cp, 2);
    u.Word(0).WordClass = kClassNoun;
    u.Word(0).IncludeFlag(wf::GroupHead);
    u.RunStepGroup(68);
    TTransSlownikKolokacji& d = *test::Ctx().CollocationDictionary();
    int index = 0;
    // FindCollocations reports through its index argument. Only the return value and the stored
    // list are checked.
    ASSERT_TRUE(d.FindCollocations("zmiana", index));
    ASSERT_EQ(d.Collocations.Count(), 1);
    // After matching fails on "na lepsze", the stored elements are still exactly "na" and "X".
    // Matching does not rewrite the template.
    EXPECT_EQ(d.Collocations.GetItem(0)->Elements, (std::vector<std::string>{"na", "X"}));
}

} // namespace

namespace {

// Russian source, written in the internal transliteration; the groups are
// built by hand.
class RussianConstructionTest : public VerbFamilyTest {
  protected:
    // Builds "u vas est' mašina" with the polite-pronoun setting written into the shared context.
    // "u" is a preposition, byt' is a form-1 verb with a meaning, and the possessed noun is a
    // nominative subject group.
    TWypowiedzeniePl& Possession(int politeSetting) {
        TWypowiedzeniePl& u = Split(1, "u vas est' mašina", {211, 210, 103, 4}, {-1, 0, 1, 0});
        test::Ctx().Settings.RuZaimekVy = static_cast<std::uint8_t>(politeSetting);
        u.Word(0).WordClass = kClassPreposition;
        AddMeaning(u, 2, "byt' _##5 być *5"_cp, 103);
        u.Word(2).WordClass = kClassVerb;
        u.Word(2).Group()->Form = 1;
        u.Word(3).Group()->CaseString = "1";
        u.Word(3).Group()->SetType(gt::Subject);
        return u;
    }
};

TEST_F(RussianConstructionTest, PoliteVyCountsAsTheSettingSays) {
    struct Row {
        int setting;
        int person;
    };
    // Setting 0 gives person 5, setting 2 gives person 3 and setting 5 gives person 6. In every
    // case "u" is dropped, the pronoun takes case 1 and the noun becomes a case-4 direct object.
    for (const Row r : {Row{0, 5}, Row{2, 3}, Row{5, 6}}) {
        TWypowiedzeniePl& u = Possession(r.setting);
        u.RunStepGroup(48);
        EXPECT_FALSE(u.Word(0).Emitted) << r.setting;
        EXPECT_EQ(ToStored(u.Word(1).Group()->ChosenCase), 1) << r.setting;
        EXPECT_EQ(ToStored(u.Word(3).Group()->ChosenCase), 4) << r.setting;
        EXPECT_EQ(u.Word(3).Group()->GroupType, gt::DirectObject) << r.setting;
        EXPECT_EQ(u.Word(2).Group()->Person, r.person) << r.setting;
        EXPECT_TRUE(u.HasFlag(2, wf::ForcedEquivalent)) << r.setting;
    }

    // The conditional particle takes the Polish person ending of the verb.
    for (const Row r : {Row{0, 6}, Row{2, 3}}) {
        TWypowiedzeniePl& c = Split(1, "čtóby vy prišli", {212, 210, 117}, {-1, 0, 1});
        test::Ctx().Settings.RuZaimekVy = static_cast<std::uint8_t>(r.setting);
        // The verb word itself is put in person 5. Its group's person still follows the setting,
        // not this value.
        c.Word(2).Person = 5;
        c.TranslateRussianConditional();
        // Only setting 0 adds the "ście" ending to the particle, and its person then becomes 6.
        EXPECT_EQ(c.Word(0).TextAfter, r.setting == 0 ? "ście"_cp.str() : std::string()) << r.setting;
        EXPECT_EQ(c.Word(2).Group()->Person, r.person) << r.setting;
    }
}

TEST_F(RussianConstructionTest, PossessionNeedsTheWholeUtterance) {
    // An adverb after the possessed group: another construction.
    TWypowiedzeniePl& u = Split(1, "u menâ kniga segodnâ", {211, 210, 4, 218}, {-1, 0, 0, -1});
    u.Word(0).WordClass = kClassPreposition;
    u.Word(2).Group()->CaseString = "1";
    u.RunStepGroup(48);
    // With an adverb after the possessed group the possession rule does not fire: "u" stays and
    // the pronoun's case stays 0.
    EXPECT_TRUE(u.Word(0).Emitted);
    EXPECT_EQ(ToStored(u.Word(1).Group()->ChosenCase), 0);
}

TEST_F(RussianConstructionTest, ConditionalWithoutAVerbChangesNothing) {
    // "čtoby" + infinitive: no finite verb, so neither the particle nor the
    // list's default group is touched.
    TWypowiedzeniePl& u = Split(1, "prišël čtóby pomoč", {114, 212, 100}, {1, -1, 1});
    const std::string before = DefaultsFingerprint(u.WordList);
    u.TranslateRussianConditional();
    EXPECT_TRUE(u.Word(1).Emitted);
    // Without a finite verb, TenseCode stays 0 and the particle is kept.
    EXPECT_EQ(u.Word(0).Group()->TenseCode, 0);
    EXPECT_EQ(DefaultsFingerprint(u.WordList), before);

    // "by" right after a past verb: the particle goes, the verb is conditional.
    TWypowiedzeniePl& b = Split(1, "prišël by", {114, 213}, {1, -1});
    b.TranslateRussianConditional();
    EXPECT_FALSE(b.Word(1).Emitted);
    // The past verb before "by" gets TenseCode 4, and the particle is dropped.
    EXPECT_EQ(b.Word(0).Group()->TenseCode, 4);
}

TEST_F(RussianConstructionTest, NadoNeedsTheInfinitiveWithinThreeWords) {
    struct Row {
        const char* text;
        std::vector<int> categories;
        bool rebuilt;
    };
    // The infinitive follows "nado" directly in the first row but comes five words later in the
    // second. Only the first is rebuilt.
    const std::vector<Row> rows = {
        {"mne nado idti", {210, 218, 100}, true},
        {"mne nado očen skoro domoj idti", {210, 218, 218, 218, 218, 100}, false},
    };
    for (const Row& r : rows) {
        // Only the pronoun forms a group, and the other words stay outside any group.
        std::vector<int> groups(r.categories.size(), -1);
        groups[0] = 0;
        TWypowiedzeniePl& u = Split(1, r.text, r.categories, groups);
        // The step reads the text "nado1" as it stands.
        u.Word(1).SetText("nado1");
        u.Word(0).Group()->CaseString = "3";
        u.RunStepGroup(58);
        // Word 1 has no meaning, so the step has nothing to force an equivalent onto.
        EXPECT_EQ(u.HasFlag(1, wf::ForcedEquivalent), false) << r.text; // no meaning to force on
        // A rebuilt pronoun group gets type 9 and stored case 1. Otherwise its type stays 0.
        EXPECT_EQ(u.Word(0).Group()->GroupType, r.rebuilt ? 9 : 0) << r.text;
        if (r.rebuilt) {
            EXPECT_EQ(ToStored(u.Word(0).Group()->ChosenCase), 1);
            ASSERT_TRUE(u.InGroup(1));
            // Rebuilding puts "nado" in a group of its own, with person 1 and TenseCode 1.
            EXPECT_EQ(u.Word(1).Group()->Person, 1);
            EXPECT_EQ(u.Word(1).Group()->TenseCode, 1);
        }
    }
}

} // namespace
