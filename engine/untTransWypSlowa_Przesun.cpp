// SPDX-License-Identifier: GPL-3.0-or-later
// Moving words and whole groups inside a word list: clause starts, the
// sentence start, blanks and group bounds follow the moved words.
#include "engine/untTransWypSlowa.h"
#include "foundation/Cp1250Lit.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pramik2 {

void TCustomWypSlowa::EnsureBlankBetween(TPrzedPo& earlier, TPrzedPo& later, bool toLater) {
    if ((earlier.After + later.Before).find(' ') != std::string::npos) return;
    if (toLater)
        later.Before.insert(0, " ");
    else
        earlier.After.insert(0, " ");
}

void TCustomWypSlowa::MoveTrailingBlanks(TPrzedPo& from, TPrzedPo& to) {
    const std::size_t text = from.After.find_last_not_of(' ');
    const std::size_t start = text == std::string::npos ? 0 : text + 1;
    if (start >= from.After.size() || (!to.After.empty() && to.After.back() == ' ')) return;
    to.After += from.After.substr(start);
    from.After.erase(start);
}

namespace {

using namespace pramik2::literals;

// The quote that ends the text before a word and the one that begins the
// text after a word (straight, Polish, Russian and English ones, in the
// engine's code page).
std::size_t OpeningQuoteAtEnd(const std::string& text) {
    for (std::string_view q : {"\""_cp.view(), "\u201E"_cp.view(), "\u00AB"_cp.view(), "\u201C"_cp.view()})
        if (text.ends_with(q)) return q.size();
    return 0;
}

std::size_t ClosingQuoteAtStart(const std::string& text) {
    for (std::string_view q : {"\""_cp.view(), "\u201D"_cp.view(), "\u00BB"_cp.view(), "\u201C"_cp.view()})
        if (text.starts_with(q)) return q.size();
    return 0;
}

} // namespace

void TCustomWypSlowa::KeepQuotesInPlace(int first, int last, bool firstMoves) {
    if (OpeningQuoteAtEnd(A(first).Before) == 0 || ClosingQuoteAtStart(A(last).After) == 0) return;
    // The word that will stand first inside the quotes takes the text before
    // the first word (with the opening quote), the word that will stand last
    // the text after the last one (with the closing quote). The text before
    // the first word of the sentence stays in front by itself.
    TPrzedPo& newFirst = firstMoves ? A(first + 1) : A(last);
    TPrzedPo& newLast = firstMoves ? A(first) : A(last - 1);
    if (first > 0) std::swap(A(first).Before, newFirst.Before);
    std::swap(A(last).After, newLast.After);
    // A label's capital belongs to its first word, whichever that becomes
    // ("Liczba całkowita": "Целое число").
    TCustomWypSlowo& was = W(first);
    TCustomWypSlowo& will = W(firstMoves ? first + 1 : last);
    if (first > 0 && was.CapitalisedSource && !was.AllCapsSource && !will.CapitalisedSource) {
        was.CapitalisedSource = false;
        will.CapitalisedSource = true;
    }
}

void TCustomWypSlowa::RecomputeGroupBounds() {
    for (auto& g : groups_) {
        int first = -1;
        for (int k = 0; k < Count() && first < 0; ++k)
            if (W(k).Group() == g.get()) first = k;
        if (first < 0) continue;
        int last = first;
        while (last + 1 < Count() && W(last + 1).Group() == g.get()) ++last;
        g->first_ = first;
        g->last_ = last;
    }
}

