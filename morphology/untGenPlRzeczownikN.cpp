// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPlRzeczownikN.h"

#include "morphology/untGenPlRules.h"

#include <array>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

namespace {

// Nouns whose two parts both decline (the first like an adjective); their
// forms are fixed, nom..voc then pnom..ploc. An entry without a plural makes
// the noun singular-only.
using TCompound = std::array<std::string, 13>;

// Built once, on the first call, as a function-local static; each row holds the 13 forms in slot
// order, so slot n is entry[n - 1], and entry[0] is also the lemma CompoundParadigm matches
// against workLemma_. The rows with empty plural entries (Wielkanoc, Białystok, Krasnystaw) make
// CompoundParadigm mark the noun singular-only.
const std::vector<TCompound>& Compounds() {
    static const std::vector<TCompound> table = {
        {"Wielkanoc"_cp, "Wielkiejnocy"_cp, "Wielkiejnocy"_cp, "Wielkanoc"_cp, "Wielkąnocą"_cp,
         "Wielkiejnocy"_cp, "Wielkanocy"_cp, "", "", "", "", "", ""},
        {"rzeczpospolita"_cp, "rzeczypospolitej"_cp, "rzeczypospolitej"_cp, "rzeczpospolitą"_cp,
         "rzecząpospolitą"_cp, "rzeczypospolitej"_cp, "rzeczypospolita"_cp, "rzeczypospolite"_cp,
         "rzeczypospolitych"_cp, "rzeczompospolitym"_cp, "rzeczypospolite"_cp, "rzeczamipospolitymi"_cp,
         "rzeczachpospolitych"_cp},
        {"Rzeczpospolita"_cp, "Rzeczypospolitej"_cp, "Rzeczypospolitej"_cp, "Rzeczpospolitą"_cp,
         "Rzecząpospolitą"_cp, "Rzeczypospolitej"_cp, "Rzeczypospolita"_cp, "Rzeczypospolite"_cp,
         "Rzeczypospolitych"_cp, "Rzeczompospolitym"_cp, "Rzeczypospolite"_cp, "Rzeczamipospolitymi"_cp,
         "Rzeczachpospolitych"_cp},
        {"Białystok"_cp, "Białegostoku"_cp, "Białemustokowi"_cp, "Białystok"_cp, "Białymstokiem"_cp,
         "Białymstoku"_cp, "Białystoku"_cp, "", "", "", "", "", ""},
        {"Krasnystaw"_cp, "Krasnegostawu"_cp, "Krasnemustawowi"_cp, "Krasnystaw"_cp, "Krasnymstawem"_cp,
         "Krasnymstawie"_cp, "Krasnystawie"_cp, "", "", "", "", "", ""},
    };
    return table;
}

// The case (1..7) and number (1..2) a noun slot stands for; other slots count as nominative singular.
void CaseAndNumberOfSlot(int slot, int& nounCase, int& number) {
    // Slots 8..13 map back to cases 1..6 of the plural, e.g. slot 11 (pacc) gives case 4, number
    // 2; the plural never yields case 7, and the derived slots 14..18 fall through to nominative
    // singular.
    if (slot >= 1 && slot <= 7) {
        nounCase = slot;
        number = 1;
    } else if (slot >= 8 && slot <= 13) {
        nounCase = slot - 7;
        number = 2;
    } else {
        nounCase = 1;
        number = 1;
    }
}

} // namespace

// The two adjective modules decline the words that agree with the noun, one before and one after
// it; both share this module's owner and are created before LoadSlots runs.
TOdmianaPolskiRzeczownik::TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, std::uint8_t role)
    : TBaseModulOdmiany(owner, role),
      leftAgreement_(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, kRoleMain)),
      rightAgreement_(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, kRoleMain)) {
    LoadSlots();
}

TOdmianaPolskiRzeczownik::~TOdmianaPolskiRzeczownik() = default;

