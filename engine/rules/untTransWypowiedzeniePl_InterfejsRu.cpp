// SPDX-License-Identifier: GPL-3.0-or-later
// Terms of Russian program interfaces in Polish.
//
// "по умолчанию" is the default: a setting's noun takes the adjective
// "domyślny" before it (Размер окна по умолчанию: Domyślny rozmiar okna;
// Настройки по умолчанию: Domyślne ustawienia), anything else the adverb
// (используются по умолчанию: używane domyślnie). Word by word it would
// be "po przemilczeniu", passing over in silence.
//
// A label that says something is missing opens with нет and the missing
// thing's genitive (Нет закладок, Нет доступа к файлу); Polish labels say
// "Brak" (Brak zakładek). Word by word нет is the answer "nie".
//
// A setting's label that shows something (Показывать скрытые файлы) is
// wyświetlać in Polish interfaces; pokazywać is showing to a person.
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <array>
#include <string>

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

namespace {

constexpr TPrzypadek kGenitive = TPrzypadek::Genitive;
// The Polish imperative's form code.
constexpr int kImperativeForm = 5;

// "domyślny" agreeing with a noun of the given Polish gender, number (2:
// plural) and case (1 nominative … 7 vocative).
std::string DefaultAdjective(TRodzaj gender, TLiczba number, int polishCase) {
    // The endings by case, after the stem, in the singular of the three
    // genders and in the plural.
    static const std::array<std::string, 8> kMasculineEndings{"", "y", "ego", "emu", "y", "ym", "ym", "y"};
    static const std::array<std::string, 8> kFeminineEndings{"",           "a",          "ej", "ej",
                                                             "ą"_cp.str(), "ą"_cp.str(), "ej", "a"};
    static const std::array<std::string, 8> kNeuterEndings{"", "e", "ego", "emu", "e", "ym", "ym", "e"};
    static const std::array<std::string, 8> kPluralEndings{"", "e", "ych", "ym", "e", "ymi", "ych", "e"};
    static const std::string kStem = "domyśln"_cp.str();
    if (polishCase < 1 || polishCase > 7) polishCase = 1;
    const auto at = static_cast<std::size_t>(polishCase);
    const bool men = gender == TRodzaj::MasculinePersonal;
    if (number == TLiczba::Plural) {
        // The men's plural: domyślni, and the accusative like the genitive.
        if (men && (polishCase == 1 || polishCase == 7)) return kStem + "i";
        return kStem + (men && polishCase == 4 ? kPluralEndings[2] : kPluralEndings[at]);
    }
    if (gender == TRodzaj::Feminine) return kStem + kFeminineEndings[at];
    if (gender == TRodzaj::Neuter) return kStem + kNeuterEndings[at];
    // A living masculine noun's accusative is its genitive.
    if (polishCase == 4 && (men || gender == TRodzaj::MasculineAnimate)) return kStem + kMasculineEndings[2];
    return kStem + kMasculineEndings[at];
}

// The Polish nouns of places one is "on" (na liście, na karcie, na pasku,
// na slajdzie) and "in" (w wierszu, w arkuszu, w oknie), as lemmas.
const std::string kPolishOnPlaces =
    "<lista><karta><pasek><slajd><strona><ekran><wykres><rysunek><pulpit><linijka>"_cp;
const std::string kPolishInPlaces =
    "<wiersz><arkusz><kolumna><komórka><okno><plik><folder><katalog><akapit><dokument><tabela><pole>"
    "<obszar><zakres><formularz>"_cp;

} // namespace