void TCustomWypSlowa::MoveWord(int i, int to) {
    if (to == i || to == i + 1 || !ValidWord(i) || to < 0 || to > Count()) return;
    if (to > i) {
        if (W(i).HasFlag(wf::ClauseStart)) {
            W(i).ExcludeFlag(wf::ClauseStart);
            W(i + 1).IncludeFlag(wf::ClauseStart);
        }
    } else if (W(to).HasFlag(wf::ClauseStart)) {
        W(to).ExcludeFlag(wf::ClauseStart);
        W(i).IncludeFlag(wf::ClauseStart);
    }
    // Brackets after a word that moves forward stay where they were in the
    // text, after the word before it: "plik tekstowy (*.txt)" is "текстовый
    // файл (*.txt)".
    if (to < i && ValidWord(i - 1) && W(i).NestedUtterances && W(i).NestedUtterances->Count() > 0 &&
        !W(i - 1).NestedUtterances && A(i).After.find_first_not_of(' ') == std::string::npos) {
        W(i - 1).NestedUtterances = std::move(W(i).NestedUtterances);
        // The text between the word and its brackets goes with them.
        std::swap(A(i - 1).After, A(i).After);
    }
    TCustomWypGrupa* g = W(i).Group();
    if (g && g != DefaultGroup() && g->first_ == i && g->last_ == i) {
        MoveGroup(i, to);
        return;
    }
    // Quotes around the words that change places stay where they stood:
    // "Strona nieparzysta" is "Нечётная страница" inside them.
    if (to < i)
        KeepQuotesInPlace(to, i, false);
    else if (to > i + 1)
        KeepQuotesInPlace(i, to - 1, true);
    // The blanks that end a word's text after it belong to the place, not
    // to the word (the one before the dash of "menu kontekstowe - wybierz"):
    // they stay where they stood.
    if (to < i)
        MoveTrailingBlanks(A(i), A(i - 1));
    else if (ValidWord(to - 1))
        MoveTrailingBlanks(A(to - 1), A(i));
    // The text before the first word stays in front, and a capital the
    // first word had only for standing first does not go with it.
    const bool firstChanges = i == 0 || to == 0;
    std::string leading;
    if (firstChanges) {
        leading = std::exchange(A(0).Before, std::string());
        if (W(0).SentenceStart && !W(0).AllCapsSource) W(0).CapitalisedSource = false;
    }
    W(i).SetGroup(DefaultGroup());

    auto word = std::move(words_[static_cast<std::size_t>(i)]);
    auto around = std::move(around_[static_cast<std::size_t>(i)]);
    words_.erase(words_.begin() + i);
    around_.erase(around_.begin() + i);
    const int p = i < to ? to - 1 : to;
    InsertAt(p, std::move(word), std::move(around));

    if (p == 0 && Count() > 1) {
        W(0).SentenceStart = W(1).SentenceStart;
        W(1).SentenceStart = false;
    } else if (i == 0) {
        W(0).SentenceStart = W(p).SentenceStart;
        W(p).SentenceStart = false;
    }
    // Blanks at the new place, then where the word was.
    if (p > 0) EnsureBlankBetween(A(p - 1), A(p), true);
    if (p + 1 < Count()) EnsureBlankBetween(A(p), A(p + 1), false);
    const int gap = i < to ? i : i + 1; // the later of the two words that closed up
    // A mark that follows a word without a blank (a comma, a dot) stays
    // glued to the word that now stands before it.
    const bool glued = gap < Count() && !W(gap).Text.empty() &&
                       std::string_view(",.:;!?)").find(W(gap).Text[0]) != std::string_view::npos;
    if (gap > 0 && gap < Count() && !glued) EnsureBlankBetween(A(gap - 1), A(gap), false);
    if (firstChanges) A(0).Before = leading;

    if (p > 0 && p + 1 < Count()) {
        TCustomWypGrupa* left = W(p - 1).Group();
        if (left && left != DefaultGroup() && left == W(p + 1).Group()) W(p).SetGroup(left);
    }
    RecomputeGroupBounds();
}

