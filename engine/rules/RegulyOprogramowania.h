// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of software text: messages, labels, help (the files
// untTransWypowiedzeniePl{_Komunikaty, _KomunikatyRu, _InterfejsRu, _PomocRu, _OpisyRu, _InstrukcjeRu,
// _ZdaniaPomocyRu, _Polecenia, _Rejestr, _EtykietyRu, _EtykietyPl,
// _PomocPl, _SlowaPomocyRu, _RolaRu}.cpp under engine/rules/): its passes and the
// helpers only its files use, over the utterance's queries (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyOprogramowania : public virtual TZapytaniaPl {
  public:
    // ---- instructions to no one (_Polecenia) ----
    // Imperatives that speak to no one: a Russian instruction's plural is
    // the Polish second person singular (Выберите файл: Wybierz plik), a
    // Polish label's imperative a Russian infinitive (Zapisz: Сохранить).
    void MarkInstructionsToNoOne();
    bool IsPolishLabel();
    // A part of a menu path after its dash, opening with a capital, in
    // software text (Kopiuj. in Wybierz Edycja - Kopiuj.).
    bool IsMenuPathItem();
    // The utterance ends with the dash before a menu path's next part.
    bool EndsBeforeMenuPathItem();

    // ---- Polish status messages (_Komunikaty) ----
    // A Polish status message with the -no/-to form (Nie znaleziono pliku)
    // is a Russian short passive participle (Не найден файл).
    void RenderImpersonalStatusMessages();
    void RenderImpersonalAsShortPassive(int v, bool negated);
    // A message that opens with brak and a genitive and has no verb is нет
    // (Brak uprawnień: Нет прав).
    void RenderPolishAbsenceLabels(); // 90

    // ---- Russian status messages (_KomunikatyRu) ----
    // The other way: a Russian status message's short passive participle is
    // the Polish -no/-to form before its object (Файл не найден: Nie
    // znaleziono pliku), and "невозможно" before an infinitive "nie można".
    void RenderRussianStatusMessages();
    void RenderRussianErrorReports();
    // A Russian label's infinitive is the Polish imperative (Добавить
    // раскладку: Dodaj układ).
    void RenderRussianInfinitiveLabels();
    // давай, давайте with the first person plural: the Polish imperative
    // (Давай закажем пиццу: Zamówmy pizzę).
    void RenderRussianLetUs();
    // в before the place a program puts data is "do" (Скопировать в буфер
    // обмена: Skopiuj do schowka).
    void RenderDestinationsOfOperations();
    // A negation before a verb reaches the object of the infinitive after it
    // (Не удалось открыть файл: Nie udało się otworzyć pliku).
    void ExtendNegationIntoInfinitives();
    bool IsRussianPredicative(int i);
    void MendBlanks(int from, int to);

    // ---- Russian interface terms (_InterfejsRu) ----
    // Interface terms: "по умолчанию" is the adjective "domyślny" before the
    // noun it follows (Размер окна по умолчанию: Domyślny rozmiar okna),
    // else "domyślnie"; a label opening with нет is "Brak" (Нет закладок:
    // Brak zakładek); a label's показывать is wyświetlać.
    void RenderRussianInterfaceTerms();
    void RenderRussianMenuNames();
    void RenderRussianDefaults();
    void RenderRussianAbsenceLabels();
    // недостаточно before a genitive is za mało (Недостаточно прав: Za mało
    // uprawnień).
    void RenderRussianTooLittle(); // 90
    // The place a Polish noun is "on" or "in" where Russian says the other
    // (в списке: na liście, во вкладке: na karcie; на строке: w wierszu, на
    // листе: w arkuszu), by the Polish noun the head of the group became.
    void ChoosePolishPlacePrepositions(); // 90

    // ---- the role of a thing (_RolaRu) ----
    // как before a noun phrase of its own in help, or after its verb before
    // the thing something is taken for, is jako, the role (возвращает как
    // значение: zwraca jako wartość; вставить как ссылку: wstawić jako
    // odwołanie); comparing, jak.
    void RenderRussianKakOfRole(); // 90
    bool KakOpensNounPhraseOfRole(int i);
    bool IsRoleOfAs(int i);
    // A formula opening a sentence (=МАКСА(A1:B100) возвращает …) is its
    // subject, its function's name in the nominative.
    void ReadRussianFormulasAsSubjects(); // 13

    // ---- Russian manuals (_PomocRu) ----
    void MarkRussianSleduetObjects();     // 39
    void RenderRussianSleduet();          // 90
    void PlaceDoubleClickAdverb();        // 90
    void PlaceRussianDoubleClickAdverb(); // 90
    // Russian help's -ся passive, need, relative which and тот же.
    void DropRussianHereOpeningHelp();     // 90
    void RenderRussianHelpPassive();       // 90
    void RenderRussianHelpNeed();          // 90
    void AgreeRussianRelativeBeforeNeed(); // 90
    void RenderRussianSameAs();            // 90
    void SaySameAsWithCo(int from);
    int PassiveSubjectNear(int i);
    struct THelpPassive {
        int Verb = -1;
        TRodzaj Gender = TRodzaj::None;
        TLiczba Number = TLiczba::None;
        std::string Copula;
    };
    bool InfinitiveLaterInClause(int i);
    bool AfterRussianModal(int i);
    bool HasDativeOfPerson(int i);
    void RenderRussianContainedIn(); // 90
    void RenderJoinedHelpPassive(int i, const std::string& participle, const THelpPassive& last);
    bool RenderHelpPassiveAsDescription(int i, int subject, bool excluded);
    int RelativeAntecedent(int r, bool& plural);

    // ---- Russian descriptions of commands (_OpisyRu) ----
    // A description opening with a noun of action is the Polish verb of what
    // the command does (Удаление выбранных полей.: Usuwa zaznaczone pola.).
    void RenderRussianDescriptionOpeners(); // 90

    // ---- function words of Russian help (_SlowaPomocyRu) ----
    // как …, так и is zarówno …, jak i; последовательно before выберите is
    // dropped; требуется in a relative clause of an instruction is chcesz
    // (стиль, который требуется применить: styl, który chcesz zastosować).
    // The так of как …, так и after word i, or -1.
    int PairedAsSoTo(int i);
    void RenderRussianBothAnd();        // 90
    void DropRussianOneAfterAnother();  // 90
    void RenderRussianWishInRelative(); // 90
    void RenderRussianByMeansOf();      // 90

    // ---- Russian instructions and conditions (_InstrukcjeRu) ----
    // если with a bare infinitive is the reader's second person singular
    // (если щёлкнуть объект: jeśli klikniesz obiekt); позволять before an
    // infinitive is pozwalać (Позволяет обрезать: Pozwala przyciąć).
    void RenderRussianConditionalInfinitives(); // 90
    void RenderRussianLettingDo();              // 90
    bool NameLetActionsAsNouns(int i, int v);
    // может быть after its subject: "może być", not "być może".
    void RenderRussianModalMayBe(); // 90

    // The clause of word i from the last comma, semicolon or colon before
    // it (a list or a second message after a comma is a clause of its own).
    void ClauseSpanFromComma(int i, int& first, int& last);
    bool PurposeIsWholeHeading(int p);

    // ---- Russian help clauses (_ZdaniaPomocyRu) ----
    // The thing after a verb that opens a description is its object
    // (Изменяет имя поля: Zmienia nazwę pola).
    void TakeRussianDescriptionObjects(); // 41
    // A short participle or adjective before the thing it is said of: the
    // Polish -no/-to form with its object, or the copula and the agreeing
    // form (Здесь перечислены диапазоны: Tu wymieniono zakresy; Доступны
    // следующие параметры: Dostępne są następujące opcje).
    void RenderRussianInvertedPredicates(); // 90
    // могут быть изменены: the form agrees with the Polish subject
    // (Wartości mogą być zmienione).
    void AgreeRussianPassiveAfterModal(); // 90
    // для and a noun of action before or after an instruction: aby and the
    // verb (Для изменения шрифта нажмите…: Aby zmienić czcionkę, kliknij…);
    // служит для opening a description: the verb (Zmienia wyrównanie).
    void RenderRussianPurposeNouns(); // 90
    int NounOfActionAsVerb(int n, bool purpose);
    int ActedOnAfter(int n);
    bool IsInstructionWord(int i);
    void PutCommaAfter(int k);

    // ---- help register (_Rejestr) ----
    // The reader of software help, addressed as the target language's help
    // does: Kliknij is Нажмите, Możesz Вы можете, Вы можете Możesz.
    void AddressHelpReader(); // 64
    void AddressHelpReaderInPolish();
    void SayHelpActionPerfective(int i);
    void QuoteLabels();
    void WriteLabelsUnquoted(); // 92
    int RussianLabelEnd(int i);
    void NameLabelInNominative(TCustomWypSlowo& w);
    void NameMenuOfPath(bool russianTarget);
    void KeepQuotedLabelsNominative();

    // ---- Russian labels (_EtykietyRu) ----
    // A menu path after команда (выберите команду Вставка -): the path
    // alone, unquoted, without the command word (Wybierz Wstaw -).
    bool MenuPathAfterCommandWord(int i);
    // A menu path after another control's word (вкладку Формат -, окно
    // Формат -): named unquoted, as the menus spell it (kartę Format -).
    bool OpensMenuPath(int i);
    // The words of a label after its first: its nouns and adjectives, and
    // an action's participles; between them an action's adverbs, the
    // prepositions of its objects and как (Печатать только выделенный
    // текст, Добавить в словарь, Сохранить как шаблон), but not a place
    // (на панели, в правом углу) or a purpose (для), which are the
    // sentence's.
    bool LabelContentWord(int k, bool action);
    bool ActionLabelBridge(int k);
    // и or или at k joins a second label to the one before it.
    bool CoordinatesLabels(int k);
    // и or или at k joins a second word to the label that begins at i: an
    // infinitive to an action's (Найти и заменить), a noun in its case to a
    // noun's (Замены и исключения, Структура и списки).
    bool JoinsLabelWords(int i, int k);

    // ---- Polish labels (_EtykietyPl) ----
    // A Polish label after the verb of clicking or choosing or after its
    // control (kliknij Otwórz, pole wyboru Drukuj) is the Russian label's
    // infinitive in quotes with its object (нажмите «Открыть»); a few are a
    // noun (Drukuj: Печать, Anuluj: Отмена, Dalej: Далее).
    void QuotePolishActionLabels();        // 64
    void ExtendPolishLabelQuotes();        // 90
    void NamePolishLabelsAsRussianNouns(); // 90
    bool IsPolishLabelAfterItsVerb(int i);
    int PolishLabelEnd(int i);

    // ---- Polish help (_PomocPl) ----
    // A capitalised first word without a sense of software text (Pole: a
    // form of Polo) is the lower-case word when that has one (pole: поле);
    // strony is the form of strona, not a headword of its own, and liście
    // of lista, not of list; the reader's
    // możesz is the impersonal można (Можно также ввести).
    void ReadHelpWordForms(); // 3
    void ReadHelpTermsWithCapital();
    void ReadReaderAbilityAsImpersonal();
    // strona beside a word of direction is the side (po prawej stronie),
    // not the page that software text makes it; karta SIM is a card, not a
    // tab; jako is как but after a verb of use.
    void ChooseHelpSensesByNeighbours(); // 68
    void DropProgramBeforeItsName();
    void ChooseSideOverPage();
    void KeepCardsOfDevices();
    void RenderJakoAsKak();
    void RenderRowniezAsTakzhe();
};

} // namespace pramik2
