// SPDX-License-Identifier: GPL-3.0-or-later
// The clauses of Russian help as Polish help builds them.
//
// A description opens with its verb and no subject (Изменяет имя выбранного
// поля.): the thing after the verb is what it acts on, so a noun whose
// nominative and accusative are one form is the object, and its Polish
// equivalent takes the accusative (Zmienia nazwę wybranego pola), not the
// nominative of a subject (Zmienia nazwa).
//
// Russian puts a short participle or adjective before the thing it is said
// of (Здесь перечислены доступные диапазоны; Доступны следующие параметры;
// если выбраны все листы). Word by word the Polish form has nothing to agree
// with and comes out masculine-personal (Tu policzeni dostępne zakresy).
// Polish help says a participle so with the impersonal -no/-to form and the
// thing as its object (Tu wymieniono dostępne zakresy, jeśli zaznaczono
// wszystkie arkusze) and an adjective with the copula, agreeing with the
// Polish noun (Dostępne są następujące opcje).
//
// Russian help names the purpose of a step with для and a noun of action
// (Для изменения шрифта нажмите…; Используйте это окно для добавления
// символов). Polish help says it with aby and the verb, the thing acted on as
// its object, and a comma that closes the purpose before the instruction
// (Aby zmienić czcionkę, kliknij…; Użyj tego okna, aby dodać symbole). A
// description that opens with служит для and a noun of action says what the
// thing does (Служит для изменения выравнивания: Zmienia wyrównanie).
#include "engine/VerbCategories.h"
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
constexpr TPrzypadek kAcc = TPrzypadek::Accusative;
constexpr TPrzypadek kGen = TPrzypadek::Genitive;
// A verb that takes no object: the words after the noun stay as they are.
constexpr TPrzypadek kNoObject = TPrzypadek::Nominative;

// A noun of action (its lemma, internal letters), the Polish verb of the
// purpose (the perfective infinitive), the verb of a description (the third
// person of the imperfective), and the case of the thing acted on.
struct TActionVerb {
    std::string_view noun;
    std::string_view purpose;
    std::string_view does;
    TPrzypadek object;
};

