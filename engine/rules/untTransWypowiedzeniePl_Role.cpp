// SPDX-License-Identifier: GPL-3.0-or-later
// Clause roles: subjects, objects and person agreement.
//
// Every noun group of a clause gets its role type: the subject that agrees
// with the finite verb, a direct, genitive or dative object, a verbless
// predicate, or a group that may be either subject or object until its
// position around the verb decides. The later passes (negation scope, copula,
// target case, dropped subjects) read these types.
#include "engine/rules/RegulyZdania.h"
#include "engine/rules/RuleCategories.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGenXTypy.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

// Every character of part is in cases.
bool Contains(std::string_view cases, std::string_view part) {
    return CommonChars(part, cases).size() == part.size();
}

// Third-person verb categories: the subject scan goes on past the first
// subject, so coordinated subjects all count.
bool IsThirdPersonCategory(int c) {
    return OneOf(c, {cat::Present3Sg, cat::Present3Pl, cat::Future3Sg, cat::Future3Pl}) ||
           cat::Past3Sg.Has(c) || OneOf(c, {cat::Past3PlPersonal, cat::Past3PlOther}) ||
           cat::Conditional3Sg.Has(c) || OneOf(c, {cat::Conditional3PlPersonal, cat::Conditional3PlOther});
}

const std::string kRussianSubject3 =
    "<on><ona><ono><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto>"
    "<čto><čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto>"_cp;
const std::string kRussianSubjectMasc =
    "<â><ty><on><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto>"_cp;
const std::string kRussianSubjectNeut =
    "<â><ty><ono><čto><čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto>"_cp;
const std::string kPolishSubject3 = "<on><ona><ono><kto><nikt><ktoś><ktokolwiek><któż>"_cp;
const std::string kPolishSubjectMasc = "<on><kto><nikt><ktoś><ktokolwiek><któż>"_cp;

// A noun group that may be the subject of a clause: not after a preposition,
// not a time phrase. The reflexive się is never the subject, though the index
// gives it the nominative; taken for one it pushed the real subject into the
// accusative (Dziecko boi się: Ребёнка боится).
bool SubjectCandidate(TZapytaniaPl& u, int b) {
    return u.IsNounGroupStart(b) && !u.GroupTypeIn(b, ByteSet{gt::AfterPreposition, 19, gt::TimePhrase}) &&
           !u.WordIs(b, "się"_cp);
}

} // namespace

void TRegulyZdania::RetagNounGroups() {
    // Polish "to" before a neuter noun (To jabłko, w to miejsce) is the
    // determiner of the noun's group, so that it agrees with the noun's
    // equivalent (это яблоко, этот город); after a subject or in a clause
    // without a verb it is the copula (Mój ulubiony owoc to jabłko; To dobre
    // pytanie).
    if (SourceLang() == kLangPolish)
        for (int i = 0; i + 1 < WordList.Count(); ++i)
            if (WordIs(i, "to", TWordMatch::IgnoreCase) && !InGroup(i) && IsNounGroupStart(i + 1) &&
                Word(i + 1).Group()->SourceGender == TRodzaj::Neuter && GroupCaseIn(i + 1, "147", false) &&
                !(InNounGroup(i - 1) && GroupCaseIn(i - 1, "1", false)) && FindClauseVerb(i + 1) >= 0)
                Word(i + 1).Group()->SetFirstWord(i);
    for (int g = 0; g < WordList.GroupCount(); ++g) {
        TCustomWypGrupa& group = *WordList.GetGroup(g);
        const int a = group.First();
        if (!InNounGroup(a)) continue;
        if (HasFlag(a, wf::AsWritten) && InNounGroup(a - 1))
            group.SetType(19);
        else if (InPrepositionalGroup(a))
            group.SetType(gt::AfterPreposition);
    }
}

void TRegulyZdania::MarkDiscontinuousNounGroups() {
    const bool russian = SourceLang() == kLangRussian;
    for (int i = 0; i < WordList.Count(); ++i) {
        const int ci = Word(i).Category;
        if (!IsOneWordNounGroup(i) || !(cat::AdjectiveForms.Has(ci) || CategoryIn(i, ParticipleCategories)))
            continue;
        int a = i + 1;
        while (ValidWord(a)) {
            if (IsOneWordNounGroup(a) && IsNounCategory(Word(a).Category) &&
                !AgreementCaseString(a, i).empty()) {
                Word(i).AddMarker("[GNNC_POCZ]");
                Word(a).AddMarker("[GNNC_KON]");
                if (russian && CategoryIn(i, ActiveParticipleCategories)) {
                    Word(i).Group()->IncludeFlag(gf::Discontinuous18);
                    Word(a).Group()->IncludeFlag(gf::Discontinuous19);
                }
                i = a;
                break;
            }
            // A noun that does not agree is stepped over like any group
            // holding a noun; otherwise the search would stand still on it.
            if (NounGroupHasNoun(a))
                a = GroupEnd(a) + 1;
            else if (ClassIs(a, kClassPreposition) && InPrepositionalGroup(a + 1) && NounGroupHasNoun(a + 1))
                a = GroupEnd(a + 1) + 1;
            else
                break;
        }
    }
}

