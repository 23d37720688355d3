// SPDX-License-Identifier: GPL-3.0-or-later
// Phrase groups and case agreement inside them.
//
// The two agreement helpers answer, for a modifier and a head noun, the cases
// in which they can form one noun phrase; the group passes and the passes of
// every later family ask them.
#include "engine/rules/RegulyGrup.h"
#include "engine/rules/RuleCategories.h"

#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <initializer_list>
#include <vector>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

// Quantifier and numeral categories whose words, written in digits, agree
// by number alone.
bool IsNumeralCategory(int c) {
    return cat::QuantifierForms.Has(c) || c == cat::Numeral || cat::RussianNumerals.Has(c);
}

const std::string kTo = "<to><tamto><jedno><wszystko><owo><samo>";
const std::string kTe = "<te><tamte><jedne><wszystkie><owe><same>";
const std::string kDwa = "<dwa><oba><obydwa>";
const std::string kDwaj = "<dwaj><trzej><czterej><obaj><obydwaj>";
const std::string kDwie = "<dwie><obie><obiedwie><obydwie>";
const std::string kDwoch = "<dwóch><trzech><czterech>"_cp;
const std::string kDwu = "<dwu><obu><obydwu>";
const std::string kDwom = "<dwom><dwóm><trzem><czterem>"_cp;
const std::string kDwoma = "<dwoma><trzema><czterema><oboma><obydwoma>";
const std::string kDwiema = "<dwiema><obiema>";
const std::string kTrzy = "<trzy><cztery>";
const std::string kPiec = "<pięć><sto>"_cp;
const std::string kPieciu = "<pięciu><stu>"_cp;
const std::string kPiecioma = "<pięcioma>"_cp;
const std::string kTe4 = "<tę>"_cp;
const std::string kBigNumbers = "<tysiąc><milion><bilion><miliard><trylion><kwadrylion>"_cp;

// The adjective and participle forms of a Polish source: the cases a form
// of the row's categories can be in beside a noun of gender 0..4, and for
// any gender (null: none).
struct TFormaPrzymiotnika {
    std::initializer_list<int> Categories;
    const char* Gender[5];
    const char* Any;
};

const TFormaPrzymiotnika kPolishForms[] = {
    {{81, 150, 171}, {"17", "147", "17", nullptr, nullptr}, "147"},
    {{82, 152, 162, 172}, {nullptr, nullptr, nullptr, "17", nullptr}, "17"},
    {{83, 153, 163, 173}, {nullptr, "AD", "AD", "AD", "147AD"}, "147AD"},
    {{84, 154, 164, 174}, {"24", "2", "24", nullptr, "2"}, "24"},
    {{85, 155, 165, 175}, {nullptr, nullptr, nullptr, "236", nullptr}, "236"},
    {{86, 156, 166, 176}, {"3", "3", "3", nullptr, "3"}, "3"},
    {{87, 157, 167, 177}, {nullptr, nullptr, nullptr, "45", nullptr}, "45"},
    {{88, 158, 168, 178}, {"56C", "56C", "56C", "C", "56C"}, "56C"},
    {{89, 159, 169, 179}, {"BDF", "BF", "BF", "BF", "BF"}, "BDF"},
    {{90, 160, 170, 180}, {"E", "E", "E", "E", "E"}, "E"},
    {{91, 151, 181}, {"A", nullptr, nullptr, nullptr, nullptr}, "A"},
    {{92, 161}, {"17A", "147", "17A", nullptr, nullptr}, "147A"},
};

// The genders 0..6 a head can have: its gender set, or its one gender, or
// every gender when neither says (an open or unset gender).
ByteSet HeadGenders(const TCustomWypSlowo& h) {
    if (h.GenderSet.Has(TRodzajCasus::kAllGenders)) return ByteSet::Range(0, 6);
    ByteSet s = h.GenderSet & ByteSet::Range(0, 6);
    if (!s.Empty()) return s;
    if (const int g = ToStored(h.Gender); Between(g, 0, 6)) return ByteSet{g};
    return ByteSet::Range(0, 6);
}

// The polite plural and the "state" readings of "państwo", by its form.
void SwitchPanstwo(TCustomWypSlowo& h, bool polite) {
    const bool genitive = h.TextIs("państwa"_cp, TWordMatch::IgnoreCase);
    const bool dative = h.TextIs("państwu"_cp, TWordMatch::IgnoreCase);
    const bool instrumental = h.TextIs("państwem"_cp, TWordMatch::IgnoreCase);
    if (polite) {
        h.CaseString = genitive ? "BD" : dative ? "CF" : instrumental ? "E" : "A";
        h.Gender = TRodzaj::MasculinePersonal;
    } else {
        h.CaseString = genitive ? "2" : dative ? "3" : instrumental ? "5" : "147";
        h.Gender = TRodzaj::Neuter;
    }
    h.GenderSet = ByteSet{ToStored(h.Gender)};
}

} // namespace

