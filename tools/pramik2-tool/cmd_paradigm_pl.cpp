// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <vector>

#include "grammar/untGramKody.h"
#include "morphology/untGenPlPrzymiotnikN.h"
#include "morphology/untGenPlRzeczownikN.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/LangCommands.h"
#include "tools/pramik2-tool/PolishVerbalParadigm.h"

namespace pramik2::tool {

int RunParadigmPolish(const Args& args, ToolIo& io) {
    Args rest = args;
    RejectUnknownOptions(rest);
    if (rest.size() != 2) throw UsageError("paradigm --lang pl takes CODE LEMMA");
    std::string code, lemma, bad;
    if (!Utf8ToCp1250(rest[0], code, bad)) throw UsageError("code: " + bad + " is not Polish text");
    if (!Utf8ToCp1250(rest[1], lemma, bad)) throw UsageError("lemma: " + bad + " is not Polish text");

    std::vector<TSlotForm> listing;
    bool built = false;
    const unsigned char wordClass = WordClassOfCode(code, 0, true, false);
    if (wordClass == 0) {
        TOdmianaPolskiRzeczownik nouns(nullptr, TBaseModulOdmiany::kRoleMain);
        built = nouns.GenerateListing(lemma, code, listing);
    } else if (wordClass == 2 || wordClass == 8 || wordClass == 3) {
        // Adjectives, adjectival pronouns, and adverbs (code 9: only the adverb slot).
        TOdmianaPolskiPrzymiotnik adjectives(nullptr, TBaseModulOdmiany::kRoleMain);
        built = adjectives.GenerateListing(lemma, code, listing);
    } else if (ListPolishVerbalParadigm(wordClass, lemma, code, listing, built)) {
        // Verbs, pronouns and numerals.
    } else {
        io.err << "paradigm: no Polish paradigm for code '" << rest[0] << "'\n";
        return 1;
    }
    if (!built) {
        io.err << "paradigm: no paradigm for '" << rest[1] << "' with code '" << rest[0] << "'\n";
        return 1;
    }
    for (const TSlotForm& slot : listing)
        if (!slot.form.empty()) io.out << slot.name << '\t' << Cp1250ToUtf8(slot.form) << '\n';
    return 0;
}

} // namespace pramik2::tool
