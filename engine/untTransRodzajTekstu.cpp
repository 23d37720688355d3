// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransRodzajTekstu.h"

#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Beginnings of words, lower case, in engine form, comma-separated. A strong sign alone makes
// a paragraph software text; a weak one needs another sign beside it.
const std::string kPolishStrong =
    "klikn,dwuklik,przycisk,dialogow,ikon,kursor,klawisz,plik,folder,formant,czcionk,"
    "kontekstow,nawigator,pole wyboru,zaloguj,serwer,skrypt,makr,wtyczk,aplikacj,"
    "przeglądark,libreoffice"_cp.str();
const std::string kPolishWeak =
    "komputer,zainstal,menu,skrót,okn,okien,dokument,arkusz,tabel,kolumn,komórk,wiersz,zakładk,ekran,"
    "opcj,ustawie,zaznacz,polecen,program,tekst,akapit,format,edyt,"
    "wstaw,zapisz,zapisa,przeciągn,myszy,myszą,myszk,hasł,pasek,pasku,"
    "prezentacj,"
    // The words help pages use for what a program computes and shows.
    "wartoś,określ,obiekt,zwraca,funkcj,wyświetl,oblicz,bieżąc,wprowadź,wprowadz,zakres,element,zmienn,"
    "odwołan,indeks,kreator,wykres,macierz,formuł,slajd,domyśln,parametr,argument,użytkownik,numeracj,"
    "edycj,wybierz,wpisz,dane,danych,wyraże,liczb"_cp.str();
const std::string kRussianStrong =
    "libreoffice,şëlkn,şelkn,knopk,dialogov,kursor,klaviš,fajl,flažok,flažk,vkladk,âčejk,šrift,"
    "kontekstn,navigator,brauzer,server,skript,makros,komp'űter"_cp.str();
const std::string kRussianWeak =
    "menű,ustanovit,ustanovk,okn,okon,dokument,list,tablic,stolbc,stolbec,strok,značk,papk,"
    "parametr,nastrojk,nastroek,vydel,komand,tekst,"
    "abzac,format,pravk,vstav,sohran,myš,parol',"
    "panel,prilož,prezentac,"
    "značeni,opredel,ob$ekt,vozvraş,funkci,otobraža,vyčisl,tekuş,vvedite,vvod,diapazon,ělement,peremenn,"
    "ssylk,ukazatel,master,diagramm,massiv,formul,slajd,po umolčaniű,argument,pol'zovatel,numerac,"
    "vyberite,ukažite,danny,vyraženi,čisl"_cp.str();

bool IsWordByte(const TKontekstTlumaczenia& context, unsigned char c) {
    return context.IsLetter(c) || c == '\'';
}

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
    const std::string& strong = russian ? kRussianStrong : kPolishStrong;
    const std::string& weak = russian ? kRussianWeak : kPolishWeak;
    int score = 0;
    std::string lastWeak;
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
        const std::string pair = word + " " + LowerCase1250(text.substr(k, e - k));
        i = j;
        if (StartsWithAnyOf(word, strong, true) || (e > k && StartsWithAnyOf(pair, strong, true))) {
            score += 2;
        } else if (StartsWithAnyOf(word, weak, true) || (e > k && StartsWithAnyOf(pair, weak, true))) {
            // The same weak sign twice (okno … okna) is one sign.
            if (!lastWeak.empty() && word.compare(0, 4, lastWeak, 0, 4) == 0) continue;
            lastWeak = word;
            score += 1;
        }
        if (score >= 2) return true;
    }
    return false;
}

} // namespace pramik2
