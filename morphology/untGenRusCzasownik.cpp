// SPDX-License-Identifier: GPL-3.0-or-later
// Verb module: the public entries, the remembered builds and the form picker.
#include "morphology/untGenRusCzasownik.h"

#include <mutex>
#include <unordered_map>

#include "morphology/untGenRusCzasownik_Budowa.h"
#include "morphology/untGenRusFunkcje.h"
#include "morphology/untGenRusPrzymiotnik.h"
#include "morphology/untZestawOdmian.h"

namespace pramik2 {

namespace {

// A verb is conjugated again for every form asked of it; remembering whole
// paradigms by lemma and code makes the next request an index. The table is
// emptied when full rather than aged: the working set of one text is small.
constexpr std::size_t kMaxRememberedVerbs = 512; // about 10 KB each

struct VerbModuleState {
    std::shared_ptr<const TRusVerbParadigm> current = std::make_shared<const TRusVerbParadigm>();
    std::unordered_map<std::string, std::shared_ptr<const TRusVerbParadigm>> built;
};

VerbModuleState& State() {
    return TZestawOdmian::Current().Part<VerbModuleState>(TCzescOdmian::RussianVerbs);
}

// Caller holds RussianInflectionLock().
std::shared_ptr<const TRusVerbParadigm> BuildLocked(std::string_view lemma, std::string_view code) {
    VerbModuleState& s = State();
    std::string key;
    key.reserve(lemma.size() + code.size() + 1);
    key.append(lemma).push_back('\x01');
    key.append(code);
    if (auto it = s.built.find(key); it != s.built.end()) {
        s.current = it->second;
        return s.current;
    }
    auto paradigm = std::make_shared<TRusVerbParadigm>();
    rusverb_detail::VerbBuilder builder(*paradigm);
    builder.Run(lemma, code);
    if (s.built.size() >= kMaxRememberedVerbs) s.built.clear();
    s.built.emplace(std::move(key), paradigm);
    s.current = paradigm;
    return s.current;
}

// Past and conditional rows by the subject: base is the masculine row.
int RowBySubject(int base, int person, int subjectGender) {
    if (person >= 4) return base + 3;
    switch (subjectGender) {
    case 2:
    case 3: return base + 1;
    case 4: return base + 2;
    case 5:
    case 6: return base + 3;
    default: return base;
    }
}

// Gender of agreement: the plural folds to 6 (animate) or 5 (inanimate).
int AgreementGender(int number, int gender) {
    if (number == 2) return gender == 0 || gender == 2 ? 6 : 5;
    return gender < 0 || gender > 4 ? 0 : gender;
}

} // namespace

int BuildRussianVerbParadigm(std::string_view lemma, std::string_view code) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    return BuildLocked(lemma, code)->Result;
}

std::string PickFromRussianVerbParadigm(const TRusVerbParadigm& p, std::string_view lemma, int tense,
                                        int person, int number, int gender, int subjNumber, int subjGender,
                                        int cas, bool shortForm) {
    if (person < 1 || person > 6) person = 3;
    const int wordGender = AgreementGender(number, gender);
    const int subjectGender = AgreementGender(subjNumber, subjGender);
    const int caseOrNom = cas >= 1 && cas <= 6 ? cas : 1;
    const int column = shortForm ? 0 : caseOrNom;
    auto row = [&p](int r) -> const std::string& { return p.Forms[static_cast<std::size_t>(r)][0]; };
    auto participle = [&](int table) -> const std::string& {
        const int slot = kPrzymRusPickerMap[wordGender][column];
        return p.Participles[static_cast<std::size_t>(table)][static_cast<std::size_t>(slot)];
    };
    std::string result;
    switch (tense) {
    case 0:
    case 27: result = row(rusverb::inf); break;
    case 1: result = row(person); break;
    case 2: result = row(RowBySubject(rusverb::imm, person, subjectGender)); break;
    case 3: result = row(rusverb::imp + person); break;
    case 4: result = row(RowBySubject(rusverb::cm, person, subjectGender)); break;
    case 5: result = row(rusverb::cp + person); break;
    // Russian has no impersonal verb form; the Polish one (otwarto, mówi się
    // when read as one) says "they, whoever they are": the third person plural
    // with no subject (открыли, говорят).
    case 21: result = row(rusverb::pr6); break;
    case 22: result = row(rusverb::imp); break;
    case 23: result = row(rusverb::f6); break;
    case 24: result = row(rusverb::cp); break;
    case 52: result = row(rusverb::iv2); break;
    case 54: result = row(rusverb::iv4); break;
    case 55: result = row(rusverb::iv5); break;
    case 6: result = row(rusverb::partadvpraes); break;
    case 8: result = row(rusverb::partadvperf); break;
    case 61: result = participle(kRusPresActTable); break;
    case 7:
        result = participle(kRusPastPassTable);
        if (result.empty()) result = participle(kRusPresPassTable);
        break;
    case 69: result = participle(kRusPastActTable); break;
    case 79: result = participle(kRusPastPassTable); break;
    case 9: {
        // The verbal noun has no short form: the short-form flag gives the case asked.
        static constexpr int kSingular[6] = {0, 1, 3, 4, 5, 6};
        const int slot = number == 2 ? 7 + caseOrNom : kSingular[caseOrNom - 1];
        result = p.VerbalNoun[static_cast<std::size_t>(slot)];
        break;
    }
    default: break;
    }
    if (result.empty()) result = std::string(lemma);
    return result;
}

void PickRussianVerbForm(std::string_view lemma, std::string_view /*code*/, int tense, int person, int number,
                         int gender, int subjNumber, int subjGender, int cas, bool shortForm,
                         std::string& result) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    result = PickFromRussianVerbParadigm(*State().current, lemma, tense, person, number, gender, subjNumber,
                                         subjGender, cas, shortForm);
}

void RussianVerbForm(std::string_view lemma, std::string_view code, int tense, int person, int number,
                     int gender, int subjNumber, int subjGender, int cas, bool shortForm,
                     std::string& result) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    result.clear();
    const auto paradigm = BuildLocked(lemma, code);
    if (paradigm->Result != 0) {
        result = std::string(lemma);
        return;
    }
    result = PickFromRussianVerbParadigm(*paradigm, lemma, tense, person, number, gender, subjNumber,
                                         subjGender, cas, shortForm);
}

std::shared_ptr<const TRusVerbParadigm> CurrentRussianVerbParadigm() {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    return State().current;
}

void ResetRussianVerbModule() {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    State().built.clear();
    State().current = std::make_shared<const TRusVerbParadigm>();
}

} // namespace pramik2
