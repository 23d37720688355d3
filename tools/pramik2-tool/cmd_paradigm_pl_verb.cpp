// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGramKody.h"
#include "morphology/untGenPLLiczebnik.h"
#include "morphology/untGenPLZaimek.h"
#include "morphology/untGenPlCzasownikN.h"
#include "tools/pramik2-tool/PolishVerbalParadigm.h"

namespace pramik2::tool {

namespace {

constexpr const char* kCaseNames[] = {"nom", "gen", "dat", "acc", "ins", "loc", "voc"};
// Genders 0..4: masculine personal, inanimate, animate, feminine, neuter.
constexpr const char* kGenderNames[] = {"mp", "mi", "ma", "f", "n"};

void ListNumeral(const std::string& lemma, const std::string& code, std::vector<TSlotForm>& listing) {
    std::string form;
    for (int g = 0; g < 5; ++g)
        for (int c = 1; c <= 6; ++c) {
            PolishNumeralForm(lemma, code, c, TLiczba::Singular, RodzajFromStored(g), false, form);
            listing.push_back({std::string(kGenderNames[g]) + "." + kCaseNames[c - 1], form});
            const std::string alternative = NumeralTableForm(c, RodzajFromStored(g), 1);
            if (!alternative.empty())
                listing.push_back(
                    {std::string(kGenderNames[g]) + "." + kCaseNames[c - 1] + ".alt", alternative});
        }
    PolishNumeralForm(lemma, code, 1, TLiczba::Singular, TRodzaj::MasculineInanimate, true, form);
    listing.push_back({"comb", form});
}

void ListPronoun(const std::string& lemma, const std::string& code, std::vector<TSlotForm>& listing) {
    std::string form;
    for (int c = 1; c <= 7; ++c) {
        PolishPronounForm(lemma, code, c, false, form);
        listing.push_back({kCaseNames[c - 1], form});
        listing.push_back({std::string(kCaseNames[c - 1]) + ".2", PronounTableForm(c, 1)});
        listing.push_back({std::string(kCaseNames[c - 1]) + ".prep", PronounTableForm(c, 2)});
    }
}

} // namespace

bool ListPolishVerbalParadigm(unsigned char wordClass, const std::string& lemma, const std::string& code,
                              std::vector<TSlotForm>& listing, bool& built) {
    listing.clear();
    if (wordClass == kClassVerb) {
        TOdmianaPolskiCzasownik verbs(nullptr, TBaseModulOdmiany::kRoleMain);
        built = verbs.GenerateListing(lemma, code, listing);
        return true;
    }
    if (wordClass == kClassNumeral) {
        built = !lemma.empty();
        if (built) ListNumeral(lemma, code, listing);
        return true;
    }
    if (wordClass == kClassPronoun) {
        built = !lemma.empty();
        if (built) ListPronoun(lemma, code, listing);
        return true;
    }
    return false;
}

} // namespace pramik2::tool
