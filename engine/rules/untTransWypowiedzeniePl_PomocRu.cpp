// SPDX-License-Identifier: GPL-3.0-or-later
// Constructions of Russian manuals in Polish.
//
// A manual says what ought to be done with следует and an infinitive
// (Следует сохранить файл; Не следует использовать значение 0); Polish
// manuals say "należy" (Należy zapisać plik; Nie należy używać wartości 0).
// Word by word следовать is "wynikać" or "następować", which reads as
// "it follows to save the file".
//
// A double click is дважды щёлкнуть, the adverb first; Polish manuals put
// it after the verb: kliknij dwukrotnie, można kliknąć dwukrotnie.
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

// With следует and an infinitive nobody is the subject: in Следует
// сохранить документ the noun is what is to be saved, as after należy, so
// that the verb's object templates (zapisać dokument) see an object.
void TRegulyOprogramowania::MarkRussianSleduetObjects() {
    if (SourceLang() != kLangRussian) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIn(i, "<sleduet><sledovalo><rekomenduetsâ><rekomendovalos'>"_cp, kAnyCase) ||
            Word(i + 1).Category != cat::Infinitive || ClauseHasSubjectGroup(i, {.Nominative = true}))
            continue;
        int first, last;
        ClauseSpan(i, first, last);
        MakeSubjectOrObjectGroupsObjects(i + 2, last);
    }
}

void TRegulyOprogramowania::RenderRussianSleduet() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        const bool present = WordIs(i, "sleduet"_cp, kAnyCase);
        if ((!present && !WordIs(i, "sledovalo"_cp, kAnyCase)) || Word(i + 1).Category != cat::Infinitive ||
            HasFlag(i, wf::ForcedEquivalent))
            continue;
        // Whom it is advised to (Тебе следует отдохнуть) is a person's duty,
        // which Polish says with powinien in that person: Powinieneś
        // odpocząć. The reader of help or one spoken to politely (Вам
        // следует перезапустить компьютер) is told what to do, as without the
        // dative: Należy ponownie uruchomić komputer.
        const int before =
            WordIs(i - 1, "ne"_cp, kAnyCase) || WordIs(i - 1, "ne1"_cp, kAnyCase) ? i - 2 : i - 1;
        static const std::array<std::pair<std::string_view, std::string_view>, 6> kDuty{{
            {"mne"_cp.view(), "powinienem"_cp.view()},
            {"tebe"_cp.view(), "powinieneś"_cp.view()},
            {"emu"_cp.view(), "powinien"_cp.view()},
            {"ej"_cp.view(), "powinna"_cp.view()},
            {"nam"_cp.view(), "powinniśmy"_cp.view()},
            {"im"_cp.view(), "powinni"_cp.view()},
        }};
        std::string text = present ? "należy"_cp.str() : "należało"_cp.str();
        // In help вам is already the one reader (the key ty).
        if (WordIn(before, "<vam><ty>"_cp, kAnyCase)) {
            Word(before).Emitted = false;
        } else if (WordIn(before, "<mne><tebe><emu><ej><nam><im>"_cp, kAnyCase)) {
            if (!present) continue;
            for (const auto& [dative, duty] : kDuty)
                if (WordIs(before, dative, kAnyCase)) text = duty;
            Word(before).Emitted = false;
        }
        Word(i).NumberText = text;
        Word(i).FoundAfter.clear();
    }
}