std::string TZapytaniaPl::CaseStringOfForm(int w, std::string_view text, TRodzaj g, int category) {
    // Any asks for any gender; so does an unset one. The tables below give
    // the genders by number (5 and 6 are the plural's).
    const bool any = !IsKnown(g) || g == TRodzaj::Any;
    const int gender = ToStored(g);
    if (SourceLang() == kLangRussian) {
        const TZnaczenia& meanings = Word(w).Meanings;
        for (int i = 0; i < meanings.Count(); ++i) {
            const int c = meanings.Item(i).Category;
            if (cat::QuantifierForms.Has(c) || cat::AdjectiveForms.Has(c) || cat::RussianNumerals.Has(c) ||
                ParticipleCategories.Has(c))
                return GetGenderCases(meanings.Item(i).GenderCases,
                                      any ? TRodzaj::Any : RodzajFromStored(gender));
        }
        return {};
    }
    auto forGender = [&](std::initializer_list<int> genders) { return any || OneOf(gender, genders); };
    auto in = [&](const std::string& list) { return InAngleList(text, list, false, false); };

    const TCustomWypSlowo& word = Word(w);
    if (IsNumeralCategory(word.Category) && word.HasFlag(wf::Number)) {
        if (text == "1" || word.HasFlag(wf::Ordinal)) return "1234567";
        return "ABCDEF";
    }
    if (in(kTe4) || category == cat::PolishDeterminerFemAcc) return forGender({3}) ? "4" : "";
    if (in(kTo) || category == cat::PolishDeterminerNeutNom) return forGender({4}) ? "147" : "";
    if (in(kTe) || category == cat::PolishDeterminerNomPl) return forGender({1, 2, 3, 4}) ? "AD" : "";
    if (in(kDwa)) return forGender({1, 2, 4}) ? "AD" : "";
    if (in(kDwaj)) return forGender({0}) ? "A" : "";
    if (in(kDwie)) return forGender({3}) ? "AD" : "";
    if (in(kDwoch)) return forGender({0}) ? "ABDF" : "BF";
    if (in(kDwu)) return forGender({0}) ? "ABCDF" : "BCF";
    if (in(kDwom)) return "C";
    if (in(kDwoma)) return "E";
    if (in(kDwiema)) return forGender({3}) ? "E" : "";
    if (in(kTrzy)) return forGender({1, 2, 3, 4}) ? "AD" : "";
    if (in(kPiec) || category == cat::QuantifierNomAcc) return forGender({1, 2, 3, 4}) ? "AD" : "";
    if (text == "sta") return forGender({0, 1, 2, 3, 4}) ? "B" : "";
    if (in(kPieciu) || category == cat::QuantifierGenitive) return forGender({0}) ? "ABCDF" : "BCF";
    if (in(kPiecioma) || category == cat::QuantifierInstrumental) return "E";
    for (const TFormaPrzymiotnika& row : kPolishForms) {
        if (!OneOf(category, row.Categories)) continue;
        if (any) return row.Any;
        if (Between(gender, 0, 4)) return row.Gender[gender] ? row.Gender[gender] : "";
        // Genders 5 and 6 are named by the instrumental plural only.
        return (gender == 5 || gender == 6) && OneOf(90, row.Categories) ? "E" : "";
    }
    return {};
}

