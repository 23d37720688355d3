// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialogs without widgets: the translator options with their
// keyboard and grammar frames, the dictionary window options and the
// text-kind profile editor. Each model copies the settings in (Load), is
// edited by its view, and writes them back only when the user confirms
// (Save); a dialog that is cancelled simply drops its model, so the settings
// stay as they were. The Qt dialogs in app/window are thin views over these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/InterfaceTextIds.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// ---------------------------------------------------------------------------
// Hot-key field: the text of a key combination and what a key press does to it.

// Keys the hot-key and shortcut fields take: 31, 32 and every code above 40
// (not the navigation keys 33..40, nor the control keys below 31).
bool IsCapturableKey(int key);
// The key and shift state (1 Shift, 2 Alt, 4 Ctrl) whose ShortCutText is the
// text; none for a text no combination produces.
std::optional<std::pair<int, int>> ParseShortCutText(const std::string& text);
// The text the settings' hot key shows (HotKey and HotKeyModifier).
std::string HotKeyTextOf(const TTransUstawienia& s);

enum class THotKeyPress {
    Ignored,   // not a key the field takes; nothing changes
    Unchanged, // the same combination again
    Taken,     // the field shows the new combination
    Busy,      // another application holds it: text 133, the field keeps its text
};
// A key pressed in the hot-key field (every key is consumed by the field).
THotKeyPress HotKeyFieldKeyDown(std::string& fieldText, int key, int shiftState, const TTransUstawienia& s);
// Stores the combination of the field's text and the switch: registers or
// releases the system-wide hot key as the switch asks.
void StoreHotKey(TTransUstawienia& s, const std::string& fieldText, bool on);
// Reading the settings only sets the hot key's flag; this takes the key
// from the window system when the flag is on (again, after a reload). False
// when it is off or the key could not be had.
bool RegisterStoredHotKey(const TTransUstawienia& s);

// ---------------------------------------------------------------------------
// Keyboard frame: letter shortcuts of the eight language codes.

struct TShortcutRow {
    std::u16string Letter;      // two blanks and the letter
    std::u16string Combination; // or "(nie przypisany)"
};

enum class TShortcutAssign { Ignored, Assigned, Duplicate };

class TOpcjeKlawiaturaModel {
  public:
    void Load(const TTransUstawienia& s);
    void Save(TTransUstawienia& s) const;

    // The two languages on offer: the source and the target language.
    std::array<int, 2> Languages{};
    int ChosenIndex = 0; // into Languages
    int Language() const { return Languages[static_cast<std::size_t>(ChosenIndex)]; }
    // Choosing a language or a layout (item 0 or 1); rebuilds the rows.
    void ChooseLanguage(int index);
    void ChooseLayout(int item);
    bool LayoutChoiceShown() const; // only for Russian
    int LayoutItem() const;         // the chosen language's layout number - 1
    bool HasLetterTable() const;
    bool ShortcutsOn() const { return on_[static_cast<std::size_t>(Language())]; }
    void SetShortcutsOn(bool on) { on_[static_cast<std::size_t>(Language())] = on; }

    const std::vector<TShortcutRow>& Rows() const { return rows_; }
    // Delete on a row: the row's combination is emptied.
    void ClearRow(int row);
    // A key pressed in the grid with a row selected. Shift is not part of a
    // combination. Duplicate: another row has it (text 117), nothing changes.
    TShortcutAssign AssignKey(int row, int key, int shiftState);
    // The combination text of a row as stored (empty when none).
    std::string CombinationAt(int row) const;

    bool BlokujUklad = true;
    bool LiteryPodobne = false;

  private:
    std::vector<std::string>& CurrentList();
    const std::vector<std::string>& CurrentList() const;
    void Rebuild();
    std::array<bool, 8> on_{};
    std::array<std::int32_t, 8> layout_{};
    std::array<std::array<std::vector<std::string>, 2>, 8> lists_;
    std::vector<TShortcutRow> rows_;
};

// Ticking the lock keeps the current keyboard layout at once; clearing it
// takes effect on confirmation only.
void SetBlokujUkladKlawiatury(TTransUstawienia& s, bool on);