// Positions follow the order of the AddSlot calls, not the slot numbers: pgenArch (17) is
// registered before owy (14). DeclineAgreeingWords walks these positions through slotNumbers_, so
// a slot left out here is never composed with its agreeing words.
void TOdmianaPolskiRzeczownik::LoadSlots() {
    using namespace nounslot;
    // Reset so that a second call registers the slots again from position 1 instead of appending.
    slotCount_ = 0;
    AddSlot(nom, "nom");
    AddSlot(gen, "gen");
    AddSlot(dat, "dat");
    AddSlot(acc, "acc");
    AddSlot(ins, "ins");
    AddSlot(loc, "loc");
    AddSlot(voc, "voc");
    AddSlot(pnom, "pnom");
    AddSlot(pgen, "pgen");
    AddSlot(pdat, "pdat");
    AddSlot(pacc, "pacc");
    AddSlot(pins, "pins");
    AddSlot(ploc, "ploc");
    AddSlot(pgenArch, "pgen-arch");
    AddSlot(owy, "owy");
    AddSlot(ski, "ski");
    AddSlot(zdrob, "zdrob");
    AddSlot(femin, "femin");
    firstColumn_ = 0;
    lastColumn_ = 0;
}

bool TOdmianaPolskiRzeczownik::SingularOnly() const {
    std::lock_guard lock(mutex_);
    return singularOnly_;
}

bool TOdmianaPolskiRzeczownik::PluralOnly() const {
    std::lock_guard lock(mutex_);
    return pluralOnly_;
}

TRodzaj TOdmianaPolskiRzeczownik::Gender() const {
    std::lock_guard lock(mutex_);
    return gender_;
}

// The whole generation and the read of the form happen under mutex_, so the flags used here belong
// to this call's lemma and code.
std::string TOdmianaPolskiRzeczownik::NounForm(std::string_view lemma, std::string_view code, int nounCase,
                                               TLiczba number) {
    std::lock_guard lock(mutex_);
    std::string result;
    if (GenerateUnlocked(lemma, code)) {
        // The flags of the noun override the requested number, so asking a singular-only noun for
        // a plural gives the singular form of the same case.
        if (singularOnly_)
            number = TLiczba::Singular;
        else if (pluralOnly_)
            number = TLiczba::Plural;
        if (nounCase < 1 || nounCase > 7) nounCase = 1;
        // Plural case n is slot 7 + n, e.g. plural genitive 2 gives slot 9; the plural vocative
        // has no slot (7 + 7 would be owy, 14), so it is answered from pnom, slot 8.
        const int slot =
            number != TLiczba::Plural ? nounCase : (nounCase == 7 ? nounslot::pnom : 7 + nounCase);
        result = FormRef(slot);
    }
    // A failed generation or an unfilled slot both fall back to a copy of the lemma, so the result
    // is never empty unless the lemma is.
    if (result.empty()) result = std::string(lemma);
    return result;
}

// The code is first renumbered, then split into fields. CharAt counts from 1, so CharAt(c, 1) is
// c[0]. Because each block is an else-if chain, a code changes at most once per block: a code
// starting "3" becomes "4", one starting "2" becomes "3", and "10" plus a tail becomes "2" plus
// the tail from the third character. In the second block "488" becomes "68" plus the tail,
// "48"/"47"/"49" get first digit 5, and "42" and "43" become "47" and "48" without moving on to 5.
void TOdmianaPolskiRzeczownik::ReadCode() {
    std::string c = code_;
    while (!c.empty() && c.back() >= 'a' && c.back() <= 'z') c.pop_back();

    if (CharAt(c, 1) == '3')
        c[0] = '4';
    else if (CharAt(c, 1) == '2')
        c[0] = '3';
    else if (StartsWithText(c, "10", true))
        c = "2" + CopyFrom(c, 3);

    if (StartsWithText(c, "488", true))
        c = "68" + CopyFrom(c, 4);
    else if (StartsWithAnyOf(c, "48,47,49", true))
        c[0] = '5';
    else if (StartsWithText(c, "42", true))
        c[1] = '7';
    else if (StartsWithText(c, "43", true))
        c[1] = '8';

    // Every field is reset before it is read, so nothing from the previous code survives into this
    // one.
    nounCode_ = c;
    gender_ = TRodzaj::None;
    pattern_ = 0;
    alternation_ = 0;
    digits_.reset();
    restOfCode_.clear();
    const unsigned char first = CharAt(c, 1);
    if (first >= '0' && first <= '9') gender_ = RodzajFromStored(first - '0');
    // Example: "1597" gives gender 1, pattern 5, alternation 7 (its last digit) and the digit set
    // {5, 7, 9}; the second and last characters are counted in the digit set as well. For a
    // plural-only gender the second character is not a pattern; the tail from it is kept in
    // restOfCode_ instead.
    if (Length(c) > 1) {
        const unsigned char second = CharAt(c, 2);
        if (gender_ == TRodzajPlurale::NonPersonal || gender_ == TRodzajPlurale::Personal)
            restOfCode_ = CopyFrom(c, 2);
        else if ((second >= '0' && second <= '6') || second == '9')
            pattern_ = second - '0';
        const unsigned char last = CharAt(c, Length(c));
        if (last == '7' || last == '8') alternation_ = last - '0';
        for (int i = 2; i <= Length(c); ++i) {
            const unsigned char d = CharAt(c, i);
            if (d >= '0' && d <= '9') digits_.set(static_cast<std::size_t>(d - '0'));
        }
    }
}

