// SPDX-License-Identifier: GPL-3.0-or-later
// Collocation templates: a key word whose lemma (or text) has templates in
// the collocation dictionary takes the translation of the first template
// whose conditions hold and whose pattern tokens the sentence matches.
#include "dictionary/untTransSlownikKolokacji.h"
#include "engine/rules/RegulyLeksykalne.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool HasTag(const TKolokacja& t, std::string_view tag) {
    return t.Tags.find("<" + std::string(tag) + ">") != std::string::npos;
}

// The word class a template's abbreviation names; 13 for none.
int ClassOfAbbreviation(std::string_view a) {
    if (a == "v.") return kClassVerb;
    if (a == "a.") return kClassAdjective;
    if (a == "s.") return kClassNoun;
    if (a == "p.") return kClassPreposition;
    return kClassUnknown;
}

const std::string& PolishPrepositions() {
    static const std::string list =
        "<bez><beze><blisko><dla><do><gwoli><koło><kontra><ku><miast><między><mimo><na><nad><nade>"
        "<naokoło><nieopodal><o><od><ode><około><okrom><oprócz><po><pod><podczas><pode><podług><pokąd>"
        "<pomiędzy><pomimo><ponad><popod><poprzez><pośród><poza><prócz><przeciw><przeciwko><przed><przede>"
        "<przez><przeze><przy><spod><spode><spomiędzy><sponad><spopod><spośród><spoza><sprzed><sprzede>"
        "<śród><u><via><w><wbrew><we><wedle><według><wkoło><wobec><wokoło><wokół><wskutek><wśród>"
        "<wyjąwszy><wzdłuż><względem><z><za><zamiast><ze><znad><zważywszy><zza>"_cp;
    return list;
}

// In the internal transliteration, as the Russian templates are stored.
const std::string& RussianPrepositions() {
    static const std::string list =
        "<bez><bezo><blagodarâ><v><vdol'><vmesto><vne><vnutri><vozle><vokrug><vo><dlâ><do><za><iz><izo>"
        "<iz-za><iz-pod><k><ko><krome><meždu><mimo><na><nad><nado><o><ob><obo><okolo><ot><oto><pered>"
        "<peredo><po><pod><podo><posle><pri><pro><protiv><radi><s><so><skvoz'><sredi><u><čerez>"_cp;
    return list;
}

bool IsPrepositionToken(std::string_view t, bool russian) {
    return InAngleList(StripHomonymNumber(std::string(t)),
                       russian ? RussianPrepositions() : PolishPrepositions(), false, false);
}

} // namespace