void TRegulyOprogramowania::RenderRussianInterfaceTerms() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    // A message that opens with не удалось or не удаётся and an infinitive
    // (Не удалось открыть файл) reports what the program cannot do: Polish
    // messages say "Nie można otworzyć pliku". With a person it stays
    // udało się (Мне не удалось: Nie udało mi się).
    {
        constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
        int i = 0;
        while (ValidWord(i) && ClassIs(i, kClassNone)) ++i;
        if (WordIn(i, "<ne><ne1>"_cp, kAnyCase) &&
            WordIn(i + 1, "<udalos'><udaëtsâ><udaetsâ>"_cp, kAnyCase) && ValidWord(i + 2) &&
            Word(i + 2).Category == cat::Infinitive && SourceText.find('?') == std::string::npos) {
            Word(i + 1).NumberText = "można"_cp;
            Word(i + 1).FoundAfter.clear();
        }
    }
    // The label rule has made a label's infinitive an imperative. Buttons
    // and menu items have their own verbs: Zapisz saves a file (zachować
    // keeps a custom), Anuluj cancels, Ustaw sets a value
    // (A setting's сохранять keeps: Сохранять соотношение сторон is
    // zachowuj proporcje.)
    static const std::array<std::pair<std::string, std::string>, 4> kLabelVerbs = {{
        {"pokazyvat'"_cp, "wyświetlać *5"_cp},
        {"sohranit'"_cp, "zapisać *6"_cp},
        {"otmenit'"_cp, "anulować *5"_cp},
        {"zadat'"_cp, "ustawić *6"_cp},
    }};
    for (int i = 0; i < WordList.Count(); ++i) {
        if (Word(i).Category != cat::Infinitive || Word(i).TenseOverride != kImperativeForm ||
            HasFlag(i, wf::ForcedEquivalent))
            continue;
        for (const auto& [russian, polish] : kLabelVerbs)
            if (WordEquals(i, russian)) {
                TCustomWypSlowo& w = Word(i);
                const int person = w.PersonOverride;
                w.ForceEquivalent(polish);
                w.TenseOverride = kImperativeForm;
                w.PersonOverride = person;
                break;
            }
    }
    // ОК in capitals is the button OK written in Cyrillic letters (нажмите
    // кнопку ОК), not the abbreviation of около.
    for (int i = 0; i < WordList.Count(); ++i)
        if (Word(i).AllCapsSource &&
            WordIs(i, "ok", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            WordEquals(i, "okolo")) {
            Word(i).NumberText = "OK";
            Word(i).FoundAfter.clear();
        }
    RenderRussianMenuNames();
    // A мастер of something a program makes (Мастер функций, мастер
    // диаграмм, мастера отчётов) is the program's wizard, kreator, in text
    // about software; a мастер alone stays the craftsman even there.
    // So is a Мастер written with its capital inside a sentence of software
    // text: a label or a menu (Файл - Мастер - Конвертер документов).
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordList.SoftwareText || !WordEquals(i, "master") || HasFlag(i, wf::ForcedEquivalent)) continue;
        const bool label = Word(i).CapitalisedSource && !Word(i).SentenceStart;
        if (!label &&
            (!ClassIs(i + 1, kClassNoun) || Word(i + 1).CaseString.find_first_of("2B") == std::string::npos ||
             HasFlag(i + 1, wf::Person) || WordEquals(i + 1, "sport")))
            continue;
        Word(i).ForceEquivalent("kreator *02");
    }
    // A button, an icon or a link is clicked with the mouse (нажмите кнопку
    // ОК, нажмите на значок): Polish help says kliknij przycisk; a key is
    // pressed (naciśnij klawisz Enter).
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordList.SoftwareText || !WordInList(i, "<nažat'><nažimat'>"_cp) ||
            HasFlag(i, wf::ForcedEquivalent))
            continue;
        const int object =
            WordIs(i + 1, "na", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ? i + 2 : i + 1;
        // Only an instruction clicks: a participle (нажата кнопка) or a
        // told press (нажимаю кнопку будильника) stays a press, and so does
        // a mouse button (naciśnij przycisk myszy).
        if (!WordInList(object, "<knopka><značok><ssylka><giperssylka><knopka so strelkoj>"_cp) ||
            WordInList(object + 1, "<myš'>"_cp) ||
            (Word(i).Category != cat::Infinitive &&
             !OneOf(Word(i).Category, {cat::Imperative2Sg, cat::Imperative2Pl})))
            continue;
        TCustomWypSlowo& w = Word(i);
        const int person = w.PersonOverride;
        const int tense = w.TenseOverride;
        w.ForceEquivalent(WordInList(i, "<nažimat'>"_cp) ? "klikać *5"_cp.view() : "kliknąć *6"_cp.view());
        w.TenseOverride = tense;
        w.PersonOverride = person;
        if (object == i + 2) Word(i + 1).Emitted = false;
    }
    // A ссылка one clicks or follows (нажмите на ссылку, перейдите по
    // ссылке) is a link of a page; the computing sense odwołanie is a
    // reference to a cell or a file.
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!WordEquals(i, "ssylka"_cp) || HasFlag(i, wf::ForcedEquivalent)) continue;
        for (int k = i - 1; k >= 0 && k >= i - 3; --k)
            if (WordInList(k, "<nažat'><nažimat'><şëlknut'><şelknut'><şëlkat'><perejti><perehodit'>"_cp)) {
                Word(i).ForceEquivalent("link *1");
                break;
            }
    }
    // Saving, exporting or marking something as a kind of thing is jako
    // (Zapisz jako plik, Oznacz jako przeczytane); jak compares.
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!WordIs(i, "kak", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
            (ValidWord(i + 1) && (IsFiniteVerbCategory(Word(i + 1).Category) ||
                                  Word(i + 1).Category == cat::Infinitive || WordIs(i + 1, ","))))
            continue;
        for (int k = i - 1; k >= 0 && k >= i - 4; --k)
            if (WordIn(k,
                       "<sohranit'><sohranât'><sohranenie><ěksport><ěksportirovat'><pometit'><otmetit'>"
                       "<pomečat'><otmečat'><sohranite><pomet'te><otmet'te>"_cp,
                       TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
                WordEquals(k, "sohranit'"_cp) || WordEquals(k, "sohranât'"_cp) ||
                WordEquals(k, "ěksportirovat'"_cp) || WordEquals(k, "pometit'"_cp) ||
                WordEquals(k, "otmetit'"_cp)) {
                Word(i).NumberText = "jako";
                Word(i).FoundAfter.clear();
                break;
            }
    }
    // What the user has picked out on screen (выбранный объект, выбранные
    // ячейки) is zaznaczony in Polish help, as выделенный is; the verb of
    // choosing itself stays wybrać (Выберите Формат: Wybierz Format), and so
    // does the short participle of a choice made (Файл был выбран) and a
    // page one goes to (номер выбранной страницы: numer wybranej strony).
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordList.SoftwareText || !WordEquals(i, "vybrat'"_cp) || HasFlag(i, wf::ForcedEquivalent) ||
            !cat::RussianPassiveParticiples.Has(Word(i).Category) ||
            cat::RussianShortPassiveParticiples.Has(Word(i).Category) || WordEquals(i + 1, "stranica"_cp))
            continue;
        Word(i).ForceEquivalent("zaznaczyć *6"_cp.view());
    }
}

