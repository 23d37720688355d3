// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/untOpcjeModel.h"

#include <algorithm>

#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untHotKey.h"
#include "foundation/untKeyboardInput.h"
#include "foundation/untRecentFiles.h"
#include "foundation/untSendKeys.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/HotKey.h"

namespace pramik2 {

namespace {

THotKeyState HotKeyStateOf(const TTransUstawienia& s) {
    THotKeyState h;
    h.HotKey = s.HotKey;
    h.HotKeyModifier = s.HotKeyModifier;
    h.HotKeyWlaczony = s.HotKeyWlaczony;
    return h;
}

void PutHotKeyState(TTransUstawienia& s, const THotKeyState& h) {
    s.HotKey = h.HotKey;
    s.HotKeyModifier = h.HotKeyModifier;
    s.SetHotKeyWlaczony(h.HotKeyWlaczony);
}

int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}

std::uint8_t Item(int v, int last) {
    return static_cast<std::uint8_t>(Clamp(v, 0, last));
}

} // namespace

// ---------------------------------------------------------------------------

bool IsCapturableKey(int key) {
    return key == 31 || key == 32 || key > 40;
}

std::optional<std::pair<int, int>> ParseShortCutText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    for (int shift = 0; shift < 8; ++shift)
        for (int key = 1; key < 256; ++key)
            if (ShortCutText(key, shift) == text) return std::make_pair(key, shift);
    return std::nullopt;
}

std::string HotKeyTextOf(const TTransUstawienia& s) {
    return ShortCutText(s.HotKey, ModifiersToShiftState(s.HotKeyModifier));
}

THotKeyPress HotKeyFieldKeyDown(std::string& fieldText, int key, int shiftState, const TTransUstawienia& s) {
    if (!IsCapturableKey(key)) return THotKeyPress::Ignored;
    const std::string t = ShortCutText(key, shiftState);
    if (t == fieldText) return THotKeyPress::Unchanged;
    if (!IsHotKeyFree(HotKeyStateOf(s), key, shiftState)) return THotKeyPress::Busy;
    fieldText = t;
    return THotKeyPress::Taken;
}

bool RegisterStoredHotKey(const TTransUstawienia& s) {
    HotKeys().Unregister(kHotKeyId);
    return s.HotKeyWlaczony && HotKeys().Register(kHotKeyId, s.HotKeyModifier, s.HotKey);
}

void StoreHotKey(TTransUstawienia& s, const std::string& fieldText, bool on) {
    THotKeyState h = HotKeyStateOf(s);
    if (const auto parsed = ParseShortCutText(fieldText)) ChangeHotKey(h, parsed->first, parsed->second);
    SetHotKeyWlaczony(h, on);
    PutHotKeyState(s, h);
}

// ---------------------------------------------------------------------------

void SetBlokujUkladKlawiatury(TTransUstawienia& s, bool on) {
    s.BlokujUkladKlawiatury = on;
    // The program keeps no layout of its own to return to on this platform;
    // the window system's current layout stays in force either way.
    if (!on) s.LockedKeyboardLayout = 0;
}

void TOpcjeKlawiaturaModel::Load(const TTransUstawienia& s) {
    on_ = s.KeyMapEnabled;
    layout_ = s.KeyboardTabNr;
    lists_ = s.ShortcutLists;
    BlokujUklad = s.BlokujUkladKlawiatury;
    LiteryPodobne = s.LiteryPodobne;
    Languages = {SourceLanguage, TargetLanguage};
    ChosenIndex = 0;
    Rebuild();
}

void TOpcjeKlawiaturaModel::Save(TTransUstawienia& s) const {
    s.KeyMapEnabled = on_;
    s.KeyboardTabNr = layout_;
    s.ShortcutLists = lists_;
    if (!BlokujUklad) SetBlokujUkladKlawiatury(s, false);
}

void TOpcjeKlawiaturaModel::ChooseLanguage(int index) {
    ChosenIndex = Clamp(index, 0, 1);
    Rebuild();
}

void TOpcjeKlawiaturaModel::ChooseLayout(int item) {
    const int l = Language();
    if (l != kLangRussian) return;
    layout_[static_cast<std::size_t>(l)] = item == 1 ? 2 : 1;
    Rebuild();
}

