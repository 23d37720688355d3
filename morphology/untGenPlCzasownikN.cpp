// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPlCzasownikN.h"

#include "morphology/untGenPlRules.h"

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;
using namespace pramik2::verbslot;

namespace {

bool Is(std::string_view a, std::string_view b) {
    return a == b;
}

constexpr const char* kSlotNames[] = {
    "inf",  "p1",   "p1f",  "p2",   "p2f",  "p3",   "p3f",  "p3n",  "p4",   "p4f",  "p5",        "p5f",
    "p6",   "p6f",  "i1m",  "i1f",  "i2m",  "i2f",  "i3m",  "i3f",  "i3n",  "i4m",  "i4f",       "i5m",
    "i5f",  "i6m",  "i6f",  "pt1m", "pt1f", "pt2m", "pt2f", "pt3m", "pt3f", "pt3n", "pt4m",      "pt4f",
    "pt5m", "pt5f", "pt6m", "pt6f", "f1",   "f1m",  "f1f",  "f2",   "f2m",  "f2f",  "f3",        "f3m",
    "f3f",  "f3n",  "f4",   "f4m",  "f4f",  "f5",   "f5m",  "f5f",  "f6",   "f6m",  "f6f",       "iv1",
    "iv2",  "iv3",  "iv4",  "iv5",  "iv6",  "cn1m", "cn1f", "cn2m", "cn2f", "cn3m", "cn3f",      "cn3n",
    "cn4m", "cn4f", "cn5m", "cn5f", "cn6m", "cn6f", "ppd",  "ppds", "ppa",  "pp",   "rzeczodsl", "noto"};

// Forms table of the picker: tense 1..11, gender class 1..3, person 1..6.
constexpr int kForms[11][3][6] = {
    {{p1, p2, p3, p4, p5, p6}, {p1, p2, p3, p4, p5, p6}, {p1, p2, p3, p4, p5, p6}},
    {{i1m, i2m, i3m, i4m, i5m, i6m}, {i1f, i2f, i3f, i4f, i5f, i6f}, {i1m, i2m, i3n, i4m, i5m, i6m}},
    {{f1, f2, f3, f4, f5, f6}, {f1, f2, f3, f4, f5, f6}, {f1, f2, f3, f4, f5, f6}},
    {{cn1m, cn2m, cn3m, cn4m, cn5m, cn6m},
     {cn1f, cn2f, cn3f, cn4f, cn5f, cn6f},
     {cn1m, cn2m, cn3n, cn4m, cn5m, cn6m}},
    {{iv1, iv2, iv3, iv4, iv5, iv6}, {iv1, iv2, iv3, iv4, iv5, iv6}, {iv1, iv2, iv3, iv4, iv5, iv6}},
    {{ppd, ppd, ppd, ppd, ppd, ppd}, {ppd, ppd, ppd, ppd, ppd, ppd}, {ppd, ppd, ppd, ppd, ppd, ppd}},
    {{pp, pp, pp, pp, pp, pp}, {pp, pp, pp, pp, pp, pp}, {pp, pp, pp, pp, pp, pp}},
    {{ppds, ppds, ppds, ppds, ppds, ppds},
     {ppds, ppds, ppds, ppds, ppds, ppds},
     {ppds, ppds, ppds, ppds, ppds, ppds}},
    {{rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl},
     {rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl},
     {rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl, rzeczodsl}},
    {{pt1m, pt2m, pt3m, pt4m, pt5m, pt6m},
     {pt1f, pt2f, pt3f, pt4f, pt5f, pt6f},
     {pt1m, pt2m, pt3n, pt4m, pt5m, pt6m}},
    {{i3m, i3m, i3m, i6m, i6m, i6m}, {i3f, i3f, i3f, i6f, i6f, i6f}, {i3m, i3m, i3n, i6m, i6m, i6f}},
};

// "powinien" in the present, by gender class and person.
constexpr int kPowinien[3][6] = {
    {p1, p2, p3, p4, p5, p6}, {p1f, p2f, p3f, p4f, p5f, p6f}, {p1, p2, p3n, p4f, p5f, p6f}};

// The future with the past participle, by gender class and person.
constexpr int kFuturePast[3][6] = {
    {f1m, f2m, f3m, f4m, f5m, f6m}, {f1f, f2f, f3f, f4f, f5f, f6f}, {f1m, f2m, f3n, f4m, f5m, f6m}};

// The relative pronoun of the relative past, by number and gender (one of the
// five; others count as masculine inanimate).
std::string RelativePronoun(TLiczba number, TRodzaj gender) {
    static const std::string singular[5] = {"który"_cp, "który"_cp, "który"_cp, "która"_cp, "które"_cp};
    static const std::string plural[5] = {"którzy"_cp, "które"_cp, "które"_cp, "które"_cp, "które"_cp};
    if (!IsOneOfFiveGenders(gender)) gender = TRodzaj::MasculineInanimate;
    const auto index = static_cast<std::size_t>(ToStored(gender));
    return number == TLiczba::Plural ? plural[index] : singular[index];
}

// src + tail, or nothing when src is empty (a form that does not exist
// derives none).
std::string Cat(const std::string& src, std::string_view tail) {
    return src.empty() ? std::string() : src + std::string(tail);
}
std::string Pre(std::string_view head, const std::string& src) {
    return src.empty() ? std::string() : std::string(head) + src;
}
std::string Ap(std::string_view pairs, const std::string& w) {
    std::string r;
    Apply(pairs, w, r);
    return r;
}

constexpr std::size_t kCacheLimit = 1024;

} // namespace

