// SPDX-License-Identifier: GPL-3.0-or-later
// The diminutive step of the look-up: a Polish diminutive the word-form index
// does not list (domku, stoliku, piosenki) is traced back to the noun it
// comes from. The diminutive ending picks one row of a table; the stem left
// is turned back into forms of the base noun (consonant alternations undone:
// cz back to k, ż back to g, l back to ł ...) until the index knows one whose
// headword is a noun of a fitting gender. The references found are recoded
// to the form the diminutive ending stands for.
#include "dictwindow/untDictLookup.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "morphology/untFormyHasla.h"
#include "morphology/untZdrobnieniaPl.h"

#include <array>
#include <initializer_list>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The three masculine genders as stored values; the ik and yk steps accept only bases of these
// genders, and several rows of the ek step do too.
const ByteSet kMasculine{ToStored(TRodzaj::MasculinePersonal), ToStored(TRodzaj::MasculineInanimate),
                         ToStored(TRodzaj::MasculineAnimate)};
// Every gender; FindBases refuses a gender filter that shares nothing with this set, so a filter
// narrowed to nothing ends a step without a search.
const ByteSet kAllGenders{ToStored(TRodzaj::MasculinePersonal), ToStored(TRodzaj::MasculineInanimate),
                          ToStored(TRodzaj::MasculineAnimate), ToStored(TRodzaj::Feminine),
                          ToStored(TRodzaj::Neuter)};

// The form the recoded references get when no row code fits.
constexpr int kDefaultDiminutiveCode = 16;

// Form codes of the index that a base noun's form may carry.
const ByteSet& CodeSetA() {
    // Built once on first call, so the references that the Step rows of DiminutiveEk hold to these
    // sets stay valid.
    static const ByteSet set{16, 26, 27, 29, 41, 42, 43, 45, 49, 51, 52, 53, 55, 68, 69, 71};
    return set;
}
const ByteSet& CodeSetB() {
    static const ByteSet set = ByteSet{1, 44, 51, 52, 53, 58, 59, 181} | ByteSet::Range(14, 21);
    return set;
}
const ByteSet& CodeSetC() {
    static const ByteSet set = ByteSet{2, 14, 15, 16, 40, 44, 45, 46, 182} | ByteSet::Range(22, 32);
    return set;
}

// The text with the first fitting pair of the list applied to its end;
// empty when no pair fits.
std::string Altered(std::string_view text, std::string_view pairs) {
    // An empty result also stands for no fit, so a pair that would turn the whole text into
    // nothing is treated as if no pair had fitted.
    std::string out;
    return ReplaceEndingByList(text, pairs, out, false) ? out : std::string();
}

// The cut is capped at the text's length, so an ending longer than the text gives an empty string
// instead of wrapping the size subtraction.
std::string WithoutEnding(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, text.size() - std::min(length, text.size())));
}

} // namespace

bool TDictLookup::FindBases(std::string_view base, const ByteSet& codes, const ByteSet& genders,
                            ByteSet& found) {
    // Without a form index, or with no allowed gender, there is nothing to look for.
    if (!forms_ || (genders & kAllGenders) == ByteSet()) return false;
    TZnajdzOpcje r;
    // The guessed base gets its options from the same SearchOptions hook as a typed word, so the
    // user's relaxations apply to it as well.
    SearchOptions(base, r);
    if (!forms_->FindReferencesFiltered(r, codes, ByteSet(), 0, 0, 0, 0, false)) return false;
    TOdwolania& refs = forms_->References;
    // Walks backwards so that Delete(i) does not shift the references still to be visited.
    for (int i = refs.Count() - 1; i >= 0; --i) {
        const std::string& lemma = refs.Items[static_cast<std::size_t>(i)]->Lemma;
        int line = -1;
        int gender = -1;
        // The headword is the lemma cut at its first \xF7 byte, or the whole lemma when there is
        // none; a lemma the main dictionary lacks leaves gender at -1, so its reference is
        // dropped.
        if (main_.FindWord(lemma.substr(0, lemma.find('\xF7')), line)) {
            const TTransSlownikSlowo entry(main_.GetEntry(line));
            // The first sub-record that is a noun of an allowed gender decides; sub-records of
            // other word classes or genders are passed over.
            for (int s = 0; s < entry.SubRecords.Count() && gender < 0; ++s) {
                const std::string& code = entry.SubRecords.GetItem(s)->Code;
                if (WordClassOfCode(code, kLangPolish, false, true) != kClassNoun) continue;
                const int g = ToStored(GenderOfCode(code, kLangPolish, true));
                if (genders.Has(g)) gender = g;
            }
        }
        // The gender of each kept reference is added to found, which only grows here; the caller
        // later picks the row code from it.
        if (gender < 0)
            refs.Delete(i);
        else
            found.Add(gender);
    }
    // The surviving references stay in forms_->References, where AnalyseDiminutive recodes them.
    return refs.Count() > 0;
}

