// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "app/untListyModel.h"
#include "dictionary/DictTestSupport.h"
#include "foundation/Utf8.h"
#include "foundation/untUtils_CodePage.h"

using namespace pramik2;
using namespace pramik2::literals;

namespace {

// Each test gets a fresh line store; the list under test is bound to it with BindLines.
class Lists : public pramik2::test::DictionaryTest {
  protected:
    TLinieSlownika lines_;
};

} // namespace

// The model is built after the words are added, so Refill is what shows them. With an empty Edit
// and no selection, both Add and Remove are disabled.
TEST_F(Lists, UntranslatedWordsAddTrimmedSortedAndOnce) {
    TTransSlownikNieTlum list(kKindWordLists, kCodecOtherList, 0, '_');
    list.BindLines(&lines_);
    int p = 0;
    list.AddWord("kot", p);
    list.AddWord("zebra", p);
    TSlowaNietlumaczoneModel m(list, 0);
    m.Refill();
    EXPECT_EQ(m.Rows(), (std::vector<std::u16string>{u"kot", u"zebra"}));
    EXPECT_FALSE(m.AddEnabled());
    EXPECT_FALSE(m.RemoveEnabled());

    m.Edit = u"   ";
    EXPECT_FALSE(m.AddEnabled()) << "blanks alone add nothing";
    m.Edit = u"  ćma ";
    // Add trims Edit, inserts the word in sorted order, selects the new row and clears Edit.
    ASSERT_TRUE(m.Add());
    EXPECT_EQ(m.Rows(), (std::vector<std::u16string>{u"ćma", u"kot", u"zebra"}));
    EXPECT_EQ(m.Selected, 0);
    EXPECT_TRUE(m.Edit.empty());
    // The list keeps the word in its narrow form, compared here with the _cp literal.
    EXPECT_EQ(list.GetWord(0), std::string("ćma"_cp));

    m.Edit = u"zebra";
    ASSERT_TRUE(m.Add());
    EXPECT_EQ(m.Rows().size(), 3u) << "a listed word is selected, not added";
    // "zebra" is already row 2 of ćma, kot, zebra, so Add only selects it.
    EXPECT_EQ(m.Selected, 2);

    // Remove deletes the selected row from the list itself, then leaves nothing selected. A second
    // Remove therefore fails.
    ASSERT_TRUE(m.Remove());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(m.Rows(), (std::vector<std::u16string>{u"ćma", u"kot"}));
    EXPECT_FALSE(m.RemoveEnabled()) << "nothing selected after a removal";
    EXPECT_FALSE(m.Remove());
}

// The form follows Polish counting. 1 gives "zdanie". 2–4 and 22 give "zdania". 0, 5, 12, 111 and
// 1000 give "zdań". The result is narrow, so it is widened for language 0 before being compared
// with the UTF-8 expectation.
TEST_F(Lists, CountedNounForms) {
    const std::string noun = "zdanie *41";
    const struct {
        int count;
        const char* form;
    } cases[] = {{0, "zdań"},  {1, "zdanie"},  {2, "zdania"}, {4, "zdania"}, {5, "zdań"},
                 {12, "zdań"}, {22, "zdania"}, {111, "zdań"}, {1000, "zdań"}};
    for (const auto& c : cases) {
        std::u16string want;
        Utf8ToWide(c.form, want);
        EXPECT_EQ(AnsiToWideLang(CountedNounForm(0, noun, c.count), 0, true), want) << c.count;
    }
    EXPECT_EQ(CountedNounForm(1, noun, 5), "zdanie") << "another interface language: the lemma";
}

namespace {

class ArchiveModel : public pramik2::test::DictionaryTest {
  protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        archive_ =
            std::make_unique<TTransSlownikZdan>(kKindSentenceArchive, kCodecOtherList, 6, 0, 0x14, 0x15);
        archive_->BindLines(&lines_);
    }
    // Keys run "aa", "ab", … ('a' + i / 26, then 'a' + i % 26), so i = 1 gives "ab". Later tests
    // use this to add a second translation to an existing sentence.
    void AddN(int n) {
        for (int i = 0; i < n; ++i) {
            const std::string k =
                std::string(1, static_cast<char>('a' + i / 26)) + static_cast<char>('a' + i % 26);
            archive_->AddSentence("zdanie " + k, "tl " + k);
        }
    }
    // Widens a UTF-8 literal so it can be compared with the model's UTF-16 status and page texts.
    static std::u16string W(const char* utf8) {
        std::u16string w;
        Utf8ToWide(utf8, w);
        return w;
    }
    TLinieSlownika lines_;
    std::unique_ptr<TTransSlownikZdan> archive_;
};

} // namespace