TOdmianaPolskiCzasownik::TOdmianaPolskiCzasownik(TBaseOdmiana* owner, std::uint8_t role)
    : TBaseModulOdmiany(owner, role),
      activeParticiple_(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, kRoleActiveParticiple)),
      passiveParticiple_(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, kRolePassiveParticiple)),
      verbalNoun_(std::make_unique<TOdmianaPolskiRzeczownik>(owner, kRoleVerbalNoun)) {
    LoadSlots();
}

TOdmianaPolskiCzasownik::~TOdmianaPolskiCzasownik() = default;

void TOdmianaPolskiCzasownik::LoadSlots() {
    slotCount_ = 0;
    int slot = 0;
    for (const char* name : kSlotNames) AddSlot(++slot, name);
    firstColumn_ = 0;
    lastColumn_ = 0;
}

bool TOdmianaPolskiCzasownik::Perfective() const {
    std::lock_guard lock(mutex_);
    return perfective_;
}

void TOdmianaPolskiCzasownik::ClearParadigmCache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

std::string TOdmianaPolskiCzasownik::PickForm(int tense, int genderClass, int person) const {
    if (tense < 1 || tense > 11 || genderClass < 1 || genderClass > 3 || person < 1 || person > 6) return {};
    return Slot(kForms[tense - 1][genderClass - 1][person - 1]);
}