// Drops "ik" and tries the stem with a and u, plus ia and iu when the stem was not altered. For
// stolik this gives stola, stolu, stolia, stoliu; after the l=ł alternation it gives stoła, stołu.
// The first hit replaces out.
bool TDictLookup::DiminutiveIk(std::string_view candidate, bool altered, ByteSet& out) {
    const std::string stem = WithoutEnding(candidate, 2);
    std::vector<std::string> endings = {"a", "u"};
    if (!altered) endings.insert(endings.end(), {"ia", "iu"});
    for (const std::string& e : endings) {
        ByteSet found;
        if (FindBases(stem + e, CodeSetC(), kMasculine, found)) {
            out = found;
            return true;
        }
    }
    return false;
}

// Works like DiminutiveIk, but only a and u are tried after "yk" is dropped.
bool TDictLookup::DiminutiveYk(std::string_view candidate, ByteSet& out) {
    const std::string stem = WithoutEnding(candidate, 2);
    for (const char* e : {"a", "u"}) {
        ByteSet found;
        if (FindBases(stem + e, CodeSetC(), kMasculine, found)) {
            out = found;
            return true;
        }
    }
    return false;
}

bool TDictLookup::DiminutiveEk(std::string_view candidate, const ByteSet& genders, ByteSet& out) {
    struct Step {
        const char* pairs;
        ByteSet genders;
        const ByteSet& codes;
    };
    // The rows are tried in order. Each row's pairs strip ek or k and may add a, u or o, its
    // genders are intersected with the caller's, and its code set filters the forms.
    const Step steps[] = {
        {"ek=,k=", ByteSet{ToStored(TRodzaj::Feminine), ToStored(TRodzaj::Neuter)}, CodeSetA()},
        {"ek=,k=", kMasculine, CodeSetB()},
        {"ek=a,k=a", kMasculine, CodeSetC()},
        {"ek=a,k=a", ByteSet{ToStored(TRodzaj::Feminine)}, CodeSetB()},
        {"ek=u,k=u", kMasculine, CodeSetC()},
        {"ek=o,k=o", ByteSet{ToStored(TRodzaj::Neuter)}, CodeSetB()},
    };
    // Cleared first, so a failed call leaves out empty even after a fill by an earlier call of
    // ekVariants.
    out = ByteSet();
    for (const Step& s : steps) {
        std::string base;
        // A candidate that no pair fits, or that the pairs empty completely, skips the row.
        if (!ReplaceEndingByList(candidate, s.pairs, base, false) || base.empty()) continue;
        ByteSet found;
        if (FindBases(base, s.codes, genders & s.genders, found)) {
            out = found;
            return true;
        }
    }
    return false;
}