void TRegulyZdania::AgreeCoordinatedGroups() {
    for (int i = 2; i < WordList.Count(); ++i) {
        if (!IsNounGroupStart(i) || !ClassIs(i, kClassNoun) || !WordIn(i - 1, "<i><oraz><lub><albo><,>"))
            continue;
        const int a = i - 2;
        if (!InNounGroup(a) || !GroupOfWordHasFlag(a, gf::HasHead) || WordIs(a, "się"_cp)) continue;
        TCustomWypGrupa& own = *Word(i).Group();
        TCustomWypGrupa& first = *Word(a).Group();
        if ((own.CaseString == "1BD" || own.CaseString == "1B") && WordIs(i - 1, ",")) continue;
        // A comma that opens a clause of its own ends the list: the group
        // after it is that clause's (przez użytkownika, program zaproponuje).
        if (WordIs(i - 1, ",") && ClauseStart(i) != ClauseStart(a)) continue;
        const std::string t = own.CaseString == "ADX" ? std::string("AD2") : own.CaseString;
        const std::string c = CommonChars(first.CaseString, t);
        if (c.empty()) continue;
        own.CaseString = c;
        first.CaseString = c;
        own.IncludeFlag(gf::Coordinated);
        own.IncludeFlag(gf::PersonLinkLeft);
        if (ClassIs(first.First() - 1, kClassPreposition)) own.IncludeFlag(gf::CoordinatedAfterPreposition);
        if (t == "AD2" && c.front() == '2') {
            own.SourceNumber = TLiczba::Singular;
            // The genitive of a noun right before the list (учительница
            // русского языка и литературы) stays that noun's attribute.
            if (!ClassIs(first.First() - 1, kClassNoun)) first.CaseString += "AD";
        }
    }
}

void TZapytaniaPl::FindSubject(int verb) {
    if (SourceLang() == kLangPolish)
        FindPolishSubject(verb);
    else if (SourceLang() == kLangRussian)
        FindRussianSubject(verb);
}