std::string TZapytaniaPl::AgreementCaseString(int h, int m, int attempt) {
    if (!ValidWord(h) || !ValidWord(m)) return {};
    TCustomWypSlowo& head = Word(h);
    const TCustomWypSlowo& mod = Word(m);
    if (SourceLang() == kLangRussian) return IntersectGenderCases(head.GenderCases, mod.GenderCases);

    const ByteSet genders = HeadGenders(head);
    auto can = [&](std::initializer_list<int> set) {
        for (int g : set)
            if (genders.Has(g)) return true;
        return false;
    };
    auto in = [&](const std::string& list) { return mod.TextInList(list); };
    const bool vocativeHead = head.TextIs("panie", TWordMatch::IgnoreCase);
    const int c = mod.Category;

    std::string r;
    // A year in figures stands as a noun; before rok it is the year's
    // ordinal all the same (w 1985 roku, do 2024 roku).
    const bool yearOfRok = mod.HasFlag(wf::Year) && head.TextInList("<rok><roku><rokiem>");
    if ((IsNumeralCategory(c) || yearOfRok) && mod.HasFlag(wf::Number)) {
        r = mod.Text == "1" || mod.HasFlag(wf::Ordinal) || head.TextInList("<rok><roku><rokiem>") ? "1234567"
                                                                                                  : "ABCDEF";
    } else if (in(kTe4) || c == cat::PolishDeterminerFemAcc) {
        r = can({3}) ? "4" : "";
    } else if (in(kTo) || c == cat::PolishDeterminerNeutNom) {
        r = can({4}) ? "147" : "";
    } else if (in(kTe) || c == cat::PolishDeterminerNomPl) {
        r = can({1, 2, 3, 4, 5}) ? "AD" : "";
    } else if (in(kDwa)) {
        r = can({1, 2, 4, 5}) ? "AD" : "";
    } else if (in(kDwaj)) {
        r = can({0, 6}) ? "A" : "";
    } else if (in(kDwie)) {
        r = can({3, 5}) ? "AD" : "";
    } else if (in(kDwoch)) {
        r = can({0, 6}) ? "ABDF" : "BF";
    } else if (in(kDwu)) {
        r = can({0, 6}) ? "ABCDF" : "BCF";
    } else if (in(kDwom)) {
        r = "C";
    } else if (in(kDwoma)) {
        r = "E";
    } else if (in(kDwiema)) {
        r = can({3, 5}) ? "E" : "";
    } else if (in(kTrzy) || in(kPiec) || c == cat::QuantifierNomAcc) {
        r = can({1, 2, 3, 4, 5}) ? "AD" : "";
    } else if (in(kPieciu) || c == cat::QuantifierGenitive) {
        r = can({0, 6}) ? "ABCDF" : "BCF";
    } else if (in(kPiecioma) || c == cat::QuantifierInstrumental) {
        r = "E";
        // category table: the case rows of the Polish adjective and participle forms
    } else if (OneOf(c, {81, 150, 171})) {
        r = can({0, 2}) ? "17" : can({1}) ? "147" : vocativeHead ? "7" : "";
    } else if (OneOf(c, {91, 151, 181})) {
        r = can({0, 6}) ? "A" : "";
    } else if (OneOf(c, {92, 161})) {
        r = can({0, 2, 6}) ? "17A" : can({1}) ? "147" : vocativeHead ? "7" : "";
    } else if (OneOf(c, {82, 152, 162, 172})) {
        r = can({3}) ? "17" : "";
    } else if (OneOf(c, {83, 153, 163, 173})) {
        r = can({4}) ? "147AD" : can({1, 2, 3, 5}) ? "AD" : "";
    } else if (OneOf(c, {84, 154, 164, 174})) {
        r = can({0, 2}) ? "24" : can({1, 4}) ? "2" : "";
    } else if (OneOf(c, {85, 155, 165, 175})) {
        r = can({3}) ? "236" : "";
    } else if (OneOf(c, {86, 156, 166, 176})) {
        r = can({0, 1, 2, 4}) ? "3" : "";
    } else if (OneOf(c, {87, 157, 167, 177})) {
        r = can({3}) ? "45" : "";
    } else if (OneOf(c, {88, 158, 168, 178})) {
        r = can({0, 1, 2, 4}) ? "56C" : can({3, 5, 6}) ? "C" : "";
    } else if (OneOf(c, {89, 159, 169, 179})) {
        r = can({0, 6}) ? "BDF" : can({1, 2, 3, 4, 5}) ? "BF" : "";
    } else if (OneOf(c, {90, 160, 170, 180})) {
        r = can({0, 1, 2, 3, 4, 5, 6}) ? "E" : "";
        // end of category table
    }

    // "pięć procent", "tysiąc procent": the numeral governs the noun, which
    // stands in the plural whatever its own form says; after the digit 1 in
    // the singular (1 procent: 1 процент).
    const bool numeralOfProcent =
        (mod.WordClass == kClassNumeral || InAngleList(mod.Lemma, kBigNumbers, false, false)) &&
        head.Lemma == "procent";
    const std::string_view procentCases = mod.Text == "1" ? "1234567" : "ABCDEF";
    r = CommonChars(r, numeralOfProcent ? procentCases : std::string_view(head.CaseString));

    // A capitalised "Państwo" at the start of a sentence is the polite plural
    // or the noun "state"; the modifier decides. A modifier that agrees with
    // neither reading leaves the head as it was, so the reading does not
    // depend on which modifier was tested last.
    if (r.empty() && attempt < 3 && head.Lemma == "państwo"_cp.view() && head.SentenceStart) {
        const std::string cases = head.CaseString;
        const TRodzaj gender = head.Gender;
        const ByteSet set = head.GenderSet;
        if (attempt == 1) {
            SwitchPanstwo(head, false);
            r = AgreementCaseString(h, m, 3);
        }
        if (r.empty()) {
            SwitchPanstwo(head, true);
            r = AgreementCaseString(h, m, 3);
        }
        if (r.empty()) {
            head.CaseString = cases;
            head.Gender = gender;
            head.GenderSet = set;
        }
    }
    return r;
}

