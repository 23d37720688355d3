// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenTlumaczPl.h"

#include "grammar/untGramKody.h"
#include "grammar/untGramTabele.h"
#include "morphology/untGenOdmianaPl.h"
#include "morphology/untGenPLLiczebnik.h"
#include "morphology/untGenPLZaimek.h"
#include "morphology/untGenPlRules.h"
#include "morphology/untPamiecForm.h"
#include "morphology/untZestawOdmian.h"

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

namespace {

const ByteSet& Blanks() {
    static const ByteSet set = ByteSet::Range(0, 32);
    return set;
}

std::string Trimmed(std::string_view s) {
    return TrimSet(s, Blanks());
}

int NormalisePerson(int person) {
    if (person == 9 || person == 10) return person;
    while (person >= 10) person /= 10;
    return person >= 1 && person <= 6 ? person : 3;
}

} // namespace

std::string PronounLemmaOfForm(std::string_view word) {
    static const std::pair<std::string, std::string> lists[] = {
        {"<mnie><mi><mną>"_cp, "ja"}, {"<ciebie><tobie><cię><tobą>"_cp, "ty"},
        {"<jego><jemu><nim>", "on"},  {"<jej><ją><nią><niej>"_cp, "ona"},
        {"<tego><temu><tym>", "to"},  {"<nas><nam><nami>", "my"},
        {"<was><wam><wami>", "wy"},   {"<ich><im><nimi><nich>", "oni"},
    };
    for (const auto& [forms, lemma] : lists)
        if (In(word, forms)) return lemma;
    return std::string(word);
}

namespace {

void Generate(std::string_view entry, int nounCase, TLiczba number, TRodzaj gender, TRodzaj subjectGender,
              TLiczba subjectNumber, int tense, int person, int degree, TOpcjeFormyPl options,
              std::string& result) {
    std::string lemma, code;
    const std::size_t star = entry.find(" *");
    if (star != std::string_view::npos) {
        lemma = Trimmed(entry.substr(0, star));
        std::string_view rest = entry.substr(star + 2);
        const std::size_t marker = rest.find_first_of("\x86\x87");
        if (marker != std::string_view::npos) rest = rest.substr(0, marker);
        code = Trimmed(rest);
    } else {
        lemma = Trimmed(entry);
    }
    result.clear();

    if (!code.empty()) {
        const int rawCase = nounCase;
        const int rawDegree = degree;
        if (nounCase < 1 || nounCase > 7) nounCase = 1;
        if (number != TLiczba::Plural) number = TLiczba::Singular;
        if (!IsOneOfFiveGenders(gender)) gender = TRodzaj::MasculineInanimate;
        if (!IsOneOfFiveGenders(subjectGender)) subjectGender = TRodzaj::MasculineInanimate;
        if (subjectNumber != TLiczba::Plural) subjectNumber = TLiczba::Singular;
        person = NormalisePerson(person);
        if (degree < 0 || degree > 2) degree = 0;

        std::lock_guard request(PolishInflectionLock());
        TOdmianaPolski& facade = PolishInflection();
        const auto adjective = [&](std::string_view word, std::string_view adjCode, bool adverbSwitch) {
            return facade.Adjectives().AdjectiveForm(word, adjCode, nounCase, number, gender, degree,
                                                     adverbSwitch);
        };
        if (code == "96" && In(lemma, "<ta>")) {
            result = adjective("ten", "96", options.Adverb);
        } else if (In(code, "<90><95>") && In(lemma, "<który><wszystek><ten><tamten><jeden>"_cp)) {
            result = adjective(lemma, "96", options.Adverb);
        } else if (code == "90" && lemma == "jej" && rawCase > 1) {
            PolishPronounForm("ona", "90", nounCase, options.AfterPreposition, result);
        } else if (options.ObliquePronoun && rawCase > 1 && code == "90" &&
                   In(lemma, "<mnie><mi><mną><ciebie><tobie><cię><tobą><jego><jemu><nim><jej><ją><nią><niej>"
                             "<tego><temu><tym><nas><nam><nami><was><wam><wami><ich><im><nimi><nich>"_cp)) {
            PolishPronounForm(PronounLemmaOfForm(lemma), "90", nounCase, options.AfterPreposition, result);
        } else if (code == "90") {
            PolishPronounForm(lemma, "90", nounCase, options.AfterPreposition, result);
        } else if (code == "95") {
            PolishNumeralForm(lemma, code, nounCase, number, gender, options.Combining, result);
        } else if (code == "9" && rawDegree > 0) {
            // Comparison of an adverb: the adverb switch makes the module
            // compare the word itself instead of looking for an adjective form.
            result = adjective(lemma, "9", true);
        } else {
            switch (WordClassOfCode(code, 0, true, false)) {
            case kClassNoun: result = facade.Nouns().NounForm(lemma, code, nounCase, number); break;
            case kClassVerb:
                result = facade.Verbs().VerbForm(lemma, code, gender, subjectGender, number, subjectNumber,
                                                 tense, person, nounCase);
                break;
            case kClassAdjective:
            case kClassDeterminer: result = adjective(lemma, code, options.Adverb); break;
            default: break;
            }
        }
        result = Trimmed(result);
    }
    if (result.empty()) result = lemma;
}

} // namespace

