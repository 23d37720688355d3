// SPDX-License-Identifier: GPL-3.0-or-later
// Where Polish do points: a destination or a purpose.
//
// do + a place is a destination (в, на) not only after the clause's main
// verb of motion but after any verb, participle or noun of moving in the
// clause (nie chce chodzić do przedszkola: ходить в детский сад, zostanie
// przeniesiony do hali: перенесут в зал, przeniesienie do Gdańska: перевод в
// Гданьск). do after a noun, naming what a thing is for, is для (maszyna do
// szycia: машина для шитья, ładowarka do telefonu: зарядка для телефона).
#include "engine/rules/PolishMotionVerbs.h"
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// Verbs of taking, throwing and getting into, after which do + a place is
// where someone or something ends up, beside the verbs of motion and putting.
const std::string kPolishIntoVerbs =
    "<wsiąść><wsiadać><zabrać><zabierać><wyrzucić><wyrzucać><wywieźć><wywozić><przywieźć><przywozić>"
    "<zawozić><odwieźć><odwozić><zanieść><zanosić><wnieść><wnosić><wprowadzić><wprowadzać><wyprowadzić>"
    "<wpuścić><wpuszczać><skierować><kierować><przenieść><przenosić><wysłać><wysyłać><jechać><jeździć>"_cp;

// Nouns of moving somewhere: do after them is a destination too.
const std::string kPolishMovingNouns =
    "<przeniesienie><przeprowadzka><wyjazd><przyjazd><podróż><wycieczka><zaproszenie><skierowanie><wejście>"
    "<wstęp><powrót>"_cp;

// Things named by what they serve: do after them is для.
const std::string kPolishToolNouns =
    "<ładowarka><kabel><etui><klucz><kluczyk><pokrowiec><instrukcja><szczoteczka><szczotka><pasta><krem>"
    "<płyn><szampon><część><akcesoria><filtr><tusz><pojemnik><naczynie><środek><maszyna><sprzęt><przybory>"
    "<papier><worek><nóż>"
    // A program or a part of one named by what it handles (aplikacja do
    // notatek: приложение для заметок, sterownik do drukarki: драйвер для
    // принтера).
    "<aplikacja><program><oprogramowanie><narzędzie><szablon><sterownik><wtyczka><rozszerzenie><moduł>"
    "<skrypt>"_cp;

// Words of serving and being meant for: do + a noun after them is what
// for (przydatny do uzyskiwania: полезный для получения).
const std::string kPolishServingWords =
    "<służyć><służący><przeznaczyć><przeznaczony><potrzebny><niezbędny><używać><używany><przydatny>"
    "<użyteczny><pomocny>"_cp;

// Nouns of an activity that do not end in -nie or -cie (szablon do edycji:
// шаблон для редактирования).
const std::string kPolishActivityNouns =
    "<edycja><konfiguracja><instalacja><modyfikacja><analiza><prezentacja><weryfikacja><nawigacja>"
    "<synchronizacja><archiwizacja><obróbka><obsługa><zmiana>"
    // Reading and writing data (miejsce do zapisu: место для записи).
    "<zapis><odczyt><wydruk><druk><eksport><import>"_cp;

// Words whose do is another Russian preposition. A reference, a link or a
// right points at its object: на with the accusative (odwołanie do
// komórki: ссылка на ячейку, prawo do urlopu: право на отпуск). Access, a
// move on and an arrow lead to it: к with the dative (dostęp do pliku:
// доступ к файлу, przejdź do następnej strony: перейди к следующей
// странице). What is applied, attached or snapped to a thing goes to it
// too (zastosuj styl do akapitów: примените стиль к абзацам, makro dołączone
// do przycisku: макрос, присоединённый к кнопке, podłącz drukarkę do
// komputera: подключи принтер к компьютеру, przyciągaj do siatki:
// привязывать к сетке). Aligning is along an edge: по with the dative (wyrównuje do
// lewej krawędzi: выравнивает по левому краю).
const std::string kPolishDoOnto =
    "<odwołanie><odnośnik><łącze><link><hiperłącze><prawo><uprawnienie><wskaźnik>"_cp;
