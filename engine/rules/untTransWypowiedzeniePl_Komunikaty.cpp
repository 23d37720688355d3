// SPDX-License-Identifier: GPL-3.0-or-later
// Status messages made with the Polish -no/-to form.
//
// A Polish program reports what happened without naming who did it:
// "Zapisano zmiany", "Nie znaleziono pliku". Russian says the same with the
// short passive participle agreeing with the thing: "Сохранены изменения",
// "Не найден файл"; the third person plural ("Не нашли файла") reads as
// news about some people. Only a message is rendered so: one that opens
// with the form of a verb of what a program does with data (find, save,
// copy, delete, detect...). With a place or time before it ("W centrum
// otworzono bibliotekę"), with people as its object ("Zwolniono
// pracowników") or with a verb of everyday events ("Otwarto nowy sklep")
// Russian keeps the plural: В центре открыли библиотеку. Help about a
// program describes what it shows or what was done the same way wherever the
// form stands and whatever the verb (Poniżej przedstawiono funkcje: Ниже
// представлены функции; jeśli wyłączono tryb projektu: если выключен режим
// проекта), and an error's number may stand before its message.
//
// A message that opens with brak and a genitive and has no verb says that
// something is not there: Russian says нет, as Polish could say nie ma (Brak
// uprawnień: Нет прав, Brak wyników: Нет результатов); the noun отсутствие
// names the absence as a thing (Отсутствие прав).
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The Polish masculine genders of people and animals: such an object makes
// the message a report about people.
bool IsAllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool NamesLivingBeings(TRodzaj polishGender) {
    return polishGender == TRodzaj::MasculinePersonal || polishGender == TRodzaj::MasculineAnimate;
}

// The verbs of a program's operations on its data.
const std::string kOperations =
    "<znaleźć><odnaleźć><zapisać><wczytać><załadować><skopiować><usunąć><skasować><przywrócić>"
    "<przekroczyć><wykryć><napotkać><zaimportować><wyeksportować><anulować><ukończyć><zakończyć>"
    "<wyłączyć><włączyć><przełączyć><wstrzymać><zaktualizować><dodać><pobrać><wysłać><odebrać>"
    "<zainstalować><odinstalować><utworzyć><zmienić><wybrać><zaznaczyć><wyczyścić><przenieść>"
    "<osiągnąć><wyrównać><zablokować><odblokować><zresetować><wygenerować><zastosować><przerwać>"
    "<pominąć><odrzucić><zmodyfikować><wkleić><wyciąć><podłączyć><odłączyć><zaszyfrować><odszyfrować>"
    "<skonfigurować><uruchomić><zatrzymać><wstawić><zastąpić><zaimplementować><zweryfikować>"_cp;

} // namespace

void TRegulyOprogramowania::RenderImpersonalStatusMessages() {
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return;
    const int n = WordList.Count();
    int v = 0;
    // An error's number before its message (448 Nie znaleziono argumentu).
    while (v < n && (ClassIs(v, kClassNone) || (v == 0 && IsAllDigits(Word(v).Text)))) ++v;
    const bool negated = WordIn(v, "<nie><nie1><nie2>"_cp, TWordMatch::IgnoreCase);
    if (negated) ++v;
    const int opening = v;
    if (ValidWord(v) && InAngleList(Word(v).Lemma, kOperations, false, false))
        RenderImpersonalAsShortPassive(v, negated);
    // Help describes what is there or was done the same way anywhere in a
    // sentence (Poniżej przedstawiono funkcje: Ниже представлены функции;
    // jeśli zaznaczono pole wyboru: если установлен флажок).
    if (!WordList.SoftwareText) return;
    for (int k = 0; k < n; ++k)
        if (k != opening)
            RenderImpersonalAsShortPassive(k, WordIn(k - 1, "<nie><nie1><nie2>"_cp, TWordMatch::IgnoreCase));
}