// ---------------------------------------------------------------------------
// Grammar frames.

struct TOpcjeGramatykaRu {
    int ZaimekVy = 7;  // 0..7
    int ZaimekMy = 0;  // 0..1
    int ZaimekOni = 0; // 0..1
    bool PomijajZaimki = true;
    bool TyWyZWielkiej = false;
    int CzasPrzyszly = 0;    // 0..2
    int TrybRozkazujacy = 0; // 0..6
    int Sovetskij = 0;       // item 0 "radziecki" (true), 1 "sowiecki"
    void Load(const TTransUstawienia& s);
    void Save(TTransUstawienia& s) const;
};

struct TOpcjeGramatykaPl {
    int TrybRozkazujacy = 0; // 0..2
    bool ZmieniajSzyk = true;
    void Load(const TTransUstawienia& s);
    void Save(TTransUstawienia& s) const;
};

// ---------------------------------------------------------------------------
// Translator options.

// Pages in tab order.
enum class TOpcjePage {
    Tryb,         // "Tryb pracy"
    TlumaczInt,   // the add-in's "Preferencje" (options group)
    RodzajTekstu, // "Rodzaj tekstu"
    Tlumaczenie,  // "Tłumaczenie"
    Preferencje,  // "Preferencje"
    Klawiatura,   // "Klawiatura"
    GramatykaRu,  // "Gramatyka", source Russian
    GramatykaPl,  // "Gramatyka", source Polish
    HotKey,       // "Gorący klawisz"
};

struct TTextKindItem {
    std::u16string Name;
    bool Checked = false;
};

class TOpcjeTransModel {
  public:
    // programMode 1..8; the pages and the source-dependent controls follow it.
    explicit TOpcjeTransModel(int programMode);

    int ProgramMode() const { return mode_; }
    bool Desktop() const { return mode_ == 1 || mode_ == 2; }
    bool SourcePolish() const { return mode_ % 2 == 0; }
    std::vector<TOpcjePage> VisiblePages() const;
    // The page a page number opens: 1 and unlisted numbers "Tryb pracy",
    // 2 "Rodzaj tekstu", 3 "Tłumaczenie", 4 the add-in page, 5 "Preferencje",
    // 6 "Klawiatura", 7 the grammar page of the source language, 9 "Gorący
    // klawisz". A page hidden in this mode gives the first visible page.
    TOpcjePage PageOfNumber(int number) const;

    void Load(const TTransUstawienia& s);
    // Writes every setting back; the profiles' selected flags from the ticks.
    void Save(TTransUstawienia& s);

    // ---- "Tryb pracy"
    std::vector<int> WorkModes; // the modes on offer, item i = WorkModes[i]
    int TrybPracyItem = 0;
    int TrybTlumItem = 0; // 1: quick translation
    bool UzywajAutokorekty = true;
    bool AutocorrectEnabled() const { return TrybTlumItem == 0; }

    // ---- "Rodzaj tekstu"
    bool RodzajTekstuAuto = false;
    std::vector<TTextKindItem> TextKinds;
    bool TextKindListEnabled() const { return !RodzajTekstuAuto; }
    // Modify and Remove: only for a profile past the built-in ones.
    bool ProfileChangeEnabled(int selected) const;
    // The user ticks or clears the automatic choice: true when the warning
    // (text 119) is to be shown.
    bool SetRodzajTekstuAutoByUser(bool on);
    // Refills the list from the settings' profiles (after the editor or a
    // removal changed them), keeping the ticks the user set meanwhile.
    void RefillTextKinds(const TTransUstawienia& s);
    // Removes the profile at once (and its code from the other profiles).
    bool RemoveProfile(TTransUstawienia& s, int index);

