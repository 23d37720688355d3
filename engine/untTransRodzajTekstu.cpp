// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransRodzajTekstu.h"

#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Beginnings of words, lower case, in engine form, comma-separated. A strong sign alone makes
// a paragraph software text; a weak one needs another sign beside it.
const std::string kPolishStrong =
    "klikn,dwuklik,przycisk,dialogow,ikon,kursor,klawisz,plik,folder,formant,czcionk,"
    "kontekstow,nawigator,pole wyboru,zaloguj,serwer,skrypt,makr,wtyczk,aplikacj,"
    "przeglądark,libreoffice,drukark,sterownik,"
    // Keys a help sentence names (Naciśnij Shift+F3).
    "shift,ctrl"_cp.str();
const std::string kPolishWeak =
    "komputer,zainstal,menu,skrót,okn,okien,dokument,arkusz,tabel,kolumn,komórk,wiersz,zakładk,ekran,"
    "opcj,ustawie,zaznacz,polecen,program,tekst,akapit,format,edyt,"
    "wstaw,zapisz,zapisa,przeciągn,myszy,myszą,myszk,hasł,pasek,pasku,"
    "prezentacj,"
    // The words help pages use for what a program computes and shows.
    "wartoś,określ,obiekt,zwraca,funkcj,wyświetl,oblicz,bieżąc,wprowadź,wprowadz,zakres,element,zmienn,"
    "odwołan,indeks,kreator,wykres,macierz,formuł,slajd,domyśln,parametr,argument,użytkownik,numeracj,"
    "edycj,wybierz,wpisz,dane,danych,wyraże,liczb,"
    // The steps of a task, and a dialog's field by its whole word (polu, not
    // polubić).
    "czynnoś,polu ,pola ,"
    // What one does to a program and its data: komórek is the plural of
    // komórk, which its letters do not begin.
    "komórek,skopiuj,sformat,wydruk,aktualizac,instalac,"
    // Forms whose stem changes (w formacie, w komórce) and the words of a
    // program's views, controls and data that help sentences alone carry.
    "formaci,komórce,wpisa,wyrówn,krawędz,podgląd,uchwyt,strzałk,formularz,rekord,kwerend,szablon,"
    "eksport,import,przewij,ukryj,ukryw,pdf,html,xml,csv,sql,ascii,"
    // The words of program messages (Brak uprawnień, Nazwa strumienia, Nowa
    // sesja, Następna strona), which everyday talk has too, but seldom in a line of its own;
    // a catalogue one orders from is everyday.
    "błąd,błęd,uprawnie,pakiet,sesj,stron,strumie,urządze,konfigur,połącze,systemow,drukowan,"
    // A control's background and the list one picks from (kolor tła, z listy).
    "tła ,tło ,tłem ,z listy,na liście,listy rozwijan"_cp.str();
const std::string kRussianStrong =
    "libreoffice,şëlkn,şelkn,knopk,dialogov,kursor,klaviš,fajl,vkladk,âčejk,âčeek,šrift,"
    "kontekstn,navigator,brauzer,server,skript,makros"_cp.str();
const std::string kRussianWeak =
    // Everyday talk has a computer in it too (Вы пробовали перезагрузить
    // компьютер?): the word alone is no help text.
    "komp'űter,menű,ustanovit,ustanovk,okn,okon,dokument,list,tablic,stolbc,stolbec,strok,značk,papk,"
    "parametr,nastrojk,nastroek,vydel,komand,tekst,"
    "abzac,format,pravk,vstav,sohran,myš,parol',"
    // A check box, but also the little flag a child waves.
    "flažok,flažk,"
    "panel,prilož,prezentac,"
    "značeni,opredel,ob$ekt,vozvraş,funkci,otobraža,otobražen,vyčisl,tekuş,vvedite,vvod,diapazon,ělement,"
    "peremenn,"
    "ssylk,ukazatel,master,diagramm,massiv,formul,slajd,po umolčaniű,argument,pol'zovatel,numerac,"
    "vyberite,ukažite,danny,vyraženi,čisl,"
    // The words of program messages (Неподписанный пакет, Новый сеанс).
    "paket,seans,služb,ustrojstv,podklűčeni,sistemn"_cp.str();