bool TDictLookup::AnalyseDiminutive(TZnajdzOpcje& options) {
    // Runs only for a Polish source with the form index loaded.
    if (!forms_ || source_ != kLangPolish) return false;
    const std::string word = LowerCase1250(options.Text);
    const auto& rows = DiminutiveEndings();
    const TZdrobnienieKoncowka* row = nullptr;
    // The first row whose ending the lowercased word has is taken, so the order of
    // DiminutiveEndings decides between overlapping endings.
    for (const TZdrobnienieKoncowka& r : rows)
        if (EndsWithText(word, r.Ending, false)) {
            row = &r;
            break;
        }
    // Only the first fitting row is tried: a stem that leads nowhere ends the search.
    if (!row) return false;

    std::string stem = WithoutEnding(word, row->Ending.size());
    // The candidate is built before a final e is dropped from the stem, so the candidate keeps it
    // while the irregular match below uses the shortened stem.
    const std::string candidate = stem + "k";
    if (EndsWithText(stem, "e", true)) stem.pop_back();

    ByteSet out;
    bool found = false;
    const std::string* irregular = nullptr;
    // Each irregular diminutive is compared with the stem alone and with k, ek, ka and ko added;
    // the first match in table order is kept.
    for (const auto& [diminutive, base] : IrregularDiminutives())
        for (const std::string& form : {stem, stem + "k", stem + "ek", stem + "ka", stem + "ko"})
            if (!irregular && form == diminutive) irregular = &base;
    // Each list alters the end of kStem, and the ending is added back. The first variant that
    // DiminutiveEk accepts wins, and it writes out through the capture.
    auto ekVariants = [&](std::string_view kStem, std::initializer_list<std::string> lists,
                          std::string_view ending, const ByteSet& genders) {
        for (const std::string& list : lists) {
            const std::string a = Altered(kStem, list);
            if (!a.empty() && DiminutiveEk(a + std::string(ending), genders, out)) return true;
        }
        return false;
    };
    // An irregular base is searched directly, with code set B and any gender.
    if (irregular) {
        found = FindBases(*irregular, CodeSetB(), kAllGenders, out);
    } else if (EndsWithText(candidate, "ik", true)) {
        const std::string ikStem = WithoutEnding(candidate, 2);
        found = DiminutiveIk(candidate, false, out);
        // When the plain candidate fails, consonant alternations are undone on the stem in front
        // of ik, for example l back to ł. A stem no pair fits is skipped.
        for (const std::string& list : {"śc=st,c=t,źdz=zd,dz=d,l=ł"_cp.str(), "śc=śt,źdz=źd"_cp.str()}) {
            if (found) break;
            const std::string a = Altered(ikStem, list);
            if (!a.empty()) found = DiminutiveIk(a + "ik", true, out);
        }
    } else if (EndsWithText(candidate, "yk", true)) {
        found = DiminutiveYk(candidate, out);
        if (!found) {
            // Undoes rz to r and cz to c in front of yk.
            const std::string a = Altered(WithoutEnding(candidate, 2), "rz=r,cz=c");
            if (!a.empty()) found = DiminutiveYk(a + "yk", out);
        }
    } else if (EndsWithText(candidate, "ek", true)) {
        // The candidate is tried as it stands, then the stem with cz back to k, ż back to g and so
        // on, then the stem with a final ecz dropped. Each variant gets ek back.
        found =
            DiminutiveEk(candidate, kAllGenders, out) ||
            ekVariants(WithoutEnding(candidate, 2),
                       {"tew=tw,cz=k,ż=g,sz=ch"_cp.str(), "cz=c,ż=h"_cp.str(), "ecz="}, "ek", kAllGenders);
    } else {
        // The word's own ending says which genders the base may have.
        ByteSet genders = kAllGenders;
        // The word's ending narrows the genders. A word in ki keeps masculine and feminine bases,
        // and one in kę, ką or ce keeps only feminine ones. An ending none of these match keeps
        // all genders.
        if (EndsWithText(word, "kowi", true))
            genders = kMasculine;
        else if (EndsWithText(word, "ki", true))
            genders = kMasculine | ByteSet{ToStored(TRodzaj::Feminine)};
        else if (EndsWithText(word, "ku", true) || EndsWithText(word, "kiem", true))
            genders = kMasculine | ByteSet{ToStored(TRodzaj::Neuter)};
        else if (EndsWithText(word, "kę"_cp, true) || EndsWithText(word, "ką"_cp, true) ||
                 EndsWithText(word, "ce", true))
            genders = ByteSet{ToStored(TRodzaj::Feminine)};
        else if (EndsWithText(word, "ko", true))
            genders = ByteSet{ToStored(TRodzaj::Feminine), ToStored(TRodzaj::Neuter)};
        // Only the final k is dropped. The alternations are applied to the stem and k is added
        // back; the ecz variant gets ek back and searches every gender.
        const std::string kStem = WithoutEnding(candidate, 1);
        found = DiminutiveEk(candidate, genders, out) ||
                ekVariants(kStem, {"tew=tw,cz=k,ż=g,sz=ch"_cp.str(), "cz=c,ż=h"_cp.str()}, "k", genders) ||
                ekVariants(kStem, {"ecz="}, "ek", kAllGenders);
    }
    if (!found) return false;

    int code = 0;
    // Takes the row code of the first found gender in stored order, from masculine personal to
    // neuter. A base found only as feminine uses ByGender at the feminine value.
    for (int g = ToStored(TRodzaj::MasculinePersonal); g <= ToStored(TRodzaj::Neuter); ++g)
        if (out.Has(g)) {
            code = row->ByGender[static_cast<std::size_t>(g)];
            break;
        }
    // A row without a code for that gender falls back to the default.
    if (code == 0) code = kDefaultDiminutiveCode;
    // Each reference left by the last successful FindBases is recoded to the form the diminutive
    // ending stands for.
    for (auto& ref : forms_->References.Items) ref->Code1 = static_cast<unsigned char>(code);
    options.GuessFeatures.Add(kFeatureDiminutive);
    return true;
}

} // namespace pramik2