bool TOpcjeKlawiaturaModel::LayoutChoiceShown() const {
    return Language() == kLangRussian;
}

int TOpcjeKlawiaturaModel::LayoutItem() const {
    return layout_[static_cast<std::size_t>(Language())] - 1;
}

bool TOpcjeKlawiaturaModel::HasLetterTable() const {
    return KeyboardMaps(Language()).Active;
}

std::vector<std::string>& TOpcjeKlawiaturaModel::CurrentList() {
    const auto l = static_cast<std::size_t>(Language());
    return lists_[l][layout_[l] == 2 ? 1 : 0];
}

const std::vector<std::string>& TOpcjeKlawiaturaModel::CurrentList() const {
    const auto l = static_cast<std::size_t>(Language());
    return lists_[l][layout_[l] == 2 ? 1 : 0];
}

void TOpcjeKlawiaturaModel::Rebuild() {
    const int l = Language();
    auto& layout = layout_[static_cast<std::size_t>(l)];
    if (l != kLangRussian || (layout != 1 && layout != 2)) layout = 1;
    rows_.clear();
    if (!HasLetterTable()) return;
    const TMapKeysInfo& map = layout == 2 ? RussianAltKeyboardMap() : KeyboardMaps(l);
    const auto& list = CurrentList();
    const std::u16string none = InterfaceText(0, TTextId::NotAssigned, false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        TShortcutRow row;
        if (i < static_cast<std::size_t>(map.KeyCount)) {
            const TMapKey& k = map.Keys[i];
            const bool similar = LiteryPodobne && k.SimilarLower != 0;
            const unsigned char letter = similar ? k.SimilarLower : k.Lower;
            // The look-alike letters are Polish text; the plain ones are in
            // the language's own code page.
            row.Letter =
                u"  " + AnsiToWideLang(std::string(1, static_cast<char>(letter)), similar ? 0 : l, true);
        }
        row.Combination = list[i].empty() ? none : AnsiToWideLang(list[i], 1, true);
        rows_.push_back(std::move(row));
    }
}

void TOpcjeKlawiaturaModel::ClearRow(int row) {
    auto& list = CurrentList();
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    list[static_cast<std::size_t>(row)].clear();
    Rebuild();
}

TShortcutAssign TOpcjeKlawiaturaModel::AssignKey(int row, int key, int shiftState) {
    auto& list = CurrentList();
    if (!IsCapturableKey(key) || row < 0 || row >= static_cast<int>(list.size()))
        return TShortcutAssign::Ignored;
    const std::string text = ShortCutText(key, shiftState & ~kShiftBit);
    if (text.empty()) return TShortcutAssign::Ignored;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(i) != row && list[i] == text) return TShortcutAssign::Duplicate;
    list[static_cast<std::size_t>(row)] = text;
    Rebuild();
    return TShortcutAssign::Assigned;
}

std::string TOpcjeKlawiaturaModel::CombinationAt(int row) const {
    const auto& list = CurrentList();
    return row >= 0 && row < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(row)]
                                                           : std::string();
}

// ---------------------------------------------------------------------------

void TOpcjeGramatykaRu::Load(const TTransUstawienia& s) {
    ZaimekVy = s.RuZaimekVy;
    ZaimekMy = s.RusGramZaimekMy;
    ZaimekOni = s.RusGramZaimekOni;
    PomijajZaimki = s.RuPomijajZaimki;
    TyWyZWielkiej = s.RuTyWyZWielkiej;
    CzasPrzyszly = s.RusGramCzasPrzyszly;
    TrybRozkazujacy = s.RusGramTrybRozkazujacy;
    Sovetskij = s.RuSovetskijRadziecki ? 0 : 1;
}

void TOpcjeGramatykaRu::Save(TTransUstawienia& s) const {
    s.RuZaimekVy = Item(ZaimekVy, 7);
    s.RusGramZaimekMy = Item(ZaimekMy, 1);
    s.RusGramZaimekOni = Item(ZaimekOni, 1);
    s.RuPomijajZaimki = PomijajZaimki;
    s.RuTyWyZWielkiej = TyWyZWielkiej;
    s.RusGramCzasPrzyszly = Item(CzasPrzyszly, 2);
    s.RusGramTrybRozkazujacy = Item(TrybRozkazujacy, 6);
    s.RuSovetskijRadziecki = Sovetskij == 0;
}