std::string TOdmianaPolskiCzasownik::VerbForm(std::string_view lemma, std::string_view code, TRodzaj gender,
                                              TRodzaj subjectGender, TLiczba number, TLiczba subjectNumber,
                                              int tense, int person, int nounCase) {
    using namespace verbtense;
    std::lock_guard lock(mutex_);
    std::string result;
    number = number == TLiczba::Plural ? TLiczba::Plural : TLiczba::Singular;
    if (!IsOneOfFiveGenders(gender)) gender = TRodzaj::MasculineInanimate;

    // The gender class of the forms' tables: 1 masculine (and the plural's
    // masculine personal), 2 feminine (and the plural's other genders), 3 neuter.
    int genderClass;
    const auto classOfGender = [](TRodzaj g) {
        return g == TRodzaj::MasculinePersonal || g == TRodzaj::MasculineInanimate ||
                       g == TRodzaj::MasculineAnimate
                   ? 1
               : g == TRodzaj::Feminine ? 2
                                        : 3;
    };
    const bool personalSubject = subjectGender == TRodzaj::MasculinePersonal;
    if (tense == kPassiveParticiple || tense == kVerbalNoun || tense == kActiveParticiple ||
        tense == kRelativePast) {
        genderClass =
            subjectNumber == TLiczba::Plural ? (personalSubject ? 1 : 2) : classOfGender(subjectGender);
    } else if (person >= 4 && person <= 6) {
        genderClass = personalSubject ? 1 : 2;
    } else if (person == 9) {
        genderClass = 3;
    } else if (person == 10) {
        genderClass = 1;
    } else {
        genderClass = classOfGender(subjectGender);
    }
    int personIndex = person == 9 ? 3 : person == 10 ? 6 : (person >= 1 && person <= 6 ? person : 3);

    if (GenerateUnlocked(lemma, code)) {
        const std::string& w = workLemma_;
        const bool powinien = w == "powinien";
        const bool moc = Is(w, "móc"_cp);
        const bool musiec = Is(w, "musieć"_cp);
        if (tense == kLemma) {
            result = std::string(lemma);
        } else if (tense == kTo && Is(lemma, "być"_cp)) {
            result = "to";
        } else if (tense == kVerbalNoun) {
            const std::string noun = Slot(rzeczodsl);
            if (!noun.empty()) result = verbalNoun_->NounForm(noun, "4", nounCase, number);
        } else if (tense == kActiveParticiple) {
            const std::string adj = Slot(ppa);
            if (!adj.empty())
                result = activeParticiple_->AdjectiveForm(adj, "7", nounCase, number, gender, 0, false);
        } else if (tense == kPassiveParticiple) {
            const std::string adj = Slot(pp);
            if (!adj.empty())
                result = passiveParticiple_->AdjectiveForm(adj, "7", nounCase, number, gender, 0, false);
        } else if (tense == kRelativePast) {
            personIndex = number == TLiczba::Plural ? 6 : 3;
            // In the plural only masculine personal nouns take the "-li" past
            // ("którzy czytali"); every other gender takes "-ły" ("które czytały").
            if (number == TLiczba::Plural)
                genderClass = gender == TRodzaj::MasculinePersonal ? 1 : 2;
            else
                genderClass = gender == TRodzaj::Feminine ? 2 : gender == TRodzaj::Neuter ? 3 : 1;
            const std::string past = PickForm(kPast, genderClass, personIndex);
            // Without a past form there is nothing for the pronoun to introduce.
            if (!past.empty()) result = RelativePronoun(number, gender) + " " + past;
        } else if (tense == kPresent && powinien) {
            result = Slot(kPowinien[genderClass - 1][personIndex - 1]);
        } else if ((tense == kFuture || tense == kFutureCompound) && perfective_) {
            result = PickForm(kPresent, genderClass, personIndex);
        } else if (tense == kFuture && InAngleList(w, "<móc><musieć><chcieć>"_cp, false, false)) {
            result = Slot(kFuturePast[genderClass - 1][personIndex - 1]);
        } else if (tense >= 1 && tense <= 11) {
            result = PickForm(tense, genderClass, personIndex);
        } else if (tense >= kImpersonalPresent && tense <= kImpersonalConditional) {
            const int k = tense - kImpersonalPresent;
            if (powinien) {
                static const std::string texts[4] = {"powinno się"_cp, "powinno było się"_cp,
                                                     "powinno się"_cp, "powinno byłoby się"_cp};
                result = texts[k];
            } else if (moc) {
                static const std::string texts[4] = {"można"_cp, "można było"_cp, "można będzie"_cp,
                                                     "można byłoby"_cp};
                result = texts[k];
            } else if (musiec) {
                static const std::string texts[4] = {"trzeba", "trzeba było"_cp, "trzeba będzie"_cp,
                                                     "trzeba byłoby"_cp};
                result = texts[k];
            } else if (tense == kImpersonalPresent) {
                result = Cat(Slot(p3), " się"_cp);
            } else if (tense == kImpersonalPast) {
                result = Slot(noto);
            } else if (tense == kImpersonalFuture) {
                result = perfective_ ? Cat(Slot(p3), " się"_cp) : Pre("będzie się "_cp, Slot(inf));
            } else {
                result = Cat(Slot(cn3n), " się"_cp);
            }
        } else if (tense == kImperative2) {
            result = Slot(iv2);
        } else if (tense == kImperative4) {
            result = Slot(iv4);
        } else if (tense == kImperative5) {
            result = Slot(iv5);
        } else if (tense == kFutureCompound) {
            if (Is(w, "być"_cp))
                result = PickForm(kFuture, genderClass, personIndex);
            else
                result = Slot(kFuturePast[genderClass - 1][personIndex - 1]);
        } else if (tense == kImperativeAddress) {
            result = PickForm(kImperative, genderClass, personIndex);
            if (StartsWithText(result, "niech ", false)) {
                std::string title;
                if (personIndex == 3)
                    title = genderClass == 2 ? " Pani" : " Pan";
                else if (personIndex == 6)
                    title = person == 10       ? std::string(" Państwo"_cp)
                            : genderClass == 2 ? " Panie"
                                               : " Panowie";
                result.insert(5, title);
            }
        }
    }
    if (result.empty()) result = std::string(lemma);
    return result;
}