// With no sentences, the status uses the "zdań" form for 0 and every button is off.
TEST_F(ArchiveModel, EmptyArchive) {
    TArchiwumZdanModel m(*archive_);
    m.Show(5);
    EXPECT_TRUE(m.Page().empty());
    EXPECT_EQ(m.Status(), W("0 zdań w archiwum"));
    EXPECT_FALSE(m.SentenceButtonsEnabled());
    EXPECT_FALSE(m.TranslationButtonsEnabled());
    EXPECT_FALSE(m.ShowAllEnabled());
}

// 12 sentences in 5 visible rows give MaxPosition 12 − 5 = 7. Page Down moves the top from 0 to 5,
// is clamped at 7, then selects the last row (row 4, sentence 7 + 4 = 11). One more Page Down
// changes nothing and returns false.
TEST_F(ArchiveModel, PagingKeys) {
    AddN(12);
    TArchiwumZdanModel m(*archive_);
    m.Show(5);
    EXPECT_EQ(m.Status(), W("12 zdań w archiwum"));
    ASSERT_EQ(m.Page().size(), 5u);
    EXPECT_EQ(m.SelectedRow(), 0);
    EXPECT_EQ(m.MaxPosition(), 7);

    EXPECT_FALSE(m.KeyDown(TArchiwumZdanModel::Key::PageUp, false)) << "already on the first row";
    EXPECT_TRUE(m.KeyDown(TArchiwumZdanModel::Key::PageDown, false));
    EXPECT_EQ(m.Position(), 5);
    EXPECT_TRUE(m.KeyDown(TArchiwumZdanModel::Key::PageDown, false));
    EXPECT_EQ(m.Position(), 7);
    EXPECT_TRUE(m.KeyDown(TArchiwumZdanModel::Key::PageDown, false));
    EXPECT_EQ(m.Position(), 7) << "at the end Page Down selects the last row";
    EXPECT_EQ(m.SelectedRow(), 4);
    EXPECT_EQ(m.SelectedSentence(), 11);
    EXPECT_FALSE(m.KeyDown(TArchiwumZdanModel::Key::PageDown, false));

    EXPECT_TRUE(m.KeyDown(TArchiwumZdanModel::Key::Home, true));
    EXPECT_EQ(m.Position(), 0);
    EXPECT_EQ(m.SelectedRow(), 0);
    EXPECT_FALSE(m.KeyDown(TArchiwumZdanModel::Key::Up, false));
    // At position 0, End selects row 4 (sentence 4). Down then scrolls by one to position 1, so
    // sentence 5 is selected.
    EXPECT_TRUE(m.KeyDown(TArchiwumZdanModel::Key::End, false));
    EXPECT_EQ(m.SelectedRow(), 4);
    EXPECT_TRUE(m.KeyDown(TArchiwumZdanModel::Key::Down, false));
    EXPECT_EQ(m.Position(), 1);
    EXPECT_EQ(m.SelectedSentence(), 5);
    EXPECT_TRUE(m.KeyDown(TArchiwumZdanModel::Key::End, true));
    EXPECT_EQ(m.SelectedSentence(), 11);

    // A taller list keeps the selected sentence in view.
    m.Resize(3);
    EXPECT_EQ(m.SelectedSentence(), 11);
    EXPECT_EQ(m.Position(), 9);
}