const TActionVerb kActionVerbs[] = {
    {"izmenenie", "zmienić"_cp.view(), "zmienia", kAcc},
    {"dobavlenie", "dodać"_cp.view(), "dodaje", kAcc},
    {"vybor", "wybrać"_cp.view(), "wybiera", kAcc},
    {"primenenie", "zastosować"_cp.view(), "stosuje", kAcc},
    {"formatirovanie", "sformatować"_cp.view(), "formatuje", kAcc},
    {"ispol'zovanie", "użyć"_cp.view(), "używa"_cp.view(), kGen},
    {"redaktirovanie", "edytować"_cp.view(), "edytuje", kAcc},
    {"pravka", "edytować"_cp.view(), "edytuje", kAcc},
    {"udalenie", "usunąć"_cp.view(), "usuwa", kAcc},
    {"vklűčenie"_cp.view(), "włączyć"_cp.view(), "włącza"_cp.view(), kAcc},
    {"otklűčenie"_cp.view(), "wyłączyć"_cp.view(), "wyłącza"_cp.view(), kAcc},
    {"vyklűčenie"_cp.view(), "wyłączyć"_cp.view(), "wyłącza"_cp.view(), kAcc},
    {"vstavka", "wstawić"_cp.view(), "wstawia", kAcc},
    {"risovanie", "narysować"_cp.view(), "rysuje", kAcc},
    {"polučenie"_cp.view(), "uzyskać"_cp.view(), "uzyskuje", kAcc},
    {"podsčët"_cp.view(), "obliczyć"_cp.view(), "oblicza", kAcc},
    {"rasčët"_cp.view(), "obliczyć"_cp.view(), "oblicza", kAcc},
    {"vyčislenie"_cp.view(), "obliczyć"_cp.view(), "oblicza", kAcc},
    {"preobrazovanie", "przekształcić"_cp.view(), "przekształca"_cp.view(), kAcc},
    {"konvertirovanie", "przekonwertować"_cp.view(), "konwertuje", kAcc},
    {"prokrutka", "przewinąć"_cp.view(), "przewija", kAcc},
    {"opredelenie", "określić"_cp.view(), "określa"_cp.view(), kAcc},
    {"zadanie", "określić"_cp.view(), "określa"_cp.view(), kAcc},
    {"otmena", "anulować"_cp.view(), "anuluje", kAcc},
    {"otkrytie", "otworzyć"_cp.view(), "otwiera", kAcc},
    {"zakrytie", "zamknąć"_cp.view(), "zamyka", kAcc},
    {"nastrojka", "skonfigurować"_cp.view(), "konfiguruje", kAcc},
    {"perehod", "przejść"_cp.view(), "przechodzi", kNoObject},
    {"vyhod", "wyjść"_cp.view(), "wychodzi", kNoObject},
    {"sozdanie", "utworzyć"_cp.view(), "tworzy", kAcc},
    {"proverka", "sprawdzić"_cp.view(), "sprawdza", kAcc},
    {"kopirovanie", "skopiować"_cp.view(), "kopiuje", kAcc},
    {"otobraženie"_cp.view(), "wyświetlić"_cp.view(), "wyświetla"_cp.view(), kAcc},
    {"prosmotr", "wyświetlić"_cp.view(), "wyświetla"_cp.view(), kAcc},
    {"vypolnenie", "wykonać"_cp.view(), "wykonuje", kAcc},
    {"poisk", "wyszukać"_cp.view(), "wyszukuje", kAcc},
    {"peremeşenie"_cp.view(), "przenieść"_cp.view(), "przenosi", kAcc},
    {"sohranenie", "zapisać"_cp.view(), "zapisuje", kAcc},
    {"vvod", "wprowadzić"_cp.view(), "wprowadza", kAcc},
    {"vydelenie", "zaznaczyć"_cp.view(), "zaznacza", kAcc},
    {"skrytie", "ukryć"_cp.view(), "ukrywa", kAcc},
    {"sortirovka", "posortować"_cp.view(), "sortuje", kAcc},
    {"pečat'"_cp.view(), "wydrukować"_cp.view(), "drukuje", kAcc},
    {"zapusk", "uruchomić"_cp.view(), "uruchamia", kAcc},
    {"obnovlenie", "zaktualizować"_cp.view(), "aktualizuje", kAcc},
    {"zamena", "zastąpić"_cp.view(), "zastępuje"_cp.view(), kAcc},
    {"vyravnivanie", "wyrównać"_cp.view(), "wyrównuje"_cp.view(), kAcc},
    {"pereimenovanie", "zmienić nazwę"_cp.view(), "zmienia nazwę"_cp.view(), kGen},
    {"naznačenie"_cp.view(), "przypisać"_cp.view(), "przypisuje", kAcc},
    {"ob$edinenie", "scalić"_cp.view(), "scala", kAcc},
    {"razdelenie", "podzielić"_cp.view(), "dzieli", kAcc},
    {"sravnenie", "porównać"_cp.view(), "porównuje"_cp.view(), kAcc},
    {"vosstanovlenie", "przywrócić"_cp.view(), "przywraca", kAcc},
    {"podtverždenie"_cp.view(), "potwierdzić"_cp.view(), "potwierdza", kAcc},
    {"import", "zaimportować"_cp.view(), "importuje", kAcc},
    {"ěksport"_cp.view(), "wyeksportować"_cp.view(), "eksportuje", kAcc},
    {"vyzov", "wywołać"_cp.view(), "wywołuje"_cp.view(), kAcc},
    {"čtenie"_cp.view(), "odczytać"_cp.view(), "odczytuje", kAcc},
    {"šifrovanie"_cp.view(), "zaszyfrować"_cp.view(), "szyfruje", kAcc},
    {"izvlečenie"_cp.view(), "wyodrębnić"_cp.view(), "wyodrębnia"_cp.view(), kAcc},
    {"okruglenie", "zaokrąglić"_cp.view(), "zaokrągla"_cp.view(), kAcc},
    {"perečërkivanie"_cp.view(), "przekreślić"_cp.view(), "przekreśla"_cp.view(), kAcc},
    {"upravlenie", "zarządzać"_cp.view(), "zarządza"_cp.view(), TPrzypadek::Instrumental},
    {"dostup", "uzyskać dostęp"_cp.view(), "uzyskuje dostęp"_cp.view(), kNoObject},
};