namespace {

// The Russian verbs whose -ся form in help text says what is done to the
// thing (Отображается текущее начертание; Значения вычисляются заново):
// Polish help says it with the passive, Wyświetlany jest bieżący krój,
// Wartości są obliczane ponownie. "wyświetla się" reads as if the thing did
// it by itself. Verbs whose Polish reflexive is a happening of its own
// (otwiera się, zmienia się, pojawia się) are not here.
constexpr std::string_view kPassiveInHelp =
    "<otobražat'><ispol'zovat'><vyčislât'><opredelât'><zadavat'><ustanavlivat'><sohranât'><vybirat'>"
    "<primenât'><sozdavat'><udalât'><vstavlât'><vvodit'><vyvodit'><pečatat'><importirovat'>"
    "<ěksportirovat'><preobrazovyvat'><zamenât'><vydelât'><pokazyvat'><ukazyvat'><formatirovat'>"
    "<dobavlât'><kopirovat'><vypolnât'><obnovlât'><animirovat'><preryvat'><vyplačivat'><prinimat'>"
    "<ignorirovat'><učityvat'><okruglât'><sortirovat'><vyzyvat'><podderživat'><hranit'>"
    "<opisyvat'><proverât'><obrabatyvat'><raspečatyvat'><otmečat'><ispravlât'><sčityvat'>"
    "<zapisyvat'><pereimenovyvat'><soedinât'><razdelât'><svâzyvat'><pomečat'><podpisyvat'>"
    "<rassčityvat'><naznačat'><podsčityvat'><peredavat'><propuskat'><nastraivat'><trebovat'>"_cp.view();

// The passive participle of a Polish imperfective verb whose participle is
// its stem and -any or -ony with no change of consonant (wyświetlać:
// wyświetlany, stosować: stosowany, tworzyć: tworzony), in the masculine
// singular; empty for any other verb.
std::string PolishPassiveParticiple(std::string verb) {
    const std::size_t cut = verb.find(" *");
    if (cut != std::string::npos) verb.resize(cut);
    if (verb.size() > 4 && verb.ends_with(" się"_cp.view())) verb.resize(verb.size() - 4);
    if (verb.find(' ') != std::string::npos || verb.size() < 4) return "";
    const std::string ac = "ać"_cp.str();
    if (verb.ends_with(ac)) return verb.substr(0, verb.size() - ac.size()) + "any";
    // -yć after a hard-then-soft consonant pair keeps it: tworzyć, kończyć.
    for (const std::string_view stem :
         {"rzyć"_cp.view(), "czyć"_cp.view(), "szyć"_cp.view(), "żyć"_cp.view()})
        if (verb.ends_with(stem)) return verb.substr(0, verb.size() - 2) + "ony";
    return "";
}

// The third person singular of the present of a Polish imperfective verb of
// the regular patterns (wyświetlać: wyświetla, kopiować: kopiuje, zadawać:
// zadaje, tworzyć: tworzy); empty for any other verb.
std::string PolishThirdPersonPresent(std::string verb) {
    const std::size_t cut = verb.find(" *");
    if (cut != std::string::npos) verb.resize(cut);
    if (verb.size() > 4 && verb.ends_with(" się"_cp.view())) verb.resize(verb.size() - 4);
    if (verb.find(' ') != std::string::npos || verb.size() < 5) return "";
    const auto stem = [&](std::string_view ending) { return verb.substr(0, verb.size() - ending.size()); };
    for (const std::string_view ending : {"ować"_cp.view(), "ywać"_cp.view(), "iwać"_cp.view()})
        if (verb.ends_with(ending)) return stem(ending) + "uje";
    if (verb.ends_with("awać"_cp.view())) return stem("awać"_cp.view()) + "aje";
    if (verb.ends_with("ać"_cp.view())) return stem("ać"_cp.view()) + "a";
    if (verb.ends_with("yć"_cp.view())) return stem("yć"_cp.view()) + "y";
    if (verb.ends_with("ić"_cp.view())) return stem("ić"_cp.view()) + "i";
    return "";
}

// The participle in the gender and number of the thing it is said of.
std::string AgreeParticiple(const std::string& masculine, TRodzaj gender, TLiczba number) {
    const std::string stem = masculine.substr(0, masculine.size() - 1);
    if (number == TLiczba::Plural)
        return stem + (gender == TRodzaj::MasculinePersonal ? (stem.ends_with("on") ? "eni" : "i") : "e");
    if (gender == TRodzaj::Feminine) return stem + "a";
    if (gender == TRodzaj::Neuter) return stem + "e";
    return masculine;
}

// The past of być for the thing a participle is said of (był, była, były).
std::string PolishPastCopula(TRodzaj gender, TLiczba number) {
    if (number == TLiczba::Plural) return "były"_cp.str();
    if (gender == TRodzaj::Feminine) return "była"_cp.str();
    if (gender == TRodzaj::Neuter) return "było"_cp.str();
    return "był"_cp.str();
}

} // namespace

// The subject of the verb at i that a help passive says something of: the
// nearest noun group in the nominative on either side within the verb's
// stretch between commas, or a relative который opening that stretch; -1
// when there is none.
int TRegulyOprogramowania::PassiveSubjectNear(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    if (first < 0) return -1;
    auto nominative = [&](int k) {
        // The impersonal reading may have made it an object.
        if (!InNounGroup(k) || (!InSubjectGroup(k, kAnySubject) && !GroupTypeIs(k, gt::DirectObject)))
            return false;
        const std::string& cases = Word(NounGroupHead(k)).CaseString;
        return cases.find_first_of("1A") != std::string::npos;
    };
    int left = -1, right = -1;
    for (int k = i - 1; k >= first && !WordIs(k, ","); --k)
        if (nominative(k) || WordEquals(k, "kotoryj"_cp)) {
            left = k;
            break;
        }
    for (int k = i + 1; k <= last && !WordIs(k, ","); ++k)
        if (nominative(k)) {
            right = k;
            break;
        }
    if (left >= 0 && WordEquals(left, "kotoryj"_cp))
        return Word(left).CaseString.find_first_of("1A") != std::string::npos && right < 0 ? left : right;
    if (left < 0) return right;
    if (right < 0) return left;
    return i - left <= right - i ? left : right;
}

