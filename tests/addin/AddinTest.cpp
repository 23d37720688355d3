// SPDX-License-Identifier: GPL-3.0-or-later
// The add-in through its automation object over in-memory hosts and the
// golden fixture dictionary: documents, sentences, cells and pages are
// translated in place, formatting runs and everything not translated stay,
// a stop leaves whole units, a busy controller refuses a second request.
#include "addin/untTranslatorThreadCommon.h"
#include "addin/untTranslatorThreadIE.h"
#include "addin/untTranslatorThreadWord.h"
#include "addin/untZelviaComm.h"
#include "addin/untZelviaCommControl.h"
#include "dictionary/untSlowniki.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/untKod.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/AddinMemoryHosts.h"
#include "platform/Folders.h"
#include "platform/Question.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pramik2 {
namespace {

constexpr std::u16string_view kRu = u"Книга в столе.";
constexpr std::u16string_view kPl = u"Książka jest w stole.";

// The progress dialog, whose button a test clicks when the bar reaches a
// position: a click at a known point of the run.
class ClickingQuestions : public ScriptedQuestionService {
  public:
    void SetProgress(int position, int max) override {
        ScriptedQuestionService::SetProgress(position, max);
        if (onProgress) onProgress(position, max);
    }
    std::function<void(int position, int max)> onProgress;
};

class Addin : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* root = std::getenv("PRAMIK2_TEST_TMP");
        tmp = std::string(root ? root : "/tmp") + "/addin-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(tmp);
        std::filesystem::create_directories(tmp);
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_GOLDEN_SHARE_DIR);
        SetFolderVariable("PRAMIK2_DATA_DIR", tmp);
        SetFolderVariable("PRAMIK2_CONFIG_DIR", tmp);
        auto service = std::make_unique<ClickingQuestions>();
        questions = service.get();
        InstallQuestionService(std::move(service));
        InitPytanie();
        comm = new TZelviaComm();
    }
    void TearDown() override {
        comm->Release();
        FreeZelviaCommControl();
        SetAddinOptionsDialogHook({});
        FreeDictionaries();
        FreeLineCodec();
        InstallQuestionService(nullptr);
    }
    TZelviaCommControl& control() { return ZelviaCommControl(); }
    std::u16string LastShownText() const {
        return questions->Shown.empty() ? std::u16string() : questions->Shown.back().Text;
    }

    std::string tmp;
    ClickingQuestions* questions = nullptr;
    TZelviaComm* comm = nullptr;
};

WordFormat Bold() {
    WordFormat f;
    f.Bold = true;
    return f;
}

WordFormat Italic() {
    WordFormat f;
    f.Italic = true;
    f.Font = "Arial";
    return f;
}

// ---- the automation object and the controller ----

TEST_F(Addin, TestComInitialisesAndTellsTheDirection) {
    EXPECT_EQ(comm->TestCom(), kSOk);
    EXPECT_TRUE(control().Initialized());
    EXPECT_EQ(LastShownText(), u"Init: True; Dir: 1");
    // The wait message of the start-up was shown and hidden.
    bool waited = false;
    for (const QuestionLayout& l : questions->Shown) waited = waited || l.Text == u"Proszę czekać...";
    EXPECT_TRUE(waited);
}

TEST_F(Addin, DirectionIsStoredAsGivenAndDispatchNumbersReachTheMembers) {
    std::int32_t value = 0;
    EXPECT_EQ(comm->Invoke(203, {}, &value), kSOk);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(comm->Invoke(203, {nullptr, 5, true}, nullptr), kSOk);
    EXPECT_EQ(comm->get_Direction(&value), kSOk);
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(control().Initialized()); // storing it starts nothing
    EXPECT_EQ(comm->Invoke(212, {}, nullptr), kDispEMemberNotFound);
    EXPECT_EQ(comm->get_Direction(nullptr), kEInvalidArg);
}

