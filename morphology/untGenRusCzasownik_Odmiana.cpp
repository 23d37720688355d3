// SPDX-License-Identifier: GPL-3.0-or-later
// Verb module: participles and verbal nouns declined by the adjective and noun modules.
#include "morphology/untGenRusCzasownik_Odmiana.h"

#include "morphology/untGenRusPrzymiotnik.h"
#include "morphology/untGenRusRzeczownik.h"

namespace pramik2::rusverb_detail {

void DeclineRussianParticiple(std::string_view form, int kind, std::string_view prefix,
                              std::string_view suffix, TRusParticipleTable& out) {
    out.fill(std::string());
    if (BuildRussianAdjectiveParadigm(form, "7", static_cast<unsigned char>(kind), prefix, suffix) != 0)
        return;
    const TPrzymRusTable& table = RussianAdjectiveTable();
    for (std::size_t i = 0; i < out.size() && i < table.size(); ++i) out[i] = table[i][0];
    // The adjective module leaves the masculine nominative to its lemma; a
    // participle needs it written, with the fixed words, like its other forms.
    if (out[PrzymSlot::mnom].empty()) out[PrzymSlot::mnom] = out[PrzymSlot::mnzacc];
}

void DeclineRussianVerbalNoun(std::string_view form, std::string_view code, std::string_view prefix,
                              std::string_view suffix, TRusVerbalNounTable& out) {
    out.fill(std::string());
    if (BuildRussianNounParadigm(form, code, 1, prefix, suffix) != 0) return;
    const auto& table = RussianNounTable();
    for (std::size_t i = 0; i < out.size() && i < table.size(); ++i) out[i] = table[i][0];
}

} // namespace pramik2::rusverb_detail