void TZapytaniaPl::FindPolishSubject(int verb) {
    const int c = Word(verb).Category;
    if (!cat::PersonalVerbForms.Has(c)) return;
    int first, last;
    ClauseSpan(verb, first, last);
    if (first < 0) return;
    auto candidate = [&](int b) { return SubjectCandidate(*this, b); };
    auto in = [&](int b, std::string_view list) { return WordIn(b, list); };
    auto gender = [&](int b) { return ToStored(Word(b).Group()->SourceGender); };
    auto caseIn = [&](int b, std::string_view cases) { return GroupCaseIn(b, cases, false); };
    auto numeral = [&](int b) { return GroupOfWordHasFlag(b, gf::NumeralTwoToFour); };
    auto isSubject = [&](int b) {
        if (OneOf(c, {cat::Present2Sg, cat::Past2SgMasc, cat::Past2SgFem, cat::Conditional2SgMasc,
                      cat::Conditional2SgFem, cat::Future2Sg}))
            return in(b, "<ty><Ty>");
        if (OneOf(c, {cat::Present3Sg, cat::Future3Sg}))
            return in(b, kPolishSubject3) || caseIn(b, "1") || (caseIn(b, "A") && numeral(b));
        if (OneOf(c, {cat::Present1Pl, cat::Past1PlPersonal, cat::Past1PlOther, cat::Conditional1PlPersonal,
                      cat::Conditional1PlOther, cat::Future1Pl}))
            return in(b, "<my>");
        if (OneOf(c, {cat::Present2Pl, cat::Past2PlPersonal, cat::Past2PlOther, cat::Conditional2PlPersonal,
                      cat::Conditional2PlOther, cat::Future2Pl}))
            return in(b, "<wy><Wy>");
        if (OneOf(c, {cat::Present3Pl, cat::Future3Pl})) return in(b, "<oni><one>") || caseIn(b, "A");
        if (OneOf(c, {cat::Imperative2Sg, cat::Imperative1Pl, cat::Imperative2Pl})) return false;
        if (OneOf(c, {cat::Past3SgMasc, cat::Conditional3SgMasc}))
            return in(b, kPolishSubjectMasc) || (caseIn(b, "1") && Between(gender(b), 0, 2));
        if (OneOf(c, {cat::Past3SgFem, cat::Conditional3SgFem}))
            return in(b, "<ona>") || (caseIn(b, "1") && gender(b) == 3);
        if (OneOf(c, {cat::Past3SgNeut, cat::Conditional3SgNeut}))
            return in(b, "<ono>") || (caseIn(b, "1") && gender(b) == 4) || (caseIn(b, "A") && numeral(b));
        if (OneOf(c, {cat::Past3PlPersonal, cat::Conditional3PlPersonal}))
            return in(b, "<oni>") || (caseIn(b, "A") && gender(b) == 0);
        if (OneOf(c, {cat::Past3PlOther, cat::Conditional3PlOther}))
            return in(b, "<one>") || (caseIn(b, "A") && Between(gender(b), 1, 4));
        return in(b, "<ja>");
    };
    bool found = false;
    for (int b = first; b <= last; ++b) {
        if (!candidate(b) || !isSubject(b)) continue;
        Word(b).Group()->SetType(gt::Subject);
        found = true;
        if (!IsThirdPersonCategory(c)) break;
    }
    auto firstGroup = [&](auto test) {
        for (int b = first; b <= last; ++b)
            if (candidate(b) && test(b)) return b;
        return -1;
    };
    const bool pastOrConditional =
        OneOf(c, {cat::Past3SgMasc, cat::Past3SgFem, cat::Past3SgNeut, cat::Past3PlPersonal,
                  cat::Past3PlOther, cat::Conditional3SgMasc, cat::Conditional3SgFem, cat::Conditional3SgNeut,
                  cat::Conditional3PlPersonal, cat::Conditional3PlOther});
    if (!found && pastOrConditional) {
        const bool plural = OneOf(c, {cat::Past3PlPersonal, cat::Past3PlOther, cat::Conditional3PlPersonal,
                                      cat::Conditional3PlOther});
        const int b = firstGroup(
            [&](int k) { return caseIn(k, plural ? "A" : "1") && (gender(k) < 0 || gender(k) == 255); });
        if (b >= 0) {
            Word(b).Group()->SetType(gt::Subject);
            found = true;
        }
    }
    if (!found && OneOf(c, {cat::Present3Pl, cat::Past3PlPersonal, cat::Past3PlOther,
                            cat::Conditional3PlPersonal, cat::Conditional3PlOther, cat::Future3Pl})) {
        const int b = firstGroup([&](int k) {
            if (OneOf(c, {cat::Present3Pl, cat::Future3Pl})) return caseIn(k, "1");
            if (OneOf(c, {cat::Past3PlPersonal, cat::Conditional3PlPersonal}))
                return caseIn(k, "1") && gender(k) == 0;
            return caseIn(k, "1") && Between(gender(k), 1, 4);
        });
        if (b >= 0) {
            Word(b).Group()->SetType(35);
            found = true;
        }
    }
    TakeSubjectReadAsAttribute(verb, first, last);
    if (!ClauseHasSubjectGroup(verb, kAnySubject) && IsThirdPersonCategory(c)) {
        const int before = GroupStart(verb) - 1;
        if (before >= first && InNounGroup(before) && GroupTypeIs(before, 19))
            Word(before).Group()->SetType(34);
    }
}

void TZapytaniaPl::TakeSubjectReadAsAttribute(int verb, int first, int last) {
    // A plural whose form is also a genitive singular, right after a fronted
    // place (W restauracji ceny były wysokie), was read as the place's
    // attribute; with a plural verb and no subject but an adjective after the
    // verb (its predicate) it is the subject (В ресторане цены были высокими).
    const int c = Word(verb).Category;
    const bool personal = OneOf(c, {cat::Past3PlPersonal, cat::Conditional3PlPersonal});
    if (!personal &&
        !OneOf(c, {cat::Present3Pl, cat::Future3Pl, cat::Past3PlOther, cat::Conditional3PlOther}))
        return;
    int predicate = -1;
    for (int b = first; b <= last; ++b) {
        if (!IsNounGroupStart(b) || !GroupTypeIn(b, ByteSet{gt::Subject, 35})) continue;
        if (b < verb || !IsAdjectivalGroup(b)) return;
        predicate = b;
    }
    for (int b = first; b < verb; ++b) {
        if (!SubjectCandidate(*this, b) || !InPrepositionalGroup(b - 1) || Word(b).Group()->CaseString != "2")
            continue;
        const int head = NounGroupHead(b);
        const int gender = ToStored(Word(b).Group()->SourceGender);
        if (head < 0 || Word(head).CaseString.find('A') == std::string::npos ||
            (personal ? gender != 0 : !Between(gender, 1, 4)))
            continue;
        TCustomWypGrupa& g = *Word(b).Group();
        g.CaseString = "A";
        g.SourceNumber = TLiczba::Plural;
        g.SetType(gt::Subject);
        if (predicate >= 0) Word(predicate).Group()->SetType(gt::None);
        return;
    }
}