// What a function or a command does, said by the verb that opens its
// description with no subject (Возвращает значение…, Задаёт ширину…): a
// paragraph of everyday prose seldom opens so, help text often; служит для
// too. Whole words, lower case, in engine form; the present with е for ё too.
const std::string kRussianOpeners =
    "<vozvraşaet><vyčislâet><opredelâet><zadaët><zadaet><ukazyvaet><vyvodit><otobražaet><okruglâet>"
    "<preobrazuet><prokručivaet><otražaet><zaşişaet><propuskaet><vstavlâet><udalâet><sozdaët><sozdaet>"
    "<dobavlâet><peremeşaet><izmenâet><vyravnivaet><formatiruet><sortiruet><gruppiruet><konvertiruet>"
    "<vydelâet><zamenâet><ustanavlivaet><pereklűčaet><podsčityvaet><summiruet><sravnivaet><izvlekaet>"
    "<obrezaet><usekaet><kopiruet><importiruet><ěksportiruet><otkryvaet><zakryvaet>"_cp.str();

// The same in Polish help (Zwraca wartość…, Włącza lub wyłącza tryb…,
// Określa szerokość…); a reflexive verb (Zmienia się pogoda) is no opener.
const std::string kPolishOpeners =
    "<zwraca><oblicza><określa><ustala><wyświetla><zaokrągla><przekształca><konwertuje><przewija><wstawia>"
    "<usuwa><dodaje><przesuwa><wyrównuje><formatuje><sortuje><grupuje><zaznacza><zastępuje><ustawia>"
    "<przełącza><sumuje><wyodrębnia><kopiuje><importuje><eksportuje><włącza><wyłącza><umożliwia>"
    "<uniemożliwia><definiuje><przypisuje><wyszukuje><zlicza><obcina><scala><odświeża>"_cp.str();

// The words of office documents and their help that everyday prose seldom
// uses (колонтитул, сноска, подменю, панель инструментов), and weaker ones it
// uses in passing (запрос, шаблон, рамка, разрыв, стиль, режим); a field,
// поле, by its whole word, since пол- begins many everyday words.
const std::string kRussianHelpStrong =
    "kolontitul,snosk,podmenű,bukvic,giperssyl,panel' instrument,paneli instrument"_cp.str();
const std::string kRussianHelpWeak =
    "zapros,šablon,fil'tr,ramk,razryv,marker,zalivk,figur,stil',pole ,polâ ,polej ,polű ,"
    "zapis',zapisi ,sloj,linejk,kontur,režim,kopi,vyravniva,grafik"_cp.str();
// Help describes what a setting or a command does without naming it, in the
// passive (Указывается степень…, Отображаются сочетания…) or with the verb
// first (Показывает…, Позволяет…).
const std::string kRussianHelpOpeners =
    "<ukazyvaetsâ><ukazyvaűtsâ><zadaëtsâ><zadaetsâ><zadaűtsâ><opredelâetsâ><opredelâűtsâ><otobražaetsâ>"
    "<otobražaűtsâ><vstavlâetsâ><vstavlâűtsâ><vyvoditsâ><vyčislâetsâ><sozdaëtsâ><sozdaetsâ><pokazyvaet>"
    "<vklűčaet><otklűčaet><pozvolâet><proverâet><risuet><pereimenovyvaet><podbiraet><primenâet><naznačaet>"
    "<zapuskaet><pečataet><svâzyvaet><ob$edinâet><razdelâet><povtorâet><otmenâet><vosstanavlivaet>"
    "<očişaet><soderžit><perehodit>"_cp.str();
// The reader's imperatives that help writes before the name of a menu, a
// command or a dialog (Выберите Справка - Проверить наличие обновлений).
const std::string kRussianLabelImperatives =
    "<vyberite><perejdite><otkrojte><vypolnite><vvedite><ukažite><nažmite><zadajte><ustanovite><vydelite>"_cp
        .str();