// The noun a relative который at r stands for: the nearest noun before its
// comma of the gender the pronoun's ending shows (стиль страницы, который:
// стиль), else the nearest noun; -1 when there is none. plural: the pronoun
// is plural (которые), which names no gender.
int TRegulyOprogramowania::RelativeAntecedent(int r, bool& plural) {
    if (!WordIs(r - 1, ",")) return -1;
    const std::string form = LowerCase1250(Word(r).Text);
    plural = form.ends_with("ye") || form.ends_with("yh") || form.ends_with("ymi");
    // The gender the pronoun's ending shows (the plural shows none).
    const bool feminine =
        !plural && (form.ends_with("aâ"_cp.view()) || form.ends_with("oj") || form.ends_with("uű"_cp.view()));
    const bool neuter = !plural && !feminine && form.ends_with("oe");
    int nearest = -1;
    for (int k = r - 2; k >= 0 && k >= r - 6 && !WordIs(k, ","); --k) {
        if (!ClassIs(k, kClassNoun)) continue;
        if (nearest < 0) nearest = k;
        const TRodzaj g = Word(k).Gender;
        const bool fits = plural     ? true
                          : feminine ? TRodzajRu::IsFeminine(g)
                          : neuter   ? g == TRodzajRu::Neuter
                                     : g == TRodzajRu::MasculineAnimate || g == TRodzajRu::MasculineInanimate;
        if (fits) return k;
    }
    return nearest;
}