void GeneratePolishForm(std::string_view entry, TPrzypadek nounCase, TLiczba number, TRodzaj gender,
                        TRodzaj subjectGender, TLiczba subjectNumber, int tense, int person, int degree,
                        TOpcjeFormyPl options, std::string& result) {
    // A form depends on the request alone (the modules keep only the last
    // paradigm they built, as scratch).
    TPamiecForm& built = TZestawOdmian::Current().Part<TPamiecForm>(TCzescOdmian::PolishForms);
    std::string key = TPamiecForm::Key({entry}, {ToStored(nounCase), ToStored(number), ToStored(gender),
                                                 ToStored(subjectGender), ToStored(subjectNumber), tense,
                                                 person, degree, options.AfterPreposition, options.Adverb,
                                                 options.ObliquePronoun, options.Combining});
    if (built.Find(key, result)) return;
    BuildPolishForm(entry, nounCase, number, gender, subjectGender, subjectNumber, tense, person, degree,
                    options, result);
    built.Keep(std::move(key), result);
}

void BuildPolishForm(std::string_view entry, TPrzypadek nounCase, TLiczba number, TRodzaj gender,
                     TRodzaj subjectGender, TLiczba subjectNumber, int tense, int person, int degree,
                     TOpcjeFormyPl options, std::string& result) {
    Generate(entry, ToStored(nounCase), number, gender, subjectGender, subjectNumber, tense, person, degree,
             options, result);
}

bool DecodePolishTypeId(std::string_view /*form*/, int type, int& person, int& tense, int& gender,
                        int& number, int& nounCase, ByteSet& persons) {
    person = 0;
    tense = 0;
    gender = -1;
    number = -1;
    nounCase = 0;
    persons = ByteSet();
    const bool accepted = (type >= 1 && type <= 64) || (type >= 68 && type <= 75) ||
                          (type >= 77 && type <= 170) || (type >= 181 && type <= 189);
    if (!accepted) return false;
    if ((type >= 1 && type <= 75) || (type >= 181 && type <= 189)) {
        int c = 0, n = -1;
        if (CaseAndNumberOfType(type, 0, c, n) && c >= 1 && c <= 7) {
            nounCase = c;
            number = n;
        }
    }
    if (type >= 101 && type <= 149) {
        switch (type) {
        case 101:
        case 110:
        case 111:
        case 123:
        case 124:
        case 136: person = 1; break;
        case 102:
        case 107:
        case 112:
        case 113:
        case 125:
        case 126:
        case 137: person = 2; break;
        case 103:
        case 114:
        case 115:
        case 116:
        case 127:
        case 128:
        case 129:
        case 138:
        case 144:
        case 146: person = 3; break;
        case 104:
        case 108:
        case 117:
        case 118:
        case 130:
        case 131:
        case 139: person = 4; break;
        case 105:
        case 109:
        case 119:
        case 120:
        case 132:
        case 133:
        case 140:
        case 148:
        case 149: person = 5; break;
        case 106:
        case 121:
        case 122:
        case 134:
        case 135:
        case 141: person = 6; break;
        default: break;
        }
    }
    if ((type >= 101 && type <= 106) || type == 148)
        tense = 1;
    else if (type >= 110 && type <= 122)
        tense = 2;
    else if ((type >= 136 && type <= 141) || type == 149)
        tense = 3;
    else if (type >= 123 && type <= 135)
        tense = 4;
    else if (type == 107)
        tense = 52;
    else if (type == 108)
        tense = 54;
    else if (type == 109)
        tense = 55;
    else if (type == 142)
        tense = 6;
    else if (type == 143)
        tense = 8;
    else if (type == 144)
        tense = 22;
    else if (type == 146)
        tense = 21;
    return true;
}

} // namespace pramik2