void TOpcjeGramatykaPl::Load(const TTransUstawienia& s) {
    TrybRozkazujacy = s.PolGramTrybRozkazujacy;
    ZmieniajSzyk = s.PolGramZmieniajSzykPrzydawkiPrzym;
}

void TOpcjeGramatykaPl::Save(TTransUstawienia& s) const {
    s.PolGramTrybRozkazujacy = Item(TrybRozkazujacy, 2);
    s.PolGramZmieniajSzykPrzydawkiPrzym = ZmieniajSzyk;
}

// ---------------------------------------------------------------------------

TOpcjeTransModel::TOpcjeTransModel(int programMode) : mode_(programMode) {
    const std::uint32_t allowed = AllowedWorkModes(AppId);
    for (int m = 0; m < 32; ++m)
        if (allowed & (1u << m)) WorkModes.push_back(m);
}

std::vector<TOpcjePage> TOpcjeTransModel::VisiblePages() const {
    std::vector<TOpcjePage> pages;
    const bool addin = mode_ == 3 || mode_ == 4;
    if (Desktop()) pages.push_back(TOpcjePage::Tryb);
    if (addin) pages.push_back(TOpcjePage::TlumaczInt);
    pages.push_back(TOpcjePage::RodzajTekstu);
    if (Desktop()) {
        pages.push_back(TOpcjePage::Tlumaczenie);
        pages.push_back(TOpcjePage::Preferencje);
        pages.push_back(TOpcjePage::Klawiatura);
    }
    pages.push_back(SourcePolish() ? TOpcjePage::GramatykaPl : TOpcjePage::GramatykaRu);
    if (Desktop()) pages.push_back(TOpcjePage::HotKey);
    return pages;
}

TOpcjePage TOpcjeTransModel::PageOfNumber(int number) const {
    TOpcjePage p = TOpcjePage::Tryb;
    switch (number) {
    case 2: p = TOpcjePage::RodzajTekstu; break;
    case 3: p = TOpcjePage::Tlumaczenie; break;
    case 4: p = TOpcjePage::TlumaczInt; break;
    case 5: p = TOpcjePage::Preferencje; break;
    case 6: p = TOpcjePage::Klawiatura; break;
    case 7: p = SourcePolish() ? TOpcjePage::GramatykaPl : TOpcjePage::GramatykaRu; break;
    case 9: p = TOpcjePage::HotKey; break;
    default: break;
    }
    const auto pages = VisiblePages();
    return std::find(pages.begin(), pages.end(), p) != pages.end() ? p : pages.front();
}

std::array<TTextId, 3> TOpcjeTransModel::ConversionItemIds() const {
    if (SourcePolish())
        return {TTextId::AllWordsToCyrillic, TTextId::OnlyNamesToCyrillic, TTextId::NoWordsToCyrillic};
    return {TTextId::Transcribe, TTextId::Transliterate, TTextId::LeaveInCyrillic};
}