TEST_F(Addin, StopWhileIdleChangesNothing) {
    EXPECT_EQ(comm->StopTranslation(), kSOk);
    EXPECT_FALSE(control().StopRequested());
    EXPECT_FALSE(control().Busy());
}

TEST_F(Addin, OptionsOpenTheInstalledDialogUnlessBusy) {
    std::vector<int> opened;
    SetAddinOptionsDialogHook([&](int kind) { opened.push_back(kind); });
    EXPECT_EQ(comm->SetOptionsWord(), kSOk);
    EXPECT_EQ(comm->SetOptionsIE(nullptr), kSOk); // no document needed
    EXPECT_EQ(comm->SetOptionsExcel(nullptr), kSOk);
    EXPECT_EQ(opened, (std::vector<int>{kAddinKindWord, kAddinKindIE, kAddinKindExcel}));

    // During a translation the request is dropped.
    auto document = MemoryWordDocument::FromPlainText(kRu);
    control().ProcessMessages = [&] { comm->SetOptionsWord(); };
    comm->TranslateWordAll(document.get());
    EXPECT_EQ(opened.size(), 3u);
    // Without a dialog the member does nothing and still succeeds.
    SetAddinOptionsDialogHook({});
    control().ProcessMessages = {};
    EXPECT_EQ(comm->SetOptionsWord(), kSOk);
}

// ---- word processor ----

TEST_F(Addin, WordDocumentIsTranslatedSentenceBySentenceKeepingEachSentencesFormat) {
    MemoryWordDocument document;
    document.Append(kRu, Bold());
    document.Append(u" ");
    document.Append(kRu, Italic());
    document.Append(u"\r");
    document.Append(u"\r");
    ASSERT_EQ(comm->TranslateWordAll(&document), kSOk);
    EXPECT_EQ(control().LastErrorCode(), 0);
    EXPECT_EQ(document.AllText(), std::u16string(kPl) + u" " + std::u16string(kPl) + u"\r\r");

    WordFormat boldPl = Bold(), italicPl = Italic(), plainPl, plain;
    boldPl.Language = italicPl.Language = plainPl.Language = kWordLanguagePolish;
    // The blank after the first sentence belongs to it and keeps its own
    // format; the paragraph marks are never rewritten.
    const std::vector<MemoryWordDocument::Run> expected = {
        {std::u16string(kPl), boldPl}, {u" ", plainPl}, {std::u16string(kPl), italicPl}, {u"\r\r", plain}};
    EXPECT_EQ(document.Runs(), expected);
    EXPECT_FALSE(control().Busy());
}

TEST_F(Addin, FormattedWordsInsideASentenceKeepTheirFormat) {
    // A bold word and an italic closing mark inside one sentence: each word
    // of the translation takes the format of the word it translates.
    MemoryWordDocument document;
    document.Append(u"Книга в ");
    document.Append(u"столе", Bold());
    document.Append(u".", Italic());
    document.Append(u"\r");
    ASSERT_EQ(comm->TranslateWordAll(&document), kSOk);
    WordFormat plainPl, boldPl = Bold(), italicPl = Italic();
    plainPl.Language = boldPl.Language = italicPl.Language = kWordLanguagePolish;
    const std::vector<MemoryWordDocument::Run> expected = {
        {u"Książka jest w ", plainPl}, {u"stole", boldPl}, {u".", italicPl}, {u"\r", WordFormat{}}};
    EXPECT_EQ(document.Runs(), expected);
}

TEST_F(Addin, WordSelectionTranslatesOnlyTheSentencesItTouches) {
    auto document = MemoryWordDocument::FromPlainText(u"Книга в столе. Книга в столе.\nКнига в столе.");
    document->Select(16, 20); // inside the second sentence
    ASSERT_EQ(comm->TranslateWordSel(document.get()), kSOk);
    EXPECT_EQ(document->PlainText(), u"Книга в столе. Książka jest w stole.\nКнига в столе.\n");
}