namespace {

const std::string kCoordinators = "<i><oraz><lub><albo><,>";
const std::string kPunctuation = "<,><;><.><:><?><!><-><-->";

const std::string kPolishPronouns =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30><"
    "ona31>"
    "<ono0><ono3><ono32><my0><wy0><kto><co><nikt><nic><ktoś><coś><ktokolwiek><cokolwiek><kto bądź><co bądź>"
    "<wszystko>"_cp;
const std::string kRussianPronouns = "<â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><"
                                     "koe-kto><nekto><nikto><čto><čto-to>"
                                     "<čto-nibud'><čto-libo><koe-čto><nečto><ničto>"_cp;

const std::string kRussianPersonalLemmas = "<â><ty><on><ona><ono><my><vy><oni>"_cp;

const std::string kQuantifiers =
    "<dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało><wiele><za wiele><zbyt wiele>"
    "<mnogo><skol'ko><neskol'ko><stol'ko><nemnogo>"_cp;
const std::string kNotGroupAdverbs =
    "<nawet><gdzieś><jako><również><też><także><jakkolwiek><dużo><za dużo><zbyt dużo><mało><za mało><zbyt "
    "mało>"
    "<wiele><za wiele><zbyt wiele><mnogo><skol'ko><neskol'ko><stol'ko><nemnogo><nazad><tomu nazad>"_cp;

// A Russian personal pronoun takes no describing adjective after it: in Она
// показалась мне скучной the adjective is what she seemed (wydała mi się
// nudna), not a word of мне. сам, один, весь and оба stay with it (мне одной,
// нам всем).
bool NoAdjectiveAfterPronoun(TZapytaniaPl& u, int pronoun, int i) {
    return u.WordInList(pronoun, kRussianPersonalLemmas) && cat::AdjectiveForms.Has(u.Word(i).Category) &&
           !u.WordInList(i, "<sam><odin><ves'><oba>"_cp);
}

// A Russian adjective in the nominative after the noun of a prepositional
// group, closing a part with no verb in it (alone or joined by и, но: Вход в
// музей бесплатный), is what is said of the subject before the group, not an
// adjective of the group's noun. s: the group's first word, i: the adjective.
bool PredicateAfterPrepositionalNoun(TZapytaniaPl& u, int s, int i) {
    static const int kNominatives[] = {cat::AdjectiveMascNom, cat::AdjectiveFemNom, cat::AdjectiveNeutNom,
                                       cat::AdjectiveNomPl};
    const int c = u.Word(i).Category;
    if (!u.ClassIs(s - 1, kClassPreposition) ||
        std::find(std::begin(kNominatives), std::end(kNominatives), c) == std::end(kNominatives))
        return false;
    int last = i;
    while (u.ValidWord(last + 2) && u.WordInList(last + 1, "<i><ili><a><no>") &&
           u.Word(last + 2).Category == c)
        last += 2;
    if (u.ValidWord(last + 1) && !u.ClassIs(last + 1, kClassNone)) return false;
    for (int k = s - 2; u.ValidWord(k) && !u.ClassIs(k, kClassNone); --k)
        if (u.ClassIs(k, kClassVerb)) return false;
    return true;
}

// After być an adjective after pan or pani (at s) is what is said of the
// person spoken to: Jest pan pewien? (Вы уверены?)
bool SaidOfPanAfterByc(TZapytaniaPl& u, int s) {
    return InAngleList(LowerCase1250(u.Word(s).Lemma), "<pan><pani>", false, false) && u.ValidWord(s - 1) &&
           u.Word(s - 1).Lemma == "być"_cp.view();
}

bool StartsPlural(std::string_view cases) {
    return !cases.empty() && cases[0] >= 'A' && cases[0] <= 'F';
}

} // namespace