const TActionVerb* ActionVerbOf(const TCustomWypSlowo& w) {
    if (w.WordClass != kClassNoun) return nullptr;
    const std::string lemma = FoldAccents(w.Lemma, kLangRussian, false);
    for (const TActionVerb& a : kActionVerbs)
        if (lemma == a.noun) return &a;
    return nullptr;
}

// Nouns in -ние and -тие that name a place, a thing, a state or a piece of
// software, not an action (для здания: dla budynku, для приложения: dla
// aplikacji, для событий: dla zdarzeń), and the purposes Polish says with
// dla (для сравнения: dla porównania).
const std::string kRussianNounsNotOfAction =
    "<zdanie><pomeşenie><sooruženie><učreždenie><sostoânie><rasstoânie><mnenie><imenie><nastroenie>"
    "<sravnenie><uproşenie><razvlečenie><otdelenie><izdanie><ob$âvlenie><položenie><rastenie>"
    "<priloženie><sobytie><okruženie><rasširenie><značenie><vyraženie><uravnenie><otnošenie>"
    "<izobraženie><soderžanie><soobşenie><predloženie><okončanie><raspisanie><razvitie><pokrytie>"
    "<obrazovanie><pitanie><napravlenie><proizvedenie><soedinenie><dopolnenie>"_cp.str();

// A noun of action: one of the list above or a noun in -ние, -тие.
bool IsRussianActionNoun(const TCustomWypSlowo& w) {
    if (w.WordClass != kClassNoun) return false;
    const std::string lemma = FoldAccents(w.Lemma, kLangRussian, false);
    if (InAngleList(lemma, kRussianNounsNotOfAction, false, false)) return false;
    return ActionVerbOf(w) || lemma.ends_with("nie") || lemma.ends_with("tie");
}

} // namespace

void TRegulyOprogramowania::TakeRussianDescriptionObjects() {
    if (SourceLang() != kLangRussian) return;
    // The verb opens the sentence: nothing but the marks before it.
    int v = 0;
    while (ValidWord(v) && ClassIs(v, kClassNone)) ++v;
    if (!ValidWord(v) || !Word(v).SentenceStart || !CategoryIs(v, cat::Present3Sg) || !IsTransitiveVerb(v) ||
        IsIntransitiveVerb(v) || HasFlag(v, wf::Reflexive))
        return;
    const int o = v + 1;
    if (!IsNounGroupStart(o) || InPrepositionalGroup(o) || !GroupTypeIs(o, gt::SubjectOrObject)) return;
    const int head = NounGroupHead(o);
    // A thing, not a person or a pronoun (Звонит мама is said by мама).
    if (head < 0 || !ClassIs(head, kClassNoun) || HasFlag(head, wf::Person) || !GroupCaseIn(o, "4D", false))
        return;
    int first, last;
    ClauseSpan(v, first, last);
    // No other group of the clause can be its subject.
    for (int k = o + 1; k <= last; ++k) {
        if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
        if (GroupTypeIs(k, gt::Subject)) return;
        k = GroupEnd(k);
    }
    Word(o).Group()->SetType(gt::DirectObject);
    // And the things joined to it (имя файла и путь к каталогу, а также
    // имя: nazwę pliku i ścieżkę do katalogu oraz nazwę).
    // The conjunction opens a clause of its own, without a verb.
    for (int k = GroupEnd(o) + 1; ValidWord(k); ++k) {
        if (IsFiniteVerb(k) || CategoryIn(k, cat::FiniteVerbForms)) break;
        if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
        if (GroupTypeIn(k, ByteSet{gt::SubjectOrObject, gt::PredicateNoun}) && GroupCaseIn(k, "4D", false) &&
            WordIn(k - 1, "<i><ili><,><takže><a takže>"_cp, kAnyCase))
            Word(k).Group()->SetType(gt::DirectObject);
        k = GroupEnd(k);
    }
}