TEST_F(Addin, EmptyDocumentsAndBareParagraphMarksStayAsTheyAre) {
    for (std::u16string_view text : {u"", u"\r", u"\r\r\r", u"   \r"}) {
        MemoryWordDocument document;
        document.Append(text);
        ASSERT_EQ(comm->TranslateWordAll(&document), kSOk);
        EXPECT_EQ(document.AllText(), text);
        EXPECT_EQ(control().LastErrorCode(), 0);
    }
}

TEST_F(Addin, PolishIntoRussianUnderAnyOtherDirectionValue) {
    comm->put_Direction(5);
    auto document = MemoryWordDocument::FromPlainText(u"Jan mieszka w Krakowie.");
    ASSERT_EQ(comm->TranslateWordAll(document.get()), kSOk);
    EXPECT_EQ(document->PlainText(), u"Ян мешка в Кракове.\n");
    EXPECT_EQ(document->Runs().front().Format.Language, kWordLanguageRussian);
    std::int32_t value = 0;
    comm->get_Direction(&value);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(ProgramMode, 4);

    // Back to 1: the loaded direction is swapped first, behind the wait message.
    questions->Shown.clear();
    comm->put_Direction(1);
    auto russian = MemoryWordDocument::FromPlainText(kRu);
    comm->TranslateWordAll(russian.get());
    EXPECT_EQ(russian->PlainText(), std::u16string(kPl) + u"\n");
    ASSERT_FALSE(questions->Shown.empty());
    EXPECT_EQ(questions->Shown.front().Text, u"Proszę czekać...");
    EXPECT_EQ(ProgramMode, 3);
}

TEST_F(Addin, AStopLeavesEverySentenceWholeAndTheNextRequestRunsToItsEnd) {
    auto document =
        MemoryWordDocument::FromPlainText(u"Книга в столе. Книга в столе. Книга в столе.\nКнига в столе.");
    // The progress dialog's button, clicked once the first sentence is written.
    questions->onProgress = [&](int position, int) {
        if (position == 1) questions->ClickAbort();
    };
    ASSERT_EQ(comm->TranslateWordAll(document.get()), kSOk);
    EXPECT_EQ(document->PlainText(),
              u"Książka jest w stole. Книга в столе. Книга в столе.\nКнига в столе.\n");
    EXPECT_FALSE(control().Busy());

    questions->onProgress = {};
    ASSERT_EQ(comm->TranslateWordAll(document.get()), kSOk);
    EXPECT_EQ(document->PlainText(),
              u"Książka jest w stole. Książka jest w stole. Książka jest w stole.\nKsiążka jest w stole.\n");
}

TEST_F(Addin, ASecondRequestWhileBusyIsIgnored) {
    auto first = MemoryWordDocument::FromPlainText(kRu);
    auto second = MemoryWordDocument::FromPlainText(kRu);
    ASSERT_TRUE(control().Initialize());
    int calls = 0;
    control().ProcessMessages = [&] {
        ++calls;
        EXPECT_EQ(comm->TranslateWordAll(second.get()), kSOk);
    };
    ASSERT_EQ(comm->TranslateWordAll(first.get()), kSOk);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(first->PlainText(), std::u16string(kPl) + u"\n");
    EXPECT_EQ(second->PlainText(), std::u16string(kRu) + u"\n");
}

TEST_F(Addin, ADocumentOfTheWrongKindOrAFailingHostIsNotReported) {
    MemorySpreadsheet sheet;
    sheet.AddSheet();
    EXPECT_EQ(comm->TranslateWordAll(&sheet), kSOk);
    EXPECT_EQ(control().LastErrorCode(), 4);

    // The host refuses the second write: the first sentence stays translated,
    // the rest untouched, and the add-in is free for the next request.
    auto document = MemoryWordDocument::FromPlainText(u"Книга в столе. Книга в столе. Книга в столе.");
    document->FailReplaceAt = 2;
    EXPECT_EQ(comm->TranslateWordAll(document.get()), kSOk);
    EXPECT_EQ(control().LastErrorCode(), 2);
    EXPECT_EQ(document->PlainText(), u"Książka jest w stole. Книга в столе. Книга в столе.\n");
    EXPECT_FALSE(control().Busy());
}