// In help text a Russian -ся verb of the list above with a subject in the
// nominative is the Polish passive: the copula być in the verb's tense and
// person and the participle agreeing with the subject (Значения вычисляются:
// Wartości są obliczane; Страницы будут печататься: Strony będą drukowane).
void TRegulyOprogramowania::RenderRussianHelpPassive() {
    // The last passive said with the copula after its thing, for a second
    // one joined to it.
    THelpPassive last;
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        // The -ся form is a flag on the verb, or a headword of its own
        // (вычисляться) whose equivalent has się.
        static const std::string kOwnHeadwords = [] {
            std::string list(kPassiveInHelp);
            for (std::size_t at = list.find("'>"); at != std::string::npos; at = list.find("'>", at + 4))
                list.replace(at, 2, "'sâ>"_cp.view());
            return list;
        }();
        const bool flagged = HasFlag(i, wf::ReflexiveAcrossModal) && WordInList(i, kPassiveInHelp);
        if (!w.Emitted || HasFlag(i, wf::ForcedEquivalent) || (!flagged && !WordInList(i, kOwnHeadwords)))
            continue;
        const bool future = HasFlag(i, wf::CompoundFuture);
        // The past (использовались: były używane) and the infinitive after
        // a verb of can or must (может использоваться: może być używany)
        // are the passive too, with the copula in their form.
        const bool past = cat::PastForms.Has(w.Category);
        const bool afterModal = w.Category == cat::Infinitive && AfterRussianModal(i);
        if (!OneOf(w.Category, {cat::Present3Sg, cat::Present3Pl}) &&
            !(future && OneOf(w.Category, {cat::Future3Sg, cat::Future3Pl})) && !past && !afterModal)
            continue;
        // требуется before an infinitive is a need (требуется ввести:
        // należy wprowadzić), whatever noun stands near, and so is one of
        // somebody's (мне требуется помощь); it says what is required only
        // of the thing after it (требуется форматирование: wymagane jest
        // formatowanie).
        const bool required = WordIs(i, "trebuetsâ"_cp, TWordMatch::IgnoreCase);
        if (required && (InfinitiveLaterInClause(i) || HasDativeOfPerson(i))) continue;
        const int subject = PassiveSubjectNear(i);
        if (required && subject < i) continue;
        // The headwords of their own have senses of their own: сохраняться
        // lasts (utrzymywać się), выбираться gets out (wydostawać się),
        // удаляться goes away, вызываться volunteers.
        if (!flagged && WordInList(i, "<vybirat'sâ><udalât'sâ><vyzyvat'sâ><vyvodit'sâ><prinimat'sâ>"_cp))
            continue;
        const std::string participle = WordEquals(i, "sohranât'sâ"_cp)
                                           ? std::string("zapisywany")
                                           : PolishPassiveParticiple(w.FirstEquivalent(true));
        if (participle.empty()) continue;
        if (subject < 0) {
            RenderJoinedHelpPassive(i, participle, last);
            continue;
        }
        // A relative который stands for the noun before its comma.
        const bool relative = WordEquals(subject, "kotoryj"_cp);
        bool pluralRelative = false;
        const int thing = relative ? RelativeAntecedent(subject, pluralRelative) : NounGroupHead(subject);
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        // Only a thing is what is done to: a person or an animal who
        // выбирается or скрывается does it.
        if (!ValidWord(thing) || !ClassIs(thing, kClassNoun) || HasFlag(thing, wf::Person) ||
            !PolishNounAgreement(thing, gender, number) || gender == TRodzaj::MasculinePersonal ||
            gender == TRodzaj::MasculineAnimate)
            continue;
        if (pluralRelative || OneOf(w.Category, {cat::Present3Pl, cat::Future3Pl, cat::RussianPastPlural}))
            number = TLiczba::Plural;
        // The impersonal reading had made the thing an object.
        if (InGroup(subject)) {
            Word(subject).Group()->ChosenCase = TPrzypadek::Nominative;
            if (GroupTypeIs(subject, gt::DirectObject)) Word(subject).Group()->SetType(gt::Subject);
        }
        if (RenderHelpPassiveAsDescription(i, subject,
                                           future || past || afterModal || relative ||
                                               (!flagged && participle != "zapisywany")))
            continue;
        const bool plural = number == TLiczba::Plural;
        const std::string copula = afterModal ? "być"_cp.str()
                                   : past     ? PolishPastCopula(gender, number)
                                   : future   ? (plural ? "będą"_cp.str() : "będzie"_cp.str())
                                              : (plural ? "są"_cp.str() : std::string("jest"));
        // Before its subject Polish help puts the participle first
        // (Wyświetlany jest bieżący krój); a negation keeps the copula next
        // to it (nie są wyświetlane).
        const std::string agreed = AgreeParticiple(participle, gender, number);
        const bool negated =
            WordIn(i - 1, "<ne><ne1>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
        w.NumberText =
            subject > i && !negated && !future && !afterModal ? agreed + " " + copula : copula + " " + agreed;
        w.FoundAfter.clear();
        w.ExcludeFlag(wf::ReflexiveAcrossModal);
        if (subject < i) last = {i, gender, number, copula};
    }
}

// Whether the infinitive at i hangs on a verb of can or must before it, or
// on должен (может использоваться, не должны изменяться).
bool TRegulyOprogramowania::AfterRussianModal(int i) {
    const int m = WordIn(i - 1, "<ne><ne1>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)
                      ? i - 2
                      : i - 1;
    return ValidWord(m) && InAngleList(FoldAccents(Word(m).Lemma, kLangRussian, false),
                                       "<moč'><smoč'><dolžen><dolžnyj>"_cp, false, false);
}

// Whether an infinitive follows word i in its clause.
bool TRegulyOprogramowania::InfinitiveLaterInClause(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    for (int k = i + 1; k <= last && ValidWord(k); ++k)
        if (CategoryIs(k, cat::Infinitive)) return true;
    return false;
}

// Whether a personal pronoun in the dative stands in the clause of word i
// (мне требуется, вам требуется).
bool TRegulyOprogramowania::HasDativeOfPerson(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (WordIn(k, "<mne><tebe><emu><ej><nam><vam><im>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            return true;
    return false;
}

// Help says where a thing is with содержаться (В этом меню содержатся
// команды; Значение содержится в ячейке): Polish help says it with
// znajdować się (W tym menu znajdują się polecenia), since zawierać się
// is being a part of a set.
void TRegulyOprogramowania::RenderRussianContainedIn() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!w.Emitted || HasFlag(i, wf::ForcedEquivalent) || !HasFlag(i, wf::ReflexiveAcrossModal) ||
            !WordEquals(i, "soderžat'"_cp))
            continue;
        std::string text;
        if (w.Category == cat::Present3Sg)
            text = "znajduje się"_cp.str();
        else if (w.Category == cat::Present3Pl)
            text = "znajdują się"_cp.str();
        else if (w.Category == cat::Infinitive)
            text = "znajdować się"_cp.str();
        else
            continue;
        w.NumberText = text;
        w.FoundAfter.clear();
        w.ExcludeFlag(wf::ReflexiveAcrossModal);
    }
}