void TZapytaniaPl::FindRussianSubject(int verb) {
    const int c = Word(verb).Category;
    int first, last;
    ClauseSpan(verb, first, last);
    if (first < 0) return;
    auto candidate = [&](int b) { return SubjectCandidate(*this, b); };
    auto in = [&](int b, std::string_view list) { return WordIn(b, list); };
    auto gender = [&](int b) { return ToStored(Word(b).Group()->SourceGender); };
    auto caseIn = [&](int b, std::string_view cases) { return GroupCaseIn(b, cases, false); };
    TCustomWypSlowo& v = Word(verb);
    if (const int shared = CoordinatedVerbSharingPerson(verb); shared >= 0) {
        v.Person = Word(shared).Person;
        return;
    }
    bool found = false;
    for (int b = first; b <= last; ++b) {
        if (!candidate(b)) continue;
        bool subject = false;
        if (OneOf(c, {cat::Present1Sg, cat::Future1Sg}))
            subject = in(b, "<â>"_cp);
        else if (OneOf(c, {cat::Present2Sg, cat::Future2Sg}))
            subject = in(b, "<ty>");
        else if (OneOf(c, {cat::Present3Sg, cat::Future3Sg}))
            subject = in(b, kRussianSubject3);
        else if (OneOf(c, {cat::Present1Pl, cat::Future1Pl}))
            subject = in(b, "<my>");
        else if (OneOf(c, {cat::Present2Pl, cat::Future2Pl}))
            subject = in(b, "<vy><vy0>");
        else if (OneOf(c, {cat::Present3Pl, cat::Future3Pl}))
            subject = in(b, "<oni>");
        else if (OneOf(c, {cat::Past3SgMasc, cat::Conditional3SgMasc}))
            subject = in(b, kRussianSubjectMasc);
        else if (OneOf(c, {cat::Past3SgFem, cat::Conditional3SgFem}))
            subject = in(b, "<â><ty><ona>"_cp);
        else if (OneOf(c, {cat::Past3SgNeut, cat::Conditional3SgNeut}))
            subject = in(b, kRussianSubjectNeut) || (IsOneWordGroup(b) && in(b, "<to><ěto><vsë>"_cp));
        else if (OneOf(c, {cat::RussianPastPlural, cat::RussianConditionalPlural}))
            subject = in(b, "<my><vy><oni>");
        if (!subject) continue;
        Word(b).Group()->SetType(gt::Subject);
        found = true;
        if (cat::Past3Sg.Has(c) || cat::Conditional3Sg.Has(c)) {
            if (in(b, "<â>"_cp)) v.Person = 1;
            if (in(b, "<ty>")) v.Person = 2;
        } else if (OneOf(c, {cat::RussianPastPlural, cat::RussianConditionalPlural})) {
            if (in(b, "<my>")) v.Person = 4;
            if (in(b, "<vy><vy0>")) v.Person = 5;
        }
    }
    auto firstGroup = [&](auto test) {
        for (int b = first; b <= last; ++b)
            if (candidate(b) && test(b)) return b;
        return -1;
    };
    if (!found && (OneOf(c, {cat::Present3Sg, cat::Present3Pl, cat::Future3Sg, cat::Future3Pl}) ||
                   cat::RussianPastForms.Has(c) || cat::RussianConditionalForms.Has(c))) {
        const int b = firstGroup([&](int k) {
            if (OneOf(c, {cat::Present3Sg, cat::Future3Sg})) return caseIn(k, "1");
            if (OneOf(c, {cat::Present3Pl, cat::RussianPastPlural, cat::RussianConditionalPlural,
                          cat::Future3Pl}))
                return caseIn(k, "A");
            if (OneOf(c, {cat::Past3SgMasc, cat::Conditional3SgMasc}))
                return caseIn(k, "1") && Between(gender(k), 0, 1);
            if (OneOf(c, {cat::Past3SgFem, cat::Conditional3SgFem}))
                return caseIn(k, "1") && Between(gender(k), 2, 3);
            return caseIn(k, "1") && gender(k) == 4;
        });
        if (b >= 0) {
            TCustomWypGrupa& g = *Word(b).Group();
            g.SetType(gt::Subject);
            found = true;
            if (cat::Past3Sg.Has(c) || cat::Conditional3Sg.Has(c)) v.Person = 3;
            if (OneOf(c, {cat::RussianPastPlural, cat::RussianConditionalPlural})) v.Person = 6;
            if (v.Person == 6 && WordIs(g.Last(), "vse")) {
                g.CaseString = CommonChars(g.CaseString, "ABCDEF");
                g.SourceNumber = TLiczba::Plural;
                g.SourceGender = TRodzajRu::MasculineAnimate;
            }
        }
    }
    if (!found &&
        OneOf(c, {cat::Present3Pl, cat::RussianPastPlural, cat::RussianConditionalPlural, cat::Future3Pl})) {
        const int b = firstGroup([&](int k) { return caseIn(k, "1"); });
        if (b >= 0) {
            bool otherOnSameSide = false;
            for (int k = first; k <= last; ++k)
                if (k != b && IsNounGroupStart(k) && caseIn(k, "1A") && (k < verb) == (b < verb))
                    otherOnSameSide = true;
            if (!caseIn(b, "24") || otherOnSameSide) {
                Word(b).Group()->SetType(35);
                found = true;
            }
        }
    }
    if (!ClauseHasSubjectGroup(verb, kAnySubject) &&
        (OneOf(c, {cat::Present3Sg, cat::Present3Pl, cat::Past3PlPersonal, cat::Past3PlOther,
                   cat::Conditional3PlPersonal, cat::Conditional3PlOther, cat::Future3Sg, cat::Future3Pl}) ||
         cat::Past3Sg.Has(c) || cat::Conditional3Sg.Has(c))) {
        const int before = GroupStart(verb) - 1;
        if (before >= first && InNounGroup(before) && GroupTypeIs(before, 19))
            Word(before).Group()->SetType(34);
    }
    if (!ClauseHasSubjectGroup(verb, kAnySubject) && WordIs(verb, "est'")) {
        const int b = firstGroup([&](int k) { return caseIn(k, "A") && !in(k, "<my><vy>"); });
        if (b >= 0) {
            Word(b).Group()->SetType(35);
            if (InVerbGroup(verb)) Word(verb).Group()->Person = 6;
        }
    }
}