void TOpcjeTransModel::Load(const TTransUstawienia& s) {
    Klawiatura.Load(s);
    GramatykaRu.Load(s);
    GramatykaPl.Load(s);

    const auto it = std::find(WorkModes.begin(), WorkModes.end(), s.TrybPracy);
    TrybPracyItem = it == WorkModes.end() ? 0 : static_cast<int>(it - WorkModes.begin());
    TrybTlumItem = s.SzybkieTlumaczenie ? 1 : 0;
    UzywajAutokorekty = s.UzywajAutokorekty;

    TlumaczPoImporcie = s.TlumaczPoImporcie;
    DrugieZnaczenie = s.DrugieZnaczenie;
    TlumaczWielkimi = s.TlumaczWielkimi;
    TlumaczZWielkiej = s.TlumaczZWielkiej;
    KursorWDolnym = s.KursorWDolnym;
    ZachowujPrzeklad = s.ZachowujPrzeklad;
    PanPaniGrzecznosciowe = s.PanPaniGrzecznosciowe;
    Nietlumaczone = SourcePolish() ? s.PolKonwersjaNietlumaczonych : s.RuKonwersjaNietlumaczonych;
    Nieznane = SourcePolish() ? s.PolKonwersjaNieznanych : s.RuKonwersjaNieznanych;
    ZaznaczNieznane = s.ZaznaczNieznane;
    ZaznaczNieprzetlumaczone = s.ZaznaczNieprzetlumaczone;
    ZaznaczWieloznaczne = s.ZaznaczWieloznaczne;
    Samples = {s.UnknownFont, s.UntranslatedFont, s.AmbiguousFont};
    KopiujTekst = Clamp(s.KopiujTekstZrodlowy, 0, 3);

    AutozapisPreferencji = s.AutozapisPreferencji;
    ZapamietujPolozenieOkna = s.ZapamietujPolozenieOkna;
    PytajCzyZapisac = s.PytajCzyZapisac;
    DomyslneRozszerzenie = AnsiToWideLang(s.DomyslneRozszerzenie, InterfaceLanguage, false);
    ObaSlowniki = s.ObaSlowniki;
    SprawdzajKierunekTekstu = s.SprawdzajKierunekTekstu;
    Autozapis = s.Autozapis;
    AutozapisTimeMin = Clamp(s.AutozapisTimeMin, 1, 1000);
    AutozapisTylkoTlum = s.AutozapisTylkoTlum;

    RodzajTekstuAuto = s.RodzajTekstuAuto;
    TextKinds.clear();
    RefillTextKinds(s);

    HotKeyText = HotKeyTextOf(s);
    HotKeyWlacz = s.HotKeyWlaczony;
    HotKeyAktywujOkno = s.HotKeyAktywujOkno;
    HotKeySlownik = s.HotKeySlownik;
    HotKeyTlumaczUsun = s.HotKeyTlumaczWyczysc;
    HotKeyTlumaczOdRazu = s.HotKeyTlumaczOdRazu;
}

void TOpcjeTransModel::Save(TTransUstawienia& s) {
    Klawiatura.Save(s);
    GramatykaRu.Save(s);
    GramatykaPl.Save(s);

    if (TrybPracyItem >= 0 && TrybPracyItem < static_cast<int>(WorkModes.size()))
        s.SetTrybPracy(static_cast<std::uint8_t>(WorkModes[static_cast<std::size_t>(TrybPracyItem)]));
    s.SzybkieTlumaczenie = TrybTlumItem == 1;
    s.UzywajAutokorekty = UzywajAutokorekty;
    s.RodzajTekstuAuto = RodzajTekstuAuto;

    if (Desktop()) s.TlumaczPoImporcie = TlumaczPoImporcie;
    s.DrugieZnaczenie = DrugieZnaczenie;
    s.TlumaczWielkimi = TlumaczWielkimi;
    s.TlumaczZWielkiej = TlumaczZWielkiej;
    if (Desktop()) {
        s.KursorWDolnym = KursorWDolnym;
        s.ZachowujPrzeklad = ZachowujPrzeklad;
    }
    if (SourcePolish()) {
        s.PanPaniGrzecznosciowe = PanPaniGrzecznosciowe;
        s.PolKonwersjaNietlumaczonych = Item(Nietlumaczone, 2);
        s.PolKonwersjaNieznanych = Item(Nieznane, 2);
    } else {
        s.RuKonwersjaNietlumaczonych = Item(Nietlumaczone, 2);
        s.RuKonwersjaNieznanych = Item(Nieznane, 2);
    }
    s.ZaznaczNieznane = ZaznaczNieznane;
    s.ZaznaczNieprzetlumaczone = ZaznaczNieprzetlumaczone;
    s.ZaznaczWieloznaczne = ZaznaczWieloznaczne;
    s.KopiujTekstZrodlowy = Clamp(KopiujTekst, 0, 3);

    if (Desktop()) {
        s.AutozapisPreferencji = AutozapisPreferencji;
        s.ZapamietujPolozenieOkna = ZapamietujPolozenieOkna;
        s.PytajCzyZapisac = PytajCzyZapisac;
        s.DomyslneRozszerzenie = WideToAnsiLang(DomyslneRozszerzenie, 1);
        s.ObaSlowniki = ObaSlowniki;
        s.SprawdzajKierunekTekstu = SprawdzajKierunekTekstu;
        s.SetAutozapisTimeMin(Clamp(AutozapisTimeMin, 1, 1000));
        s.SetAutozapis(Autozapis);
        s.AutozapisTylkoTlum = AutozapisTylkoTlum;
    }

    for (int i = 0; i < s.Profiles.Count() && i < static_cast<int>(TextKinds.size()); ++i)
        if (TProfilTekstu* p = s.Profiles.GetItem(i))
            p->Wybrany = TextKinds[static_cast<std::size_t>(i)].Checked;

    // Only the style and colour of a sample are the user's to change.
    TFontRecord* fonts[] = {&s.UnknownFont, &s.UntranslatedFont, &s.AmbiguousFont};
    for (std::size_t i = 0; i < 3; ++i) {
        fonts[i]->Style = Samples[i].Style;
        fonts[i]->Colour = Samples[i].Colour;
    }

    if (Desktop()) {
        StoreHotKey(s, HotKeyText, HotKeyWlacz);
        s.HotKeyAktywujOkno = HotKeyAktywujOkno;
        s.HotKeySlownik = HotKeySlownik;
        s.HotKeyTlumacz = !HotKeySlownik;
        s.HotKeyTlumaczWyczysc = HotKeyTlumaczUsun;
        s.HotKeyTlumaczOdRazu = HotKeyTlumaczOdRazu;
    }
}