const std::string kPolishDoTowards =
    "<dostęp><przejść><przechodzić><przejście><przechodzenie><strzałka><komentarz>"
    "<przypis><załącznik><zastosować><stosować><zastosowanie><stosowanie><dołączyć><dołączać><dołączenie>"
    "<podłączyć><podłączać><podłączenie><podłączony><przyciągać>"
    // Setting about a task and getting ready or used to it (przystąpił do
    // czytania: приступил к чтению, przygotować do druku: подготовить к печати).
    "<przystąpić><przystępować><dążyć><przyzwyczaić><przyzwyczajać><przygotować><przygotowywać>"
    "<przyciągnąć><przyciąganie><zakotwiczyć><zakotwiczenie><przeskoczyć><przeskakiwać>"_cp;
const std::string kPolishDoAlong = "<wyrównać><wyrównywać><wyrównanie><wyrównywanie><wyrównany>"_cp;

struct TDoGovernment {
    const std::string& heads;
    const char* equivalent;
    TPrzypadek grammaticalCase;
};
const TDoGovernment kPolishDoGovernments[] = {{kPolishDoOnto, "na $4", TPrzypadek::Accusative},
                                              {kPolishDoTowards, "k $3", TPrzypadek::Dative},
                                              {kPolishDoAlong, "po $3", TPrzypadek::Dative}};

// Nouns whose do before a thing (not an activity: hasło do logowania is для)
// Russian says with its own preposition. A key or a code opens its thing:
// от with the genitive (klucz do mieszkania: ключ от квартиры, hasło do
// poczty: пароль от почты). Instructions go with it: к with the dative
// (instrukcja do pralki: инструкция к стиральной машине). What one does
// with a key is a purpose (klucz do szyfrowania: ключ для шифрования). A ticket lets one
// into a place: в with the accusative (bilet do kina: билет в кино); to a
// town it keeps до (bilet do Krakowa).
const std::string kPolishDoOpening = "<klucz><kluczyk><hasło><kod><pin>"_cp;
const std::string kPolishDoCompanion = "<instrukcja>"_cp;
const std::string kPolishKeyIntoVerbs = "<włożyć><wkładać><wsadzić><wsadzać><wsunąć><wsuwać><wetknąć>"_cp;
const std::string kPolishTicketNouns = "<bilet><wejściówka><karnet>"_cp;

// Verbal nouns that name a place or an event, not an activity a thing serves
// (do mieszkania, do spotkania).
const std::string kPolishEventNouns =
    "<mieszkanie><spotkanie><zebranie><śniadanie><zakończenie><wydanie><zadanie><pytanie><zdjęcie>"
    "<opakowanie><ubranie><przyjęcie><wesele><południe><zjazd><ciśnienie><znaczenie><zdanie><więzienie>"
    // The same nouns read as verbal nouns, whose lemma is the verb.
    "<mieszkać><spotkać><zebrać><zakończyć><wydać><zadać><pytać><zdjąć><opakować><ubrać><przyjąć>"_cp;

// Nouns after do that say until when or how far, never where to.
const std::string kPolishLimitNouns = "<koniec><początek><połowa><skutek><upadek><granica><ostatni>"_cp;

// What one comes back to that is no place: к with the dative (wrócić do
// życia: вернуться к жизни, wracać do tematu: возвращаться к теме).
const std::string kPolishReturnedToNouns =
    "<życie><zdrowie><forma><rytm><temat><sprawa><rozmowa><normalność><rzeczywistość><pomysł><nawyk>"
    "<przeszłość><tradycja><zwyczaj><praktyka>"_cp;

bool LemmaEndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

} // namespace

