// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictTestSupport.h"
#include "dictwindow/untEntryRenderer.h"
#include "foundation/Languages.h"
#include "foundation/Utf8.h"
#include "platform/MemoryEditor.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

std::string Utf8(const std::u16string& s) {
    std::string out = WideToUtf8(s);
    for (char& c : out)
        if (c == '\r') c = '\n';
    return out;
}

class Render : public pramik2::test::DictionaryTest {
  protected:
    std::string Show(int source, std::string_view line, int option = 1, bool tool = false) {
        auto d =
            MakeMainFormatDictionary(kKindMain, source, source == kLangRussian ? kLangPolish : kLangRussian);
        entry_.Parse(line, true, *d);
        TEntryRenderer r(view_, output_, source, source == kLangRussian ? kLangPolish : kLangRussian);
        r.PronunciationOption = option;
        r.ToolFace = tool;
        r.ShowEntry(entry_, true);
        hidden_ = r.HiddenRanges();
        visible_ = Utf8(r.VisibleText());
        return Utf8(view_.Text());
    }
    MemoryEditor view_;
    TEditOutputSettings output_;
    TTransSlownikSlowo entry_;
    std::vector<std::string> hidden_;
    std::string visible_;
};

} // namespace

const std::string kX86(1, '\x86');
const std::string kX89(1, '\x89');
const std::string kPhrase(1, '\xD7');

TEST_F(Render, EntriesReadLikeAPrintedDictionary) {
    struct Case {
        int source;
        std::string line;
        int option;
        std::string shown;
    };
    const Case cases[] = {
        // Stress as a combining accent after its vowel; pronunciation in brackets.
        {kLangRussian, "kníga _##2 książka *2, księga *2"_cp, 0,
         "кни́га\n[kníga]\nrzecz. f \n\n1. książka (f), księga (f)\n\n"},
        // A word the pronunciation cannot stress gets no empty brackets; the
        // transcription line is there whatever the stress.
        {kLangRussian, "koška _##2 kotka *2, rak *10, kot *10"_cp, 0,
         "кошка\nrzecz. f \n\n1. kotka (f), rak (m), kot (m)\n\n"},
        {kLangRussian, "koška _##2 kotka *2"_cp, 1, "кошка\n(koszka)\nrzecz. f \n\n1. kotka (f)\n\n"},
        {kLangRussian, "koška _##2 kotka *2"_cp, 3, "кошка\nrzecz. f \n\n1. kotka (f)\n\n"},
        // Different codes: each numbered sub-record has its own grammar.
        {kLangRussian, "stat' _##6 zostać *5 ##2 postać *2"_cp, 1,
         "стать\n(stać)\n\n1. czas. zostać\n2. rzecz. f postać (f)\n\n"},
        // Two codes of one sub-record: one label when alike, else joined by " lub ".
        {kLangRussian, "zamok _##1" + kX86 + "1 zamek *10", 3, "замок\nrzecz. m \n\n1. zamek (m)\n\n"},
        {kLangRussian, "zamok _##1" + kX86 + "6 zamek *10", 3,
         "замок\nrzecz. m  lub czas. \n\n1. zamek (m)\n\n"},
        // Multi-word headwords: no pronunciation, no noun label, "zwrot z czas." for a verb.
        {kLangRussian, "železnaja doroga _##2 kolej *2"_cp, 0, "железнайа дорога\nf \n\n1. kolej\n\n"},
        {kLangRussian, "idti domoj _##6 iść do domu"_cp, 0,
         "идти домой\nzwrot z czas. \n\n1. iść do domu\n\n"},
        // Government: the Russian case word, then the Polish preposition and case.
        {kLangRussian, "ždat' _##6 czekać $4:4, wyczekiwać $ot2:przed5, x $2:7"_cp, 3,
         "ждать\nczas. \n\n1. czekać (кого/что: kogoś/coś), wyczekiwać (от кого/чего: przed kimś/czymś), "
         "x\n\n"},
        // A Polish source never shows its own case word.
        {kLangPolish, "czekać _##5 ždat' $4:2"_cp, 0, "czekać\nczas. \n\n1. ждать (кого/чего)\n\n"},
        // "skrót od:" shows the equivalent in the source script.
        {kLangRussian, "OON _##2 (skrót od: Organizacija) ONZ *2"_cp, 3,
         "ООН\nrzecz. f \n\n1. (skrót od: Organizacija) ОНЗ (f)\n\n"},
        // Phrases under the entry, source bold, target after it.
        {kLangRussian, "koška _##2 kotka *2 "_cp.str() + kPhrase + "koški-myški _ kotki-myszki"_cp.str(), 3,
         "кошка\nrzecz. f \n\n1. kotka (f)\n\nкошки-мышки kotki-myszki\n\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Show(c.source, c.line, c.option), c.shown) << c.line;
}

TEST_F(Render, AnExcludedSenseIsHiddenAndLeavesNoDanglingSeparator) {
    const std::string line = "zamok _##1 zamek *10, zamknięcie *3, "_cp.str() + kX89 + " kłódka *2"_cp.str();
    const std::string all = Show(kLangRussian, line, 3);
    EXPECT_EQ(all, "замок\nrzecz. m \n\n1. zamek (m), zamknięcie (n)kłódka \n\n");
    ASSERT_EQ(hidden_.size(), 1u);
    EXPECT_EQ(visible_, "замок\nrzecz. m \n\n1. zamek (m), zamknięcie (n)\n\n");
    // The hidden run is drawn small and in the background colour.
    const int start = std::stoi(hidden_[0]);
    const auto runs = view_.FormatRuns(start, 1);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].Attributes.Size, 2);
}