bool TOpcjeTransModel::ProfileChangeEnabled(int selected) const {
    return selected >= static_cast<int>(DefaultProfiles(AppId).size()) &&
           selected < static_cast<int>(TextKinds.size());
}

bool TOpcjeTransModel::SetRodzajTekstuAutoByUser(bool on) {
    const bool warn = on && !RodzajTekstuAuto;
    RodzajTekstuAuto = on;
    return warn;
}

void TOpcjeTransModel::RefillTextKinds(const TTransUstawienia& s) {
    // Ticks the user set in this showing of the dialog survive a refill;
    // a profile the list did not have yet shows its stored flag.
    std::vector<TTextKindItem> old = std::move(TextKinds);
    TextKinds.clear();
    auto& profiles = const_cast<TProfileTekstu&>(s.Profiles);
    for (int i = 0; i < profiles.Count(); ++i) {
        const TProfilTekstu* p = profiles.GetItem(i);
        TTextKindItem item{AnsiToWideLang(p->Nazwa, InterfaceLanguage, false), p->Wybrany};
        if (i < static_cast<int>(old.size())) item.Checked = old[static_cast<std::size_t>(i)].Checked;
        TextKinds.push_back(std::move(item));
    }
}

bool TOpcjeTransModel::RemoveProfile(TTransUstawienia& s, int index) {
    if (!ProfileChangeEnabled(index)) return false;
    if (!s.Profiles.Delete(index)) return false;
    TextKinds.erase(TextKinds.begin() + index);
    return true;
}

void TOpcjeTransModel::SetAutozapisTimeMin(int minutes) {
    AutozapisTimeMin = Clamp(minutes, 1, 1000);
}

// ---------------------------------------------------------------------------

void TOpcjeSlZewModel::Load(const TTransUstawienia& s) {
    Klawiatura.Load(s);
    TextColours = {s.KolorHaslo, s.KolorGramCzescMowy, s.KolorGramRodzaj, s.KolorGramInne,
                   s.KolorOdpowiednik};
    Background = s.KolorTlo;
    DrukujHaslo = s.DrukujHaslo;
    DrukujNotatki = s.DrukujNotatki;
    MinimalizujDoTraya = s.MinimalizujDoTraya;
    UruchomPrzyStarcie = s.UruchomPrzyStarcie;
    SlownikPrzechodzenie = s.SlownikPrzechodzenie;
    SlownikTranslatora = s.SlownikTranslatora;
    HotKeyText = HotKeyTextOf(s);
    HotKeyWlacz = s.HotKeyWlaczony;
    HotKeyAktywujOkno = s.HotKeyAktywujOkno;
}