void TRegulyGrup::MarkSemanticClasses() {
    const int S = SourceLang();
    const std::string_view time = S == kLangRussian ? rules::RuleKeyText("czas$", kLangRussian)
                                                    : rules::RuleKeyText("czas$", kLangPolish);
    const std::string_view person = S == kLangRussian ? rules::RuleKeyText("osoba$", kLangRussian)
                                                      : rules::RuleKeyText("osoba$", kLangPolish);
    const std::string_view somebody =
        S == kLangRussian ? rules::RuleKeyText("sb$", kLangRussian) : rules::RuleKeyText("sb$", kLangPolish);
    const std::string_view month = S == kLangRussian ? rules::RuleKeyText("month$", kLangRussian)
                                                     : rules::RuleKeyText("month$", kLangPolish);
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (WordInCategory(i, time)) {
            w.IncludeFlag(wf::TimeNoun);
            continue;
        }
        std::string code;
        w.Meanings.CodeOfClass(S, kClassNoun, code);
        TRodzaj gender = code.empty() ? TRodzaj::None : GenderOfCode(code, S, true);
        // A noun phrase joined by its noun (элементы управления) has no
        // noun code of its own: its noun's gender, which the join kept, tells
        // a thing from a person.
        if (code.empty() && w.WordClass == kClassNoun && w.Meanings.Count() > 0 &&
            IsKnown(w.Meanings.Item(0).Gender) && w.Lemma.find(' ') != std::string::npos)
            gender = w.Meanings.Item(0).Gender;
        const bool thing = !WordInCategory(i, person) && !WordInCategory(i, somebody) &&
                           gender > TRodzaj::MasculinePersonal && code.find('i') == std::string::npos &&
                           code.find('o') == std::string::npos;
        if (thing) {
            if (WordInCategory(i, month)) w.IncludeFlag(wf::Month);
        } else {
            w.IncludeFlag(wf::Person);
        }
    }
}

void TRegulyGrup::MarkImpersonalPredicatives() {
    static const std::string kPredicatives =
        "<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, kPredicatives)) continue;
        TCustomWypSlowo& w = Word(i);
        w.SetCategory(cat::ImpersonalPredicative);
        w.WordClass = kClassVerb;
        // "można było", "trzeba było" keep their "było" as a word of its own:
        // Russian says the past so too (можно было, надо было).
        if (!InGroup(i)) WordList.AddGroup(i, kGroupVerb);
    }
}

void TRegulyGrup::AttachSieToVerb() {
    for (int i = 1; i < WordList.Count(); ++i)
        if (WordIs(i, "się"_cp) &&
            (CategoryIn(i - 1, cat::ActiveParticiples) || CategoryIn(i - 1, cat::VerbalNouns)))
            Word(i).IncludeFlag(wf::SieFollows);
}

void TRegulyGrup::BuildPhraseGroups() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (InGroup(i)) continue;
        const int c = Word(i).Category;
        const bool nominal = cat::NounAndQuantifierForms.Has(c) || cat::AdjectiveForms.Has(c) ||
                             cat::VerbalNouns.Has(c) || c == cat::Pronoun || c == cat::PronounOther ||
                             cat::RussianNumerals.Has(c) ||
                             (c >= 0 && c <= 255 && ParticipleCategories.Has(c));
        if (nominal && !WordIn(i, "<-><--><,>"))
            i = BuildNounGroup(i);
        else if (cat::InfinitiveAndVerbForms.Has(c))
            i = BuildVerbGroup(i);
    }
}

// A form that the word lists read first as a particle but that is also a
// form of a determiner ("ta": the particle or the feminine of "ten") is the
// determiner before a noun it agrees with, so that the two make one group.
void TRegulyGrup::PreferDeterminerOverParticle() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Category != cat::Particle || !IsNounCategory(Word(i + 1).Category)) continue;
        const TCustomWypSlowo& next = Word(i + 1);
        for (int k = 0; k < w.Meanings.Count(); ++k) {
            const int c = w.Meanings.Item(k).Category;
            if (!cat::AdjectiveForms.Has(c)) continue;
            if (!HaveCommonChar(CaseStringOfForm(i, w.Text, next.Gender, c), next.CaseString)) continue;
            w.SelectMeaning(k, false);
            w.SetCategory(c);
            break;
        }
    }
}