TEST_F(Render, AFilterThatLeavesNothingRendersEverySubRecord) {
    auto d = MakeMainFormatDictionary(kKindMain, kLangRussian, kLangPolish);
    entry_.Parse("stat' _##6 zostać *5 ##2 postać *2"_cp, false, *d);
    TEntryRenderer r(view_, output_, kLangRussian, kLangPolish);
    r.PronunciationOption = 3;
    // Type 1 is a noun type: the verb sub-record goes.
    r.RenderEntry(entry_, {}, false, "od: ", 1);
    EXPECT_EQ(Utf8(view_.Text()), "od: стать\n\n1. rzecz. f postać (f)\n\n");
    r.Clear();
    // A type of no class of the entry would leave "od: стать" bare.
    r.RenderEntry(entry_, {}, false, "od: ", 250);
    EXPECT_EQ(Utf8(view_.Text()), "od: стать\n\n1. czas. zostać\n2. rzecz. f postać (f)\n\n");
}

TEST_F(Render, AFailureLeavesTheErrorLine) {
    // Nothing in a parsed entry throws; an editor that does stands for it.
    struct Throwing : MemoryEditor {
        void AppendLine(std::string_view text) override {
            if (armed) throw std::runtime_error("edit gone");
            MemoryEditor::AppendLine(text);
        }
        bool armed = true;
    } edit;
    auto d = MakeMainFormatDictionary(kKindMain, kLangRussian, kLangPolish);
    entry_.Parse("koška _##2 kotka *2"_cp, false, *d);
    TEntryRenderer r(edit, output_, kLangRussian, kLangPolish);
    r.ShowEntry(entry_, false);
    EXPECT_EQ(Utf8(edit.Text()), "Błąd !");
}

TEST_F(Render, BaseFormsOfAnInflectedForm) {
    auto main = MakeMainFormatDictionary(kKindMain, kLangRussian, kLangPolish);
    TLinieSlownika lines;
    pramik2::test::FillLines(lines, {"kníga _##2 książka *2"_cp, "stat' _##6 zostać *5 ##2 postać *2"_cp},
                             *main);
    main->BindLines(&lines);
    TOdwolania refs;
    auto add = [&](std::string lemma, int code, int priority) {
        refs.Add();
        refs.CurrentItem->Lemma = std::move(lemma);
        refs.CurrentItem->Code1 = static_cast<unsigned char>(code);
        refs.CurrentItem->Priority = priority;
    };
    add("kniga", 4, 50); // the accusative singular
    add("kniga", 1, 0);  // priority 0: never shown
    add("knigu", 1, 50); // the word itself
    add("nigde", 1, 50); // not in the dictionary
    TZnajdzOpcje options;
    TEntryRenderer r(view_, output_, kLangRussian, kLangPolish);
    r.PronunciationOption = 3;
    r.ShowReferences(refs, options, "knigu", *main, false);
    const std::string shown = Utf8(view_.Text());
    EXPECT_EQ(shown.rfind("книгу\n\n", 0), 0u) << shown;
    EXPECT_EQ(shown.find("od: "), shown.rfind("od: ")) << "one base entry: " << shown;
    EXPECT_NE(shown.find("od: кни́га\nrzecz. f \n\n1. książka (f)"), std::string::npos) << shown;
    // A declined form is described by its cases.
    EXPECT_NE(shown.find("книгу\n\nforma biernika l.p.\nod: "), std::string::npos) << shown;

    // A guessed form gets its description only, no base entry.
    r.Clear();
    options.GuessFeatures.Add(226);
    r.ShowReferences(refs, options, "knigu", *main, true);
    EXPECT_EQ(Utf8(view_.Text()).find("od: "), std::string::npos);
}