// The menus of a program's menu bar by their Russian names, where help
// names them: before the dash of a menu path (Вставка - Поля - Автор) or
// after меню (меню Сервис). Polish menus are named otherwise than the
// common nouns: Wstaw (not Wstawianie), Narzędzia (not Serwis).
void TRegulyOprogramowania::RenderRussianMenuNames() {
    static const std::array<std::pair<std::string_view, std::string_view>, 9> kMenus{{
        {"vstavka"_cp.view(), "Wstaw"_cp.view()},
        {"servis"_cp.view(), "Narzędzia"_cp.view()},
        {"vid"_cp.view(), "Widok"_cp.view()},
        {"pravka"_cp.view(), "Edycja"_cp.view()},
        {"spravka"_cp.view(), "Pomoc"_cp.view()},
        {"dannye"_cp.view(), "Dane"_cp.view()},
        {"tablica"_cp.view(), "Tabela"_cp.view()},
        {"figura"_cp.view(), "Kształt"_cp.view()},
        {"fajl"_cp.view(), "Plik"_cp.view()},
    }};
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    int last = WordList.Count() - 1;
    while (last >= 0 && ClassIs(last, kClassNone)) --last;
    std::string_view text = SourceText;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const bool beforeDash = !text.empty() && (text.back() == '-' || text.ends_with("\x96"));
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!Word(i).CapitalisedSource || Word(i).AllCapsSource || !WordIs(i, Word(i).Lemma, kAnyCase))
            continue;
        if (!(beforeDash && i == last) && !WordIn(i - 1, "<menű><menu>"_cp, kAnyCase)) continue;
        for (const auto& [russian, polish] : kMenus)
            if (WordIs(i, russian, kAnyCase)) {
                Word(i).NumberText = polish;
                Word(i).FoundAfter.clear();
                break;
            }
    }
}