// The -no/-to form at v with the thing after it as the Russian short passive
// participle agreeing with that thing in the nominative.
void TRegulyOprogramowania::RenderImpersonalAsShortPassive(int v, bool negated) {
    if (!ValidWord(v) || Word(v).Category != cat::ImpersonalPast || WordIs(v + 1, "by") || !InGroup(v))
        return;
    // A Russian verb in -ся has no passive (użyto opcji: воспользовались
    // параметром, próbowano: пытались).
    const std::string equivalent = Word(v).FirstEquivalent(true);
    if (equivalent.ends_with("sâ"_cp.view()) || equivalent.ends_with("s'"_cp.view())) return;
    int first, last;
    ClauseSpan(v, first, last);
    // The object follows, maybe after an adverb (Wczytano ponownie plik).
    int k = v + 1;
    while (k <= last && ClassIs(k, kClassAdverb)) ++k;
    if (k > last || !InNounGroup(k) || GroupStart(k) != k) return;
    const int head = NounGroupHead(k);
    if (!ValidWord(head) || !ClassIs(head, kClassNoun) || NamesLivingBeings(Word(head).Gender)) return;
    for (int j = k; j <= GroupEnd(k); ++j)
        if (ClassIs(j, kClassNumeral)) return;
    TCustomWypGrupa& object = *Word(k).Group();
    const std::string& cases = object.CaseString;
    if (cases.find_first_of("24BD") == std::string::npos) return;
    object.ChosenCase = TPrzypadek::Nominative;
    object.ChosenCaseString.assign(1, '1');
    TCustomWypSlowo& verb = *WordList.Word(v);
    verb.TenseOverride = 7;
    verb.IncludeFlag(wf::RussianShortForm);
    verb.CaseOverride = TPrzypadek::Nominative;
    // The participle takes the gender of the Russian noun (Найдена
    // собака for Znaleziono psa), known only once its equivalent is.
    Word(v).Group()->IncludeFlag(gf::GenderLinkRight);
    const TCustomWypSlowo& noun = *WordList.Word(head);
    // The number is the Russian noun's (drzwi: дверь). After "nie" a form
    // that may be a genitive singular is one (Nie znaleziono kartki: Не
    // найдена карточка), as the genitive of negation makes it likely.
    TLiczba number = noun.TargetNumber > TLiczba::None ? noun.TargetNumber : object.TargetNumber;
    if (number <= TLiczba::None && negated && cases.find('2') != std::string::npos)
        number = TLiczba::Singular;
    if (number <= TLiczba::None)
        number = object.SourceNumber == TLiczba::Plural || cases.find_first_of("24") == std::string::npos
                     ? TLiczba::Plural
                     : TLiczba::Singular;
    object.TargetNumber = number;
    for (int j = k; j <= GroupEnd(k); ++j) WordList.Word(j)->TargetNumber = number;
    verb.TargetNumber = number;
}

void TRegulyOprogramowania::RenderPolishAbsenceLabels() {
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian || IsQuestion()) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "brak", TWordMatch::IgnoreCase) || !ClassIs(i, kClassNoun)) continue;
        // It opens the message or the part after a colon (Nie można usunąć
        // plików: brak uprawnień do odczytu).
        int before = i - 1;
        while (ValidWord(before) && ClassIs(before, kClassNone)) --before;
        if (before >= 0 && WordList.BeforeAfter(before).After.find(':') == std::string::npos) continue;
        if (!InNounGroup(i + 1) || GroupStart(i + 1) != i + 1 ||
            Word(i + 1).Group()->CaseString.find_first_of("2B") == std::string::npos)
            continue;
        // Brak czasu to problem names the absence: it is the subject of to.
        bool verb = false;
        for (int k = i + 1; k < WordList.Count() && !verb; ++k)
            verb = cat::FiniteVerbForms.Has(Word(k).Category) || Word(k).Category == cat::Infinitive ||
                   WordIs(k, "to", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
        if (verb) continue;
        Word(i).NumberText = "net";
        Word(i).TargetLanguage = TargetLang();
        Word(i + 1).Group()->ChosenCase = TPrzypadek::Genitive;
        return;
    }
}

} // namespace pramik2
