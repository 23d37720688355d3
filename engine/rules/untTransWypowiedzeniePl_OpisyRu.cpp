// SPDX-License-Identifier: GPL-3.0-or-later
// What a command or a setting does, as Russian help says it and as Polish
// help does.
//
// Russian help describes a command with a noun of action that stands for the
// whole sentence: "Удаление выбранных полей из списка.", "Открытие
// диалогового окна." Polish help says what the command does, with the verb in
// the third person: "Usuwa zaznaczone pola z listy.", "Otwiera okno
// dialogowe." Word by word the Polish is a noun that reads as a heading
// ("Usunięcie wybranych pól z listy."), and the thing acted on stays in the
// genitive. A heading without its full stop (Создание нового запроса) stays a
// noun: there Polish help writes the noun too (Tworzenie nowej kwerendy).
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// A noun of action (internal letters) and the Polish verb that says what
// the command does, in the third person singular of its imperfective, with
// the case it takes the thing acted on in.
struct TDescriptionVerb {
    std::string_view noun;
    std::string_view verb;
    TPrzypadek object;
};

constexpr TPrzypadek kAcc = TPrzypadek::Accusative;

const TDescriptionVerb kDescriptionVerbs[] = {
    {"udalenie", "usuwa", kAcc},
    {"izmenenie", "zmienia", kAcc},
    {"peremeşenie"_cp.view(), "przenosi", kAcc},
    {"otkrytie", "otwiera", kAcc},
    {"zakrytie", "zamyka", kAcc},
    {"sozdanie", "tworzy", kAcc},
    {"vstavka", "wstawia", kAcc},
    {"otobraženie"_cp.view(), "wyświetla"_cp.view(), kAcc},
    {"opredelenie", "określa"_cp.view(), kAcc},
    {"zadanie", "określa"_cp.view(), kAcc},
    {"vklűčenie"_cp.view(), "włącza"_cp.view(), kAcc},
    {"vyklűčenie"_cp.view(), "wyłącza"_cp.view(), kAcc},
    {"otklűčenie"_cp.view(), "wyłącza"_cp.view(), kAcc},
    {"vyčislenie"_cp.view(), "oblicza", kAcc},
    {"preobrazovanie", "konwertuje", kAcc},
    {"naznačenie"_cp.view(), "przypisuje", kAcc},
    {"vyravnivanie", "wyrównuje"_cp.view(), kAcc},
    {"risovanie", "rysuje", kAcc},
    {"vybor", "wybiera", kAcc},
    {"vvod", "wprowadza", kAcc},
    {"perehod", "przechodzi", kAcc},
    {"dobavlenie", "dodaje", kAcc},
    {"kopirovanie", "kopiuje", kAcc},
    {"sohranenie", "zapisuje", kAcc},
    {"poisk", "wyszukuje", kAcc},
    {"zamena", "zastępuje"_cp.view(), kAcc},
    {"vydelenie", "zaznacza", kAcc},
    {"primenenie", "stosuje", kAcc},
    {"sortirovka", "sortuje", kAcc},
    {"formatirovanie", "formatuje", kAcc},
    {"skrytie", "ukrywa", kAcc},
    {"zapusk", "uruchamia", kAcc},
    {"obnovlenie", "aktualizuje", kAcc},
    {"zapolnenie", "wypełnia"_cp.view(), kAcc},
    {"import", "importuje", kAcc},
    {"ěksport"_cp.view(), "eksportuje", kAcc},
    {"proverka", "sprawdza", kAcc},
    {"redaktirovanie", "edytuje", kAcc},
    {"očistka"_cp.view(), "czyści"_cp.view(), kAcc},
    {"predotvraşenie"_cp.view(), "zapobiega", TPrzypadek::Dative},
    {"perečërkivanie"_cp.view(), "przekreśla"_cp.view(), kAcc},
    {"predstavlenie", "przedstawia", kAcc},
    {"vraşenie"_cp.view(), "obraca", kAcc},
    {"povorot", "obraca", kAcc},
    {"pečat'"_cp.view(), "drukuje", kAcc},
    {"upravlenie", "zarządza"_cp.view(), TPrzypadek::Instrumental},
    {"uveličenie"_cp.view(), "powiększa"_cp.view(), kAcc},
    {"umen'šenie"_cp.view(), "zmniejsza", kAcc},
    {"vosstanovlenie", "przywraca", kAcc},
    {"podtverždenie"_cp.view(), "potwierdza", kAcc},
    {"otmena", "anuluje", kAcc},
    {"razdelenie", "dzieli", kAcc},
    {"ob$edinenie", "scala", kAcc},
    {"dublirovanie", "duplikuje", kAcc},
    {"aktivaciâ"_cp.view(), "aktywuje", kAcc},
};

