// SPDX-License-Identifier: GPL-3.0-or-later
// The table of stored values. Defaults here are the factory defaults that
// SetDefaults gives; a test holds the two together.
#include "settings/untUstawienia_Wartosci.h"

namespace pramik2 {

namespace {

using T = TTransUstawienia;

// clang-format off
const TValueDescriptor kValues[] = {
    // Recent files and documents; the recent files and "FormatTekstuIn" have
    // rules of their own, and the loads read "DomyslneRozszerzenie" first.
    {.Name = "DomyslneRozszerzenie", .Type = TValueType::String, .Field = &T::DomyslneRozszerzenie, .Saves = kSaveAuto, .VariableDefault = true},

    // Interface; the loads take "TrybPracy" by its own rule and never read
    // "JezykInterfejsu" (the interface of this product is always Polish).
    {.Name = "JezykInterfejsu", .Type = TValueType::Byte, .Field = &T::JezykInterfejsu, .Default = 0, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "TrybPracy", .Type = TValueType::Byte, .Field = &T::TrybPracy, .Default = 0, .Saves = kSaveAuto},
    {.Name = "PasekFormatowania", .Type = TValueType::Flag, .Field = &T::PasekFormatowania, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PaskiStanu", .Type = TValueType::Flag, .Field = &T::PaskiStanu, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PasekStanuProgramu", .Type = TValueType::Flag, .Field = &T::PasekStanuProgramu, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PasekWymowy", .Type = TValueType::Flag, .Field = &T::PasekWymowy, .Default = false, .Loads = 0, .Saves = kSaveAuto},
    {.Name = "PasekNarzedziowy", .Type = TValueType::Flag, .Field = &T::PasekNarzedziowy, .Default = true, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary, .Setter = [](T& s, std::int64_t v) { s.SetPasekNarzedziowy(v != 0); }, .SetterAlways = true},
    {.Name = "IkonyGraficzne", .Type = TValueType::Flag, .Field = &T::IkonyGraficzne, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto, .Setter = [](T& s, std::int64_t v) { s.SetIkonyGraficzne(v != 0); }},
    {.Name = "PasekLitery", .Type = TValueType::Flag, .Field = &T::PasekLitery, .Default = false, .Loads = kLoadDictionary, .Saves = kSaveDictionary, .Setter = [](T& s, std::int64_t v) { s.SetPasekLitery(v != 0); }, .SetterAlways = true},
    {.Name = "NaWierzchu", .Type = TValueType::Flag, .Field = &T::NaWierzchu, .Default = false, .Loads = kLoadDictionary, .Saves = kSaveDictionary, .Setter = [](T& s, std::int64_t v) { s.SetNaWierzchu(v != 0); }, .SetterAlways = true},
    {.Name = "LiteryPodobne", .Type = TValueType::Flag, .Field = &T::LiteryPodobne, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "CzcionkaW2K", .Type = TValueType::Flag, .Field = &T::CzcionkaW2K, .Default = true, .Loads = kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary, .VariableDefault = true},
    {.Name = "CzcionkaInterfejsu", .Type = TValueType::Font, .Field = &T::InterfaceFont, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary, .FontFlags = kFontName | kFontSize},
    {.Name = "CzcionkaSlownika", .Type = TValueType::Font, .Field = &T::DictionaryFont, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary, .FontFlags = kFontName | kFontSize},
    {.Name = "CzcionkaListySlow", .Type = TValueType::Font, .Field = &T::WordListFont, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary, .FontFlags = kFontName | kFontSize},
    {.Name = "CzcionkaEdycji", .Type = TValueType::Font, .Field = &T::EditFont, .Loads = kLoadFull, .Saves = kSaveAuto, .FontFlags = kFontName | kFontSize},
    {.Name = "KolorHaslo", .Type = TValueType::Integer, .Field = &T::KolorHaslo, .Default = clBlack, .Loads = kLoadDictionary, .Saves = kSaveDictionary},
    {.Name = "KolorGramCzescMowy", .Type = TValueType::Integer, .Field = &T::KolorGramCzescMowy, .Default = clBlue, .Loads = kLoadDictionary, .Saves = kSaveDictionary},
    {.Name = "KolorGramRodzaj", .Type = TValueType::Integer, .Field = &T::KolorGramRodzaj, .Default = clPurple, .Loads = kLoadDictionary, .Saves = kSaveDictionary},
    {.Name = "KolorGramInne", .Type = TValueType::Integer, .Field = &T::KolorGramInne, .Default = clTeal, .Loads = kLoadDictionary, .Saves = kSaveDictionary},
    {.Name = "KolorOdpowiednik", .Type = TValueType::Integer, .Field = &T::KolorOdpowiednik, .Default = clBlack, .Loads = kLoadDictionary, .Saves = kSaveDictionary},
    {.Name = "KolorTlo", .Type = TValueType::Integer, .Field = &T::KolorTlo, .Default = clWhite, .Loads = kLoadDictionary, .Saves = kSaveDictionary},

    // Program behaviour
    {.Name = "AutozapisPreferencji", .Type = TValueType::Flag, .Field = &T::AutozapisPreferencji, .Default = true, .Loads = kLoadFull, .Saves = kSaveAlways},
    {.Name = "ZapamietujPolozenieOkna", .Type = TValueType::Flag, .Field = &T::ZapamietujPolozenieOkna, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PytajCzyZapisac", .Type = TValueType::Flag, .Field = &T::PytajCzyZapisac, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PytajCzyNadpisac", .Type = TValueType::Flag, .Field = &T::PytajCzyNadpisac, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "UsuwajPrzetlumaczone", .Type = TValueType::Flag, .Field = &T::UsuwajPrzetlumaczone, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "BlokujUkladKlawiatury", .Type = TValueType::Flag, .Field = &T::BlokujUkladKlawiatury, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "SprawdzajKierunekTekstu", .Type = TValueType::Flag, .Field = &T::SprawdzajKierunekTekstu, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ObaSlowniki", .Type = TValueType::Flag, .Field = &T::ObaSlowniki, .Default = false, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "MinimalizujDoTraya", .Type = TValueType::Flag, .Field = &T::MinimalizujDoTraya, .Default = false, .Loads = kLoadDictionary, .Saves = kSaveDictionary},
    {.Name = "UruchomPrzyStarcie", .Type = TValueType::Flag, .Field = &T::UruchomPrzyStarcie, .Default = false, .Loads = kLoadDictionary, .Saves = kSaveDictionary},
    {.Name = "TlumaczPoImporcie", .Type = TValueType::Flag, .Field = &T::TlumaczPoImporcie, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "OdrebnyFormat", .Type = TValueType::Flag, .Field = &T::OdrebnyFormat, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "KursorWDolnym", .Type = TValueType::Flag, .Field = &T::KursorWDolnym, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ZachowujPrzeklad", .Type = TValueType::Flag, .Field = &T::ZachowujPrzeklad, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "Autozapis", .Type = TValueType::Flag, .Field = &T::Autozapis, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto, .Setter = [](T& s, std::int64_t v) { s.SetAutozapis(v != 0); }},
    {.Name = "AutozapisTimeMin", .Type = TValueType::Integer, .Field = &T::AutozapisTimeMin, .Default = 10, .Loads = kLoadFull, .Saves = kSaveAuto, .Setter = [](T& s, std::int64_t v) { s.SetAutozapisTimeMin(static_cast<std::int32_t>(v)); }},
    {.Name = "AutozapisTylkoTlum", .Type = TValueType::Flag, .Field = &T::AutozapisTylkoTlum, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},

    // Translation
    {.Name = "DrugieZnaczenie", .Type = TValueType::Flag, .Field = &T::DrugieZnaczenie, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "TlumaczWielkimi", .Type = TValueType::Flag, .Field = &T::TlumaczWielkimi, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "TlumaczZWielkiej", .Type = TValueType::Flag, .Field = &T::TlumaczZWielkiej, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "BezAkcentow", .Type = TValueType::Flag, .Field = &T::BezAkcentow, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "BezAkcentowDuze", .Type = TValueType::Flag, .Field = &T::BezAkcentowDuze, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "TekstWyjsciowy", .Type = TValueType::Integer, .Field = &T::TekstWyjsciowy, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .NegativeToZero = true},
    {.Name = "KopiujTekstZrodlowy", .Type = TValueType::Integer, .Field = &T::KopiujTekstZrodlowy, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "UzywajArchiwum", .Type = TValueType::Flag, .Field = &T::UzywajArchiwum, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "TlumaczenieDoArchiwum", .Type = TValueType::Flag, .Field = &T::TlumaczenieDoArchiwum, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ArchiwumProcent", .Type = TValueType::Integer, .Field = &T::ArchiwumProcent, .Default = 100, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "SzybkieTlumaczenie", .Type = TValueType::Flag, .Field = &T::SzybkieTlumaczenie, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "RodzajTekstuAuto", .Type = TValueType::Flag, .Field = &T::RodzajTekstuAuto, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "UzywajAutokorekty", .Type = TValueType::Flag, .Field = &T::UzywajAutokorekty, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ZaznaczNieznane", .Type = TValueType::Flag, .Field = &T::ZaznaczNieznane, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ZaznaczNieprzetlumaczone", .Type = TValueType::Flag, .Field = &T::ZaznaczNieprzetlumaczone, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ZaznaczWieloznaczne", .Type = TValueType::Flag, .Field = &T::ZaznaczWieloznaczne, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "NieznaneCzcionka", .Type = TValueType::Font, .Field = &T::UnknownFont, .Loads = kLoadFull, .Saves = kSaveAuto, .FontFlags = kFontStyle | kFontColour},
    {.Name = "NieprzetlumaczoneCzcionka", .Type = TValueType::Font, .Field = &T::UntranslatedFont, .Loads = kLoadFull, .Saves = kSaveAuto, .FontFlags = kFontStyle | kFontColour},
    {.Name = "WieloznaczneCzcionka", .Type = TValueType::Font, .Field = &T::AmbiguousFont, .Loads = kLoadFull, .Saves = kSaveAuto, .FontFlags = kFontStyle | kFontColour},
    {.Name = "SledzZdania", .Type = TValueType::Flag, .Field = &T::SledzZdania, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "SledzSlowa", .Type = TValueType::Flag, .Field = &T::SledzSlowa, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},

    // Grammar options of the engine
    {.Name = "ZaimekYou", .Type = TValueType::Byte, .Field = &T::ZaimekYou, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 7, .Replacement = 0},
    {.Name = "PomijajZaimkiOsobowe", .Type = TValueType::Flag, .Field = &T::PomijajZaimkiOsobowe, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PodmiotMeski", .Type = TValueType::Flag, .Field = &T::PodmiotMeski, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "EnTyWyZWielkiej", .Type = TValueType::Flag, .Field = &T::EnTyWyZWielkiej, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ImperativProsze", .Type = TValueType::Flag, .Field = &T::ImperativProsze, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ZmieniajSzykEN", .Type = TValueType::Flag, .Field = &T::ZmieniajSzykEN, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ZmieniajSzykPL", .Type = TValueType::Flag, .Field = &T::ZmieniajSzykPL, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "TekstArchaiczny", .Type = TValueType::Flag, .Field = &T::TekstArchaiczny, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PanPaniGrzecznosciowe", .Type = TValueType::Flag, .Field = &T::PanPaniGrzecznosciowe, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "WstawiajPrzedimki", .Type = TValueType::Flag, .Field = &T::WstawiajPrzedimki, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PrzeszloscDokonane", .Type = TValueType::Flag, .Field = &T::PrzeszloscDokonane, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PrzyszloscDokonane", .Type = TValueType::Flag, .Field = &T::PrzyszloscDokonane, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ModalDokonane", .Type = TValueType::Flag, .Field = &T::ModalDokonane, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "InfDokonane", .Type = TValueType::Flag, .Field = &T::InfDokonane, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},

    // Russian and Polish options
    {.Name = "RuZaimekVy", .Type = TValueType::Byte, .Field = &T::RuZaimekVy, .Default = 7, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 7, .Replacement = 7},
    {.Name = "RuPomijajZaimki", .Type = TValueType::Flag, .Field = &T::RuPomijajZaimki, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "RuKonwersjaNieznanych", .Type = TValueType::Byte, .Field = &T::RuKonwersjaNieznanych, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 2, .Replacement = 0},
    {.Name = "RuKonwersjaNietlumaczonych", .Type = TValueType::Byte, .Field = &T::RuKonwersjaNietlumaczonych, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 2, .Replacement = 0},
    {.Name = "RuSovetskijRadziecki", .Type = TValueType::Flag, .Field = &T::RuSovetskijRadziecki, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "RuTyWyZWielkiej", .Type = TValueType::Flag, .Field = &T::RuTyWyZWielkiej, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "RusGramZaimekMy", .Type = TValueType::Byte, .Field = &T::RusGramZaimekMy, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 1, .Replacement = 0},
    {.Name = "RusGramZaimekOni", .Type = TValueType::Byte, .Field = &T::RusGramZaimekOni, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 1, .Replacement = 0},
    {.Name = "RusGramCzasPrzyszly", .Type = TValueType::Byte, .Field = &T::RusGramCzasPrzyszly, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 2, .Replacement = 0},
    {.Name = "RusGramTrybRozkazujacy", .Type = TValueType::Byte, .Field = &T::RusGramTrybRozkazujacy, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 6, .Replacement = 0},
    {.Name = "PolGramTrybRozkazujacy", .Type = TValueType::Byte, .Field = &T::PolGramTrybRozkazujacy, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 2, .Replacement = 0},
    {.Name = "PolGramZmieniajSzykPrzydawkiPrzym", .Type = TValueType::Flag, .Field = &T::PolGramZmieniajSzykPrzydawkiPrzym, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "PolKonwersjaNieznanych", .Type = TValueType::Byte, .Field = &T::PolKonwersjaNieznanych, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 2, .Replacement = 1},
    {.Name = "PolKonwersjaNietlumaczonych", .Type = TValueType::Byte, .Field = &T::PolKonwersjaNietlumaczonych, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 2, .Replacement = 1},
    {.Name = "WyswietlajWymowe", .Type = TValueType::Byte, .Field = &T::WyswietlajWymowe, .Default = 0, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary, .Bound = 2, .Replacement = 0},
    {.Name = "RusWyswietlajPodHaslem", .Type = TValueType::Byte, .Field = &T::RusWyswietlajPodHaslem, .Default = 1, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},

    // Options named for the grammars of other languages of the product line
    {.Name = "DeuPodmiotMeski", .Type = TValueType::Flag, .Field = &T::DeuPodmiotMeski, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuSS", .Type = TValueType::Flag, .Field = &T::DeuSS, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuZapisDwiemaLiterami", .Type = TValueType::Flag, .Field = &T::DeuZapisDwiemaLiterami, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuWariantyArchaiczne", .Type = TValueType::Flag, .Field = &T::DeuWariantyArchaiczne, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuZapisSkroconyE", .Type = TValueType::Flag, .Field = &T::DeuZapisSkroconyE, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuWylaczZlozenia3", .Type = TValueType::Flag, .Field = &T::DeuWylaczZlozenia3, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuWylaczZlozenia", .Type = TValueType::Flag, .Field = &T::DeuWylaczZlozenia, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuZlozeniaWszystkie", .Type = TValueType::Flag, .Field = &T::DeuZlozeniaWszystkie, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuTyWyZWielkiej", .Type = TValueType::Flag, .Field = &T::DeuTyWyZWielkiej, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuPomijajZaimkiOsobowe", .Type = TValueType::Flag, .Field = &T::DeuPomijajZaimkiOsobowe, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuZmieniajSzyk", .Type = TValueType::Flag, .Field = &T::DeuZmieniajSzyk, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuWerdenDokonane", .Type = TValueType::Flag, .Field = &T::DeuWerdenDokonane, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "FrPodmiotMeski", .Type = TValueType::Flag, .Field = &T::FrPodmiotMeski, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "FrZaimekTuMeski", .Type = TValueType::Flag, .Field = &T::FrZaimekTuMeski, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "FrTyWyZWielkiej", .Type = TValueType::Flag, .Field = &T::FrTyWyZWielkiej, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "FrPomijajZaimkiOsobowe", .Type = TValueType::Flag, .Field = &T::FrPomijajZaimkiOsobowe, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "FrZmieniajSzykPrzydawkiPrzym", .Type = TValueType::Flag, .Field = &T::FrZmieniajSzykPrzydawkiPrzym, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "FrWlaczRozroznianieA", .Type = TValueType::Flag, .Field = &T::FrWlaczRozroznianieA, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "FrTlumaczOnJakoMy", .Type = TValueType::Flag, .Field = &T::FrTlumaczOnJakoMy, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ItPodmiotMeski", .Type = TValueType::Flag, .Field = &T::ItPodmiotMeski, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ItZaimekTuMeski", .Type = TValueType::Flag, .Field = &T::ItZaimekTuMeski, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ItTyWyZWielkiej", .Type = TValueType::Flag, .Field = &T::ItTyWyZWielkiej, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ItApostrofJakoAkcent", .Type = TValueType::Flag, .Field = &T::ItApostrofJakoAkcent, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "EsPodmiotMeski", .Type = TValueType::Flag, .Field = &T::EsPodmiotMeski, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "EsZaimekTuMeski", .Type = TValueType::Flag, .Field = &T::EsZaimekTuMeski, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "EsTyWyZWielkiej", .Type = TValueType::Flag, .Field = &T::EsTyWyZWielkiej, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "DeuZaimekSie", .Type = TValueType::Byte, .Field = &T::DeuZaimekSie, .Default = 4, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 4, .Replacement = 4},
    {.Name = "FrZaimekVous", .Type = TValueType::Byte, .Field = &T::FrZaimekVous, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 6, .Replacement = 0},
    {.Name = "ItZaimekLei", .Type = TValueType::Byte, .Field = &T::ItZaimekLei, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 1, .Replacement = 0},
    {.Name = "ItZaimekLoro", .Type = TValueType::Byte, .Field = &T::ItZaimekLoro, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 2, .Replacement = 0},
    {.Name = "EsZaimekUsted", .Type = TValueType::Byte, .Field = &T::EsZaimekUsted, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 1, .Replacement = 0},
    {.Name = "EsZaimekUstedes", .Type = TValueType::Byte, .Field = &T::EsZaimekUstedes, .Default = 0, .Loads = kLoadFull, .Saves = kSaveAuto, .Bound = 3, .Replacement = 0},

    // Dictionary window
    {.Name = "SzybkieSzukanie", .Type = TValueType::Flag, .Field = &T::SzybkieSzukanie, .Default = true, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "WyswietlajZwroty", .Type = TValueType::Flag, .Field = &T::WyswietlajZwroty, .Default = true, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "DrukujHaslo", .Type = TValueType::Flag, .Field = &T::DrukujHaslo, .Default = true, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "DrukujNotatki", .Type = TValueType::Flag, .Field = &T::DrukujNotatki, .Default = true, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "MatchCase", .Type = TValueType::Flag, .Field = &T::MatchCase, .Default = false, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "WholeWord", .Type = TValueType::Flag, .Field = &T::WholeWord, .Default = false, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "SlownikTranslatora", .Type = TValueType::Flag, .Field = &T::SlownikTranslatora, .Default = true, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "PokazujBiezaceSlowoWSlowniku", .Type = TValueType::Flag, .Field = &T::PokazujBiezaceSlowoWSlowniku, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "SlownikPrzechodzenie", .Type = TValueType::Flag, .Field = &T::SlownikPrzechodzenie, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "OdmianaWHincie", .Type = TValueType::Flag, .Field = &T::OdmianaWHincie, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},

    // Hot key
    {.Name = "HotKey", .Type = TValueType::Integer, .Field = &T::HotKey, .Default = 84, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "HotKeyModifier", .Type = TValueType::Integer, .Field = &T::HotKeyModifier, .Default = 2, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "HotKeyWlaczony", .Type = TValueType::Flag, .Field = &T::HotKeyWlaczony, .Default = false, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary, .Setter = [](T& s, std::int64_t v) { s.SetHotKeyWlaczony(v != 0); }},
    {.Name = "HotKeyAktywujOkno", .Type = TValueType::Flag, .Field = &T::HotKeyAktywujOkno, .Default = true, .Loads = kLoadFull | kLoadDictionary, .Saves = kSaveAuto | kSaveDictionary},
    {.Name = "HotKeySlownik", .Type = TValueType::Flag, .Field = &T::HotKeySlownik, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "HotKeyTlumacz", .Type = TValueType::Flag, .Field = &T::HotKeyTlumacz, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "HotKeyTlumaczWyczysc", .Type = TValueType::Flag, .Field = &T::HotKeyTlumaczWyczysc, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "HotKeyTlumaczOdRazu", .Type = TValueType::Flag, .Field = &T::HotKeyTlumaczOdRazu, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},

    // Spell checker
    {.Name = "IgnorujWielkimi", .Type = TValueType::Flag, .Field = &T::IgnorujWielkimi, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "IgnorujZCyframi", .Type = TValueType::Flag, .Field = &T::IgnorujZCyframi, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "IgnorujPowtorzone", .Type = TValueType::Flag, .Field = &T::IgnorujPowtorzone, .Default = false, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ProponujZSG", .Type = TValueType::Flag, .Field = &T::ProponujZSG, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ProponujZSO", .Type = TValueType::Flag, .Field = &T::ProponujZSO, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},
    {.Name = "ProponujZSU", .Type = TValueType::Flag, .Field = &T::ProponujZSU, .Default = true, .Loads = kLoadFull, .Saves = kSaveAuto},

    // Window geometry
    {.Name = "Left", .Type = TValueType::Integer, .Field = &T::Left, .Default = -1, .Loads = kLoadFull, .Saves = kSavePosition, .Group = 1},
    {.Name = "Top", .Type = TValueType::Integer, .Field = &T::Top, .Default = -1, .Loads = kLoadFull, .Saves = kSavePosition, .Group = 1},
    {.Name = "Width", .Type = TValueType::Integer, .Field = &T::Width, .Default = -1, .Loads = kLoadFull, .Saves = kSavePosition, .Group = 1},
    {.Name = "Height", .Type = TValueType::Integer, .Field = &T::Height, .Default = -1, .Loads = kLoadFull, .Saves = kSavePosition, .Group = 1},
    {.Name = "OknoZdaniaLeftWidth", .Type = TValueType::Integer, .Field = &T::OknoZdaniaLeftWidth, .Default = -1, .Loads = kLoadFull, .Saves = kSavePosition},
    {.Name = "WidokPoziomy", .Type = TValueType::Flag, .Field = &T::WidokPoziomy, .Default = true, .Loads = kLoadFull, .Saves = kSavePosition, .Setter = [](T& s, std::int64_t v) { s.SetWidokPoziomy(v != 0); }},
    {.Name = "MainRatio", .Type = TValueType::Integer, .Field = &T::MainRatio, .Default = 50, .Loads = kLoadFull, .Saves = kSavePosition},
    {.Name = "OknoWidthRatio", .Type = TValueType::Integer, .Field = &T::OknoWidthRatio, .Default = 50, .Loads = kLoadFull, .Saves = kSavePosition},
    {.Name = "OknoMiddleRatio", .Type = TValueType::Integer, .Field = &T::OknoMiddleRatio, .Default = 40, .Loads = kLoadFull, .Saves = kSavePosition},
    {.Name = "OknoBottomRatio", .Type = TValueType::Integer, .Field = &T::OknoBottomRatio, .Default = 30, .Loads = kLoadFull, .Saves = kSavePosition},
    {.Name = "OknoZdaniaRatio", .Type = TValueType::Integer, .Field = &T::OknoZdaniaRatio, .Default = 50, .Loads = kLoadFull, .Saves = kSavePosition},
    {.Name = "SlownikWOknie", .Type = TValueType::Byte, .Field = &T::SlownikWOknie, .Default = 0, .Loads = kLoadFull, .Saves = kSavePosition, .Bound = 2, .Replacement = -1, .Setter = [](T& s, std::int64_t v) { s.SetSlownikWOknie(static_cast<std::uint8_t>(v)); }},
    {.Name = "TransSlownikRatio", .Type = TValueType::Integer, .Field = &T::TransSlownikRatio, .Default = 20, .Loads = kLoadFull, .Saves = kSavePosition},
    {.Name = "SlLeft", .Type = TValueType::Integer, .Field = &T::SlLeft, .Default = 0, .Loads = kLoadFull | kLoadDictionary, .Saves = kSavePosition | kSaveDictionary, .Group = 2},
    {.Name = "SlTop", .Type = TValueType::Integer, .Field = &T::SlTop, .Default = 0, .Loads = kLoadFull | kLoadDictionary, .Saves = kSavePosition | kSaveDictionary, .Group = 2},
    {.Name = "SlWidth", .Type = TValueType::Integer, .Field = &T::SlWidth, .Default = 0, .Loads = kLoadFull | kLoadDictionary, .Saves = kSavePosition | kSaveDictionary, .Group = 2},
    {.Name = "SlHeight", .Type = TValueType::Integer, .Field = &T::SlHeight, .Default = 0, .Loads = kLoadFull | kLoadDictionary, .Saves = kSavePosition | kSaveDictionary, .Group = 2},
    {.Name = "SlListaSlowWidth", .Type = TValueType::Integer, .Field = &T::SlListaSlowWidth, .Default = 0, .Loads = kLoadFull | kLoadDictionary, .Saves = kSavePosition | kSaveDictionary},
};
// clang-format on

} // namespace

// Each entry ties a stored name to a member of TTransUstawienia with its type and default, and
// Loads and Saves are bit masks of the kLoad and kSave constants. Entries without Loads, such as
// DomyslneRozszerzenie, JezykInterfejsu and TrybPracy, keep the descriptor's default for it, while
// PasekWymowy sets 0 explicitly. Left, Top, Width and Height share Group 1, and the four Sl
// coordinates share Group 2.
std::span<const TValueDescriptor> StoredValues() {
    // The span views the static array, so it stays valid for the whole program. Its order is the
    // declaration order, which puts DomyslneRozszerzenie first.
    return kValues;
}

} // namespace pramik2