// A second passive joined to the one before by и or или shares its thing
// (Параметры импортируются или экспортируются; Отступы не учитываются и не
// экспортируются): its participle agrees as the first's does, after the
// copula only when negated (są importowane lub eksportowane; nie są
// uwzględniane i nie są eksportowane).
void TRegulyOprogramowania::RenderJoinedHelpPassive(int i, const std::string& participle,
                                                    const THelpPassive& last) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    int k = i - 1;
    const bool negated = WordIn(k, "<ne><ne1>"_cp, kAnyCase);
    if (negated) --k;
    if (last.Verb < 0 || last.Verb != k - 1 || !WordIn(k, "<i><ili>"_cp, kAnyCase)) return;
    const std::string agreed = AgreeParticiple(participle, last.Gender, last.Number);
    TCustomWypSlowo& w = Word(i);
    w.NumberText = negated ? last.Copula + " " + agreed : agreed;
    w.FoundAfter.clear();
    w.ExcludeFlag(wf::ReflexiveAcrossModal);
}

// Help that opens a sentence with Здесь before what the place offers (Здесь
// можно выбрать размер шрифта; Здесь указываются правила проверки) speaks of
// the control it describes: Polish help says that without the place, Można
// wybrać rozmiar czcionki, Określa reguły sprawdzania. Tu would point at a
// place on the page. The passive then opens the description as it would
// without Здесь.
void TRegulyOprogramowania::DropRussianHereOpeningHelp() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    int here = 0;
    while (ValidWord(here) && ClassIs(here, kClassNone)) ++here;
    const int next = here + 1;
    if (!ValidWord(next) || !Word(here).SentenceStart || !WordIs(here, "zdes'"_cp, kAnyCase) ||
        HasFlag(here, wf::ForcedEquivalent))
        return;
    const bool may = WordIs(next, "možno"_cp, kAnyCase);
    const bool passive = OneOf(Word(next).Category, {cat::Present3Sg, cat::Present3Pl}) &&
                         HasFlag(next, wf::ReflexiveAcrossModal) && WordInList(next, kPassiveInHelp);
    if (!may && !passive) return;
    Word(here).Emitted = false;
    Word(next).CapitalisedSource = Word(here).CapitalisedSource;
    std::string& before = WordList.BeforeAfter(next).Before;
    while (!before.empty() && before.front() == ' ') before.erase(0, 1);
}

// A help passive that opens the description of a control, its subject
// after it (Отображается номер записи; Указываются элементы факса), says
// what the control does: Polish help gives the verb in the third person
// singular and the thing as its object (Wyświetla numer rekordu; Określa
// elementy faksu). Only in the present, not negated, not after a word that
// opens the sentence (Здесь отображается…: Tu wyświetlane jest…), and only
// in a sentence with its full stop. excluded: a form this does not fit (the
// future, a relative subject, a -ся headword whose sense is its own).
bool TRegulyOprogramowania::RenderHelpPassiveAsDescription(int i, int subject, bool excluded) {
    if (excluded || subject < i || !InGroup(subject)) return false;
    int first = 0;
    while (ValidWord(first) && (ClassIs(first, kClassNone) || !Word(first).Emitted)) ++first;
    if (first != i) return false;
    // A description ends with its full stop; a message of progress with
    // dots or nothing (Сохраняется файл «%s»…) says what is going on.
    const std::string& closing = WordList.ClosingText;
    const std::size_t stop = closing.find_last_not_of(' ');
    if (stop == std::string::npos || closing[stop] != '.' || (stop > 0 && closing[stop - 1] == '.'))
        return false;
    const std::string verb = WordEquals(i, "sohranât'sâ"_cp)
                                 ? std::string("zapisuje")
                                 : PolishThirdPersonPresent(Word(i).FirstEquivalent(true));
    if (verb.empty()) return false;
    TCustomWypSlowo& w = Word(i);
    w.NumberText = verb;
    w.FoundAfter.clear();
    w.ExcludeFlag(wf::ReflexiveAcrossModal);
    TCustomWypGrupa& g = *Word(subject).Group();
    g.ChosenCase = TPrzypadek::Accusative;
    g.ChosenCaseString.assign(1, g.SourceNumber == TLiczba::Plural ? 'D' : '4');
    return true;
}