// The key is negated: nie or не stands right before it (past a clitic), or
// its group is in the scope of a negated verb.
bool TRegulyLeksykalne::CollocationKeyNegated(int i) {
    const std::string_view no = SourceLang() == kLangRussian ? "<ne>" : "<nie>";
    int k = i - 1;
    if (SourceLang() == kLangPolish &&
        WordIn(k, "<się><mi><ci><go><mu><jej><ją><je><nas><was><im>"_cp, TWordMatch::IgnoreCase))
        --k;
    if (WordIn(k, no, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return true;
    return InGroup(i) && Word(i).Group()->HasFlag(gf::NegationScope);
}

// The key is a passive participle after a form of być, zostać or быть
// (została wydana, была издана), nie and adverbs allowed between.
bool TRegulyLeksykalne::CollocationKeyPassive(int i) {
    const int c = Word(i).Category;
    if (c < 0 || c > 255 || !PassiveParticipleCategories.Has(c)) return false;
    const bool russian = SourceLang() == kLangRussian;
    for (int k = i - 1, steps = 0; ValidWord(k) && steps < 3; --k, ++steps) {
        const std::string lemma = russian ? FoldAccents(Word(k).Lemma, kLangRussian, false) : Word(k).Lemma;
        if (russian ? lemma == "byt'" : (lemma == "być"_cp.str() || lemma == "zostać"_cp.str())) return true;
        if (!ClassIs(k, kClassAdverb) &&
            !WordIn(k, russian ? "<ne>" : "<nie>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            return false;
    }
    return false;
}

bool TRegulyLeksykalne::CollocationConditionsHold(int i, const TKolokacja& t) {
    if (HasTag(t, "{neg}") && !CollocationKeyNegated(i)) return false;
    if (HasTag(t, "{pass}") && !CollocationKeyPassive(i)) return false;
    if (HasTag(t, "{question}") && !IsQuestion()) return false;
    // A template of software text (ссылка на ячейку: odwołanie do komórki)
    // waits for a paragraph about software.
    if (HasTag(t, "{soft}") && !WordList.SoftwareText) return false;
    const int valency = Word(i).ValencyCode;
    if (valency == 4 || valency == 5) {
        if (HasTag(t, "vi") && valency != 5) return false;
        if (HasTag(t, "vt") && valency != 4) return false;
    }
    if (HasTag(t, "{be}") && !GroupTypeIs(i, gt::CopulaAdjective)) return false;
    if (HasTag(t, "{AT}") && GroupTypeIs(i, gt::CopulaAdjective)) return false;
    if (HasTag(t, "{Uppercase}") && !Word(i).CapitalisedSource) return false;
    // Tokens of the template language that no word of this pair can meet.
    for (std::string_view never : {"U", "C", "THE", "{whose}", "{the}"})
        if (HasTag(t, never)) return false;
    const TCustomWypGrupa* g = InGroup(i) ? Word(i).Group() : nullptr;
    if (HasTag(t, "VO") && g && (g->CanBeSubject() || g->AfterPreposition())) return false;
    if (HasTag(t, "VS") && !(g && g->CanBeSubject())) return false;
    if (HasTag(t, "{plur}") && !(g && g->SourceNumber == TLiczba::Plural)) return false;
    if (HasTag(t, "Praed") && !GroupTypeIs(i, gt::CopulaNoun)) return false;
    return true;
}

int TRegulyLeksykalne::CollocationKind(int i, int c, TKolokacja& t) {
    const std::vector<std::string>& e = t.Elements;
    const std::string t0 = e.size() > 0 ? e[0] : std::string();
    const std::string t1 = e.size() > 1 ? e[1] : std::string();
    const bool prep0 = !t0.empty() && IsPrepositionToken(t0, SourceLang() == kLangRussian);
    const bool plus = t1 == "+" && e.size() >= 3;
    if (HasTag(t, "AF")) return 14;
    if (InAngleList(t0, "<c1><c2><c3><c4><c5><c6><c7>", false, false)) return 16;
    const int cat = Word(i).Category;
    const bool passive = cat >= 0 && cat <= 255 && PassiveParticipleCategories.Has(cat);
    const bool active = cat >= 0 && cat <= 255 && ActiveParticipleCategories.Has(cat);
    switch (c) {
    case kClassAdjective:
        if (prep0 || plus) return 8;
        return HasFlag(i, wf::Predicative) || GroupTypeIs(i, gt::CopulaAdjective) ? 1 : 3;
    case kClassVerb:
        if (InAngleList(t0, "<that><A$><inf$>", false, false)) return 13;
        if (t0.starts_with("W:")) return 14;
        if (prep0 || plus) return 18;
        if (HasTag(t, "vi") || HasTag(t, "S")) return passive ? 17 : active ? 3 : 1;
        // A passive participle that is the predicate (Файл был сохранён,
        // Документ сохранён) says of its subject what the verb does to its
        // object: the object's template names it.
        if (passive && IsOneWordNounGroup(i)) return 19;
        return passive ? 3 : 2;
    case kClassPreposition: return 15;
    case kClassNoun:
        if (HasTag(t, "VS") || HasTag(t, "VO")) return 5;
        if (HasTag(t, "ZS")) return 0;
        if (HasTag(t, "SA")) return 10;
        if (HasTag(t, "Praed")) return 1;
        if (prep0 && t1 == "X") {
            if (!HasFlag(i, wf::GroupHead)) return 255;
            // The caller's template is a copy: the dictionary's list stays
            // as it was for the next word.
            t.Elements.erase(t.Elements.begin() + 1);
            return 9;
        }
        if (prep0 || plus) return 8;
        if (InAngleList(t0, "<Sax><sb's>", false, false)) return 7;
        if (t0.starts_with("W:")) return 14;
        return 6;
    default: return 255;
    }
}

bool TRegulyLeksykalne::IsCollocationPartner(int a, int b, int k, std::string_view t0) {
    if (!ValidWord(b)) return false;
    const bool sameGroup = InGroup(a) && Word(a).Group() == Word(b).Group();
    const bool head = HasFlag(b, wf::GroupHead);
    switch (k) {
    case 0:
    case 14: return true;
    // A subject after its verb may still be marked subject-or-object (пошёл
    // дождь), or object when a time phrase before the verb was taken for the
    // subject (весь день шёл дождь); the template names the word itself.
    case 1:
        return head && (GroupTypeIs(b, gt::Subject) || GroupTypeIs(b, gt::SubjectOrObject) ||
                        (b > a && GroupTypeIs(b, gt::DirectObject)));
    // A negated verb takes its object in the genitive (не принял участия, nie
    // zwrócił uwagi): the collocation holds all the same, for a genitive
    // after the verb (one before it is rather a noun's own: Возможности
    // устройства не поддерживаются).
    case 2:
        return head &&
               (GroupTypeIs(b, gt::DirectObject) || (t0 == "DC" && GroupTypeIs(b, gt::DativeObject)) ||
                (b > a && GroupTypeIs(b, gt::GenitiveObject) && CollocationKeyNegated(a)));
    case 3:
        return head && (sameGroup || (IsOneWordNounGroup(a) && GroupTypeIs(a, gt::Excluded) &&
                                      InGroup(a - 1) && Word(a - 1).Group() == Word(b).Group()));
    case 17: return InNounGroup(b) && WordIn(GroupStart(b) - 1, "<przez><przeze>");
    case 19:
        return head && !sameGroup && !InPrepositionalGroup(b) &&
               Word(b).Group()->CaseString.find_first_of("1A") != std::string::npos;
    // The verb may be an infinitive too: a label names its action so
    // (Взять трубку, Выполнить команду).
    case 5: return IsFiniteVerb(b) || Word(b).Category == cat::Infinitive;
    case 6:
        return (sameGroup && IsNounCategory(Word(b).Category)) ||
               (head && (GroupTypeIs(b, gt::GenitiveObject) || GroupTypeIs(b, 23)));
    // Possessives and the like of another language: never met here.
    case 7: return false;
    case 10:
        return (sameGroup &&
                (Word(b).Category == cat::NounNomVocNomPl || Word(b).Category == cat::NounGenDatLocNomPl ||
                 Word(b).Category == cat::NounGenDatLocGenPl)) ||
               (InGroup(a) && Word(a).Group()->CanBeSubject() && GroupTypeIs(b, gt::CopulaAdjective));
    case 13: return b > a;
    case 15: return head && InPrepositionalGroup(b);
    case 16: return InPlainNounGroup(b) && !Word(b).Group()->CanBeSubject();
    case 8:
    case 9:
    case 18: return ClassIs(b, kClassPreposition) && InPrepositionalGroup(b + 1);
    default: return false;
    }
}

bool TRegulyLeksykalne::ApplyCollocation(int a, const TKolokacja& t, int k) {
    if (k == 255) return false;
    const std::vector<std::string>& e = t.Elements;
    // The elements after the first follow the partner m in order.
    auto restMatches = [&](int m) {
        if (e.size() <= 1) return true;
        auto after = [&](int w) { return InNounGroup(w) ? GroupEnd(w) + 1 : w + 1; };
        int d;
        if (e[0] == "sb's") {
            d = m + 1;
        } else if (e[1].starts_with("W:")) {
            d = std::max(m + 1, a + 1);
        } else {
            d = SkipNegationAndAdverbs(after(m), false);
            if (d == a || !MatchesToken(d, e[1])) {
                d = SkipNegationAndAdverbs(a + 1, false);
                if (d == m) d = after(m);
            }
        }
        for (std::size_t f = 1; f < e.size(); ++f) {
            if (!ValidWord(d)) return false;
            if (InNounGroup(d)) d = NounGroupHead(d);
            if (!MatchesToken(d, e[f])) return false;
            if (e[f] != "+") d = SkipNegationAndAdverbs(after(d), false);
        }
        return true;
    };
    int m = -1;
    if (e.empty()) {
        m = a;
    } else {
        std::string t0 = e[0];
        if (k == 1 && (t0 == "D" || t0 == "DC")) t0 = "S";
        // An infinitive partner follows its key (стоит посмотреть).
        if (t0 == "inf$" || t0 == "infbe$") k = 13;
        int first, last;
        ConstructionSpan(a, k, first, last);
        // Every partner is tried in turn: в сентябре поступает в университет
        // has two в, and only the second takes the accusative the template
        // wants.
        for (int i = std::max(first, 0); i <= last && ValidWord(i) && m < 0; ++i) {
            if (i == a) {
                // The key itself matches through the last word of its nested
                // utterances; a word without any has nothing to match.
                TZagniezdzoneWypowiedzenia* nested = Word(a).NestedUtterances.get();
                TCustomWypSlowa* list =
                    nested && nested->Count() > 0 ? nested->WordListOf(nested->Count() - 1) : nullptr;
                if (k == 6 && list && list->Count() > 0 &&
                    InCommaList(StripHomonymNumber(list->GetWord(list->Count() - 1)->Text), t0) &&
                    restMatches(a))
                    m = a;
                continue;
            }
            if (IsCollocationPartner(a, i, k, t0) && MatchesToken(i, t0) && restMatches(i)) m = i;
        }
        // ли closes the clause of its verb, but стоит ли (это) покупать is
        // still one predicate with its infinitive.
        if (m < 0 && k == 13 && SourceLang() == kLangRussian && WordIs(a + 1, "li")) {
            const int n = WordIn(a + 2, "<ěto><ego><eë><ee><ih>"_cp,
                                 TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)
                              ? a + 3
                              : a + 2;
            if (MatchesToken(n, t0) && restMatches(n)) m = n;
        }
        if (m < 0) return false;
    }
    Word(a).ForceEquivalent(t.Translation);
    if (HasFlag(a, wf::GroupHead)) MakeGroupHead(a);
    return true;
}

void TRegulyLeksykalne::MatchCollocationTemplates() {
    TTransSlownikKolokacji* d = WordList.Context().CollocationDictionary();
    if (!d || d->Count() == 0) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (HasFlag(i, wf::PerfOper) || HasFlag(i, wf::FinalRulesDone) || HasFlag(i, wf::ForcedEquivalent))
            continue;
        int index = 0;
        bool found = !Word(i).Lemma.empty() && d->FindCollocations(Word(i).Lemma, index);
        if (!found) found = d->FindCollocations(Word(i).Text, index);
        if (!found) continue;
        // Copies: a kind may edit its template, and the dictionary's list is
        // filled again by the next look-up.
        std::vector<TKolokacja> templates(static_cast<std::size_t>(d->Collocations.Count()));
        for (int n = 0; n < d->Collocations.Count(); ++n)
            AssignCollocation(templates[static_cast<std::size_t>(n)], *d->Collocations.GetItem(n));
        for (TKolokacja& t : templates) {
            int c = ClassOfAbbreviation(t.Abbreviation);
            if (c != kClassUnknown && !CollocationConditionsHold(i, t)) c = kClassUnknown;
            if (c == kClassUnknown) continue;
            if (!(ClassIs(i, c) || (c == kClassAdjective && HasFlag(i, wf::AdjectivalUse)))) continue;
            const int k = CollocationKind(i, c, t);
            if (ApplyCollocation(i, t, k)) break;
        }
    }
}

} // namespace pramik2