    // ---- "Tłumaczenie"
    bool TlumaczPoImporcie = false, DrugieZnaczenie = true, TlumaczWielkimi = true, TlumaczZWielkiej = true;
    bool KursorWDolnym = true, ZachowujPrzeklad = false, PanPaniGrzecznosciowe = false;
    int Nietlumaczone = 0; // 0..2, by the source language
    int Nieznane = 0;
    bool ZaznaczNieznane = true, ZaznaczNieprzetlumaczone = true, ZaznaczWieloznaczne = true;
    // The three samples: style and colour of the marking fonts.
    std::array<TFontRecord, 3> Samples;
    int KopiujTekst = 0; // 0..3
    // Which option boxes the "Tłumaczenie" group shows in this mode.
    bool ShowsTlumaczPoImporcie() const { return Desktop(); }
    bool ShowsKursorWDolnym() const { return Desktop(); }
    bool ShowsZachowujPrzeklad() const { return Desktop(); }
    bool ShowsPanPani() const { return SourcePolish(); }
    // Texts of the two conversion choices for the source language:
    // label ids and the three item ids.
    TTextId NietlumaczoneLabelId() const {
        return SourcePolish() ? TTextId::PolishUntranslatedWords : TTextId::RussianUntranslatedWords;
    }
    TTextId NieznaneLabelId() const {
        return SourcePolish() ? TTextId::PolishUnknownWords : TTextId::RussianUnknownWords;
    }
    std::array<TTextId, 3> ConversionItemIds() const;

    // ---- "Preferencje"
    bool AutozapisPreferencji = true, ZapamietujPolozenieOkna = true, PytajCzyZapisac = true;
    std::u16string DomyslneRozszerzenie;
    bool ObaSlowniki = false, SprawdzajKierunekTekstu = true;
    bool Autozapis = false;
    int AutozapisTimeMin = 10; // kept to 1..1000
    bool AutozapisTylkoTlum = true;
    void SetAutozapisTimeMin(int minutes);

    // ---- "Gorący klawisz"
    std::string HotKeyText;
    bool HotKeyWlacz = false, HotKeyAktywujOkno = true, HotKeySlownik = true;
    bool HotKeyTlumaczUsun = false, HotKeyTlumaczOdRazu = false;

    // ---- frames
    TOpcjeKlawiaturaModel Klawiatura;
    TOpcjeGramatykaRu GramatykaRu;
    TOpcjeGramatykaPl GramatykaPl;

  private:
    int mode_;
};

// ---------------------------------------------------------------------------
// Dictionary window options.

class TOpcjeSlZewModel {
  public:
    void Load(const TTransUstawienia& s);
    // Also switches the user dictionary when the choice changed and writes
    // or removes the autostart entry (programPath: the running program).
    void Save(TTransUstawienia& s, const std::string& programPath);

    bool SlownikTranslatora = true;
    bool DrukujHaslo = true, DrukujNotatki = true;
    bool MinimalizujDoTraya = false, UruchomPrzyStarcie = false, SlownikPrzechodzenie = true;
    // Text colours of the five samples, then the background of all six.
    std::array<TColor, 5> TextColours{};
    TColor Background = clWhite;
    std::string HotKeyText;
    bool HotKeyWlacz = false, HotKeyAktywujOkno = true;
    TOpcjeKlawiaturaModel Klawiatura;
};

// ---------------------------------------------------------------------------
// Text-kind profile editor.

// The code a new user profile gets: 61, or one past the last profile's code
// when that is above 60.
int NextUserProfileCode(const TProfileTekstu& profiles);

// The caption of a Russian grammar option (Polish column)
// as the user reads it: the Russian word it quotes ("vy", "sovetskij") is
// written in the table in the internal transliteration and shown in
// Cyrillic ("вы", "советский").
std::u16string RussianGrammarCaption(TTextId id);

class TDodajProfilModel {
  public:
    // A new profile: empty name, every profile listed, none ticked.
    void StartAdd(TTransUstawienia& s);
    // An existing profile: false (nothing to show) for an index outside the list.
    bool StartEdit(TTransUstawienia& s, int index);
    bool OkEnabled() const { return !Name.empty(); }
    // Stores the edit (append or change); the index of the profile.
    int Confirm(TTransUstawienia& s) const;

    std::u16string Name;
    std::vector<TTextKindItem> Items;
    int EditedIndex = -1; // -1 while adding
};

} // namespace pramik2
