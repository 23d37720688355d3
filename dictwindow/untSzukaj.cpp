// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untSzukaj.h"

#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"

#include <algorithm>

namespace pramik2 {

namespace {

// The decimal digits of n, turned into wide interface text for the Polish language.
std::u16string Number(int n) {
    return AnsiToWideLang(std::to_string(n), kLangPolish, true);
}

// Replaces the "%d" items of an interface text in order.
std::u16string Fill(TTextId id, std::initializer_list<int> numbers) {
    // Each number fills the next "%d" after the previous replacement. Numbers left over once no
    // "%d" remains are ignored, and an empty list returns the text unchanged.
    std::u16string text = InterfaceText(kLangPolish, id, false);
    std::size_t at = 0;
    for (int n : numbers) {
        const std::size_t p = text.find(u"%d", at);
        if (p == std::u16string::npos) break;
        const std::u16string value = Number(n);
        text.replace(p, 2, value);
        at = p + value.size();
    }
    return text;
}

int FilteredCount(const TTransSlownikGlowny& d) {
    return static_cast<int>(d.FilterLines.Items.size());
}

} // namespace

bool WholeWordAllowed(std::u16string_view pattern) {
    return pattern.find(u'*') == std::u16string_view::npos;
}

TPatternSearchResult RunPatternSearch(TSlownikiWyswietlane& shown, std::u16string_view pattern,
                                      bool wholeWord, bool matchCase, int cap) {
    TPatternSearchResult r;
    // The previous filter is cleared first, so an empty pattern returns Found 0, the default text
    // id and an empty message, with the full list shown.
    shown.SetFiltered(false);
    if (pattern.empty()) return r;
    r.Found = shown.Filter(pattern, wholeWord && WholeWordAllowed(pattern), matchCase);
    if (r.Found < 1) {
        r.TextId = TTextId::NoEntriesFound;
        r.Message = Fill(TTextId::NoEntriesFound, {});
        return r;
    }
    r.Listed = r.Found;
    // Example: 1300 found with a cap of 1000, the main dictionary holding 200 matches and the last
    // shown one 500. The excess is 300; the main dictionary drops 200, the last shown one drops
    // 100, and the others keep all of theirs.
    if (r.Found > cap) {
        // The main dictionary gives up its last matches first, then the
        // others from the last shown one back.
        std::vector<TTransSlownikGlowny*> order;
        const int main = shown.IndexOfKind(kKindMain);
        if (main >= 0) order.push_back(shown.GetDictionary(main));
        for (int i = shown.Count() - 1; i >= 0; --i)
            if (i != main) order.push_back(shown.GetDictionary(i));
        int excess = r.Found - cap;
        for (TTransSlownikGlowny* d : order) {
            // Null or hidden dictionaries are passed over, and once the excess reaches zero the
            // remaining ones keep all their lines.
            if (!d || !d->Shown || excess <= 0) continue;
            const int drop = std::min(excess, FilteredCount(*d));
            d->DropLastFiltered(drop);
            excess -= drop;
        }
        r.Listed = cap;
        r.TextId = TTextId::EntriesFoundCapped;
        // Both "%d" items get the cap.
        r.Message = Fill(TTextId::EntriesFoundCapped, {cap, cap});
    } else {
        r.TextId = TTextId::EntriesFound;
        r.Message = Fill(TTextId::EntriesFound, {r.Found});
    }
    return r;
}

} // namespace pramik2