void TRegulyZdania::AssignClauseRoles() {
    // The negation that turns an object into a genitive one, in the source
    // language: the keys are given later, so the plain word counts too.
    const std::string_view negations = SourceLang() == kLangRussian ? std::string_view("<ne><ne1><ne2>")
                                                                    : std::string_view("<nie><nie1><nie2>");
    auto personIn = [&](int a) {
        for (int k = a; ValidWord(k) && InGroup(k) && Word(k).Group() == Word(a).Group(); ++k)
            if (ClassIs(k, kClassNoun) && HasFlag(k, wf::Person)) return true;
        return false;
    };
    for (int start = 0; start < WordList.Count();) {
        int first, last;
        ClauseSpan(start, first, last);
        if (first < 0) break;
        const int v = FindClauseVerb(first);
        if (v >= 0 &&
            !OneOf(Word(v).Category, {cat::Infinitive, cat::Imperative2Sg, cat::Imperative1Pl,
                                      cat::Imperative2Pl, cat::ImpersonalPast, cat::ImpersonalPredicative})) {
            FindSubject(v);
            if (!ClauseHasSubjectGroup(first, kAnySubject)) {
                SetGroupCaseAndGender(first);
                FindSubject(v);
            }
        }
        for (int k = first; k <= last;) {
            if (!InNounGroup(k)) {
                ++k;
                continue;
            }
            TCustomWypGrupa& g = *Word(k).Group();
            const int a = g.First();
            std::string& cs = g.CaseString;
            if (g.GroupType == gt::Subject) {
                if (Contains(cs, "14") || Contains(cs, "AD")) {
                    g.SetType(Word(a).Category == cat::Silent ? 34 : gt::SubjectOrObject);
                    if (cs == "ADX") cs = "A";
                } else if (Word(a).Category == cat::Silent) {
                    g.SetType(31);
                }
            } else if (InPrepositionalGroup(a)) {
                g.SetType(gt::AfterPreposition);
            } else if (g.GroupType == gt::None) {
                // A verb that governs a case other than the accusative decides
                // the reading of the object right after it: "użyj nazwy" is the
                // genitive singular, not the accusative plural ("ADX" keeps
                // that genitive open).
                std::string open = cs;
                if (open.find('X') != std::string::npos) open += '2';
                int governed = ClassIs(a - 1, kClassVerb) ? Word(a - 1).BareGovernedSourceCase(open) : 0;
                // A verb that governs the dative of a person (powiedz babci:
                // скажи бабушке) leaves a thing whose form is also a
                // genitive to the genitive (nie oddasz pracy).
                if (governed == 3 && open.find('2') != std::string::npos && !personIn(a)) {
                    governed = 0;
                    std::erase_if(cs, [](char c) { return c == '3' || c == 'C'; });
                }
                if (governed > 1 && governed != 4) {
                    const char one = CaseChar(governed, 1), many = CaseChar(governed, 2);
                    std::erase_if(open, [&](char c) { return c != one && c != many; });
                    cs = open;
                    g.SourceNumber = cs.find(one) != std::string::npos ? TLiczba::Singular : TLiczba::Plural;
                    if (governed == 2) g.SetType(gt::GenitiveObject);
                    if (governed == 3) g.SetType(gt::DativeObject);
                } else if (v < 0 && !cs.empty() && (cs.front() == '1' || cs.front() == 'A') &&
                           !(CategoryIs(a - 1, cat::Infinitive) && GroupCaseIn(a, "4D", false))) {
                    // A clause with no finite verb names its predicate in the
                    // nominative (To program), but a noun right after an
                    // infinitive is its object (aby uruchomić program: чтобы
                    // запустить программу).
                    g.SetType(gt::PredicateNoun);
                } else if (GroupCaseIn(a, "4D", false)) {
                    if (WordIs(a, "się"_cp) && !Word(a).Emitted) {
                        // a reflexive that is not written has no role
                    } else if (cs != "ADX") {
                        g.SetType(gt::DirectObject);
                    } else if (v >= 0 && (WordIn(v - 1, negations) || WordIn(v + 1, negations))) {
                        g.SetType(gt::GenitiveObject);
                        cs = "2";
                    } else {
                        g.SetType(gt::DirectObject);
                        cs = "D";
                    }
                } else if (GroupCaseIn(a, "2B", false)) {
                    g.SetType(gt::GenitiveObject);
                } else if (GroupCaseIn(a, "3C", false)) {
                    g.SetType(gt::DativeObject);
                }
            }
            k = g.Last() + 1;
        }
        start = last + 1;
    }
}