void TRegulyOprogramowania::RenderRussianAbsenceLabels() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (SourceText.find('?') != std::string::npos || IsQuestion()) return;
    int i = 0;
    while (ValidWord(i) && ClassIs(i, kClassNone)) ++i;
    // A label that opens with отсутствует (Отсутствует схема, отсутствует
    // пароль EAP) says the same: Brak schematu, brak hasła EAP; brakuje
    // would want the genitive too.
    const bool absent = WordIn(i, "<otsutstvuet><otsutstvuűt>"_cp, kAnyCase);
    if ((!absent && !WordIs(i, "net", kAnyCase)) || !ValidWord(i + 1) || !InNounGroup(i + 1) ||
        GroupStart(i + 1) != i + 1)
        return;
    // Нет, спасибо answers; нет with a verb (нет, не знаю) is a sentence.
    if (!WordList.BeforeAfter(i).After.empty() && WordList.BeforeAfter(i).After != " ") return;
    // The parse may have taken a genitive singular for a nominative plural
    // (Нет информации); the word's own readings tell.
    TCustomWypGrupa& g = *Word(i + 1).Group();
    const std::string& readings = Word(i + 1).CaseString;
    if (!absent && readings.find_first_of("2B") == std::string::npos) return;
    if (absent && readings.find_first_of("1A") == std::string::npos) return;
    for (int k = 0; k < WordList.Count(); ++k)
        if (k != i && (cat::FiniteVerbForms.Has(Word(k).Category) || Word(k).Category == cat::Infinitive))
            return;
    // "brak" stands for the whole "nie ma" of the existential rule.
    Word(i).NumberText = "brak";
    Word(i).FoundAfter.clear();
    g.ChosenCase = kGenitive;
    if (!absent && readings.find('2') != std::string::npos && g.CaseString.find('2') == std::string::npos)
        for (int k = g.First(); k <= g.Last(); ++k) Word(k).TargetNumber = TLiczba::Singular;
}

// недостаточно before a noun in the genitive counts it: too little of it,
// za mało (Недостаточно прав: Za mało uprawnień, недостаточно памяти: za
// mało pamięci); niewystarczająco is the degree of a quality (недостаточно
// быстро: niewystarczająco szybko).
void TRegulyOprogramowania::RenderRussianTooLittle() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        // The parse may have put недостаточно into the noun's group.
        if (!WordIs(i, "nedostatočno"_cp, kAnyCase) || !InNounGroup(i + 1) || GroupStart(i + 1) < i ||
            !ClassIs(NounGroupHead(i + 1), kClassNoun) ||
            Word(NounGroupHead(i + 1)).CaseString.find_first_of("2B") == std::string::npos)
            continue;
        TCustomWypGrupa& g = *Word(i + 1).Group();
        Word(i).NumberText = "za mało"_cp;
        Word(i).FoundAfter.clear();
        g.ChosenCase = kGenitive;
    }
}