bool TZapytaniaPl::ClauseMovesTowards(int i, std::string_view motion, std::string_view put) {
    // do końca dnia, do początku roku: until, not where.
    if (WordInList(i + 1, kPolishLimitNouns) ||
        (ClassIs(i + 1, kClassAdjective) && WordInList(i + 2, kPolishLimitNouns)))
        return false;
    int first, last;
    ClauseSpan(i, first, last);
    // wybrać goes somewhere only with its się (wybrać się do kina); alone it
    // chooses (wybierz filtr do udostępnienia: фильтр для предоставления).
    bool reflexive = false;
    for (int k = first; k >= 0 && k <= last && !reflexive; ++k)
        reflexive = WordIs(k, "się"_cp, TWordMatch::IgnoreCase);
    const auto moving = [&](int k) {
        return WordInList(k, motion) && (reflexive || !WordInList(k, "<wybrać><wybierać>"_cp));
    };
    if (WordInList(i - 1, kPolishMovingNouns) || moving(FindClauseVerb(i)) ||
        WordInList(FindClauseVerb(i), put))
        return true;
    for (int k = first; k >= 0 && k <= last; ++k) {
        if (k == i || !cat::VerbalForms.Has(Word(k).Category) || cat::VerbalNouns.Has(Word(k).Category))
            continue;
        if (moving(k) || WordInList(k, put) || WordInList(k, kPolishIntoVerbs)) return true;
    }
    return false;
}