bool TOdmianaPolskiCzasownik::GenerateParadigm() {
    std::string key = lemma_;
    key += '\x01';
    key += code_;
    if (const auto it = cache_.find(key); it != cache_.end()) {
        const TCachedParadigm& c = it->second;
        forms_ = c.forms;
        workLemma_ = c.workLemma;
        lemma_ = c.lemma;
        code_ = c.code;
        prefix_ = c.prefix;
        suffix_ = c.suffix;
        perfective_ = c.perfective;
        digits_ = c.digits;
        return true;
    }
    BuildParadigm();
    if (cache_.size() >= kCacheLimit) cache_.clear();
    cache_.emplace(std::move(key), TCachedParadigm{forms_, workLemma_, lemma_, code_, prefix_, suffix_,
                                                   perfective_, digits_});
    return true;
}

void TOdmianaPolskiCzasownik::BuildParadigm() {
    SplitLemma();
    bool negated = false;
    if (lemma_ == "nie" && !suffix_.empty()) {
        negated = true;
        // A negated verb: the negation joins the fixed words in front and the
        // next word is conjugated.
        std::size_t i = 0;
        while (i < suffix_.size() && suffix_[i] == ' ') ++i;
        const std::string spaces = suffix_.substr(0, i);
        const std::string rest = suffix_.substr(i);
        const std::size_t j = rest.find(' ');
        prefix_ += "nie" + spaces;
        lemma_ = rest.substr(0, j);
        suffix_ = j == std::string::npos ? std::string() : rest.substr(j);
    }
    workLemma_ = StripHomonymNumber(lemma_);
    perfective_ = CharAt(code_, 1) == '6';
    digits_.reset();
    for (std::size_t k = 1; k < code_.size(); ++k)
        if (code_[k] >= '0' && code_[k] <= '9') digits_.set(static_cast<std::size_t>(code_[k] - '0'));
    SetForm(inf, workLemma_);

    if (workLemma_ == "powinien") {
        BuildPowinien();
    } else {
        SetForm(p3, StemP3());
        BuildPresent();
        BuildPast();
        BuildImperative();
        BuildAby();
        BuildFuture();
        BuildConditional();
        BuildParticiples();
        SetForm(rzeczodsl, StemRzeczodsl());
        BuildNoto();
    }
    ComposeFixedWords();
    if (negated) PlaceNegationAfterParticle();
}

void TOdmianaPolskiCzasownik::PlaceNegationAfterParticle() {
    // "nie" in front of "niech czyta" or "abym czytał" would stand before the
    // particle; Polish puts it before the verb: "niech nie czyta", "abym nie czytał".
    static constexpr int slots[] = {iv1,  iv3,  iv6,  pt1m, pt1f, pt2m, pt2f, pt3m,
                                    pt3f, pt3n, pt4m, pt4f, pt5m, pt5f, pt6m, pt6f};
    for (int slot : slots) {
        const std::string& form = FormRef(slot);
        if (!StartsWithText(form, prefix_, true)) continue;
        const std::string rest = form.substr(prefix_.size());
        const std::size_t space = rest.find(' ');
        if (space == std::string::npos) continue;
        SetForm(slot, rest.substr(0, space + 1) + prefix_ + rest.substr(space + 1));
    }
}

void TOdmianaPolskiCzasownik::BuildPowinien() {
    static const std::string forms[26] = {"powinienem",
                                          "powinnam",
                                          "powinieneś"_cp,
                                          "powinnaś"_cp,
                                          "powinien",
                                          "powinna",
                                          "powinno",
                                          "powinniśmy"_cp,
                                          "powinnyśmy"_cp,
                                          "powinniście"_cp,
                                          "powinnyście"_cp,
                                          "powinni",
                                          "powinny",
                                          "powinienem był"_cp,
                                          "powinnam była"_cp,
                                          "powinieneś był"_cp,
                                          "powinnaś była"_cp,
                                          "powinien był"_cp,
                                          "powinna była"_cp,
                                          "powinno było"_cp,
                                          "powinniśmy byli"_cp,
                                          "powinnyśmy były"_cp,
                                          "powinniście byli"_cp,
                                          "powinnyście były"_cp,
                                          "powinni byli"_cp,
                                          "powinny były"_cp};
    for (int k = 0; k < 26; ++k) SetForm(p1 + k, forms[k]);
}