void TRegulyZdania::ResolveSubjectObjectOrder() {
    for (int start = 0; start < WordList.Count();) {
        int first, last;
        ClauseSpan(start, first, last);
        if (first < 0) break;
        // The noun groups of the clause, in order, by their first word.
        std::vector<int> groups;
        for (int k = first; k <= last; ++k)
            if (IsNounGroupStart(k)) groups.push_back(k);
        auto group = [&](int k) -> TCustomWypGrupa& { return *Word(k).Group(); };
        for (int s : groups) {
            if (!GroupTypeIs(s, gt::Subject)) continue;
            int r = GroupEnd(s) + 1;
            while (r <= last && ClassIs(r, kClassPreposition) && InPrepositionalGroup(r + 1))
                r = GroupEnd(r + 1) + 1;
            if (r <= last && IsNounGroupStart(r) && GroupTypeIs(r, gt::SubjectOrObject))
                group(r).SetType(gt::DirectObject);
            int l = s - 1;
            while (l >= first && InPrepositionalGroup(l)) l = GroupStart(l) - 2;
            if (l >= first && InNounGroup(l) && GroupTypeIs(l, gt::SubjectOrObject))
                group(l).SetType(gt::DirectObject);
        }
        int s = -1, o = -1, u = -1, d1 = -1, d2 = -1;
        for (int k : groups) {
            const int t = group(k).GroupType;
            if (t == gt::Subject && s < 0) s = k;
            if (t == gt::DirectObject && o < 0) o = k;
            if (t == 34 && u < 0) u = k;
            if (t == gt::SubjectOrObject) {
                if (d1 < 0)
                    d1 = k;
                else if (d2 < 0)
                    d2 = k;
            }
        }
        const int v = FindClauseVerb(first);
        if (s >= 0 && d1 >= 0) {
            if (v >= 0 && ((s < v && v < d1) || (d1 < v && v < s))) group(d1).SetType(gt::DirectObject);
        } else if (s >= 0 && u >= 0) {
            if (v >= 0 && u < v && v < s) group(u).SetType(38);
        } else if (s < 0 && d1 >= 0 && d2 >= 0) {
            const bool swap = IsCopulaComplement(d1) && !IsCopulaComplement(d2);
            group(d1).SetType(swap ? gt::DirectObject : gt::Subject);
            group(d2).SetType(swap ? gt::Subject : gt::DirectObject);
        } else if (s < 0 && d1 >= 0) {
            const bool objectAfterVerb = v >= 0 && v < d1 && IsTransitiveVerb(v) && InVerbGroup(v) &&
                                         OneOf(Word(v).Group()->PersonNumber, {0, 3, 6});
            // A noun right after a transitive infinitive is the infinitive's
            // object, not the subject of the verb before it: не удалось
            // удалить приложение is nie udało się usunąć programu, успели
            // посмотреть все достопримечательности zdążyliśmy zobaczyć
            // wszystkie zabytki (an intransitive one may come before the
            // subject: Перестал работать принтер).
            // The infinitive's valency is not marked (only the clause verb's
            // is): its entry's tag V says it takes no object.
            // A word left out of the groups may stand between (купить все
            // подарки: все).
            int infinitive = d1 - 1;
            if (!InGroup(infinitive) && ClassIs(infinitive, kClassAdverb)) --infinitive;
            const bool objectOfInfinitive =
                SourceLang() == kLangRussian && v >= 0 && v < infinitive && ValidWord(infinitive) &&
                Word(infinitive).Category == cat::Infinitive &&
                Word(infinitive).Meanings.FindLabel("V") < 0 && !IsIntransitiveVerb(infinitive) &&
                !HasFlag(infinitive, wf::Reflexive);
            if (objectOfInfinitive || (objectAfterVerb && PolishThingAfterVerbIsObject(v, d1)))
                group(d1).SetType(gt::DirectObject);
            // The person the verb took from it goes with it: the verb's own
            // person is found again (мы …, но успели посмотреть все
            // достопримечательности: zdążyliśmy).
            if (objectOfInfinitive && OneOf(Word(v).Person, {3, 6}))
                Word(v).Person = 0;
            else if (!objectAfterVerb)
                group(d1).SetType(gt::Subject);
        } else if (s < 0 && u >= 0 && o >= 0) {
            if (v >= 0 && u < v && v < o) group(u).SetType(31);
        }
        start = last + 1;
    }
}