TEST_F(ArchiveModel, SearchAndTranslations) {
    AddN(3);
    // "zdanie ab" already exists, so this adds its second translation. The archive still holds 3
    // sentences.
    archive_->AddSentence("zdanie ab", "drugie");
    TArchiwumZdanModel m(*archive_);
    m.Show(10);
    EXPECT_EQ(m.Search(u"nic takiego", false, false), 0);
    EXPECT_FALSE(m.FilterMode());
    EXPECT_EQ(m.Page().size(), 3u) << "no match leaves the full list";
    EXPECT_EQ(m.Status(), W("Nie znaleziono pasujących zdań"));

    // A match switches to filter mode, where the page shows only the matches until ShowAll.
    EXPECT_EQ(m.Search(u"ab", false, false), 1);
    EXPECT_TRUE(m.FilterMode());
    EXPECT_TRUE(m.ShowAllEnabled());
    ASSERT_EQ(m.Page().size(), 1u);
    EXPECT_EQ(m.Status(), W("Znaleziono 1 zdanie"));
    EXPECT_EQ(m.Translations().size(), 2u);
    m.ShowAll();
    EXPECT_FALSE(m.FilterMode());
    EXPECT_EQ(m.Page().size(), 3u);

    EXPECT_FALSE(TArchiwumZdanModel::SearchEnabled(u"  "));
    EXPECT_TRUE(TArchiwumZdanModel::SearchEnabled(u" a "));
}

// With AddN(2) plus the extra translation, the archive holds 2 sentences. Row 1 is "zdanie ab",
// which has two translations.
TEST_F(ArchiveModel, DeletingTheOnlyTranslationDeletesTheSentence) {
    AddN(2);
    archive_->AddSentence("zdanie ab", "drugie");
    TArchiwumZdanModel m(*archive_);
    m.Show(10);
    m.SelectRow(1, 0);
    ASSERT_EQ(m.Translations().size(), 2u);
    EXPECT_FALSE(m.DeletingTranslationDeletesSentence());
    ASSERT_TRUE(m.DeleteSelectedTranslation());
    EXPECT_EQ(archive_->Count(), 2);
    EXPECT_EQ(m.Translations().size(), 1u);

    // After the first deletion only one translation is left. Deleting it removes the whole
    // sentence: 2 sentences become 1.
    m.SelectRow(1, 0);
    EXPECT_TRUE(m.DeletingTranslationDeletesSentence());
    ASSERT_TRUE(m.DeleteSelectedTranslation());
    EXPECT_EQ(archive_->Count(), 1);
    EXPECT_EQ(m.Count(), 1) << "the delete handler refreshed the window";
    EXPECT_EQ(m.Status(), W("1 zdanie w archiwum"));
}

// The text goes in and comes out through the model's UTF-16 interface, so Cyrillic must survive
// the archive's own storage form.
TEST_F(ArchiveModel, CyrillicSentencesRoundTrip) {
    TArchiwumZdanModel m(*archive_);
    m.Show(10);
    m.AddSentence(W("Я дома."), W("Jestem w domu."));
    ASSERT_EQ(archive_->Count(), 1);
    EXPECT_EQ(m.Count(), 1) << "the add handler refreshed the window";
    ASSERT_EQ(m.Page().size(), 1u);
    EXPECT_EQ(m.Page()[0], W("Я дома."));
    m.SelectRow(0, 0);
    EXPECT_EQ(m.SelectedTranslationText(), W("Jestem w domu."));
    EXPECT_TRUE(
        m.ReplaceTranslation(m.SelectedSentenceText(), m.SelectedTranslationText(), W("Jestem w domu!")));
    EXPECT_EQ(m.SelectedTranslationText(), W("Jestem w domu!"));
    ASSERT_TRUE(m.DeleteSelectedSentence());
    EXPECT_EQ(archive_->Count(), 0);
    EXPECT_TRUE(m.Page().empty());
}

// The mode picks the dialog caption. The rows show the sentence read-only in mode 2 and editable
// in mode 0. OK needs both texts non-empty.
TEST(ArchiveAddDialog, ModesAndOk) {
    EXPECT_EQ(TArchiwumZdanDodaj{0}.CaptionId(), TTextId::AddSentenceToArchive);
    EXPECT_EQ(TArchiwumZdanDodaj{1}.CaptionId(), TTextId::AddTranslationToArchive);
    EXPECT_EQ(TArchiwumZdanDodaj{2}.CaptionId(), TTextId::EditSentenceTranslation);
    EXPECT_FALSE(TArchiwumZdanDodaj{0}.SentenceReadOnly());
    EXPECT_TRUE(TArchiwumZdanDodaj{2}.SentenceReadOnly());
    EXPECT_FALSE(TArchiwumZdanDodaj::OkEnabled(u"a", u""));
    EXPECT_TRUE(TArchiwumZdanDodaj::OkEnabled(u"a", u"b"));
}
