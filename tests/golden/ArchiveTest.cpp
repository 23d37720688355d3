// Storing translated sentences in the sentence archive, over the fixture
// dictionary.
#include "dictionary/untSlowniki.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransThreadTekst.h"
#include "engine/untTransThreadTlumacz.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "tests/golden/GoldenDictionary.h"

#include <gtest/gtest.h>

namespace pramik2 {
namespace {

class Archive : public test::GoldenDictionary {};

// With storing on, an utterance of more than one word goes to the sentence
// archive as its trimmed source and translation; one of a single word does
// not, unless its translation ends in ":".
TEST_F(Archive, TranslatedSentencesOfSeveralWordsAreStored) {
    TLinieSlownika& lines = Dictionaries().ArchiveLines;
    lines.Clear();
    auto context = Engine().Context(kLangRussian, kLangPolish);
    context->Settings.TlumaczenieDoArchiwum = true;
    ASSERT_NE(context->SentenceArchive(), nullptr);
    TTekstTranslatorView view(u"Книга. Новый дом стол.\nОкно:", kLangRussian);
    InlineMainThreadCalls calls;
    TTranslatorThread worker(calls, view, std::move(context));
    worker.Start();
    worker.WaitFor();
    TTransSlownikZdan& archive = *worker.Context().SentenceArchive();
    int at = -1;
    EXPECT_TRUE(archive.FindSentence(WideToText(u"Новый дом стол.", kLangRussian), 100, at));
    EXPECT_FALSE(archive.FindSentence(WideToText(u"Книга.", kLangRussian), 100, at));
    EXPECT_EQ(lines.Count(), 2) << "the sentence of three words and the one ending in a colon";
    lines.Clear();
}

} // namespace
} // namespace pramik2
