// SPDX-License-Identifier: GPL-3.0-or-later
// Enumeration of the sentence variants of a word list: a mixed-radix counter
// over the translations of the words and the variants of nested utterances.
#include "engine/untTransWypSlowa.h"

#include <algorithm>

namespace pramik2 {

namespace {

// Caps the number of stored variants; AddVariant ignores calls once this many exist, and the
// enumeration loops stop there too.
constexpr int kMaxVariants = 1000;
// Caps the counted product of choices at the largest int, so variantCount_ can be cast to int
// safely even when stored variants stop at kMaxVariants.
constexpr long long kMaxVariantCount = 2147483647LL;

} // namespace

// ---- sentence variants ----

void TCustomWypSlowa::ResetCounters(int upTo) {
    // Zeroes the translation counter of words 0..upTo-1 and the variant counters of their nested
    // lists; an upTo above Count() is clipped.
    for (int k = 0; k < upTo && k < Count(); ++k) {
        W(k).TranslationCounter = 0;
        if (TZagniezdzoneWypowiedzenia* nested = W(k).NestedUtterances.get())
            for (int n = 0; n < nested->Count(); ++n)
                if (TCustomWypSlowa* list = nested->WordListOf(n)) list->VariantCounter = 0;
    }
}

// Records the current counter state (each word's translation, each nested list's variant) as one
// new sentence variant.
void TCustomWypSlowa::AddVariant() {
    if (Variants.Count() >= kMaxVariants) return;
    TZdanie& z = Variants.Item(Variants.Add());
    for (int i = 0; i < Count(); ++i) {
        TZdanieSlowo& slot = z.Slot(i);
        slot.TranslationIndex = W(i).TranslationCounter;
        if (TZagniezdzoneWypowiedzenia* nested = W(i).NestedUtterances.get()) {
            slot.SetLength(nested->Count());
            for (int n = 0; n < nested->Count(); ++n)
                if (TCustomWypSlowa* list = nested->WordListOf(n)) slot.Put(n, list->VariantCounter);
        }
    }
}

// Steps word i's nested lists like a mixed-radix counter, list 0 fastest: the first list that can
// still advance is incremented, the ones before it restart at 0, and each step is recorded, until
// all are at their last variant or the cap is hit. Returns whether any step was taken.
bool TCustomWypSlowa::AdvanceNested(int i) {
    TZagniezdzoneWypowiedzenia* nested = W(i).NestedUtterances.get();
    if (!nested) return false;
    bool advanced = false;
    while (Variants.Count() < kMaxVariants) {
        int found = -1;
        for (int n = 0; n < nested->Count() && found < 0; ++n) {
            TCustomWypSlowa* list = nested->WordListOf(n);
            if (list && list->VariantCounter + 1 < list->variantCount_) found = n;
        }
        if (found < 0) break;
        for (int n = 0; n < found; ++n)
            if (TCustomWypSlowa* list = nested->WordListOf(n)) list->VariantCounter = 0;
        // Relies on variantCount_ of the nested list, which BuildSentenceVariants sets recursively
        // before enumerating.
        ++nested->WordListOf(found)->VariantCounter;
        AddVariant();
        advanced = true;
    }
    return advanced;
}

// Counts the variants, then enumerates them with digits ordered word 0's nested lists, word 0's
// translation, word 1's nested lists, and so on. For example, one word with two translations and
// no nested lists gives the count 2 and two stored variants, with translation indices 0 and 1.
int TCustomWypSlowa::BuildSentenceVariants() {
    VariantCounter = 0;
    long long count = 1;
    for (int i = 0; i < Count(); ++i) {
        const int t = W(i).TranslationCount();
        // A word with no translations multiplies by nothing and is recorded with translation index
        // 0.
        if (t > 0) count = std::min(count * t, kMaxVariantCount);
        if (TZagniezdzoneWypowiedzenia* nested = W(i).NestedUtterances.get())
            for (int n = 0; n < nested->Count(); ++n)
                if (TCustomWypSlowa* list = nested->WordListOf(n))
                    count = std::min(count * std::max(1, list->BuildSentenceVariants()), kMaxVariantCount);
    }
    variantCount_ = static_cast<int>(count);

    Variants.Clear();
    Variants.WordCount = Count();
    ResetCounters(Count());
    for (;;) {
        AddVariant();
        int found = -1;
        for (int i = 0; i < Count() && Variants.Count() < kMaxVariants; ++i) {
            AdvanceNested(i);
            if (W(i).TranslationCounter + 1 < W(i).TranslationCount()) {
                found = i;
                break;
            }
        }
        if (found < 0 || Variants.Count() >= kMaxVariants) break;
        ResetCounters(found);
        // The nested utterances of the advancing word start again as well, so
        // that each of its translations meets every nested variant.
        const int own = W(found).TranslationCounter;
        ResetCounters(found + 1);
        W(found).TranslationCounter = own + 1;
    }
    // Returns the clamped product, which can exceed the number of variants actually stored.
    return variantCount_;
}

// Precondition: v is below Variants.Count() and the nested lists have built their own variants.
void TCustomWypSlowa::VariantText(int v, std::string& text) {
    text.clear();
    TZdanie& z = Variants.Item(v);
    for (int i = 0; i < Count(); ++i) {
        const TZdanieSlowo slot = z.Slot(i);
        text += W(i).FullTranslationText(slot.TranslationIndex);
        if (TZagniezdzoneWypowiedzenia* nested = W(i).NestedUtterances.get())
            for (int n = 0; n < nested->Count(); ++n)
                if (TCustomWypSlowa* list = nested->WordListOf(n)) {
                    std::string inner;
                    list->VariantText(slot.Get(n), inner);
                    text += inner;
                }
    }
    // A word left out (a dropped subject pronoun) leaves its
    // blank; the written text loses it when the spacing is fixed, and so does
    // the variant shown for choice.
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    // Searching again from k after each erase shrinks any run of spaces to one space.
    for (std::size_t k = text.find("  "); k != std::string::npos; k = text.find("  ", k)) text.erase(k, 1);
}

// Selects each word's recorded translation and applies the recorded nested variants recursively.
void TCustomWypSlowa::ApplyVariant(int v) {
    TZdanie& z = Variants.Item(v);
    for (int i = 0; i < Count(); ++i) {
        const TZdanieSlowo slot = z.Slot(i);
        W(i).SelectTranslation(slot.TranslationIndex);
        if (TZagniezdzoneWypowiedzenia* nested = W(i).NestedUtterances.get())
            for (int n = 0; n < nested->Count(); ++n)
                if (TCustomWypSlowa* list = nested->WordListOf(n)) list->ApplyVariant(slot.Get(n));
    }
}

} // namespace pramik2