// The же of тот же and такой же stands inside the group it names again (в
// той же папке: w tym samym folderze): the noun after it is the group's head,
// whose Polish gender тот then takes.
int TZapytaniaPl::BuildNounGroup(int s) {
    const bool russian = SourceLang() == kLangRussian;
    const int gi = WordList.AddGroup(s, kGroupNoun);
    if (gi < 0) return s;
    TCustomWypGrupa& g = *WordList.GetGroup(gi);

    auto isModifier = [this](int k) {
        if (!ValidWord(k)) return false;
        const int c = Word(k).Category;
        return (cat::AdjectiveForms.Has(c) || c == cat::Pronoun || c == cat::PronounOther ||
                (c >= 0 && c <= 255 && ParticipleCategories.Has(c)));
    };
    auto isPronoun = [&](int k) {
        if (!ValidWord(k)) return false;
        if (russian) {
            const int c = Word(k).Category;
            return WordIn(k, kRussianPronouns) || cat::RussianShortForms.Has(c);
        }
        return WordIn(k, kPolishPronouns);
    };
    auto isCoordinator = [this](int k) { return WordIn(k, kCoordinators); };
    auto sameAsParticle = [&](int k) {
        return russian && WordIs(k, "že"_cp, TWordMatch::IgnoreCase) && ValidWord(k - 1) &&
               (WordEquals(k - 1, "tot"_cp) || WordEquals(k - 1, "takoj"_cp));
    };
    auto skipped = [&](int k) {
        return isCoordinator(k) || ClassIs(k, kClassAdverb) || HasFlag(k, wf::SieFollows) ||
               sameAsParticle(k);
    };

    int head = -1;
    if (IsNounCategory(Word(s).Category)) {
        g.IncludeFlag(gf::HasHead);
        head = s;
    }
    // A relative który opening its clause stands for its antecedent alone;
    // the noun after it is a group of its own (w którym dzieci: в котором дети).
    const int opener = ClassIs(s - 1, kClassPreposition) ? s - 2 : s - 1;
    const bool relative = !russian && WordIs(opener, ",") &&
                          WordIn(s, "<który><która><które><którego><któremu><którym><której><którą><którzy>"
                                    "<których><którymi>"_cp);
    if (Word(s).Category != cat::Silent && !isPronoun(s) && !relative) {
        int i = s + 1;
        if (HasFlag(i, wf::SieFollows)) ++i;
        // The group grows only at known words; the word count is read anew
        // on every step.
        for (; ValidWord(i); ++i) {
            std::string agree = "1234567ABCDEF";
            if (InGroup(i)) break;
            if (IsNounCategory(Word(i).Category)) {
                if (russian && isPronoun(i)) break;
                if (head >= 0) {
                    if (i - 1 != head && !AgreementCaseString(i, i - 1).empty()) g.SetLastWord(head);
                    break;
                }
                for (int j = i - 1; j >= s; --j)
                    if (!skipped(j)) agree = CommonChars(agree, AgreementCaseString(i, j));
                if (agree.empty()) break;
                head = i;
                g.IncludeFlag(gf::HasHead);
                g.SetLastWord(i);
                continue;
            }
            if (isModifier(i)) {
                if (isPronoun(i) || (russian && head >= 0 && isPronoun(head))) break;
                if (russian && head >= 0 && PredicateAfterPrepositionalNoun(*this, s, i)) break;
                if (russian && head == s && NoAdjectiveAfterPronoun(*this, s, i)) break;
                if (head < 0) continue;
                if (!russian && head == s && i == s + 1 && SaidOfPanAfterByc(*this, s)) break;
                for (int j = s; j <= i; ++j)
                    if (j != head && (j == i || !skipped(j)))
                        agree = CommonChars(agree, AgreementCaseString(head, j));
                if (agree.empty()) break;
                g.SetLastWord(i);
                continue;
            }
            if (isModifier(i - 1)) {
                if (sameAsParticle(i) && (isModifier(i + 1) || IsNounCategory(Word(i + 1).Category)))
                    continue;
                if (isCoordinator(i) && isModifier(i + 1)) continue;
                if (isCoordinator(i) && ClassIs(i + 1, kClassAdverb) && isModifier(i + 2)) {
                    ++i;
                    continue;
                }
                if (ClassIs(i, kClassAdverb) && isModifier(i + 1)) continue;
            }
            break;
        }
    }

    const int sc = Word(s).Category;
    if ((cat::AdjectiveForms.Has(sc) || (sc >= 0 && sc <= 255 && ParticipleCategories.Has(sc))) && s > 0 &&
        ClassIs(s - 1, kClassAdverb) && !InGroup(s - 1) &&
        !InAngleList(Word(s - 1).Lemma, kNotGroupAdverbs, false, false))
        g.SetFirstWord(s - 1);

    if (!russian && HasFlag(g.Last(), wf::Number) && HasFlag(g.Last(), wf::DigitsOnly) &&
        ValidWord(g.Last() + 1) && !InGroup(g.Last() + 1) &&
        (WordIs(g.Last() + 1, "r.") || Word(g.Last() + 1).Lemma == rules::RuleKeyText("rok", kLangPolish))) {
        g.SetLastWord(g.Last() + 1);
        head = g.Last();
        g.IncludeFlag(gf::HasHead);
    }

    g.CaseString.clear();
    if (head >= 0) {
        std::string cases = Word(head).CaseString;
        for (int j = g.First(); j <= g.Last(); ++j)
            if (j != head && !skipped(j)) cases = CommonChars(cases, AgreementCaseString(head, j));
        g.CaseString = cases;
        g.SourceNumber = Word(head).Number;
        g.SourceGender = Word(head).Gender;
        MakeGroupHead(head);
    } else if (sc == cat::Pronoun || sc == cat::PronounOther) {
        g.CaseString = Word(s).CaseString;
        if (StartsPlural(g.CaseString)) g.SourceNumber = TLiczba::Plural;
        g.SourceGender = Word(s).Gender;
    }
    const int lc = Word(g.Last()).Category;
    if (g.CaseString.empty() &&
        (cat::QuantifierForms.Has(lc) || cat::AdjectiveForms.Has(lc) || lc == cat::Pronoun ||
         lc == cat::PronounOther || cat::RussianNumerals.Has(lc) ||
         (lc >= 0 && lc <= 255 && ParticipleCategories.Has(lc)))) {
        g.CaseString = CaseStringOfForm(g.Last(), Word(g.Last()).Text, TRodzaj::Any, lc);
        g.SourceNumber = StartsPlural(g.CaseString) ? TLiczba::Plural : TLiczba::Singular;
    }
    if (ValidWord(g.First() - 1) && !InGroup(g.First() - 1) && WordIn(g.First() - 1, kQuantifiers) &&
        InAngleList(g.CaseString, "<2><24><B><BD>", false, false)) {
        g.SetFirstWord(g.First() - 1);
        g.CaseString = "ABD";
        g.SourceNumber = TLiczba::Plural;
        g.IncludeFlag(gf::NumeralTwoToFour);
    }
    if (HasFlag(g.Last() + 1, wf::SieFollows) && !InGroup(g.Last() + 1)) g.SetLastWord(g.Last() + 1);
    if (!russian && g.CaseString == "B" && g.SourceGender == TRodzaj::MasculinePersonal)
        for (int j = g.First(); j <= g.Last(); ++j)
            if (Word(j).Category == cat::QuantifierGenitive) {
                g.CaseString = "ABD";
                g.SourceNumber = TLiczba::Plural;
                g.IncludeFlag(gf::NumeralTwoToFour);
                break;
            }
    if (StartsPlural(g.CaseString)) g.SourceNumber = TLiczba::Plural;
    if (g.HasFlag(gf::HasHead)) g.IncludeFlag(gf::NounGroupBuilt);
    return g.Last();
}

