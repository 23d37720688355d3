// SPDX-License-Identifier: GPL-3.0-or-later
// The Russian single-form generator and the decoding of verb form types.
#include "morphology/untGenTlumaczRu.h"

#include <mutex>

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "morphology/untGenRusCzasownik.h"
#include "morphology/untGenRusFunkcje.h"
#include "morphology/untGenRusPrzymiotnik.h"
#include "morphology/untGenRusRzeczownik.h"
#include "morphology/untGenRus_Rules.h"
#include "morphology/untPamiecForm.h"
#include "morphology/untZestawOdmian.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

int NormalisedPerson(int person) {
    while (person >= 10) person /= 10;
    return person >= 1 && person <= 6 ? person : 3;
}

// Predicatives (code "X"): the forms agree with the subject's gender only.
std::string Predicative(std::string_view lemma, int tense, int subjGender) {
    const bool feminine = subjGender == 2 || subjGender == 3;
    if (lemma == "vynuždennym"_cp.view() && tense != 27 && tense != 61 && tense != 69) {
        if (feminine) return "vynuždena"_cp;
        if (subjGender == 4) return "vynuždeno"_cp;
        return "vynužden"_cp;
    }
    if (lemma == "dólžen"_cp.view() || lemma == "dolžen"_cp.view()) {
        if (feminine) return "dolžna"_cp;
        if (subjGender == 4) return "dolžno"_cp;
    }
    return std::string();
}

// The synthetic comparative of an adverb in -o made from an adjective
// (legko -> legče, bystro -> bystree, tiho -> tiše): Russian writes the
// comparative of the adjective, not "bolee" + the adverb. Empty when the
// adverb has no such form.
std::string AdverbComparative(std::string_view lemma) {
    const std::string plain = FoldAccents(lemma, kLangRussian, false);
    static const std::string kOwn = "mnogo=bol'še,malo=men'še,rano=ran'še,daleko=dal'še,horošo=lučše,"
                                    "ploho=huže,nemnogo=pomen'še,očen'=bolee"_cp;
    std::string r;
    if (rusrules::Pairs(plain, kOwn, r)) return r;
    if (plain.size() < 3 || plain.back() != 'o' || plain.find(' ') != std::string::npos) return {};
    const std::string stem = plain.substr(0, plain.size() - 1);
    // The adjective may end in any of these; a comparative of its own (an
    // alternating stem) wins over the regular stem + "ee".
    const std::string regular = stem + "ee";
    std::string found;
    for (const char* ending : {"ij", "yj", "oj"}) {
        std::string out;
        RussianAdjectiveForm(stem + ending, "7", kRusAdjective, 1, 1, 1, 1, false, out);
        if (out.empty() || out == stem + ending || out.find(' ') != std::string::npos) continue;
        if (out != regular) return out;
        found = out;
    }
    return found;
}

void Generate(std::string_view lemmaIn, std::string_view codeIn, int cas, int number, int gender,
              int subjGender, int subjNumber, int tense, int person, int degree, bool afterPreposition,
              bool afterVVoNa, bool shortForm, std::string& result) {
    result.clear();
    std::string lemma(lemmaIn);
    std::string code(codeIn);
    if (!code.empty() && code[0] == '*') code.erase(0, 1);
    const std::size_t marker = code.find_first_of("\x86\x87");
    if (marker != std::string::npos) code.resize(marker);

    if (!code.empty()) {
        if (cas < 1 || cas > 7) cas = 1;
        if (number != 2) number = 1;
        if (gender < 0 || gender > 4) gender = 1;
        if (subjGender < 0 || subjGender > 4) subjGender = 1;
        if (subjNumber != 2) subjNumber = 1;
        person = NormalisedPerson(person);
        if (degree < 0 || degree > 2) degree = 0;

        const unsigned char first = static_cast<unsigned char>(code[0]);
        if (first >= '0' && first <= '4') {
            RussianNounForm(lemma, code, 0, number, cas, afterPreposition, afterVVoNa, result);
        } else if (code == "90") {
            RussianNounForm(lemma, code, 2, number, cas, afterPreposition, afterVVoNa, result);
        } else if (code == "901" && cas >= 2) {
            // The pronoun rules decline the nominative of these forms.
            if (lemma == "ničëm"_cp.view())
                lemma = "ničto"_cp;
            else if (lemma == "nego")
                lemma = "ono";
            RussianNounForm(lemma, "90", 2, number, cas, afterPreposition, afterVVoNa, result);
        } else if (first == '5' || first == '6') {
            RussianVerbForm(lemma, code, tense, person, number, gender, subjNumber, subjGender, cas,
                            shortForm, result);
        } else if (first == '7' || code == "96") {
            RussianAdjectiveForm(lemma, code, kRusAdjective, gender, number, cas, degree, shortForm, result);
        } else if (code == "95") {
            RussianAdjectiveForm(lemma, code, kRusNumeral, gender, number, cas, degree, shortForm, result);
        } else if (code == "9") {
            if (degree == 2 && FoldAccents(lemma, kLangRussian, false) == "očen'"_cp.view())
                result = "naibolee";
            else if (degree == 2) {
                // Russian says the superlative of an adverb with the
                // comparative and всего (труднее всего, чаще всего).
                result = AdverbComparative(lemma);
                result = result.empty() ? "naibolee " + lemma : result + " vsego";
            } else if (degree == 1) {
                result = AdverbComparative(lemma);
                if (result.empty()) result = "bolee " + lemma;
            } else
                result = lemma;
        } else if (code == "X") {
            result = Predicative(lemma, tense, subjGender);
        }
        result = TrimSet(result, ByteSet::Range(0, 32));
    }
    if (result.empty()) result = lemma;
}

} // namespace