TEST(WordLanguage, IdentifiersOfTheTargetLanguages) {
    EXPECT_EQ(WordLanguageId(0), 1045);
    EXPECT_EQ(WordLanguageId(6), 1049);
    EXPECT_EQ(WordLanguageId(3), 0);
}

// ---- spreadsheet ----

TEST_F(Addin, UsedRangeIsVisitedRowByRowAndOnlyTextCellsAreRewritten) {
    MemorySpreadsheet sheet;
    sheet.AddSheet();
    sheet.SetText(2, 2, kRu);
    sheet.SetNumber(2, 3, u"12.5");
    sheet.SetFormula(3, 2, u"=B2", kRu);
    // (3,3) empty
    sheet.SetText(4, 2, u"Книга");
    sheet.SetText(4, 3, u"2024");
    ASSERT_EQ(comm->TranslateExcelAll(&sheet), kSOk);
    EXPECT_EQ(control().LastErrorCode(), 0);
    const std::vector<std::pair<int, int>> order = {{2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}};
    EXPECT_EQ(sheet.Visited, order);
    EXPECT_EQ(sheet.Get(2, 2).Text, kPl);
    EXPECT_EQ(sheet.Get(2, 3).Kind, CellKind::Number);
    EXPECT_EQ(sheet.Get(2, 3).Text, u"12.5");
    // A formula keeps its formula (a translation would have destroyed it).
    EXPECT_EQ(sheet.Get(3, 2).Kind, CellKind::Formula);
    EXPECT_EQ(sheet.Get(3, 2).Formula, u"=B2");
    EXPECT_EQ(sheet.Get(3, 3).Kind, CellKind::Empty);
    EXPECT_EQ(sheet.Get(4, 2).Text, u"Książka");
    EXPECT_EQ(sheet.Get(4, 3).Text, u"2024");
}

TEST_F(Addin, SpreadsheetSelectionAndChartSheets) {
    MemorySpreadsheet sheet;
    sheet.AddSheet();
    sheet.SetText(1, 1, kRu);
    sheet.SetText(1, 2, kRu);
    sheet.SelectCells({1, 2, 1, 1});
    ASSERT_EQ(comm->TranslateExcelSel(&sheet), kSOk);
    EXPECT_EQ(sheet.Get(1, 1).Text, kRu);
    EXPECT_EQ(sheet.Get(1, 2).Text, kPl);

    sheet.Activate(sheet.AddSheet(true));
    sheet.Visited.clear();
    ASSERT_EQ(comm->TranslateExcelAll(&sheet), kSOk);
    EXPECT_EQ(control().LastErrorCode(), 3);
    EXPECT_TRUE(sheet.Visited.empty());

    MemoryWordDocument notASheet;
    ASSERT_EQ(comm->TranslateExcelAll(&notASheet), kSOk);
    EXPECT_EQ(control().LastErrorCode(), 4);
}