void TRegulyZPolskiego::TranslatePolishPurposeDo(std::string_view motion, std::string_view put) {
    // do after a word that governs another Russian preposition; whether it
    // was one. The word is the noun right before do or the nearest verb or
    // verbal word before it in the clause (wyrównuje zaznaczony tekst do
    // krawędzi).
    const auto governed = [this](int p) {
        int verbal = -1;
        int first, last;
        ClauseSpan(p, first, last);
        // A participle describing a noun (zaznaczony tekst) is not it,
        // unless do follows it (makro dołączone do przycisku).
        for (int k = p - 1; k >= first && k >= 0 && verbal < 0; --k)
            if (cat::VerbalForms.Has(Word(k).Category) &&
                (!InNounGroup(k) || cat::PolishVerbalNouns.Has(Word(k).Category) || k == p - 1))
                verbal = k;
        // A noun with its genitive between it and do governs it too
        // (wyrównanie tekstu do lewej krawędzi, dostęp użytkownika do pliku).
        const auto noun = [&](const std::string& heads) {
            for (int k = p - 1; k >= first && k >= 0 && k >= p - 3; --k)
                if (ClassIs(k, kClassNoun) && WordInList(k, heads)) return true;
            return false;
        };
        const int after = ValidWord(p + 1) && InNounGroup(p + 1) ? NounGroupHead(p + 1) : p + 1;
        const std::string& thing = Word(after).Lemma;
        const bool activity = (cat::PolishVerbalNouns.Has(Word(after).Category) ||
                               LemmaEndsWith(thing, "nie") || LemmaEndsWith(thing, "cie")) &&
                              !WordInList(after, kPolishEventNouns);
        // A key put into a lock goes into it (włożyłem klucz do zamka: в замок);
        // one sent or brought is still the key of its thing.
        bool putInto = false;
        for (int k = first; k >= 0 && k <= last && !putInto; ++k)
            putInto = k != p && cat::VerbalForms.Has(Word(k).Category) && WordInList(k, kPolishKeyIntoVerbs);
        if (noun(kPolishDoOpening) && !activity && !WordInList(after, kPolishActivityNouns) && !putInto) {
            Word(p).ReplaceEquivalent("ot $2");
            Word(p + 1).Group()->ChosenCase = TPrzypadek::Genitive;
            return true;
        }
        for (const TDoGovernment& g : kPolishDoGovernments) {
            if (!noun(g.heads) && !(verbal >= 0 && WordInList(verbal, g.heads))) continue;
            Word(p).ReplaceEquivalent(g.equivalent);
            Word(p + 1).Group()->ChosenCase = g.grammaticalCase;
            return true;
        }
        return false;
    };
    // A sentence that opens with do and an activity says what serves it
    // (Do dodawania wpisów służy okno: Для добавления записей служит окно).
    if (OpensWithPurposeDo(motion, put) && !governed(0)) {
        Word(0).ReplaceEquivalent("dlâ $2"_cp);
        Word(1).Group()->ChosenCase = TPrzypadek::Genitive;
    }
    int lastPurpose = -1;
    for (int p = 1; p + 1 < WordList.Count(); ++p) {
        if (WordIs(p, "do", kAnyPo) && ClassIs(p, kClassPreposition) && IsNounGroupStart(p + 1) &&
            governed(p))
            continue;
        if (ThingAfterDoOfNoun(p) && !ClauseMovesTowards(p, motion, put)) {
            const int h = NounGroupHead(p + 1) >= 0 ? NounGroupHead(p + 1) : p + 1;
            if (WordInList(p - 1, kPolishDoCompanion)) {
                Word(p).ReplaceEquivalent("k $3");
                Word(p + 1).Group()->ChosenCase = TPrzypadek::Dative;
                continue;
            }
            if (WordInList(p - 1, kPolishTicketNouns) && StartsLower(Word(h).Lemma)) {
                Word(p).ReplaceEquivalent("v $4");
                Word(p + 1).Group()->ChosenCase = TPrzypadek::Accusative;
                continue;
            }
        }
        if (WordIs(p, "do", kAnyPo) && ClassIs(p, kClassPreposition) && IsNounGroupStart(p + 1)) {
            const int h = NounGroupHead(p + 1);
            int first, last;
            ClauseSpan(p, first, last);
            bool returning = false;
            for (int k = first; k >= 0 && k <= last && !returning; ++k)
                returning = WordInList(k, "<wrócić><wracać><powrócić><powracać>"_cp);
            if (returning && WordInList(h >= 0 ? h : p + 1, kPolishReturnedToNouns)) {
                Word(p).ReplaceEquivalent("k $3");
                Word(p + 1).Group()->ChosenCase = TPrzypadek::Dative;
                continue;
            }
        }
        // What serves or is meant for something names its purpose too
        // (służy do organizowania: служит для организации).
        const bool serving = WordInList(p - 1, kPolishServingWords);
        if (!WordIs(p, "do", kAnyPo) || !ClassIs(p, kClassPreposition) ||
            !(ClassIs(p - 1, kClassNoun) || serving || ServesLikeWordBefore(p, lastPurpose)) ||
            !IsNounGroupStart(p + 1))
            continue;
        const int h = NounGroupHead(p + 1);
        const int head = h >= 0 ? h : p + 1;
        if (!(ClassIs(head, kClassNoun) || cat::PolishVerbalNouns.Has(Word(head).Category)) ||
            HasFlag(head, wf::TimeNoun) || HasFlag(head, wf::Person))
            continue;
        // An activity (szycia, parkowania, picia) or the thing a tool serves.
        const std::string& lemma = Word(head).Lemma;
        const bool activity =
            head == p + 1 && (((LemmaEndsWith(lemma, "nie") || LemmaEndsWith(lemma, "cie") ||
                                cat::PolishVerbalNouns.Has(Word(head).Category)) &&
                               !WordInList(head, kPolishEventNouns)) ||
                              WordInList(head, kPolishActivityNouns) || serving);
        if (!activity && !WordInList(p - 1, kPolishToolNouns)) continue;
        // After a verb of moving or putting it is where the thing goes
        // (włóż ładowarkę do torby, wrzuć ubrania do prania).
        if (ClauseMovesTowards(p, motion, put)) continue;
        Word(p).ReplaceEquivalent("dlâ $2"_cp);
        Word(p + 1).Group()->ChosenCase = TPrzypadek::Genitive;
        lastPurpose = p;
    }
}