void TOdmianaPolskiCzasownik::BuildPresent() {
    const std::string& l = workLemma_;
    const std::string stem3 = Slot(p3);
    if (stem3.empty()) return;
    if (Is(l, "być"_cp)) {
        SetForm(p1, "jestem");
        SetForm(p2, "jesteś"_cp);
        SetForm(p3, "jest");
        SetForm(p4, "jesteśmy"_cp);
        SetForm(p5, "jesteście"_cp);
        SetForm(p6, "są"_cp);
        return;
    }
    if (Ends(l, "jeść"_cp))
        SetForm(p1, Ap("jeść=jem"_cp, l));
    else
        SetForm(p1, StemP1());
    SetForm(p2, stem3 + "sz");
    SetForm(p4, stem3 + "my");
    SetForm(p5, stem3 + "cie");
    std::string f6;
    if (In(l,
           "<dać><dodać><nadać><naddać><oddać><odprzedać><odsprzedać><podać><poddać><przedać><rozdać>"
           "<rozprzedać><sprzedać><udać><wdać><wydać><wyprzedać><wysprzedać><zadać><zaprzedać><zdać><przydać>"_cp))
        f6 = Ap("ać=adzą"_cp, l);
    else if (Ends(l, "wiedzieć"_cp))
        f6 = Ap("wiedzieć=wiedzą"_cp, l);
    else if (Ends(l, "jeść"_cp))
        f6 = Ap("jeść=jedzą"_cp, l);
    else
        f6 = Ap("ę=ą,em=eją,am=ają"_cp, Slot(p1));
    SetForm(p6, f6);
}

void TOdmianaPolskiCzasownik::BuildPast() {
    SetForm(i3m, StemI3m());
    SetForm(i3f, StemI3f());
    const std::string m = Slot(i3m), f = Slot(i3f);
    SetForm(i3n, Ap("a=o", f));
    SetForm(i1m, Ap("ógł=ogłem,ósł=osłem,ódł=odłem,ótł=otłem,ózł=ozłem,ókł=okłem,ł=łem"_cp, m));
    SetForm(i1f, Cat(f, "m"));
    SetForm(i2m, Ap("m=ś"_cp, Slot(i1m)));
    SetForm(i2f, Cat(f, "ś"_cp));
    SetForm(i6m, StemI6m());
    SetForm(i6f, Ap("a=y", f));
    SetForm(i4m, Cat(Slot(i6m), "śmy"_cp));
    SetForm(i4f, Cat(Slot(i6f), "śmy"_cp));
    SetForm(i5m, Cat(Slot(i6m), "ście"_cp));
    SetForm(i5f, Cat(Slot(i6f), "ście"_cp));
}

void TOdmianaPolskiCzasownik::BuildImperative() {
    SetForm(iv2, StemIv2());
    SetForm(iv4, Cat(Slot(iv2), "my"));
    SetForm(iv5, Cat(Slot(iv2), "cie"));
    if (Is(workLemma_, "być"_cp)) {
        SetForm(iv1, "niech będę"_cp);
        SetForm(iv3, "niech będzie"_cp);
        SetForm(iv6, "niech będą"_cp);
        return;
    }
    SetForm(iv1, Pre("niech ", Slot(p1)));
    SetForm(iv3, Pre("niech ", Slot(p3)));
    SetForm(iv6, Pre("niech ", Slot(p6)));
}

void TOdmianaPolskiCzasownik::BuildAby() {
    const std::string m = Slot(i3m), f = Slot(i3f), n = Slot(i3n), pm = Slot(i6m), pf = Slot(i6f);
    SetForm(pt1m, Pre("abym ", m));
    SetForm(pt1f, Pre("abym ", f));
    SetForm(pt2m, Pre("abyś "_cp, m));
    SetForm(pt2f, Pre("abyś "_cp, f));
    SetForm(pt3m, Pre("aby ", m));
    SetForm(pt3f, Pre("aby ", f));
    SetForm(pt3n, Pre("aby ", n));
    SetForm(pt4m, Pre("abyśmy "_cp, pm));
    SetForm(pt4f, Pre("abyśmy "_cp, pf));
    SetForm(pt5m, Pre("abyście "_cp, pm));
    SetForm(pt5f, Pre("abyście "_cp, pf));
    SetForm(pt6m, Pre("aby ", pm));
    SetForm(pt6f, Pre("aby ", pf));
}