// A selection of whole columns or of a whole sheet is the used cells in it;
// a range whose rows times columns do not fit an int, or too many cells to
// visit, is refused rather than overflowing or holding the host for hours.
TEST_F(Addin, HugeSelectionsAreCutToTheUsedCellsOrRefused) {
    MemorySpreadsheet sheet;
    sheet.AddSheet();
    sheet.SetText(2, 2, kRu);
    sheet.SelectCells({1, 1, 1048576, 16384});
    ASSERT_EQ(comm->TranslateExcelSel(&sheet), kSOk);
    EXPECT_EQ(control().LastErrorCode(), 0);
    EXPECT_EQ(sheet.Get(2, 2).Text, kPl);
    EXPECT_EQ(sheet.Visited, (std::vector<std::pair<int, int>>{{2, 2}}));

    // A used range of 3,000 by 3,000 cells (a ragged file of a few
    // kilobytes): refused, and the user is told the limit and that nothing
    // was done.
    sheet.SetText(3000, 1, kRu);
    sheet.SetText(1, 3000, kRu);
    sheet.Visited.clear();
    ASSERT_EQ(comm->TranslateExcelAll(&sheet), kEFail);
    EXPECT_EQ(control().LastErrorCode(), 3);
    EXPECT_TRUE(sheet.Visited.empty());
    EXPECT_EQ(sheet.Get(3000, 1).Text, kRu);
    EXPECT_EQ(comm->ErrorInfo(),
              "Zakres do przetłumaczenia ma 9 000 000 komórek, a naraz można przetłumaczyć "
              "najwyżej 1 000 000. Nic nie zostało przetłumaczone ani zmienione. Zaznacz "
              "mniejszy zakres i przetłumacz arkusz po części.");
    // The next request within the limit runs as before.
    sheet.SelectCells({2, 2, 1, 1});
    sheet.SetText(2, 2, kRu);
    ASSERT_EQ(comm->TranslateExcelSel(&sheet), kSOk);
    EXPECT_EQ(comm->ErrorInfo(), "");
    EXPECT_EQ(sheet.Get(2, 2).Text, kPl);
}

// The plain-text worker over one unit, noting the most utterances its list
// held whenever a word was written.
class OneUnitWorker : public TCustomTransThreadPlain {
  public:
    OneUnitWorker(MainThreadCalls& calls, std::u16string text)
        : TCustomTransThreadPlain(calls, TKontekstTlumaczenia::OfProcess()) {
        SourceWide = std::move(text);
        Source = WideToAnsiLang(SourceWide, 1);
    }
    const std::u16string& Translation() const { return ResultWide; }
    std::size_t WordsAligned() const { return Alignment.size(); }
    bool translated = false;
    int mostHeld = 0;

  protected:
    void Run() override { translated = TranslateData(); }
    void WordAppended() override { mostHeld = std::max(mostHeld, utterances_->Count()); }
};

// A long cell or paragraph is translated one utterance at a time, each freed
// before the next is cut: the worker's memory is that of one utterance,
// whatever the unit's length, and every sentence comes out.
TEST_F(Addin, ALongUnitHoldsOneUtteranceAtATime) {
    ASSERT_EQ(comm->TestCom(), kSOk); // the dictionaries
    std::u16string text, expected;
    for (int k = 0; k < 120; ++k) {
        text += std::u16string(kRu) + u" ";
        expected += std::u16string(kPl) + u" ";
    }
    InlineMainThreadCalls calls;
    OneUnitWorker worker(calls, text);
    worker.Start();
    worker.WaitFor();
    EXPECT_EQ(worker.ErrorCode(), 0);
    EXPECT_TRUE(worker.translated);
    EXPECT_EQ(worker.Translation(), expected);
    EXPECT_EQ(worker.WordsAligned(), 360u);
    EXPECT_EQ(worker.mostHeld, 1);
}

// ---- browser page ----

TEST_F(Addin, PageTextBetweenTagsIsTranslatedAndMarkupStays) {
    MemoryHtmlDocument page(
        std::u16string(kRu),
        u"<P>Книга <B>в</B> столе.</P>\r\n"
        u"<SCRIPT type=\"text/javascript\">if (a < b) x = \"Книга\";</SCRIPT> Книга в столе.\n"
        u"<A\nhref=\"x\">Книга в столе.</A>");
    ASSERT_EQ(comm->TranslateIE(&page, 1), kSOk);
    EXPECT_EQ(page.Title(), kPl);
    EXPECT_EQ(page.BodyInnerHtml(),
              u"<P>Książka <B>w</B> stole.</P>\r\n"
              u"<SCRIPT type=\"text/javascript\">if (a < b) x = \"Книга\";</SCRIPT> Książka jest w stole.\n"
              u"<A\nhref=\"x\">Książka jest w stole.</A>");
}