void TOpcjeSlZewModel::Save(TTransUstawienia& s, const std::string& programPath) {
    Klawiatura.Save(s);
    s.KolorHaslo = TextColours[0];
    s.KolorGramCzescMowy = TextColours[1];
    s.KolorGramRodzaj = TextColours[2];
    s.KolorGramInne = TextColours[3];
    s.KolorOdpowiednik = TextColours[4];
    s.KolorTlo = Background;
    s.DrukujHaslo = DrukujHaslo;
    s.DrukujNotatki = DrukujNotatki;
    s.MinimalizujDoTraya = MinimalizujDoTraya;
    if (UruchomPrzyStarcie != s.UruchomPrzyStarcie || UruchomPrzyStarcie)
        s.UruchomPrzyStarcie = SetUruchomPrzyStarcie(UruchomPrzyStarcie, programPath);
    s.SlownikPrzechodzenie = SlownikPrzechodzenie;
    s.SetSlownikTranslatora(SlownikTranslatora);
    StoreHotKey(s, HotKeyText, HotKeyWlacz);
    s.HotKeyAktywujOkno = HotKeyAktywujOkno;
}

// ---------------------------------------------------------------------------

int NextUserProfileCode(const TProfileTekstu& profiles) {
    auto& list = const_cast<TProfileTekstu&>(profiles);
    int code = 61;
    if (list.Count() > 0) {
        const TProfilTekstu* last = list.GetItem(list.Count() - 1);
        if (last && last->Kod > 60) code = last->Kod + 1;
    }
    return code;
}

namespace {

std::vector<TTextKindItem> ProfileItems(TTransUstawienia& s, const ByteSet* ticked) {
    std::vector<TTextKindItem> items;
    for (int i = 0; i < s.Profiles.Count(); ++i) {
        const TProfilTekstu* p = s.Profiles.GetItem(i);
        items.push_back({AnsiToWideLang(p->Nazwa, InterfaceLanguage, false), ticked && ticked->Has(p->Kod)});
    }
    return items;
}

void AddTickedCodes(TTransUstawienia& s, const std::vector<TTextKindItem>& items, ByteSet& codes) {
    for (int i = 0; i < static_cast<int>(items.size()) && i < s.Profiles.Count(); ++i) {
        if (!items[static_cast<std::size_t>(i)].Checked) continue;
        const int code = s.Profiles.GetItem(i)->Kod;
        if (code >= 0 && code <= 255) codes.Add(code);
    }
}

} // namespace

void TDodajProfilModel::StartAdd(TTransUstawienia& s) {
    EditedIndex = -1;
    Name.clear();
    Items = ProfileItems(s, nullptr);
}

bool TDodajProfilModel::StartEdit(TTransUstawienia& s, int index) {
    if (index < 0 || index >= s.Profiles.Count()) return false;
    EditedIndex = index;
    const TProfilTekstu* p = s.Profiles.GetItem(index);
    Name = AnsiToWideLang(p->Nazwa, InterfaceLanguage, false);
    Items = ProfileItems(s, &p->Zawiera);
    return true;
}

int TDodajProfilModel::Confirm(TTransUstawienia& s) const {
    if (EditedIndex < 0) {
        // The ticks name the profiles listed before the new one was appended.
        const int code = NextUserProfileCode(s.Profiles);
        const int index = s.Profiles.AddW(Name, code);
        TProfilTekstu* p = s.Profiles.GetItem(index);
        AddTickedCodes(s, Items, p->Zawiera);
        return index;
    }
    TProfilTekstu* p = s.Profiles.GetItem(EditedIndex);
    p->Nazwa = WideToAnsiLang(Name, 1);
    ByteSet codes;
    if (p->Kod >= 0 && p->Kod <= 255) codes.Add(p->Kod);
    AddTickedCodes(s, Items, codes);
    p->Zawiera = codes;
    return EditedIndex;
}

std::u16string RussianGrammarCaption(TTextId id) {
    std::u16string text = InterfaceText(0, id, false);
    const std::size_t open = text.find(u'"');
    const std::size_t close = open == std::u16string::npos ? open : text.find(u'"', open + 1);
    if (close == std::u16string::npos) return text;
    const std::string internal = WideToAnsiLang(text.substr(open + 1, close - open - 1), 0);
    return text.substr(0, open + 1) + TextToWide(internal, kLangRussian, true) + text.substr(close);
}

} // namespace pramik2