// Help text says what is to be done with należy, as with следует: нужно,
// надо, необходимо and требуется before an infinitive with nobody's dative
// (Необходимо сначала выделить изображение; форматирование, которое нужно
// применить) are Należy najpierw zaznaczyć obraz, które należy zastosować.
// trzeba is everyday speech; wymaga się is no Polish with an infinitive.
// Under не the need is denied (не нужно сохранять: nie trzeba zapisywać),
// which nie należy would turn into a prohibition.
void TRegulyOprogramowania::RenderRussianHelpNeed() {
    // What one does to a program, its documents and its settings; a need to
    // buy tickets or to get up early is everyday speech even in a paragraph
    // that names a computer.
    static const std::string kOperations =
        "<şëlknut'><şelknut'><şëlkat'><nažat'><nažimat'><vybrat'><vybirat'><vydelit'><vydelât'><vvesti>"
        "<vvodit'><ukazat'><ukazyvat'><zadat'><zadavat'><ustanovit'><ustanavlivat'><primenit'><primenât'>"
        "<sohranit'><sohranât'><otkryt'><zakryt'><udalit'><udalât'><vstavit'><vstavlât'><sozdat'><izmenit'>"
        "<izmenât'><opredelit'><opredelât'><ispol'zovat'><vklűčit'><otklűčit'><vypolnit'><zapustit'>"
        "<perezapustit'><skopirovat'><kopirovat'><peremestit'><nastroit'><otformatirovat'><dobavit'>"
        "<dobavlât'><zagruzit'><obnovit'><otmetit'><snât'><peretaşit'><uderživat'><proverit'><preobrazovat'>"
        "<perejti><vyjti><podklűčit'><očistit'><pereimenovat'><otmenit'><vosstanovit'><otobražat'>"
        "<otobrazit'><sortirovat'><otsortirovat'><razbit'><razdelit'><napečatat'><pečatat'>"
        "<raspečatat'><zapisat'><prokrutit'><soedinit'><vklűčat'><otklűčat'><nastraivat'><vyrovnât'>"_cp;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIn(i, "<nužno><nado><nado1><neobhodimo><trebuetsâ>"_cp, kAnyCase) ||
            HasFlag(i, wf::ForcedEquivalent) || !Word(i).Emitted)
            continue;
        // не нужно is no need (nie trzeba), while nie należy forbids.
        if (WordIn(i - 1, "<ne><ne1>"_cp, kAnyCase)) continue;
        int inf = i + 1;
        while (ValidWord(inf) && ClassIs(inf, kClassAdverb)) ++inf;
        if (!ValidWord(inf) || Word(inf).Category != cat::Infinitive) continue;
        // требуется with an infinitive is the book word of manuals, and so
        // is a need said of a thing a relative word names (ячейка, которую
        // нужно разбить; столбец, по которому необходимо сортировать).
        int before = i - 1;
        while (ValidWord(before) && ClassIs(before, kClassPreposition)) --before;
        const bool relative =
            ValidWord(before) && (WordEquals(before, "kotoryj"_cp) || WordIs(before, "gde", kAnyCase));
        if (!WordIs(i, "trebuetsâ"_cp, kAnyCase) && !relative && !WordInList(inf, kOperations)) continue;
        // A need in another tense, or somebody's own (нам нужно), is said
        // as it is.
        int first, last;
        ClauseSpan(i, first, last);
        bool said = false;
        for (int k = first; k >= 0 && k <= last && !said; ++k)
            said = WordEquals(k, "byt'") ||
                   WordIn(k, "<mne><tebe><emu><ej><nam><vam><im><bylo><budet><budut>"_cp, kAnyCase);
        if (said) continue;
        Word(i).NumberText = "należy"_cp.str();
        Word(i).FoundAfter.clear();
    }
}

// A relative который that is the object of an infinitive after нужно or
// можно (ячейки, которые нужно удалить; ячейку, которую необходимо разбить)
// takes its antecedent's Polish gender: komórki, które należy usunąć;
// komórkę, którą należy rozbić. With no verb of its clause to agree with,
// it came out in the men's plural (których) or the masculine (którego).
void TRegulyOprogramowania::AgreeRussianRelativeBeforeNeed() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int r = 1; r + 1 < WordList.Count(); ++r) {
        if (!WordEquals(r, "kotoryj"_cp) || !InNounGroup(r) ||
            !WordIn(r + 1, "<nužno><nado><nado1><neobhodimo><trebuetsâ><možno><sleduet>"_cp, kAnyCase))
            continue;
        bool plural = false;
        const int antecedent = RelativeAntecedent(r, plural);
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        if (!ValidWord(antecedent) || HasFlag(antecedent, wf::Person) ||
            !PolishNounAgreement(antecedent, gender, number) ||
            (plural && gender == TRodzaj::MasculinePersonal))
            continue;
        Word(r).Group()->TargetGender = gender;
        Word(r).TargetGender = gender;
    }
}