TEST_F(Addin, FramesetPagesTranslateTheirFramesAndSkipOtherObjects) {
    MemoryHtmlDocument page(u"", u"<FRAME src=\"a.html\"><FRAME src=\"b.html\">", true);
    auto& first = page.AddFrame(std::make_unique<MemoryHtmlDocument>(u"", std::u16string(kRu)));
    page.AddPlugin();
    auto& second =
        page.AddFrame(std::make_unique<MemoryHtmlDocument>(u"", u"<I>" + std::u16string(kRu) + u"</I>"));
    ASSERT_EQ(comm->TranslateIE(&page, 1), kSOk);
    EXPECT_EQ(page.BodyWrites, 0);
    EXPECT_EQ(first.BodyInnerHtml(), kPl);
    EXPECT_EQ(second.BodyInnerHtml(), u"<I>" + std::u16string(kPl) + u"</I>");
    EXPECT_EQ(control().IETranslator()->Position(), 1000);
}

TEST_F(Addin, AStoppedPageKeepsItsTitleAndItsFrames) {
    MemoryHtmlDocument page{std::u16string(kRu), std::u16string(kRu)};
    auto& frame = page.AddFrame(std::make_unique<MemoryHtmlDocument>(u"", std::u16string(kRu)));
    // Clicked as the walk begins, before the title is translated.
    questions->onProgress = [&](int, int) { questions->ClickAbort(); };
    ASSERT_EQ(comm->TranslateIE(&page, 1), kSOk);
    EXPECT_EQ(page.Title(), kRu);
    EXPECT_EQ(page.BodyInnerHtml(), kRu);
    EXPECT_EQ(frame.BodyInnerHtml(), kRu);
    EXPECT_FALSE(control().IETranslator()->Busy());
}

TEST_F(Addin, StoppingInALongBodyWritesItsFirstLinesAndLeavesTheFramesUnvisited) {
    const std::u16string line(kRu);
    MemoryHtmlDocument page{u"", line + u"\n" + line + u"\n" + line};
    auto& frame = page.AddFrame(std::make_unique<MemoryHtmlDocument>(u"", line));
    // Clicked when the bar first moves inside the body: after its first line.
    bool clicked = false;
    questions->onProgress = [&](int position, int) {
        if (!clicked && position > 0 && position < 1000) clicked = questions->ClickAbort();
    };
    ASSERT_EQ(comm->TranslateIE(&page, 1), kSOk);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(page.BodyInnerHtml(), std::u16string(kPl) + u"\n" + line + u"\n" + line);
    EXPECT_EQ(frame.BodyInnerHtml(), line);
}

TEST_F(Addin, PageDirectionZeroKeepsThePreviousOne) {
    MemoryHtmlDocument polish(u"", u"Jan mieszka w Krakowie.");
    ASSERT_EQ(comm->TranslateIE(&polish, 2), kSOk);
    EXPECT_EQ(polish.BodyInnerHtml(), u"Ян мешка в Кракове.");
    MemoryHtmlDocument again(u"", u"Jan mieszka w Krakowie.");
    ASSERT_EQ(comm->TranslateIE(&again, 0), kSOk);
    EXPECT_EQ(again.BodyInnerHtml(), u"Ян мешка в Кракове.");
    // Not a page: the progress dialog comes and goes, nothing else.
    MemoryWordDocument notAPage;
    questions->Shown.clear();
    ASSERT_EQ(comm->TranslateIE(&notAPage, 1), kSOk);
    ASSERT_FALSE(questions->Shown.empty());
    EXPECT_EQ(questions->Shown.back().Text, u"Trwa tłumaczenie...");
    EXPECT_FALSE(control().Busy());
}

} // namespace
} // namespace pramik2