// Whether what stands before do at p takes a purpose as a noun does: a
// noun the dictionary holds as a phrase (pasek narzędzi do rysowania), an
// adjective of being fit for a use (dostępne do śledzenia: доступны для
// отслеживания), or a comma or a conjunction after a purpose of the same
// clause (do kopiowania i do wklejania).
bool TRegulyZPolskiego::ServesLikeWordBefore(int p, int lastPurpose) {
    static const std::string kFitForUse =
        "<dostępny><odpowiedni><wygodny><wystarczający><konieczny><wymagany>"_cp;
    if (ClassIs(p - 1, kClassPhrase) || (ClassIs(p - 1, kClassAdjective) && WordInList(p - 1, kFitForUse)))
        return true;
    if (lastPurpose < 0) return false;
    if (!WordIn(p - 1, "<,><i><lub><oraz><albo>", kAnyPo) &&
        WordList.BeforeAfter(p - 1).After.find(',') == std::string::npos)
        return false;
    // No verb of its own between them: the same list of purposes.
    for (int k = lastPurpose + 1; k < p; ++k)
        if (IsFiniteVerb(k)) return false;
    return true;
}

// Whether the sentence opens with do and a noun of an activity that serves
// something: in a text about a program or beside a word of serving, and not
// counting the time left until an event (Do zamknięcia zostało pięć minut).
bool TRegulyZPolskiego::OpensWithPurposeDo(std::string_view motion, std::string_view put) {
    if (!WordIs(0, "do", kAnyPo) || !ClassIs(0, kClassPreposition) || !IsNounGroupStart(1) ||
        NounGroupHead(1) != 1 || !Word(1).Group())
        return false;
    const std::string& lemma = Word(1).Lemma;
    if (!(cat::PolishVerbalNouns.Has(Word(1).Category) || LemmaEndsWith(lemma, "nie") ||
          LemmaEndsWith(lemma, "cie") || WordInList(1, kPolishActivityNouns)) ||
        WordInList(1, kPolishEventNouns) || ClauseMovesTowards(0, motion, put))
        return false;
    int first, last;
    ClauseSpan(0, first, last);
    bool serving = WordList.SoftwareText;
    for (int k = 2; k <= last; ++k) {
        if (WordInList(k, "<zostać><pozostać><czekać><brakować><zabraknąć><dojść><dochodzić>"_cp))
            return false;
        serving = serving || WordInList(k, kPolishServingWords);
    }
    return serving;
}

// Whether do at p stands between a noun and a thing that is neither an
// activity (a verbal noun: hasło do logowania), a person nor a time.
bool TRegulyZPolskiego::ThingAfterDoOfNoun(int p) {
    if (!WordIs(p, "do", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
        !ClassIs(p, kClassPreposition) || !IsNounGroupStart(p + 1) || !ClassIs(p - 1, kClassNoun))
        return false;
    const int h = NounGroupHead(p + 1) >= 0 ? NounGroupHead(p + 1) : p + 1;
    const std::string& lemma = Word(h).Lemma;
    // A verbal noun that names a place or a thing (mieszkanie) is no activity.
    const bool activity = (cat::PolishVerbalNouns.Has(Word(h).Category) || LemmaEndsWith(lemma, "nie") ||
                           LemmaEndsWith(lemma, "cie")) &&
                          !WordInList(h, kPolishEventNouns);
    return ClassIs(h, kClassNoun) && !HasFlag(h, wf::Person) && !HasFlag(h, wf::TimeNoun) && !activity;
}

void TRegulyZPolskiego::TranslatePolishPurposeDo() {
    TranslatePolishPurposeDo(kPolishMotionVerbs, kPolishPutVerbs);
}

} // namespace pramik2