namespace {

// "sam" agreeing with a Polish noun of the given gender, number and case (1
// nominative … 7 vocative).
std::string SamAgreeing(TRodzaj gender, TLiczba number, int polishCase) {
    static const std::array<std::string, 8> kMasculine{"",    "sam",   "samego", "samemu",
                                                       "sam", "samym", "samym",  "sam"};
    static const std::array<std::string, 8> kFeminine{
        "", "sama", "samej", "samej", "samą"_cp.str(), "samą"_cp.str(), "samej", "sama"};
    static const std::array<std::string, 8> kNeuter{"",     "samo",  "samego", "samemu",
                                                    "samo", "samym", "samym",  "samo"};
    static const std::array<std::string, 8> kPlural{"",     "same",   "samych", "samym",
                                                    "same", "samymi", "samych", "same"};
    if (polishCase < 1 || polishCase > 7) polishCase = 1;
    const auto at = static_cast<std::size_t>(polishCase);
    const bool men = gender == TRodzaj::MasculinePersonal;
    if (number == TLiczba::Plural) {
        if (men && (polishCase == 1 || polishCase == 7)) return "sami";
        return men && polishCase == 4 ? kPlural[2] : kPlural[at];
    }
    if (gender == TRodzaj::Feminine) return kFeminine[at];
    if (gender == TRodzaj::Neuter) return kNeuter[at];
    // A living masculine noun's accusative is its genitive.
    if (polishCase == 4 && (men || gender == TRodzaj::MasculineAnimate)) return kMasculine[2];
    return kMasculine[at];
}

// The form of ten beside a form of sam (tą samą, tym samym, ci sami).
std::string TenBeside(std::string_view sam) {
    static const std::array<std::pair<std::string_view, std::string_view>, 12> kTen{{
        {"samą"_cp.view(), "tą"_cp.view()},
        {"samymi", "tymi"},
        {"samym", "tym"},
        {"samych", "tych"},
        {"samej", "tej"},
        {"samego", "tego"},
        {"samemu", "temu"},
        {"sama", "ta"},
        {"same", "te"},
        {"sami", "ci"},
        {"samo", "to"},
        {"sam", "ten"},
    }};
    for (const auto& [s, ten] : kTen)
        if (sam == s) return std::string(ten);
    return "ten";
}

} // namespace