// Works on stem_, which is the lemma at this point; other alternation values leave it unchanged.
void TOdmianaPolskiRzeczownik::ApplyVowelAlternation() {
    std::string& s = stem_;
    if (alternation_ == 7) {
        // Mobile e: pies - psa, dzień - dnia, Niemiec - Niemca.
        int p = Length(s);
        while (p >= 1 && CharAt(s, p) != 'e') --p;
        // A code with alternation 7 but no e in the stem leaves the stem as it is.
        if (p < 1) return;
        const std::string three = p >= 3 ? LowerCase1250(Copy(s, p - 2, 3)) : std::string();
        // After s, n, c or z the i only marks softness, so the consonant takes its soft letter and
        // "ie" goes. Otherwise a plain "ie" goes (pies to ps, Niemiec to Niemc), and failing that
        // the e alone. kPlain and kSoft must line up letter by letter, since the index found in
        // one is used in the other.
        if (three == "sie" || three == "nie" || three == "cie" || three == "zie") {
            static const std::string kPlain = "snczSNCZ";
            static const std::string kSoft = "śńćźŚŃĆŹ"_cp;
            const std::size_t k = kPlain.find(static_cast<char>(CharAt(s, p - 2)));
            if (k != std::string::npos) SetCharAt(s, p - 2, static_cast<unsigned char>(kSoft[k]));
            Delete(s, p - 1, 2);
        } else if (p >= 2 && LowerCase1250(Copy(s, p - 1, 2)) == "ie") {
            Delete(s, p - 1, 2);
        } else {
            Delete(s, p, 1);
        }
    } else if (alternation_ == 8) {
        // Raised vowel: mąż - męża, stół - stoła.
        for (int p = Length(s); p >= 1; --p) {
            const unsigned char c = CharAt(s, p);
            if (!Vowels().Has(c)) continue;
            static const std::string kFrom = "ąĄóÓ"_cp;
            static const std::string kTo = "ęĘoO"_cp;
            const std::size_t k = kFrom.find(static_cast<char>(c));
            if (k != std::string::npos) SetCharAt(s, p, static_cast<unsigned char>(kTo[k]));
            break;
        }
    }
}

// Fills nom up to lastSlot, by default the plural locative, so the derived slots 14..18 are never
// touched.
void TOdmianaPolskiRzeczownik::FillAll(std::string_view form, int lastSlot) {
    for (int slot = nounslot::nom; slot <= lastSlot; ++slot) SetForm(slot, form);
}

// The lemma must be both in the In list of GenerateParadigm and in the table; if it is only in the
// list, this returns false and the lemma falls through to the code-based branches.
bool TOdmianaPolskiRzeczownik::CompoundParadigm() {
    for (const TCompound& entry : Compounds()) {
        if (entry[0] != workLemma_) continue;
        for (int slot = 1; slot <= 13; ++slot) SetForm(slot, entry[static_cast<std::size_t>(slot - 1)]);
        if (entry[nounslot::pnom - 1].empty()) singularOnly_ = true;
        return true;
    }
    return false;
}