bool TZapytaniaPl::IsRussianModalPredicative(int k) {
    return WordIn(k, "<možno><nužno><nado><nel'zâ><pora><neobhodimo>"_cp,
                  TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
}

int TZapytaniaPl::BuildVerbGroup(int v) {
    const int gi = WordList.AddGroup(v, kGroupVerb);
    if (gi < 0) return v;
    TCustomWypGrupa& g = *WordList.GetGroup(gi);
    const int future = FutureCategoryOf(Word(v).Text);
    if (future == 0) return v;
    // After a modal predicative будет is its copula, and the infinitive
    // stays one: Нужно будет решить is Trzeba będzie zdecydować, as Нужно
    // было решить is Trzeba było zdecydować.
    if (SourceLang() == kLangRussian && IsRussianModalPredicative(v - 1)) return v;
    // The verb of the auxiliary stands in its own clause: the search stops at
    // a punctuation mark or a conjunction, so that "Będzie zimno, bo padało"
    // keeps both its words and its tenses.
    int k = v + 1;
    while (ValidWord(k) && !WordIn(k, kPunctuation) && !ClassIs(k, kClassConjunction) &&
           !CategoryIn(k, cat::InfinitiveAndVerbForms) && !CategoryIn(k, ParticipleCategories))
        ++k;
    if (!ValidWord(k) || WordIn(k, kPunctuation) || ClassIs(k, kClassConjunction)) return v;
    if (!IsFutureAuxiliaryFor(Word(v).Text, Word(k).Category)) return v;
    TCustomWypSlowo& verb = Word(k);
    for (int m = 0; m < verb.Meanings.Count(); ++m)
        if (IsFutureAuxiliaryFor(Word(v).Text, verb.Meanings.Item(m).Category))
            verb.Meanings.Item(m).Category = future;
    verb.SetCategory(future);
    WordList.Word(k)->RereadFirstMeaningGrammar(future);
    verb.IncludeFlag(wf::CompoundFuture);
    Word(v).SetCategory(cat::Silent);
    Word(v).Emitted = false;
    if (k == v + 1 && !InGroup(k)) g.SetLastWord(k);
    return g.Last();
}

void TZapytaniaPl::MarkTimePreposition(int i) {
    if (!ClassIs(i, kClassPreposition) || !InNounGroup(i + 1)) return;
    const int head = NounGroupHead(i + 1);
    // po before an event is after it too: po obiedzie, po remoncie, po
    // szczepieniu (после обеда), where po mieście and po drodze stay по.
    const bool event = SourceLang() == kLangPolish &&
                       WordIs(i, "po", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                       WordInCategory(head, rules::RuleKeyText("zdarzenie$", kLangPolish));
    // A month is a point in time for od/с, po, przed and przez (od września: с сентября), but za
    // with a month (the same word in both languages' engine text) is paying or accounting for it
    // (za wrzesień: за сентябрь), not a delay.
    const bool month = HasFlag(head, wf::Month) &&
                       !WordIs(i, "za", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
    if (HasFlag(head, wf::TimeNoun) || month || event) Word(i).IncludeFlag(wf::PhraseQualifier61);
}

void TRegulyGrup::MarkClauseBoundaries() {
    static const std::string kRelatives =
        "<który><która><które><który0><który06><który1><który2><który3><który4><;><.><?><!>"_cp;
    auto lemmaIn = [this](int k, std::string_view list) {
        return ValidWord(k) && InAngleList(Word(k).Lemma, list, false, false);
    };
    const std::string_view kQuestionWords = "<co><kto><jaki>";
    const int n = WordList.Count();
    for (int i = 0; i < n; ++i) {
        int a = -1;
        if (i == 0)
            a = 0;
        else if (ClassIs(i, kClassConjunction) && !WordIn(i, "<i><a>"))
            a = i;
        else if (lemmaIn(i, kRelatives))
            a = ClassIs(i - 1, kClassPreposition) ? i - 1 : i;
        else if (lemmaIn(i, kQuestionWords) && WordIs(i - 1, ","))
            a = i - 1;
        else if (lemmaIn(i, kQuestionWords) && ClassIs(i - 1, kClassPreposition) && WordIs(i - 2, ","))
            a = i - 2;
        if (a < 0) continue;
        if (a > 0 && WordIn(a - 1, "<,><i><a>")) --a;
        Word(a).IncludeFlag(wf::ClauseStart);
    }

    // Clauses with two finite verbs are cut between them.
    std::vector<int> starts;
    for (int i = 0; i < n; ++i)
        if (i == 0 || HasFlag(i, wf::ClauseStart)) starts.push_back(i);
    for (std::size_t c = 0; c < starts.size(); ++c) {
        const int first = starts[c];
        const int last = c + 1 < starts.size() ? starts[c + 1] - 1 : n - 1;
        int v1 = -1;
        for (int v2 = first; v2 <= last; ++v2) {
            if (!IsFiniteVerbCategory(Word(v2).Category) || !Word(v2).Emitted) continue;
            if (v1 < 0) {
                v1 = v2;
                continue;
            }
            int b = -1;
            for (int k = v2 - 1; k > v1 && b < 0; --k)
                if (WordIn(k, "<:><->")) b = k;
            for (int k = v2 - 1; k > v1 && b < 0; --k)
                if (WordIn(k, "<i><a>")) b = k;
            for (int k = v2 - 1; k > v1 && b < 0; --k) {
                if (lemmaIn(k, kQuestionWords) || WordIs(k, ",")) b = k;
                if (WordIs(k, ",")) break;
            }
            if (b < 0) {
                b = v2;
                if (InNounGroup(v2 - 1) && v2 - 1 > v1) {
                    b = GroupStart(v2 - 1);
                    if (ClassIs(b - 1, kClassPreposition)) --b;
                    if (b <= v1) b = v2;
                }
            }
            if (b - 1 > v1 && ClassIs(b - 1, kClassConjunction)) {
                --b;
                if (b - 1 > v1 && WordIn(b - 1, "<,><czy>")) --b;
            }
            Word(b).IncludeFlag(wf::ClauseStart);
            v1 = v2;
        }
    }
}

} // namespace pramik2