// A title of a help page or a label of a program, no sentence, is short: one
// weak sign names its subject (Мастер повестки дня - Завершение; Разрыв
// страницы между группами; Nazwa strumienia).
constexpr int kTitleWords = 10;

// The reader's imperatives that open a step of Polish help (Wybierz kolor
// tła z listy.); a step alone on its line is help when another sign goes
// with it, where everyday talk would say it with a thing of its own (Wybierz
// prezent.). Whole words, lower case, in engine form.
const std::string kPolishStepImperatives =
    "<wybierz><zaznacz><wpisz><wprowadź><wykonaj><określ><ustaw><przeciągnij><naciśnij><wskaż><powtórz>"
    "<usuń><dodaj><zmień><wstaw><użyj>"_cp.str();

// The Polish words for the controls a label names.
const std::string kPolishControls = "zakładk,menu,polecen,opcj,kart,okn"_cp.str();

// Help paragraphs carry a weak sign in every few words; prose mentions them in passing.
constexpr int kWordsPerWeakSign = 20;

bool IsWordByte(const TKontekstTlumaczenia& context, unsigned char c) {
    return context.IsLetter(c) || c == '\'';
}

// A list of word beginnings sorted by first byte, made once: a paragraph asks
// it about each of its words, and a word is compared only with the
// beginnings of its own first byte.
class TPoczatki {
  public:
    explicit TPoczatki(const std::string& list) : list_(list) {
        std::size_t from = 0;
        while (from < list_.size()) {
            const std::size_t comma = list_.find(',', from);
            const std::size_t end = comma == std::string::npos ? list_.size() : comma;
            const std::string_view item = std::string_view(list_).substr(from, end - from);
            if (!item.empty()) {
                byFirst_[static_cast<unsigned char>(item[0])].push_back(item);
                if (const std::size_t blank = item.find(' '); blank != std::string_view::npos)
                    twoWords_.emplace_back(item.substr(0, blank), item.substr(blank + 1));
            }
            from = end + 1;
        }
    }
    // A beginning of the word (of letters, no blank).
    bool BeginsWord(std::string_view word) const {
        if (word.empty()) return false;
        for (const std::string_view item : byFirst_[static_cast<unsigned char>(word[0])])
            if (word.starts_with(item)) return true;
        return false;
    }
    // A beginning of the word, a blank and the next word (next() gives it
    // lower-cased) that is not the word's alone: one of two words, whose first
    // is the word itself.
    template <class F> bool BeginsPair(std::string_view word, F next) const {
        for (const auto& [first, second] : twoWords_)
            if (word == first && next().starts_with(second)) return true;
        return false;
    }

  private:
    const std::string& list_;
    std::vector<std::string_view> byFirst_[256];
    std::vector<std::pair<std::string_view, std::string_view>> twoWords_;
};

} // namespace