void TRegulyOprogramowania::RenderRussianInvertedPredicates() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int e = 0; e < WordList.Count(); ++e) {
        const int c = Word(e).Category;
        // нужен opening a sentence is an appeal that Polish says without
        // the copula too (Нужна помощь: Potrzebna pomoc).
        if (!cat::RussianShortForms.Has(c) || Word(e).TenseOverride >= 0 || !InGroup(e) ||
            (Word(e).SentenceStart && FoldAccents(Word(e).Lemma, kLangRussian, false) == "nužnyj"_cp.view()))
            continue;
        int first, last;
        ClauseSpanFromComma(e, first, last);
        // Nothing before it that the form could be said of, and no verb of
        // its own in the clause (будут удалены is the future passive).
        bool alone = true;
        for (int k = first; k <= last && alone; ++k) {
            if (k == e) continue;
            if (WordIn(k, "<,><;><:>") && k > e) break;
            if (IsFiniteVerb(k) || CategoryIn(k, cat::FiniteVerbForms) || CategoryIs(k, cat::Infinitive))
                alone = false;
            else if (k < e && ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun)) &&
                     !InPrepositionalGroup(k))
                alone = false;
        }
        if (!alone) continue;
        // The thing it is said of follows, maybe after adverbs (также) and
        // все, which the groups leave out.
        int s = SkipClasses(e + 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), false);
        if (WordIn(s, "<vse><vsë>"_cp, kAnyCase) && !InGroup(s)) ++s;
        if (!ValidWord(s) || s > last || !InNounGroup(s) || InPrepositionalGroup(s)) continue;
        const int head = NounGroupHead(s);
        if (head < 0 || !ClassIs(head, kClassNoun)) continue;
        const bool plural = cat::RussianShortPluralForms.Has(c);
        // A short form takes no object: an accusative that the verb of the
        // next clause gave the group is its nominative.
        if (!GroupCaseIn(s, plural ? "AD" : "14", false)) continue;
        TCustomWypGrupa& said = *Word(e).Group();
        if (cat::RussianPassiveParticiples.Has(c)) {
            // Zaznaczono wszystkie arkusze; Nie wybrano komórek.
            said.BeforeTexts.clear();
            Word(e).TenseOverride = FormOfVerbCategory(cat::ImpersonalPast);
            TCustomWypGrupa& object = *Word(s).Group();
            const bool negated = IsRussianNegation(e - 1);
            object.ChosenCase = negated ? TPrzypadek::Genitive : TPrzypadek::Accusative;
            object.ChosenCaseString.assign(1, CaseDigit(object.ChosenCase));
        } else {
            TRodzaj gender;
            TLiczba number;
            if (!PolishNounAgreement(s, gender, number)) continue;
            said.TargetGender = gender;
            said.TargetNumber = number;
            Word(e + 1).AddInsertedBefore(number == TLiczba::Plural ? "są"_cp.str() : std::string("jest"));
        }
    }
}

// A short participle after быть and a modal (могут быть изменены, должны
// быть удалены) agrees with the subject before the modal: Polish gives
// its thing the non-personal plural (Wartości mogą być zmienione), not the
// masculine-personal one the form has alone (zmienieni).
void TRegulyOprogramowania::AgreeRussianPassiveAfterModal() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int e = 2; e < WordList.Count(); ++e) {
        if (!cat::RussianShortForms.Has(Word(e).Category) || !InGroup(e) ||
            !WordIs(e - 1, "byt'"_cp, kAnyCase) || !CategoryIs(e - 1, cat::Infinitive))
            continue;
        int first, last;
        ClauseSpan(e, first, last);
        // The subject: the nearest group before the modal in the nominative.
        for (int k = e - 3; k >= first; --k) {
            if (WordIn(k, "<,><;><:>")) break;
            if (!InNounGroup(k) || InPrepositionalGroup(k) || !ClassIs(k, kClassNoun)) continue;
            if (!GroupCaseIn(k, "1A", false) || HasFlag(k, wf::Person)) break;
            TRodzaj gender;
            TLiczba number;
            if (PolishNounAgreement(k, gender, number)) {
                TCustomWypGrupa& said = *Word(e).Group();
                said.TargetGender = gender;
                said.TargetNumber = number;
            }
            break;
        }
    }
}

// The thing acted on by the noun of action at n, the genitive group right
// after it, or -1. A number is no such thing (для ввода 5 символов).
int TRegulyOprogramowania::ActedOnAfter(int n) {
    const int object = n + 1;
    if (!IsNounGroupStart(object) || !GroupTypeIs(object, gt::GenitiveObject)) return -1;
    for (int k = object; k <= GroupEnd(object); ++k)
        if (ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number)) return -1;
    return object;
}

