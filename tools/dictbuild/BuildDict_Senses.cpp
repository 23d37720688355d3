// SPDX-License-Identifier: GPL-3.0-or-later
// Clean senses: an entry names each equivalent once, and an adjective and
// noun of a Russian equivalent agree.
#include "tools/dictbuild/BuildDict_Internal.h"
#include "tools/dictbuild/CodeFit.h"
#include "tools/dictbuild/LexiconText.h"

#include "grammar/untGramKody.h"

#include <algorithm>
#include <map>
#include <set>

namespace pramik2::dictbuild::detail {

int DropRepeatedEquivalents(EntrySet& set, int equivalentLanguage) {
    int dropped = 0;
    for (Entry& e : set.entries) {
        // Per word class of the sub-record: a noun and a verb of one spelling
        // may well share an equivalent.
        std::map<int, std::set<std::string>> seen;
        for (SubRecord& r : e.subRecords) {
            std::set<std::string>& own = seen[WordClassOfCode(r.code, set.language, true, false)];
            std::vector<Sense> kept;
            kept.reserve(r.senses.size());
            for (Sense& s : r.senses) {
                // A sense written out in full (rule support) is kept as it is.
                if (!s.written.empty()) {
                    for (const Equivalent& q : s.equivalents)
                        own.insert(PlainKey(q.text, equivalentLanguage));
                    kept.push_back(std::move(s));
                    continue;
                }
                std::vector<Equivalent> fresh;
                for (Equivalent& q : s.equivalents) {
                    if (own.insert(PlainKey(q.text, equivalentLanguage)).second)
                        fresh.push_back(std::move(q));
                    else
                        ++dropped;
                }
                if (fresh.empty()) continue;
                s.equivalents = std::move(fresh);
                kept.push_back(std::move(s));
            }
            r.senses = std::move(kept);
        }
    }
    return dropped;
}

namespace {

// The adjective slot of the nominative that agrees with a noun lemma; empty
// when the noun is masculine, of two genders, or not only a noun.
std::string AgreeingSlot(const std::string& noun, const FormsIndex& forms) {
    const auto lexemes = forms.lexemeGrammemes.find(FormKey(noun, FitLanguage::Russian));
    if (lexemes == forms.lexemeGrammemes.end()) return {};
    std::string slot;
    for (const auto& [lexeme, text] : lexemes->second) {
        const std::vector<std::string> g = SplitList(text, ",");
        if (g.empty() || g[0] != "NOUN") return {};
        const auto has = [&](std::string_view x) { return std::find(g.begin(), g.end(), x) != g.end(); };
        const std::string own = has("Pltm") ? "pnom" : has("femn") ? "fnom" : has("neut") ? "nnom" : "";
        if (own.empty() || (!slot.empty() && own != slot)) return {};
        slot = own;
    }
    return slot;
}

// The form of an adjective lemma in a slot, when the word is the masculine
// nominative of an adjective; empty otherwise.
std::string AdjectiveForm(const std::string& adjective, const std::string& slot, const FormsIndex& forms) {
    const std::string key = FormKey(adjective, FitLanguage::Russian);
    const auto found = forms.byLemma.find(key);
    if (found == forms.byLemma.end()) return {};
    for (const auto& [group, slots] : found->second) {
        if (group.rfind("adj:", 0) != 0) continue;
        const auto mnom = slots.find("mnom");
        const auto wanted = slots.find(slot);
        if (mnom == slots.end() || wanted == slots.end() || wanted->second.empty()) continue;
        for (const std::string& form : mnom->second)
            if (FormKey(form, FitLanguage::Russian) == key) return *wanted->second.begin();
    }
    return {};
}

} // namespace

int AgreeRussianPhrases(EntrySet& polish, const FormsIndex& ruForms) {
    int changed = 0;
    for (Entry& e : polish.entries)
        for (SubRecord& r : e.subRecords)
            for (Sense& s : r.senses)
                for (Equivalent& q : s.equivalents) {
                    const std::size_t space = q.text.find(' ');
                    if (space == std::string::npos || q.text.find(' ', space + 1) != std::string::npos)
                        continue;
                    const std::string adjective = q.text.substr(0, space), noun = q.text.substr(space + 1);
                    const std::string slot = AgreeingSlot(noun, ruForms);
                    if (slot.empty()) continue;
                    const std::string agreed = AdjectiveForm(adjective, slot, ruForms);
                    if (agreed.empty() ||
                        FormKey(agreed, FitLanguage::Russian) == FormKey(adjective, FitLanguage::Russian))
                        continue;
                    q.text = agreed + " " + noun;
                    ++changed;
                }
    return changed;
}

} // namespace pramik2::dictbuild::detail