void TOdmianaPolskiCzasownik::BuildFuture() {
    if (Is(workLemma_, "być"_cp)) {
        SetForm(f1, "będę"_cp);
        SetForm(f2, "będziesz"_cp);
        SetForm(f3, "będzie"_cp);
        SetForm(f4, "będziemy"_cp);
        SetForm(f5, "będziecie"_cp);
        SetForm(f6, "będą"_cp);
        return;
    }
    if (perfective_) {
        SetForm(f1, Slot(p1));
        SetForm(f2, Slot(p2));
        SetForm(f3, Slot(p3));
        SetForm(f4, Slot(p4));
        SetForm(f5, Slot(p5));
        SetForm(f6, Slot(p6));
        return;
    }
    const std::string infinitive = Slot(inf), m = Slot(i3m), f = Slot(i3f), n = Slot(i3n), pm = Slot(i6m),
                      pf = Slot(i6f);
    static const std::string aux[6] = {"będę "_cp,     "będziesz "_cp,  "będzie "_cp,
                                       "będziemy "_cp, "będziecie "_cp, "będą "_cp};
    const int plain[6] = {f1, f2, f3, f4, f5, f6};
    const int masc[6] = {f1m, f2m, f3m, f4m, f5m, f6m};
    const int fem[6] = {f1f, f2f, f3f, f4f, f5f, f6f};
    for (int k = 0; k < 6; ++k) {
        SetForm(plain[k], Pre(aux[k], infinitive));
        SetForm(masc[k], Pre(aux[k], k < 3 ? m : pm));
        SetForm(fem[k], Pre(aux[k], k < 3 ? f : pf));
    }
    SetForm(f3n, Pre(aux[2], n));
}

void TOdmianaPolskiCzasownik::BuildConditional() {
    const std::string m = Slot(i3m), f = Slot(i3f), n = Slot(i3n), pm = Slot(i6m), pf = Slot(i6f);
    SetForm(cn1m, Cat(m, "bym"));
    SetForm(cn2m, Cat(m, "byś"_cp));
    SetForm(cn3m, Cat(m, "by"));
    SetForm(cn1f, Cat(f, "bym"));
    SetForm(cn2f, Cat(f, "byś"_cp));
    SetForm(cn3f, Cat(f, "by"));
    SetForm(cn3n, Cat(n, "by"));
    SetForm(cn4m, Cat(pm, "byśmy"_cp));
    SetForm(cn5m, Cat(pm, "byście"_cp));
    SetForm(cn6m, Cat(pm, "by"));
    SetForm(cn4f, Cat(pf, "byśmy"_cp));
    SetForm(cn5f, Cat(pf, "byście"_cp));
    SetForm(cn6f, Cat(pf, "by"));
}

void TOdmianaPolskiCzasownik::BuildParticiples() {
    const std::string& l = workLemma_;
    std::string d;
    if (!(In(l, "<wrzeć><zawrzeć>"_cp) && Apply("wrzeć=wrząc"_cp, l, d)) && !Apply("być=będąc"_cp, l, d))
        d = Cat(Slot(p6), "c");
    SetForm(ppd, d);
    SetForm(ppa, Cat(d, "y"));
    SetForm(pp, StemPp());
    SetForm(ppds,
            Ap("ał=awszy,ął=ąwszy,eł=ewszy,ęł=ęwszy,ił=iwszy,oł=owszy,ół=ówszy,uł=uwszy,ył=ywszy,ł=łszy"_cp,
               Slot(i3m)));
}

void TOdmianaPolskiCzasownik::BuildNoto() {
    const std::string passive = Slot(pp);
    std::string r;
    if (!Apply("ny=no,ty=to", passive, r) && Apply("ły=ło"_cp, passive, r)) r += " się"_cp;
    SetForm(noto, r);
}

} // namespace pramik2