// The noun of action at n (after для or служит для) becomes the verb: its
// text is the verb's, the thing acted on after it takes the verb's case. A
// second noun of action after и, или or a comma goes with it (Для
// добавления и удаления строк: Aby dodać i usunąć wiersze; для добавления
// символов, изменения наборов или изменения начертания: aby dodać symbole,
// zmienić zestawy lub zmienić krój). The last word of what the verbs govern.
int TRegulyOprogramowania::NounOfActionAsVerb(int n, bool purpose) {
    int end = n;
    for (int a = n; ValidWord(a);) {
        const TActionVerb* verb = ActionVerbOf(Word(a));
        if (!verb) break;
        Word(a).NumberText = std::string(purpose ? verb->purpose : verb->does);
        end = a;
        const int object = verb->object == kNoObject ? -1 : ActedOnAfter(a);
        // And the things joined to it (текста или объекта: tekst lub obiekt).
        for (int k = object; k >= 0 && IsNounGroupStart(k) && GroupTypeIs(k, gt::GenitiveObject);) {
            TCustomWypGrupa& g = *Word(k).Group();
            g.ChosenCase = verb->object;
            g.ChosenCaseString.assign(1, CaseDigit(verb->object));
            // No genitive of a noun any more: what follows it (по
            // умолчанию) is said of this group, not of the noun of action,
            // nor does it take the noun's gender as a repetition of it.
            g.SetType(gt::DirectObject);
            g.ExcludeFlag(gf::Coordinated);
            g.ExcludeFlag(gf::LinkLeft);
            end = GroupEnd(k);
            const int next = GroupEnd(k) + 1;
            if (!WordIn(next, "<i><ili>", kAnyCase) || ActionVerbOf(Word(next + 1))) break;
            k = next + 1;
        }
        // Where the thing goes may come between (символов в наборы).
        int joint = end + 1;
        while (ClassIs(joint, kClassPreposition) && InPrepositionalGroup(joint + 1))
            joint = GroupEnd(joint + 1) + 1;
        if (!WordIn(joint, "<i><ili><,>", kAnyCase) || !ActionVerbOf(Word(joint + 1)) ||
            !IsNounGroupStart(joint + 1) || GroupEnd(joint + 1) != joint + 1)
            break;
        a = joint + 1;
    }
    return end;
}

// What a purpose is for in help: an instruction (an imperative, можно,
// нужно, следует with an infinitive, см.) at i.
bool TRegulyOprogramowania::IsInstructionWord(int i) {
    // A perfective's imperative reads as its future too (перетащите).
    const ByteSet secondPlural{cat::Imperative2Pl, cat::Present2Pl, cat::Present2PlOrImperative,
                               cat::Future2PlOrImperative};
    return (CategoryIs(i, cat::Imperative2Pl) || (CategoryIn(i, secondPlural) && !ClauseHasVy(i))) ||
           IsRussianModalPredicative(i) || WordIn(i, "<sleduet><možete><sm><sm.>"_cp, kAnyCase) ||
           (WordIs(i, "trebuetsâ"_cp, kAnyCase) && CategoryIs(i + 1, cat::Infinitive));
}

// A comma after the word at k, outside the quotes that close a label there.
void TRegulyOprogramowania::PutCommaAfter(int k) {
    if (WordIn(k, "<,><;><:>") || WordIn(k + 1, "<,><;><:>") || !Word(k).InsertedAfter.empty()) return;
    // A closing quote may open the next word's text (%s» требуется).
    std::string& next = WordList.BeforeAfter(k + 1).Before;
    const std::size_t quotes = next.find_first_not_of("\"'”»"_cp.str());
    if (ValidWord(k + 1) && quotes != std::string::npos && quotes > 0 && next[quotes] == ' ') {
        next.insert(quotes, ",");
        return;
    }
    std::string& after = WordList.BeforeAfter(k).After;
    const std::size_t mark = after.find_last_not_of(' ');
    if (mark == std::string::npos)
        Word(k).InsertedAfter = ",";
    else if (after[mark] != ',')
        after.insert(mark + 1, ",");
}

