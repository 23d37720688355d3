// Two translations, one per direction, at once on two threads give what they
// give one after the other: each runs in its own context (direction, settings
// snapshot, dictionary objects with their own search state, generators with
// their own inflection state) over the shared dictionary lines, and neither
// waits on a lock of the other's or of the process's. Built with
// -DPRAMIK2_TSAN=ON, ThreadSanitizer watches the two at work.
#include "engine/untTransKontekst.h"
#include "engine/untTransThreadTekst.h"
#include "engine/untTransThreadTlumacz.h"
#include "foundation/Languages.h"
#include "morphology/untZestawOdmian.h"
#include "tests/golden/GoldenDictionary.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>

namespace pramik2 {
namespace {

class TwoDirections : public test::GoldenDictionary {
  protected:
    // The translation of text on a worker of its own context.
    struct Run {
        Run(const std::u16string& text, int source, int target)
            : view(text, source), worker(calls, view, Engine().Context(source, target)) {}
        // Translated alone, start to end, before anything else runs.
        void Alone() {
            worker.Start();
            worker.WaitFor();
        }
        InlineMainThreadCalls calls;
        TTekstTranslatorView view;
        TTranslatorThread worker;
    };
    // Both started before either is waited for.
    static void AtOnce(Run& a, Run& b) {
        a.worker.Start();
        b.worker.Start();
        a.worker.WaitFor();
        b.worker.WaitFor();
    }
};

std::u16string Repeat(const std::u16string& lines, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) text += lines;
    return text;
}

TEST_F(TwoDirections, AtOnceAsOneAfterTheOther) {
    const std::u16string russian = Repeat(u"книга\n\nдом, окно и стол.\nНовый человек читает книгу.\n", 200);
    const std::u16string polish = Repeat(u"dom\nOkno i drzwi.\n\nOjciec czyta książkę w domu.\n", 200);

    Run ruFirst(russian, kLangRussian, kLangPolish);
    ruFirst.Alone();
    Run plFirst(polish, kLangPolish, kLangRussian);
    plFirst.Alone();

    Run ru(russian, kLangRussian, kLangPolish);
    Run pl(polish, kLangPolish, kLangRussian);
    AtOnce(ru, pl);

    for (const Run* r : {&ruFirst, &plFirst, &ru, &pl}) {
        EXPECT_EQ(r->worker.ErrorCode(), 0);
        EXPECT_TRUE(r->worker.RangeFinished());
    }
    EXPECT_FALSE(ruFirst.view.Target().empty());
    EXPECT_EQ(ru.view.Target(), ruFirst.view.Target());
    EXPECT_EQ(pl.view.Target(), plFirst.view.Target());
    EXPECT_EQ(ru.view.Unknown(), ruFirst.view.Unknown());
    EXPECT_EQ(pl.view.Unknown(), plFirst.view.Unknown());
}

TEST_F(TwoDirections, NeitherWaitsOnTheProcesssInflectionLocks) {
    const std::u16string russian = Repeat(u"Новый человек читает интересную книгу.\n", 50);
    const std::u16string polish = Repeat(u"Ojciec czyta ciekawą książkę w domu.\n", 50);
    Run ruAlone(russian, kLangRussian, kLangPolish);
    ruAlone.Alone();
    Run plAlone(polish, kLangPolish, kLangRussian);
    plAlone.Alone();

    Run ru(russian, kLangRussian, kLangPolish);
    Run pl(polish, kLangPolish, kLangRussian);
    {
        // Someone else inflects through the process's set the whole time (a
        // window's paradigm table, say): a translation that took its locks
        // would wait here for ever.
        TZestawOdmian& process = TZestawOdmian::Process();
        std::scoped_lock busy(process.RussianLock(), process.PolishLock());
        AtOnce(ru, pl);
    }
    EXPECT_EQ(ru.worker.ErrorCode(), 0);
    EXPECT_EQ(pl.worker.ErrorCode(), 0);
    EXPECT_EQ(ru.view.Target(), ruAlone.view.Target());
    EXPECT_EQ(pl.view.Target(), plAlone.view.Target());
    EXPECT_FALSE(ru.view.Target().empty());
    EXPECT_FALSE(pl.view.Target().empty());
}

} // namespace
} // namespace pramik2