// Only the plural slots are set, since these nouns are plural-only. In the -e branch pacc equals
// pnom, while in the -i branch it is the -ych form like pgen; in both the stem is what remains
// after the ending rule.
bool TOdmianaPolskiRzeczownik::AdjectivalPluralOnly() {
    using namespace nounslot;
    const std::string& l = workLemma_;
    std::string stem;
    // Example: "złote" gives stem "złot", then "złotych", "złotym", "złotymi"; -ie and -le are
    // left to the later branches or to DeclinePluralOnly.
    if (Ends(l, "e") && !EndsWithText(l, "ie", true) && !EndsWithText(l, "le", true)) {
        stem = DropLast(l);
        SetForm(pnom, l);
        SetForm(pacc, l);
        SetForm(pgen, stem + "ych");
        SetForm(ploc, stem + "ych");
        SetForm(pdat, stem + "ym");
        SetForm(pins, stem + "ymi");
    } else if (EndsAny(l, "i,rzy,śni"_cp)) {
        // The fixed pairs are tried before the ending rules (starsi gives starsz, so starszych);
        // if neither applies, the whole lemma serves as the stem.
        if (!Lookup(l, "starsi=starsz,źli=zł,weseli=wesoł"_cp, stem) &&
            !Apply("rzy=r,eni=on,li=ł,śni=sn,żsi=ższ,i="_cp, l, stem))
            stem = l;
        SetForm(pnom, l);
        SetForm(pgen, stem + "ych");
        SetForm(pacc, stem + "ych");
        SetForm(ploc, stem + "ych");
        SetForm(pdat, stem + "ym");
        SetForm(pins, stem + "ymi");
    } else if (EndsAny(l, "scy")) {
        // Example: a lemma in -scy such as "polscy" gives stem "polsk", then "polskich",
        // "polskim", "polskimi".
        if (!Apply("scy=sk", l, stem)) stem = l;
        SetForm(pnom, l);
        SetForm(pgen, stem + "ich");
        SetForm(pacc, stem + "ich");
        SetForm(ploc, stem + "ich");
        SetForm(pdat, stem + "im");
        SetForm(pins, stem + "imi");
    } else {
        return false;
    }
    return true;
}

void TOdmianaPolskiRzeczownik::SurnameInEnko() {
    using namespace nounslot;
    const std::string& l = workLemma_;
    // The singular is filled first with the lemma, so the nominative and vocative stay as the
    // lemma and only the endings below override it.
    FillAll(l, voc);
    if (!Ends(l, "enko")) return;
    std::string f;
    // Example: "Szewczenko" gives "Szewczenki", "Szewczence" (dative and locative), "Szewczenkę"
    // and "Szewczenką".
    if (Apply("enko=enki", l, f)) SetForm(gen, f);
    if (Apply("enko=ence", l, f)) {
        SetForm(dat, f);
        SetForm(loc, f);
    }
    if (Apply("enko=enkę"_cp, l, f)) SetForm(acc, f);
    if (Apply("enko=enką"_cp, l, f)) SetForm(ins, f);
}