bool IsSoftwareText(std::string_view text, const TKontekstTlumaczenia& context) {
    const ByteSet& codes = context.Settings.ProfileCodes;
    if (codes.Has(kSubjectComputing)) return true;
    // A kind the user chose that is not the general one decides alone.
    if (!context.Settings.RodzajTekstuAuto) {
        ByteSet other = codes;
        other.Remove(0);
        if (!other.Empty()) return false;
    }
    const bool russian = context.RussianSource();
    // The lists live as long as their beginnings, which point into them.
    static const std::string russianStrongList = kRussianStrong + "," + kRussianHelpStrong;
    static const std::string russianWeakList = kRussianWeak + "," + kRussianHelpWeak;
    static const TPoczatki polishStrong(kPolishStrong), polishWeak(kPolishWeak),
        russianStrong(russianStrongList), russianWeak(russianWeakList), polishControls(kPolishControls);
    const TPoczatki& strong = russian ? russianStrong : polishStrong;
    const TPoczatki& weak = russian ? russianWeak : polishWeak;
    int weakSigns = 0;
    int words = 0;
    std::string lastWeak;
    bool step = false;
    int ownSign = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsWordByte(context, static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && IsWordByte(context, static_cast<unsigned char>(text[j]))) ++j;
        std::string word = LowerCase1250(text.substr(i, j - i));
        // Two-word signs (pole wyboru) are read with the next word.
        std::size_t k = j;
        while (k < text.size() && text[k] == ' ') ++k;
        std::size_t e = k;
        while (e < text.size() && IsWordByte(context, static_cast<unsigned char>(text[e]))) ++e;
        auto next = [&] { return LowerCase1250(text.substr(k, e - k)); };
        i = j;
        ++words;
        if (words == 1 && russian &&
            (kRussianOpeners.find("<" + word + ">") != std::string::npos ||
             kRussianHelpOpeners.find("<" + word + ">") != std::string::npos ||
             (word == "služit"_cp.view() && e > k && next() == "dlâ"_cp.view())))
            return true;
        if (words == 1 && !russian && kPolishStepImperatives.find("<" + word + ">") != std::string::npos)
            step = true;
        if (words == 1 && !russian && kPolishOpeners.find("<" + word + ">") != std::string::npos &&
            !(e > k && next() == "się"_cp.view()))
            return true;
        if (strong.BeginsWord(word) || (e > k && strong.BeginsPair(word, next))) return true;
        // The word for a control before a capitalised name is a label
        // (zakładkę Sieć, menu Widok, polecenie Zapisz).
        if (e > k && words > 1 && !russian && polishControls.BeginsWord(word) &&
            LowerCase1250(text.substr(k, 1)) != text.substr(k, 1))
            return true;
        // So does the verb of choosing before one (Wybierz Widok - Cieniowanie
        // pól); one presses a key too (naciśnij Enter), in any text.
        if (e > k && !russian && word == "wybierz" && LowerCase1250(text.substr(k, 1)) != text.substr(k, 1))
            return true;
        if (e > k && russian && kRussianLabelImperatives.find("<" + word + ">") != std::string::npos &&
            LowerCase1250(text.substr(k, 1)) != text.substr(k, 1))
            return true;
        if (weak.BeginsWord(word) || (e > k && weak.BeginsPair(word, next))) {
            // The same weak sign twice (okno … okna) is one sign.
            if (!lastWeak.empty() && word.compare(0, 4, lastWeak, 0, 4) == 0) continue;
            lastWeak = word;
            ++weakSigns;
            // The step's own verb is no second sign of it.
            if (step && words == 1) ownSign = 1;
        }
    }
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    if (step && weakSigns - ownSign >= 1 && words <= kTitleWords && end != std::string_view::npos &&
        std::string_view("!?").find(text[end]) == std::string_view::npos)
        return true;
    if (weakSigns == 1 && words <= kTitleWords) {
        if (end != std::string_view::npos &&
            std::string_view(".!?:;").find(text[end]) == std::string_view::npos)
            return true;
    }
    // Weak signs are words of everyday prose too (значение, dane, число): a letter or a
    // report that uses two of them in passing is not help text, whose paragraphs are
    // short and dense with them.
    return weakSigns >= 2 && words <= kWordsPerWeakSign * weakSigns;
}

bool IsInstructionText(std::string_view text, const TKontekstTlumaczenia& context) {
    if (!context.RussianSource()) return false;
    int sentences = 0;
    bool counted = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '.' || c == '!' || c == '?') {
            counted = false;
            ++i;
            continue;
        }
        if (!IsWordByte(context, c)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && IsWordByte(context, static_cast<unsigned char>(text[j]))) ++j;
        const std::string word = LowerCase1250(text.substr(i, j - i));
        i = j;
        // Сварите, положите, достаньте, подавайте; на сайте is no imperative.
        const bool imperative = word.size() >= 5 && word != "sajte" &&
                                (word.ends_with("ite") || word.ends_with("jte") || word.ends_with("'te"));
        if (imperative && !counted) {
            counted = true;
            ++sentences;
        }
    }
    return sentences >= 2;
}

} // namespace pramik2