void TCustomWypSlowa::MoveGroup(int i, int to) {
    if (!ValidWord(i) || to < 0 || to > Count() || i == to) return;
    TCustomWypGrupa* g = W(i).Group();
    if (!g || g == DefaultGroup()) return;
    const int f = g->first_, l = g->last_, len = l - f + 1;
    // A destination inside the group itself moves nothing.
    if (f < 0 || l >= Count() || (to >= f && to <= l + 1)) return;
    const bool forward = to > l;
    if (forward) {
        if (W(f).HasFlag(wf::ClauseStart) && l + 1 < Count()) {
            W(f).ExcludeFlag(wf::ClauseStart);
            W(l + 1).IncludeFlag(wf::ClauseStart);
        }
    } else if (W(to).HasFlag(wf::ClauseStart)) {
        W(to).ExcludeFlag(wf::ClauseStart);
        W(f).IncludeFlag(wf::ClauseStart);
    }

    // The texts before the first and after the last word stay at the ends.
    const bool touchesEnds = f == 0 || to == 0 || l == Count() - 1 || to == Count();
    std::string firstBefore, lastAfter;
    const TPrzedPo* oldFirst = around_.front().get();
    const TPrzedPo* oldLast = around_.back().get();
    if (touchesEnds) {
        firstBefore = A(0).Before;
        lastAfter = A(Count() - 1).After;
        A(0).Before = " ";
        A(Count() - 1).After = " ";
    }
    const bool startFlag = W(0).SentenceStart;

    for (auto& h : groups_) {
        if (h.get() == g) continue;
        if (h->first_ < to && to <= h->last_) {
            for (int k = to; k <= h->last_; ++k) W(k).SetGroup(DefaultGroup());
            h->last_ = to - 1;
        }
    }
    for (auto& h : groups_) {
        if (h.get() == g) continue;
        if (forward && h->first_ > l && h->first_ < to) {
            h->first_ -= len;
            h->last_ -= len;
        } else if (!forward && h->first_ >= to && h->first_ < f) {
            h->first_ += len;
            h->last_ += len;
        }
    }
    const int newFirst = forward ? to - len : to;

    std::vector<std::unique_ptr<TCustomWypSlowo>> blockWords;
    std::vector<std::unique_ptr<TPrzedPo>> blockAround;
    for (int k = f; k <= l; ++k) {
        blockWords.push_back(std::move(words_[static_cast<std::size_t>(k)]));
        blockAround.push_back(std::move(around_[static_cast<std::size_t>(k)]));
    }
    words_.erase(words_.begin() + f, words_.begin() + l + 1);
    around_.erase(around_.begin() + f, around_.begin() + l + 1);
    for (int k = 0; k < len; ++k)
        InsertAt(newFirst + k, std::move(blockWords[static_cast<std::size_t>(k)]),
                 std::move(blockAround[static_cast<std::size_t>(k)]));
    g->first_ = newFirst;
    g->last_ = newFirst + len - 1;

    if (newFirst == 0) {
        W(0).SentenceStart = startFlag || W(0).SentenceStart;
        if (startFlag) W(len).SentenceStart = false;
    } else if (f == 0) {
        W(0).SentenceStart = W(newFirst).SentenceStart;
        W(newFirst).SentenceStart = false;
    }
    if (touchesEnds) {
        // A word that now stands at an end keeps its own marks (the closing
        // quote after the placeholder of "«%s» успешно создан") inside them.
        auto marks = [](const std::string& text) {
            const std::size_t a = text.find_first_not_of(' ');
            return a == std::string::npos ? std::string()
                                          : text.substr(a, text.find_last_not_of(' ') - a + 1);
        };
        A(0).Before = firstBefore + (around_.front().get() == oldFirst ? std::string() : marks(A(0).Before));
        A(Count() - 1).After =
            (around_.back().get() == oldLast ? std::string() : marks(A(Count() - 1).After)) + lastAfter;
        // The blanks lent to the ends now stand inside the list: where one
        // meets the blank of its neighbour, one of the two goes.
        for (int k = 1; k < Count(); ++k)
            if (A(k - 1).After == " " && A(k).Before == " ") A(k).Before.clear();
    }

    // Keep the group list in order of first words.
    const int gi = IndexOfGroup(g);
    auto owned = std::move(groups_[static_cast<std::size_t>(gi)]);
    groups_.erase(groups_.begin() + gi);
    auto pos =
        std::find_if(groups_.begin(), groups_.end(), [&](const auto& h) { return h->first_ > newFirst; });
    groups_.insert(pos, std::move(owned));
}

} // namespace pramik2
