// SPDX-License-Identifier: GPL-3.0-or-later
// Conditional, possession, agent and modal constructions: the Russian
// conditional particles, "u menâ (est') X", "dolžen", "nado" with a dative
// person and the instrumental agent of a passive participle; the Polish
// impersonal "należy" and a reflexive standing apart from its verb. The
// words without a counterpart are hidden, the others get forced equivalents,
// cases, persons and moods that the generation realises.
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool IsPastCategory(int c) {
    return Between(c, 114, 117);
}

} // namespace

// The person a polite Russian "vy" stands for, by the setting.
int TWypowiedzeniePl::PolitePersonOfVy() {
    const int v = WordList.Context().Settings.RuZaimekVy;
    if (v <= 1) return 5;
    if (v <= 3) return 3;
    return 6;
}

void TWypowiedzeniePl::AttachReflexiveToModalVerb() {
    static const std::string kSkipped = "<nie><nie1><nie2><tego><temu><tym><czegoś><czemuś><czymś>"_cp;
    static const std::string kStops =
        "<się><ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2>"
        "<on30><on31><ona0><ona2><ona30><ona31><ono0><ono3><ono32><my0><wy0>"_cp;
    static const std::string kReflexives = "<się><sobie>"_cp;
    static const std::string kModals =
        "<móc><musieć><mieć><chcieć><zaczynać><zacząć><próbować><spróbować><kończyć>"_cp;
    const ByteSet pronounsAdverbs{210, 216, 218};
    for (int i = 0; i < WordList.Count(); ++i) {
        const int c = Word(i).Category;
        const bool participle = ActiveParticipleCategories.Has(c) && c >= 0 && c <= 255;
        if (!Between(c, 100, 149) && !participle) continue;
        int r;
        if (participle) {
            r = i + 1;
        } else {
            r = i - 1;
            while (r > 0 && !WordIn(r, kStops, false, false) &&
                   (CategoryIn(r, pronounsAdverbs) || WordIn(r, kSkipped, false, false)))
                --r;
            if (!WordIn(r, kReflexives, false, false)) {
                r = i + 1;
                while (ValidWord(r) && !WordIn(r, kReflexives, false, false) &&
                       CategoryIn(r, pronounsAdverbs))
                    ++r;
            }
        }
        if (!WordIn(r, kReflexives, false, false)) continue;
        // After a modal followed by an infinitive the reflexive belongs to
        // the infinitive.
        if (r > i &&
            (InAngleList(Word(i).Lemma, kModals, false, false) || WordIs(i, "należy"_cp, false, false)) &&
            CategoryIs(r + 1, 100))
            continue;
        if (!Word(r).Emitted) continue;
        TCustomWypSlowo& w = Word(i);
        int k = -1;
        if (WordIs(r, "się"_cp, false, false)) {
            k = w.Meanings.FindReflexive();
            if (k < 0) k = w.Meanings.FindCode(std::string("<*R><*r><*\x89><*") + "ř>"_cp.str());
            if (k >= 0) w.IncludeFlag(wf::ReflexiveAttached);
        } else {
            k = w.Meanings.FindCode("<*C><*T>");
            if (k >= 0) w.IncludeFlag(wf::ReflexiveAttachedSub);
        }
        if (k > 0) w.SelectMeaning(k, true);
        auto hide = [&] {
            Word(r).Emitted = false;
            if (InGroup(r) && Word(r).Group()->GroupType == gt::DirectObject)
                Word(r).Group()->SetType(gt::None);
        };
        if (k >= 0) {
            hide();
            w.IncludeFlag(wf::Reflexive);
        } else if (TargetLang() == kLangRussian && Word(r).Text == "się"_cp.view()) {
            hide();
            w.IncludeFlag(wf::ReflexiveAcrossModal);
        }
    }
}

void TWypowiedzeniePl::TranslateRussianDolzen() {
    static const std::string kByl = "<byl><byla><bylo><byli>"_cp;
    static const std::string forms[] = {"dolžen"_cp, "dolžna"_cp, "dolžno"_cp, "dolžny"_cp};
    bool changed = false;
    for (int i = 0; i < WordList.Count(); ++i) {
        int category = 0;
        for (int k = 0; k < 4; ++k)
            if (WordIs(i, forms[k], true, true)) category = 114 + k;
        if (category == 0) continue;
        const bool byl = WordIn(i + 1, kByl, true, true) || WordIn(i - 1, kByl, true, true);
        if (!(FindClauseVerb(i) < 0 || byl || CategoryIs(i + 1, 100) || CategoryIs(i - 1, 100))) continue;
        if (!InGroup(i)) {
            BuildVerbGroup(i);
        } else if (IsOneWordGroup(i)) {
            TCustomWypGrupa& g = *Word(i).Group();
            g.Kind = kGroupVerb;
            g.SetType(1);
            // Read as a short adjective, the word may have been linked to the
            // noun group before it; as a verb it agrees with its subject.
            g.ExcludeFlags(GroupFlags({gf::Coordinated, gf::LinkLeft}));
        }
        if (InGroup(i)) Word(i).Group()->IncludeFlag(gf::GenderOfSubject);
        if (category == 117) {
            // The plural's gender is the subject's (Polish tells the
            // masculine personal one), not that of the adjective reading.
            Word(i).Gender = -1;
            if (InGroup(i)) Word(i).Group()->SourceGender = -1;
        }
        Word(i).SetCategory(category);
        if (WordIn(i + 1, kByl, true, true)) Word(i + 1).Emitted = false;
        // Without "byl" the obligation is in the present: the past category
        // only gives the generator the gender and number.
        if (!byl && InGroup(i)) Word(i).Group()->TenseCode = 1;
        Word(i).ForceEquivalent("powinien *5");
        WordList.Word(i)->RereadFirstMeaningGrammar(category);
        changed = true;
    }
    if (changed) MarkClauseBoundaries();
}