// тот же and такой же name the same thing again: ten sam, taki sam, in the
// case and gender of тот (в том же месте: w tym samym miejscu; той же самой
// рамке: tej samej ramce). Word by word же is the particle przecież and тот
// the far tamten. или же is lub; the same is said by самый after же.
void TRegulyOprogramowania::RenderRussianSameAs() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // The form of sam that goes with a form of тот or такой, by the
    // Russian form's ending, which tells its case and gender as the Polish
    // pair shows them.
    static const std::array<std::pair<std::string_view, std::string_view>, 13> kSam{{
        {"ogo"_cp.view(), "samego"_cp.view()},
        {"omu"_cp.view(), "samemu"_cp.view()},
        {"ymi"_cp.view(), "samymi"_cp.view()},
        {"imi"_cp.view(), "samymi"_cp.view()},
        {"ih"_cp.view(), "samych"_cp.view()},
        {"yh"_cp.view(), "samych"_cp.view()},
        {"oj"_cp.view(), "samej"_cp.view()},
        {"om"_cp.view(), "samym"_cp.view()},
        {"em"_cp.view(), "samym"_cp.view()},
        {"im"_cp.view(), "samym"_cp.view()},
        {"ym"_cp.view(), "samym"_cp.view()},
        {"u"_cp.view(), "samą"_cp.view()},
        {"a"_cp.view(), "sama"_cp.view()},
    }};
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i + 1, "že"_cp, kAnyCase) || !Word(i + 1).Emitted) continue;
        if (WordIn(i, "<ili><libo>"_cp, kAnyCase)) {
            Word(i + 1).Emitted = false;
            continue;
        }
        // A form of тот read as another word (тем as тема, the conjunction)
        // is тот before же all the same (с тем же именем); к тому же is
        // "besides".
        const bool totForm = WordIn(i, "<tem><tom><togo><tomu><toj><tu><te><teh><temi>"_cp, kAnyCase) &&
                             !(WordIs(i, "tomu"_cp, kAnyCase) && WordIn(i - 1, "<k><ko>"_cp, kAnyCase));
        const bool tot = WordEquals(i, "tot"_cp) || WordIs(i, "to", kAnyCase) || totForm;
        if (!tot && !WordEquals(i, "takoj"_cp)) continue;
        const std::string form = LowerCase1250(Word(i).Text);
        std::string sam;
        if (form.ends_with("e"))
            sam = form.ends_with("oe") ? "samo" : "same";
        else if (form == "to")
            sam = "samo";
        else if (form.ends_with("oj") && WordIn(i - 1, "<s><so>"_cp, kAnyCase))
            sam = "samą"_cp.str();
        else
            for (const auto& [ending, polish] : kSam)
                if (form.ends_with(ending)) {
                    sam = polish;
                    break;
                }
        if (sam.empty()) sam = "sam";
        // The plural names men only with a noun of men after it (те же
        // файлы: te same pliki; те же люди: ci sami ludzie).
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        const bool noun = InNounGroup(i + 2) && PolishNounAgreement(i + 2, gender, number);
        if (sam == "same" && noun && gender == TRodzaj::MasculinePersonal) sam = "sami";
        // Inside the group of its noun sam agrees with the Polish noun, whose
        // gender may not be the Russian one (в той же папке: w tym samym
        // folderze; в том же столбце: w tej samej kolumnie).
        if (noun && InGroup(i) && Word(i).Group() == Word(i + 2).Group()) {
            const TCustomWypGrupa& g = *Word(i).Group();
            if (const int polishCase = IsChosen(g.ChosenCase) ? ToStored(g.ChosenCase) : 0; polishCase > 0)
                sam = SamAgreeing(gender, number, polishCase);
        }
        if (tot && !WordIs(i, "to", kAnyCase)) Word(i).ForceEquivalent("ten *90");
        // A form read as another word stands outside its noun's group: it
        // takes the form of ten that goes with sam (z tą samą nazwą).
        if (totForm && !WordEquals(i, "tot"_cp) && noun && InGroup(i + 2)) {
            const TCustomWypGrupa& g = *Word(i + 2).Group();
            if (const int polishCase = IsChosen(g.ChosenCase) ? ToStored(g.ChosenCase) : 0; polishCase > 0) {
                sam = SamAgreeing(gender, number, polishCase);
                Word(i).NumberText = TenBeside(sam);
            }
        }
        if (noun && InGroup(i) && sam == "same") Word(i).Group()->TargetGender = gender;
        Word(i + 1).NumberText = sam;
        Word(i + 1).FoundAfter.clear();
        SaySameAsWithCo(i + 2);
        if (WordIn(
                i + 2,
                "<samyj><samaâ><samoe><samogo><samomu><samym><samom><samoj><samuű><samye><samyh><samymi>"_cp,
                kAnyCase))
            Word(i + 2).Emitted = false;
    }
}

// What a thing is the same as follows ", что и" (в том же доме, что и я):
// Polish says it with co and no comma (w tym samym domu co ja). from: the
// first word after же.
void TRegulyOprogramowania::SaySameAsWithCo(int from) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int k = from; ValidWord(k + 2) && k < from + 6; ++k) {
        if (WordIn(k, "<.><;><:><!><?>")) return;
        if (!WordIs(k, ",")) continue;
        if (!WordIs(k + 1, "čto"_cp, kAnyCase) || !WordIs(k + 2, "i", kAnyCase)) return;
        Word(k).Emitted = false;
        Word(k + 1).NumberText = "co";
        Word(k + 2).Emitted = false;
        return;
    }
}

// The other way round Russian help puts дважды first: kliknij dwukrotnie is
// дважды щёлкните.
void TRegulyOprogramowania::PlaceRussianDoubleClickAdverb() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i + 1, "dwukrotnie", kAnyCase) ||
            !WordInList(i, "<kliknąć><klikać><nacisnąć><naciskać><kliknąć przycisk>"_cp))
            continue;
        if (!WordList.BeforeAfter(i).After.empty() && WordList.BeforeAfter(i).After != " ") continue;
        WordList.MoveWord(i + 1, i);
        ++i;
    }
}

void TRegulyOprogramowania::PlaceDoubleClickAdverb() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "dvaždy"_cp, kAnyCase) ||
            !WordInList(i + 1, "<şëlknut'><şelknut'><şëlkat'><şelkat'><nažat'><nažimat'>"_cp))
            continue;
        if (!WordList.BeforeAfter(i).After.empty() && WordList.BeforeAfter(i).After != " ") continue;
        WordList.MoveWord(i, i + 2);
        ++i;
    }
}

} // namespace pramik2