void TRegulyOprogramowania::RenderRussianDefaults() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        // The dictionary may hold the phrase as one headword, joined into
        // one word, or the two words stand apart.
        const bool apart = WordIs(i, "po", kAnyCase) && WordEquals(i + 1, "umolčanie"_cp);
        if (!apart && !WordEquals(i, "po umolčaniű"_cp)) continue;
        TCustomWypSlowo& po = Word(i);
        TCustomWypSlowo& noun = Word(apart ? i + 1 : i);
        // The noun group the default belongs to ends right before по; a
        // chain of genitives (Размер окна) belongs to its first noun.
        int start = -1;
        const std::string& between = WordList.BeforeAfter(i).Before + WordList.BeforeAfter(i - 1).After;
        const bool plainJoin = between.find_first_not_of(' ') == std::string::npos;
        if (ValidWord(i - 1) && InNounGroup(i - 1) && plainJoin &&
            ClassIs(NounGroupHead(i - 1), kClassNoun)) {
            start = GroupStart(i - 1);
            while (GroupTypeIs(start, gt::GenitiveObject) && ValidWord(start - 1) && InNounGroup(start - 1) &&
                   ClassIs(NounGroupHead(start - 1), kClassNoun))
                start = GroupStart(start - 1);
            // After a preposition the group starts with it; the adjective
            // goes after the preposition, before the group's words.
            while (ValidWord(start) && ClassIs(start, kClassPreposition)) ++start;
        }
        const int head = start >= 0 ? NounGroupHead(start) : -1;
        // A compound joined by a hyphen (веб-браузер) is one noun: the
        // adjective goes before its first part.
        while (head >= 0 && ValidWord(start - 1) && WordList.BeforeAfter(start - 1).After == "-") --start;
        // An accelerator on по stays on the word that replaces it.
        const bool marked = WordList.BeforeAfter(i).Before.find_first_of("_&") != std::string::npos;
        if (head < 0 || marked || !ValidWord(start)) {
            po.NumberText = "domyślnie"_cp.str();
            if (apart) noun.Emitted = false;
            continue;
        }
        const TCustomWypGrupa& g = *Word(head).Group();
        TRodzaj gender = g.TargetGender;
        if (!IsKnown(gender)) {
            const std::string code = Word(head).EquivalentCodeOfClasses(false, WordClassBit(kClassNoun));
            gender = code.empty() ? TRodzaj::None : GenderOfCode(code, kLangPolish, true);
        }
        TLiczba number = Word(head).EquivalentTargetNumber();
        if (number != TLiczba::Plural)
            number = g.TargetNumber > TLiczba::None ? g.TargetNumber : g.SourceNumber;
        const int polishCase = IsChosen(g.ChosenCase) ? ToStored(g.ChosenCase) : 1;
        std::string adjective = DefaultAdjective(gender, number, polishCase);
        // At the start of a sentence the adjective takes the capital the
        // noun had only for standing first.
        TCustomWypSlowo& first = Word(start);
        if (first.CapitalisedSource && !first.AllCapsSource && !first.EachWordCapitalised &&
            (first.SentenceStart || start == 0)) {
            adjective[0] = 'D';
            first.CapitalisedSource = false;
            first.SentenceStart = false;
        }
        first.AddInsertedBefore(adjective);
        po.Emitted = false;
        noun.Emitted = false;
    }
}

void TRegulyOprogramowania::ChoosePolishPlacePrepositions() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!ClassIs(p, kClassPreposition) || !Word(p).Emitted || HasFlag(p, wf::ForcedEquivalent) ||
            !IsNounGroupStart(p + 1) || !GroupCaseIn(p + 1, "6F", false))
            continue;
        const int h = NounGroupHead(p + 1);
        if (!ValidWord(h) || !ClassIs(h, kClassNoun)) continue;
        std::string place = Word(h).FirstEquivalent(true);
        place = place.substr(0, place.find(' '));
        std::string now;
        if (WordIn(p, "<v><vo>", kAnyCase) && InAngleList(place, kPolishOnPlaces, true, false))
            now = "na";
        else if (WordIs(p, "na", kAnyCase) && InAngleList(place, kPolishInPlaces, true, false))
            now = "w";
        if (now.empty()) continue;
        Word(p).NumberText = now;
        Word(p).FoundAfter.clear();
    }
}

} // namespace pramik2