void TWypowiedzeniePl::TranslateRussianConditional() {
    static const std::string kParticles =
        "<by><b><esli by><esli b><kogda by><kogda b><slovno by><slovno b><hot' by><hotâ by><hotâ b><čtóby>"
        "<čtób><âkoby><daby><dlâ togó čtóby><dlâ togó čtób><čem by>"_cp;
    static const std::string kEndings[] = {"", "m", "ś"_cp, "", "śmy"_cp, "ście"_cp, ""};
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, kParticles, true, true)) continue;
        int v = -1;
        if (i > 0 && WordIn(i, "<by><b>", true, true) && IsPastCategory(Word(i - 1).Category)) v = i - 1;
        if (v < 0) {
            for (int k = i + 1; ValidWord(k); ++k)
                if (IsFiniteVerbCategory(Word(k).Category)) {
                    if (IsPastCategory(Word(k).Category)) v = k;
                    break;
                }
        }
        // No verb: nothing to rebuild; the particle keeps its own equivalent.
        if (v < 0) continue;
        if (v < i) {
            Word(i).Emitted = false;
            if (InGroup(v)) Word(v).Group()->TenseCode = 4;
            continue;
        }
        int p = Word(v).Person;
        if (p == 5 && WordIn(v - 1, "<vy><Vy>", false, false)) p = PolitePersonOfVy();
        if (InGroup(v) && p < 1) p = Word(v).Group()->PersonNumber;
        if (Between(p, 1, 6)) Word(i).TextAfter = kEndings[p] + Word(i).TextAfter;
        if (InGroup(v)) Word(v).Group()->Person = Between(p, 4, 6) ? 6 : 3;
    }
}

void TWypowiedzeniePl::MarkImpersonalNalezy() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<należy><należało>"_cp, false, false) || HasFlag(i, wf::Reflexive)) continue;
        if (ClauseHasSubjectGroup(i, true, false, false, false, false)) continue;
        int first, last;
        ClauseSpan(i, first, last);
        bool infinitive = false;
        for (int k = first; k <= last && k >= 0; ++k) infinitive = infinitive || CategoryIs(k, 100);
        if (!infinitive) continue;
        for (int k = first; k <= last; ++k)
            if (GroupTypeIs(k, gt::SubjectOrObject)) Word(k).Group()->SetType(gt::DirectObject);
        const bool present = WordIs(i, "należy"_cp, false, false);
        SetWordText(i, present ? rules::RuleKeyText("należy1", kLangPolish)
                               : rules::RuleKeyText("należało1", kLangPolish));
        Word(i).SetCategory(146);
    }
}

