// SPDX-License-Identifier: GPL-3.0-or-later
// Verb module: the conjugation table of a Russian verb for the dictionary window.
#include <mutex>
#include <string>

#include "foundation/ByteSet.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "grammar/untGramFunkcje.h"
#include "morphology/untGenRusCzasownik.h"
#include "morphology/untGenRusFunkcje.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// One block of the table: a tense, a person range with an optional filter, a number range and a
// gender range with an optional filter. A range of -1..-1 makes that loop run once with -1 handed
// to the picker. An empty filter admits every value of its range.
struct Section {
    int tense;
    int personLo, personHi;
    ByteSet personFilter;
    int numberLo, numberHi;
    int genderLo, genderHi;
    ByteSet genderFilter;
};

// The set of tenses whose section the verb leaves out.
ByteSet LeftOutTenses(const TCzasRusInfo& info) {
    ByteSet out;
    // Each row ties a section's tense to the verb info's form row. The four participle rows also
    // carry the ParticipleFlags bit that must be set for the form to exist; the two gerund rows
    // carry 0, so only MissingForms or AvoidedForms can drop them.
    const struct {
        int tense;
        int row;
        unsigned flag; // 0: a gerund, no participle flag
    } kRows[] = {{61, rusverb::partpresact, kRusPartPresAct},
                 {7, rusverb::partprespass, kRusPartPresPass},
                 {69, rusverb::partperfact, kRusPartPastAct},
                 {79, rusverb::partperfpass, kRusPartPastPass},
                 {6, rusverb::partadvpraes, 0},
                 {8, rusverb::partadvperf, 0}};
    for (const auto& r : kRows) {
        const auto row = static_cast<std::size_t>(r.row);
        const bool notFormed = r.flag != 0 && (info.ParticipleFlags & r.flag) == 0;
        // One reason is enough to drop the whole section, heading included.
        if (notFormed || info.MissingForms.test(row) || info.AvoidedForms.test(row)) out.Add(r.tense);
    }
    return out;
}

// Only 0, 2 and 4 arrive here, through the genders024 filter; 1 and 3 share a label with 0 and 2,
// and any other value gives an empty label.
std::string GenderLabel(int gender) {
    if (gender == 0 || gender == 1) return "masculin";
    if (gender == 2 || gender == 3) return "féminin"_cp;
    if (gender == 4) return "neutrum";
    return std::string();
}

} // namespace

// Returns false only for a code that is empty or starts with neither '5' nor '6'. When
// BuildRussianVerbParadigm gives non-zero, the answer is still true, with the table left empty by
// the clear below.
bool RussianConjugationTable(std::string_view lemma, std::string_view code, TOdmianaTabArray& table) {
    // The paradigm read back through CurrentRussianVerbParadigm lives in the shared inflection
    // state, so the build and every pick must run under one hold of the lock.
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    table.clear();
    if (code.empty() || (code[0] != '5' && code[0] != '6')) return false;
    if (BuildRussianVerbParadigm(lemma, code) != 0) return true;
    const auto paradigm = CurrentRussianVerbParadigm();
    const TRusVerbParadigm& p = *paradigm;

    AddOdmianaTabRow(table, "", "pojedyncza", "mnoga");
    const ByteSet leftOut = LeftOutTenses(p.Info);
    const ByteSet none;
    const ByteSet genders024{0, 2, 4};
    // Sections in display order. With personHi 6, persons 1..3 stand beside 4..6. With numbers
    // 1..2 and genders 0..4 filtered to 0, 2, 4, there is one row per gender with its plural.
    // Tense 5 keeps persons 1, 2, 4 and 5 only.
    const Section kSections[] = {
        {27, 0, 0, none, -1, -1, -1, -1, none},  {1, 1, 6, none, -1, -1, -1, -1, none},
        {2, 0, 0, none, 1, 2, 0, 4, genders024}, {3, 1, 6, none, -1, -1, -1, -1, none},
        {4, 0, 0, none, 1, 2, 0, 4, genders024}, {5, 1, 6, ByteSet{1, 2, 4, 5}, -1, -1, -1, -1, none},
        {61, 0, 0, none, -1, -1, -1, -1, none},  {7, 0, 0, none, -1, -1, -1, -1, none},
        {69, 0, 0, none, -1, -1, -1, -1, none},  {79, 0, 0, none, -1, -1, -1, -1, none},
        {6, 0, 0, none, -1, -1, -1, -1, none},   {8, 0, 0, none, -1, -1, -1, -1, none},
    };
    auto pick = [&](int tense, int person, int number, int gender) {
        return PickFromRussianVerbParadigm(p, lemma, tense, person, number, gender, number, gender, 1, false);
    };
    for (const Section& s : kSections) {
        if (leftOut.Has(s.tense)) continue;
        AddOdmianaTabRow(table, TenseName(6, s.tense), "", "");
        // Persons 4..6 stand beside 1..3; the plural number beside the singular.
        const bool personPairs = s.personHi == 6;
        const int personHi = personPairs ? 3 : s.personHi;
        // A number range up to 2 loops over number 1 only; the plural column picks number 2
        // itself. For example, tense 2 gives three rows for genders 0, 2 and 4, each pick(2, 0, 1,
        // g) beside pick(2, 0, 2, g).
        const int numberHi = s.numberHi > 1 ? 1 : s.numberHi;
        for (int person = s.personLo; person <= personHi; ++person) {
            if (!s.personFilter.Empty() && !s.personFilter.Has(person)) continue;
            for (int number = s.numberLo; number <= numberHi; ++number) {
                for (int gender = s.genderLo; gender <= s.genderHi; ++gender) {
                    if (!s.genderFilter.Empty() && !s.genderFilter.Has(gender)) continue;
                    std::string label;
                    // The label is the gender word when the section has genders, the person digit
                    // when it has persons, and empty for a single-form section.
                    if (s.genderHi >= 0)
                        label = GenderLabel(gender);
                    else if (person >= 1 && person <= 6 && s.personHi > 0)
                        label = IntToStr(person);
                    // In tense 5 the first person singular cell shows "---"; the plural cell still
                    // picks person 4.
                    std::string singular = s.tense == 5 && person == 1
                                               ? std::string("---")
                                               : pick(s.tense, person, number, gender);
                    std::string plural;
                    if (personPairs && person <= 3) {
                        // The plural cell stays empty when the filter excludes person + 3.
                        if (s.personFilter.Empty() || s.personFilter.Has(person + 3))
                            plural = pick(s.tense, person + 3, number, gender);
                    } else if (number == 1 && s.numberHi >= 2) {
                        plural = pick(s.tense, person, 2, gender);
                    }
                    AddOdmianaTabRow(table, label, singular, plural);
                }
            }
        }
    }
    return true;
}

} // namespace pramik2