bool TOdmianaPolskiRzeczownik::GenerateParadigm() {
    SplitLemma();
    workLemma_ = StripHomonymNumber(lemma_);
    // Reset on every call so that the flags of the previous lemma never carry over.
    singularOnly_ = false;
    pluralOnly_ = false;
    bool result = true;
    // ReadCode has to run before the branches below, which depend on nounCode_, gender_, pattern_
    // and the digit set.
    ReadCode();
    // stem_ starts as the whole lemma; only the last branch changes it through
    // ApplyVowelAlternation before a family declines it.
    stem_ = workLemma_;

    if (In(workLemma_, "<Wielkanoc><rzeczpospolita><Rzeczpospolita><Białystok><Krasnystaw>"_cp) &&
        CompoundParadigm()) {
        // fixed forms
    } else if (nounCode_ == "5897" || nounCode_ == "6897") {
        // These codes are compared after renumbering; adjectival plural forms are tried first, and
        // the plural-only family handles the rest.
        pluralOnly_ = true;
        if (!AdjectivalPluralOnly()) DeclinePluralOnly();
    } else if (nounCode_ == "400" || nounCode_ == "401" || nounCode_ == "402") {
        // Indeclinable: all 13 case slots repeat the lemma. Since renumbering maps a leading 3 to
        // 4, a code read as "300" lands here too.
        FillAll(workLemma_);
    } else if (gender_ == TRodzaj::MasculinePersonal && StartsUpper(workLemma_) &&
               EndsWithText(workLemma_, "enko", true)) {
        // A capitalised masculine personal lemma in -enko is taken as a surname, declined in the
        // singular only.
        SurnameInEnko();
        singularOnly_ = true;
    } else {
        ApplyVowelAlternation();
        if (gender_ == TRodzaj::MasculinePersonal || gender_ == TRodzaj::MasculineInanimate ||
            gender_ == TRodzaj::MasculineAnimate)
            DeclineMasculine();
        else if (gender_ == TRodzaj::Feminine)
            DeclineFeminine();
        else if (gender_ == TRodzaj::Neuter)
            DeclineNeuter();
        else if (gender_ == TRodzajPlurale::NonPersonal || gender_ == TRodzajPlurale::Personal)
            DeclinePluralOnly();
        else
            result = false;
    }

    // Both run after every branch, so the agreeing words wrap forms that are already final.
    DeclineAgreeingWords();
    ComposeFixedWords();
    return result;
}

void TOdmianaPolskiRzeczownik::DeclineAgreeingWords() {
    const bool left = !leftWord_.empty();
    const bool right = !rightWord_.empty();
    // With no agreeing word the forms are left as they are, and the two adjective modules are not
    // generated.
    if (!left && !right) return;
    // The gender hint is set before Generate, so the adjectives are declined for the noun's
    // gender.
    leftAgreement_->SetGenderHint(gender_);
    rightAgreement_->SetGenderHint(gender_);
    if (left) leftAgreement_->Generate(leftWord_, "7");
    if (right) rightAgreement_->Generate(rightWord_, "7");
    for (int pos = 1; pos <= slotCount_; ++pos) {
        const int slot = slotNumbers_[static_cast<std::size_t>(pos)];
        const std::string& form = FormRef(slot);
        // Empty slots, such as the plural of a singular-only noun or the derived slots, stay empty
        // instead of getting the bare adjective.
        if (form.empty()) continue;
        int nounCase = 1, number = 1;
        CaseAndNumberOfSlot(slot, nounCase, number);
        // Example: slot 9 (pgen) gives case 2, number 2, and the adjective form for that case,
        // number and gender is put around the noun, as left, noun, right, separated by spaces.
        const int adjSlot = AgreeingAdjectiveSlot(gender_, LiczbaFromStored(number), nounCase);
        std::string composed;
        if (left) composed = leftAgreement_->Form(adjSlot) + " ";
        composed += form;
        if (right) composed += " " + rightAgreement_->Form(adjSlot);
        SetForm(slot, composed);
    }
}

void TOdmianaPolskiRzeczownik::SetPluralObliqueCases(std::string_view lemma, std::string_view pacc,
                                                     std::string_view pdat,
                                                     std::string_view instrumentalExceptions,
                                                     std::string_view locativeExceptions) {
    namespace s = nounslot;
    SetForm(s::pacc, std::string(pacc));

    std::string pins;
    // An empty exception list skips the lookup; otherwise a lemma found in it wins over the ending
    // rule.
    if (instrumentalExceptions.empty() || !Lookup(lemma, instrumentalExceptions, pins))
        Apply("ym=ymi,im=imi,om=ami", pdat, pins);
    SetForm(s::pins, pins);

    std::string ploc;
    if (locativeExceptions.empty() || !Lookup(lemma, locativeExceptions, ploc))
        Apply("ym=ych,im=ich,om=ach", pdat, ploc);
    SetForm(s::ploc, ploc);
}

} // namespace pramik2