void TRegulyZdania::MarkRepeatedNounGroups() {
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!IsOneWordNounGroup(i - 1) || !IsOneWordNounGroup(i)) continue;
        const int c = Word(i).Category;
        if (c != Word(i - 1).Category || c == cat::Pronoun || c == cat::PronounOther) continue;
        // A second Polish noun that can be a genitive is the first one's
        // attribute ("ustawienia drukarki", "nazw plików"), not a repetition
        // of it in the first one's case.
        if (SourceLang() == kLangPolish && Word(i).CaseString.find_first_of("2B") != std::string::npos)
            continue;
        Word(i).Group()->IncludeFlag(gf::Coordinated);
        Word(i).Group()->IncludeFlag(gf::LinkLeft);
    }
}

bool TRegulyZdania::IsCopulaComplement(int word) {
    if (!InNounGroup(word) || InPrepositionalGroup(word)) return false;
    const int c = Word(word).Category;
    const bool adjective = cat::AdjectiveForms.Has(c) || CategoryIn(word, ParticipleCategories);
    const bool qualifies = cat::InstrumentalNounForms.Has(c) ||
                           (IsAdjectivalGroup(word) && adjective && GroupCaseIn(word, "1A", true)) ||
                           (IsAdjectivalGroup(word) && GroupCaseIn(word, "5E", false));
    if (!qualifies) return false;
    const ByteSet verbs = cat::InfinitiveAndVerbForms;
    const int v = NearestWordInCategories(word, verbs, true, true);
    // The infinitive of a passive after a modal (muszą być usunięte, mają
    // zostać usunięte: должны быть удалены) agrees with the subject as być
    // does.
    const auto passiveInfinitive = [&](int k) { return WordIs(k, "być"_cp) || WordIs(k, "zostać"_cp); };
    if (v < 0 || !IsFiniteVerbCategory(Word(v).Category)) {
        // A Russian infinitive быть of a person says it as the finite one does
        // (должен быть горячим: powinien być gorący; хочу быть богатым); after
        // надо, нужно, важно Polish keeps the instrumental (Trzeba być uważnym).
        if (v >= 0 && SourceLang() == kLangRussian && CategoryIs(v, cat::Infinitive) &&
            InAngleList(Word(v).Lemma, "<byt'><stat'>"_cp, false, false))
            return !IsRussianModalPredicative(v - 1) && !ClassIs(v - 1, kClassAdverb);
        if (v < 0 || SourceLang() != kLangPolish || !passiveInfinitive(v)) return false;
    }
    const std::string& lemma = Word(v).Lemma;
    if (SourceLang() == kLangRussian)
        return InAngleList(lemma, "<byt'><âvlât'sâ><stat'><zvat'>"_cp, false, false);
    if (IsFiniteVerbCategory(Word(v).Category) &&
        InAngleList(lemma,
                    "<być><bywać><nazywać><nazwać><zostać><zostawać><pozostać><pozostawać><wydawać><okazać>"
                    "<okazywać><stawać><stać><stać1>"_cp,
                    false, false))
        return true;
    // How one feels after czuć się is said of the subject as after być
    // (Mama czuje się zmęczona: Мама чувствует себя усталой).
    if (IsFiniteVerbCategory(Word(v).Category) && InAngleList(lemma, "<czuć><poczuć>"_cp, false, false) &&
        IsAdjectivalGroup(word) &&
        (WordIs(v + 1, "się"_cp, TWordMatch::IgnoreCase) || WordIs(v - 1, "się"_cp, TWordMatch::IgnoreCase)))
        return true;
    if (!passiveInfinitive(v)) return false;
    const int m = NearestWordInCategories(v, verbs, true, true);
    return m >= 0 && IsFiniteVerbCategory(Word(m).Category) &&
           InAngleList(Word(m).Lemma, "<musieć><powinien><móc><potrafić><może1><mieć>"_cp, false, false);
}