// Whether для at p opens the utterance and nothing but its noun of action
// and what that governs follows, up to the end or a colon.
bool TRegulyOprogramowania::PurposeIsWholeHeading(int p) {
    // A noun of action alone is a label (Для удаления: Do usunięcia).
    if (p != 0 || !ValidWord(p + 2) || ClassIs(p + 2, kClassNone)) return false;
    for (int k = p + 1; ValidWord(k); ++k) {
        if (WordIs(k, ":")) return true;
        if (ClassIs(k, kClassVerb) || WordIn(k, "<,><;>")) return false;
    }
    return true;
}

void TRegulyOprogramowania::RenderRussianPurposeNouns() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    // Служит для изменения…: the description's verb.
    int v = 0;
    while (ValidWord(v) && ClassIs(v, kClassNone)) ++v;
    if (Word(v).SentenceStart && WordIs(v, "služit"_cp, kAnyCase) && WordIs(v + 1, "dlâ"_cp, kAnyCase) &&
        ActionVerbOf(Word(v + 2))) {
        NounOfActionAsVerb(v + 2, false);
        Word(v + 2).CapitalisedSource = Word(v).CapitalisedSource;
        for (int k : {v, v + 1}) {
            Word(k).Emitted = false;
            std::string& before = WordList.BeforeAfter(k).Before;
            while (!before.empty() && before.back() == ' ') before.pop_back();
        }
        std::string& before = WordList.BeforeAfter(v + 2).Before;
        while (!before.empty() && before.front() == ' ') before.erase(0, 1);
    }
    for (int p = 0; p < WordList.Count(); ++p) {
        if (!WordIs(p, "dlâ"_cp, kAnyCase) || !Word(p).Emitted || !ValidWord(p + 1)) continue;
        // A noun of action that stays a noun names what a thing serves:
        // do, not the dla of a person or thing (доступны для отслеживания:
        // dostępne do śledzenia; для ограничения вращения: do ograniczenia).
        const auto serves = [&] {
            if (IsRussianActionNoun(Word(p + 1))) Word(p).NumberText = "do";
        };
        const TActionVerb* verb = ActionVerbOf(Word(p + 1));
        if (!verb) {
            serves();
            continue;
        }
        int first, last;
        ClauseSpanFromComma(p, first, last);
        // Opening its clause, the purpose comes before the instruction
        // (Для изменения шрифта нажмите…); the search stops at a comma that
        // the instruction does not follow (Для запуска команд, которым
        // требуется…).
        const bool opens = p == first;
        int instruction = -1;
        if (opens) {
            for (int k = p + 2; k <= last; ++k) {
                if (IsInstructionWord(k)) {
                    instruction = k;
                    break;
                }
                if (WordIs(k, ",") && !IsInstructionWord(k + 1)) break;
            }
        } else {
            // After the instruction (Используйте окно для добавления
            // символов) only a purpose with the thing it acts on is a
            // clause of its own: Выберите папку для сохранения stays "do
            // zapisywania", the folder being what the saving is for.
            const bool actsOn =
                verb->object == kNoObject ? ClassIs(p + 2, kClassPreposition) : ActedOnAfter(p + 1) >= 0;
            for (int k = first; k < p && actsOn; ++k)
                if (IsInstructionWord(k) && ClassIs(k, kClassVerb)) instruction = k;
        }
        // A heading that is the purpose alone, up to its end or the colon
        // before what it does (Для доступа к этой функции...; Для подсчёта
        // чисел: =СЧЁТЕСЛИ…), says it as a purpose too: Aby uzyskać dostęp.
        const bool heading = opens && instruction < 0 && PurposeIsWholeHeading(p);
        if (instruction < 0 && !heading) {
            serves();
            continue;
        }
        const int end = NounOfActionAsVerb(p + 1, true);
        Word(p).NumberText = "aby";
        if (opens && !heading) {
            // The comma goes before the adverbs that open the instruction
            // (Для этого также можно: …, także można).
            int site = instruction;
            while (site - 1 > end && WordIn(site - 1, "<takže><tože><snačala><zatem><prosto>"_cp, kAnyCase))
                --site;
            PutCommaAfter(site - 1);
        }
    }
}

} // namespace pramik2