void TWypowiedzeniePl::TranslateRussianPossession() {
    int i = 0;
    while (ClassIs(i, kClassConjunction)) ++i;
    if (!WordIs(i, "u", false, true) || !InPrepositionalGroup(i + 1)) return;
    const int x = i + 1;
    int k = GroupEnd(x) + 1;
    int n = -1, b = -1;
    if (WordIn(k, "<ne><net>", false, true)) n = k++;
    const bool est = WordIs(k, "est'", true, true);
    if (ValidWord(k) && (Word(k).Lemma == rules::RuleKeyText("byt'", kLangRussian) ||
                         (est && Word(k).Meanings.FindCategoryIn(ByteSet::Range(100, 149)) >= 0)))
        b = k++;
    if (!InPlainNounGroup(k) || GroupStart(k) != k) return;
    const int y = k;
    // A word after the possessed group makes it another construction.
    if (ValidWord(GroupEnd(y) + 1)) return;
    TCustomWypGrupa& gy = *Word(y).Group();
    const bool net = n >= 0 && WordIs(n, "net", false, true);
    const bool ne = n >= 0 && WordIs(n, "ne", false, true);
    const bool genitive = GroupCaseIn(y, "2B", false);
    bool holds;
    if (b < 0) {
        const char first = gy.CaseString.empty() ? 0 : gy.CaseString[0];
        holds = (n < 0 && (first == '1' || first == 'A')) || (net && genitive);
    } else {
        // The present "est'" is the commonest form of the construction.
        const int form = Word(b).Group() ? Word(b).Group()->Form : 0;
        const bool formOk = est || form == 2 || form == 3 || form == 4;
        // The clause pass may read "есть" as the copula and its noun as the
        // complement: that noun is the thing possessed.
        const bool complement = gy.GroupType == gt::None || gy.GroupType == gt::PredicateNoun;
        holds = formOk && ((n < 0 && (gy.GroupType == gt::Subject || gy.GroupType == gt::SubjectOrObject)) ||
                           (ne && genitive) || (n < 0 && est && complement));
    }
    if (!holds) return;
    Word(i).Emitted = false;
    TCustomWypGrupa& gx = *Word(x).Group();
    gx.ChosenCase = 1;
    gx.SetType(10);
    gy.ChosenCase = n < 0 ? 4 : 2;
    if (gy.GroupType == gt::Subject || gy.GroupType == gt::SubjectOrObject ||
        gy.GroupType == gt::PredicateNoun)
        gy.SetType(gt::DirectObject);
    int person = 3;
    const int last = GroupEnd(x);
    if (WordIs(last, "menâ"_cp, true, true))
        person = 1;
    else if (WordIs(last, "tebâ"_cp, true, true))
        person = 2;
    else if (WordIs(last, "nas", true, true))
        person = 4;
    else if (WordIs(last, "vas", true, true))
        person = PolitePersonOfVy();
    else if (WordIs(last, "nih", true, true) || gx.SourceNumber == 2)
        person = 6;
    if (b >= 0) {
        Word(b).ForceEquivalent("mieć *59"_cp);
        if (InGroup(b)) Word(b).Group()->Person = person;
        return;
    }
    static const std::string kMiec[] = {"ma", "mam", "masz", "ma", "mamy", "macie", "mają"_cp};
    const std::string text = " " + kMiec[Between(person, 1, 6) ? person : 0];
    if (n >= 0)
        Word(n).FoundAfter.push_back(text);
    else
        gx.AfterTexts.push_back(text);
}

void TWypowiedzeniePl::TranslateRussianInstrumentalAgent() {
    for (int i = 0; i < WordList.Count(); ++i) {
        const int c = Word(i).Category;
        if (IsNounGroupEnd(i) && c >= 0 && c <= 255 && PassiveParticipleCategories.Has(c)) {
            int k = SkipClasses(i + 1, WordClassBit(kClassAdverb), false);
            if (IsPrepositionBeforeGroup(k)) k = GroupEnd(k + 1) + 1;
            if (WordIs(k, "im", false, false) && IsOneWordNounGroup(k) && GroupCaseIn(k + 1, "5E", false))
                ++k;
            if (InNounGroup(k) && GroupCaseIn(k, "5E", false)) {
                TCustomWypGrupa& g = *Word(k).Group();
                g.ChosenCase = 4;
                g.BeforeTexts.push_back("przez");
                Word(k).IncludeFlag(wf::AgentPrzez);
            }
        } else if (WordIn(i, "<odin><odna><odno>", false, true) && WordIs(i + 1, "iz", false, true) &&
                   InNounGroup(i + 2) && InGroup(i)) {
            const int gender = Word(i + 2).Group()->SourceGender;
            if (gender >= 0 && !GetGenderCases(Word(i).GenderCases, gender).empty())
                Word(i).Group()->IncludeFlag(gf::GenderLinkRight);
        }
    }
}

void TWypowiedzeniePl::TranslateRussianNado() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<nado1><neobhodimo>", true, false)) continue;
        if (FindWordInClause(i, "<bylo><budet>", true, false) >= 0 || FindClauseVerb(i) >= 0) continue;
        const int inf = FindCategory(i + 1, ByteSet{100}, false);
        if (!ValidWord(inf) || inf - i < 1 || inf - i > 3) continue;
        int d = -1;
        for (int j = ClauseStart(i); j >= 0 && j <= inf && d < 0; ++j)
            if (InNounGroup(j) && GroupCaseIn(j, "3C", false) &&
                SkipNegationAdverbsPrepGroups(GroupEnd(j) + 1, false) >= i)
                d = j;
        if (d < 0) continue;
        TCustomWypGrupa& gd = *Word(d).Group();
        gd.SetType(9);
        std::string cut;
        for (char ch : gd.CaseString)
            if (ch == '3' || ch == 'C') cut += ch;
        gd.CaseString = cut;
        gd.ChosenCase = 1;
        int person;
        if (WordIs(d, "mne", true, true))
            person = 1;
        else if (WordIs(d, "tebe", true, true))
            person = 2;
        else if (WordIs(d, "nam", true, true))
            person = 4;
        else if (WordIs(d, "vam", true, true))
            person = PolitePersonOfVy();
        else if (WordIn(d, "<nih><nim><im>", true, true))
            person = 6;
        else if (cut.find('3') != std::string::npos)
            person = 3;
        else {
            gd.SourceNumber = 2;
            person = 6;
        }
        if (!InGroup(i)) BuildVerbGroup(i);
        Word(i).ForceEquivalent("musieć *52"_cp);
        if (InGroup(i)) {
            Word(i).Group()->Person = person;
            Word(i).Group()->TenseCode = 1;
        }
    }
}

} // namespace pramik2