void TRegulyZdania::SetClauseGroupCases() {
    for (int start = 0; start < WordList.Count();) {
        const int last = ClauseEnd(start);
        if (last < 0) break;
        SetGroupCaseAndGender(start);
        start = last + 1;
    }
}

namespace {

// Case strings and genders of a Polish adjectival group by the category of
// its last word.
struct TPrzypadkiKategorii {
    int First;
    std::initializer_list<const char*> Cases;
    std::initializer_list<int> Genders;
};

const TPrzypadkiKategorii kAdjectivalRows[] = {
    {161, {"14", "1", "14AD", "24", "236", "3", "45", "56C", "BDF", "E"}, {1, 3, 4, 1, 3, 1, 3, 1, 1, 1}},
    {150,
     {"14", "A", "1", "14AD", "24", "236", "3", "45", "56C", "BDF", "E"},
     {1, 1, 3, 4, 1, 3, 1, 3, 1, 1, 1}},
    {81,
     {"14", "1", "14AD", "24", "236", "3", "45", "56C", "BDF", "E", "A", "14A", "D", "14", "AD"},
     {1, 3, 4, 1, 3, 1, 3, 1, 1, 1, 1, 1, 3, 4, 1}},
};

bool RowFor(int c, const char*& cases, int& gender) {
    for (const TPrzypadkiKategorii& row : kAdjectivalRows) {
        const int k = c - row.First;
        if (k < 0 || k >= static_cast<int>(row.Cases.size())) continue;
        cases = row.Cases.begin()[k];
        gender = row.Genders.begin()[k];
        return true;
    }
    return false;
}

} // namespace

void TRegulyZdania::SetGroupCaseAndGender(int word) {
    static const std::string kDeterminers =
        "<tę><to><to1><to2><tamto><jedno><wszystko><owo><samo><te><tamte><jedne><wszystkie><owe><same>"_cp;
    int first, last;
    ClauseSpan(word, first, last);
    if (first < 0) return;
    const bool russianTarget = TargetLang() == kLangRussian;
    for (int k = first; k <= last;) {
        if (!InNounGroup(k)) {
            ++k;
            continue;
        }
        TCustomWypGrupa& g = *Word(k).Group();
        const int c = g.Last();
        const int cat = Word(c).Category;
        const bool adjective = cat::AdjectiveForms.Has(cat) || CategoryIn(c, ParticipleCategories);
        if (SourceLang() == kLangRussian) {
            const bool subjectVse = InSubjectGroup(c, kAnySubject) && WordIs(c, "vse");
            if (IsAdjectivalGroup(c) && IsNounGroupEnd(c) && adjective && !subjectVse) {
                const TRodzajCasus& gc = Word(c).GenderCases;
                g.CaseString = GetGenderCases(gc, TRodzaj::Any);
                const TRodzaj gender = FindGenderWithCases(gc, g.CaseString);
                if (IsKnown(gender)) g.SourceGender = gender;
                if (CommonChars(g.CaseString, "123456").empty()) g.SourceNumber = TLiczba::Plural;
                if (WordIs(c, "vse") && !CommonChars(g.CaseString, "123456").empty()) {
                    g.SourceNumber = TLiczba::Singular;
                    g.SourceGender = TRodzaj::Neuter;
                }
                if (cat::RussianMascNomForms.Has(cat)) g.SourceGender = TRodzaj::MasculineInanimate;
            }
        } else if ((adjective || WordIn(c, kDeterminers)) && IsAdjectivalGroup(c) && IsNounGroupEnd(c)) {
            const char* cases = nullptr;
            int gender = -1;
            int row = cat;
            if (!(cat::ActiveParticiples.Has(cat) || cat::PassiveParticiples.Has(cat) ||
                  cat::DeterminerTableForms.Has(cat)))
                row = WordIs(c, "tę"_cp)                                               ? 93
                      : WordIn(c, "<to><to1><to2><tamto><jedno><wszystko><owo><samo>") ? 94
                                                                                       : 95;
            if (RowFor(row, cases, gender)) {
                g.CaseString = cases;
                g.SourceGender = RodzajFromStored(gender);
                if (CommonChars(g.CaseString, "1234567").empty()) g.SourceNumber = TLiczba::Plural;
                if (russianTarget && !InPrepositionalGroup(c) &&
                    (g.CaseString == "24" || g.CaseString == "BDF"))
                    g.ChosenCase = TPrzypadek::Genitive;
            }
        }
        k = g.Last() + 1;
    }
}

} // namespace pramik2