// The words that open a subordinate or relative clause (internal letters).
const std::string kSubordinateOpeners =
    "<esli><kogda><čtoby><poka><gde><kuda><otkuda><kak><kotoryj><kotoraâ><kotoroe><kotorye><kotorogo>"
    "<kotoroj><kotoryh><kotorym><kotoromu><kotoruű><kotorymi><kotorom><čto><čej><č'â><č'ë><č'e><č'i>"_cp
        .str();

// The description verb of the noun at the word, or null.
const TDescriptionVerb* DescriptionVerbOf(const TCustomWypSlowo& w) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (const TDescriptionVerb& d : kDescriptionVerbs)
        if (w.TextIs(d.noun, kAnyCase)) return &d;
    return nullptr;
}

} // namespace

void TRegulyOprogramowania::RenderRussianDescriptionOpeners() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    // A sentence, not a heading: it ends with its full stop (not with the
    // dots of a menu item, Поиск...).
    const std::string& closing = WordList.ClosingText;
    const std::size_t stop = closing.find_last_not_of(' ');
    if (stop == std::string::npos || closing[stop] != '.' || (stop > 0 && closing[stop - 1] == '.')) return;
    // After a dash the noun goes on what stands before it: the last item of
    // a menu path (Выберите Вид - Панели инструментов - Рисование.) names a
    // command and does nothing.
    if (StartsWithDash) return;
    int head = 0;
    while (ValidWord(head) && ClassIs(head, kClassNone)) ++head;
    if (!ValidWord(head) || !ClassIs(head, kClassNoun) || !IsNounGroupStart(head) || GroupEnd(head) != head ||
        InPrepositionalGroup(head))
        return;
    const TDescriptionVerb* verb = DescriptionVerbOf(Word(head));
    if (!verb) return;
    // The noun is no subject: the sentence has no predicate of its own
    // (Изменение формулы вызывает пересчёт says what a change does; Выбор
    // изображения недоступен what a choice is) outside the clauses after a
    // comma that open with a subordinating or relative word (…, если выделен
    // текстовый объект; …, которая позволяет…).
    bool subordinate = false;
    for (int k = head + 1; k < WordList.Count(); ++k) {
        if (WordIs(k, ",")) {
            subordinate =
                WordIn(k + 1, kSubordinateOpeners, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
            continue;
        }
        if (subordinate) continue;
        const int c = Word(k).Category;
        if (cat::FiniteVerbForms.Has(c) || cat::RussianShortForms.Has(c) || IsRussianPredicative(k)) return;
    }
    // Удаление и копирование текста: both nouns become verbs.
    int end = head;
    Word(head).NumberText = std::string(verb->verb);
    if (WordIs(head + 1, "i", TWordMatch::IgnoreHomonymNumber) && ValidWord(head + 2) &&
        IsNounGroupStart(head + 2) && GroupEnd(head + 2) == head + 2) {
        if (const TDescriptionVerb* second = DescriptionVerbOf(Word(head + 2))) {
            Word(head + 2).NumberText = std::string(second->verb);
            verb = second;
            end = head + 2;
        }
    }
    // The thing acted on, the genitive after the noun, is the verb's object.
    const int object = end + 1;
    if (!IsNounGroupStart(object) || !GroupTypeIs(object, gt::GenitiveObject)) return;
    for (int k = object; k <= GroupEnd(object); ++k)
        if (ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number)) return;
    // And the things joined to it (текста или объекта: tekst lub obiekt).
    for (int k = object; IsNounGroupStart(k) && GroupTypeIs(k, gt::GenitiveObject);) {
        TCustomWypGrupa& g = *Word(k).Group();
        g.ChosenCase = verb->object;
        g.ChosenCaseString.assign(1, CaseDigit(verb->object));
        const int next = GroupEnd(k) + 1;
        if (!WordIn(next, "<i><ili>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) break;
        k = next + 1;
    }
}

} // namespace pramik2