void GenerateRussianForm(std::string_view lemma, std::string_view code, TPrzypadek cas, TLiczba number,
                         TRodzaj gender, TRodzaj subjGender, TLiczba subjNumber, int tense, int person,
                         int degree, TOpcjeFormyRu options, std::string& result) {
    // A form depends on the request alone: the modules' tables are scratch,
    // rebuilt for every word.
    TPamiecForm& built = TZestawOdmian::Current().Part<TPamiecForm>(TCzescOdmian::RussianForms);
    std::string key =
        TPamiecForm::Key({lemma, code}, {ToStored(cas), ToStored(number), ToStored(gender),
                                         ToStored(subjGender), ToStored(subjNumber), tense, person, degree,
                                         options.AfterPreposition, options.AfterVVoNa, options.ShortForm});
    if (built.Find(key, result)) return;
    BuildRussianForm(lemma, code, cas, number, gender, subjGender, subjNumber, tense, person, degree, options,
                     result);
    built.Keep(std::move(key), result);
}

void BuildRussianForm(std::string_view lemma, std::string_view code, TPrzypadek cas, TLiczba number,
                      TRodzaj gender, TRodzaj subjGender, TLiczba subjNumber, int tense, int person,
                      int degree, TOpcjeFormyRu options, std::string& result) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    Generate(lemma, code, ToStored(cas), ToStored(number), ToStored(gender), ToStored(subjGender),
             ToStored(subjNumber), tense, person, degree, options.AfterPreposition, options.AfterVVoNa,
             options.ShortForm, result);
}

bool DecodeRussianTypeId(int type, int& person, int& tense, int& gender, int& number, int& cas,
                         ByteSet& persons) {
    person = 0;
    tense = 0;
    cas = 0;
    gender = -1;
    number = -1;
    persons = ByteSet();
    const bool known = (type >= 100 && type <= 149) || (type >= 151 && type <= 189) ||
                       (type >= 191 && type <= 207) || (type >= 221 && type <= 237);
    if (!known) return false;
    const ByteSet singularPersons{1, 2, 3};
    const ByteSet pluralPersons{4, 5, 6};
    if (type == 100) {
        tense = 27;
    } else if (type >= 101 && type <= 106) {
        person = type - 100;
        tense = 1;
    } else if (type == 148) {
        person = 5;
        tense = 1;
    } else if (type >= 107 && type <= 109) {
        static constexpr int kImperativePersons[3] = {2, 4, 5};
        person = kImperativePersons[type - 107];
        tense = 5;
    } else if ((type >= 114 && type <= 117) || (type >= 127 && type <= 130)) {
        const int base = type <= 117 ? 114 : 127;
        tense = type <= 117 ? 2 : 4;
        if (type - base < 3) {
            gender = (type - base) * 2;
            number = 1;
            persons = singularPersons;
        } else {
            number = 2;
            persons = pluralPersons;
        }
    } else if (type >= 136 && type <= 141) {
        person = type - 135;
        tense = 3;
    } else if (type == 149) {
        person = 5;
        tense = 3;
    } else if (type == 142) {
        tense = 6;
    } else if (type == 143) {
        tense = 8;
    } else if (type >= 151 && type <= 167) {
        tense = 61;
    } else if (type >= 168 && type <= 180) {
        tense = 69;
    } else if (type >= 181 && type <= 189) {
        tense = 9;
    } else if (type >= 191 && type <= 207) {
        tense = 7;
    } else if (type >= 221 && type <= 237) {
        tense = 79;
    }
    return true;
}

} // namespace pramik2
