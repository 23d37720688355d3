// SPDX-License-Identifier: GPL-3.0-or-later
// untUstawienia: the settings object of the process.
//
// One TTransUstawienia exists per process, reached through Settings(). Every
// window, the options dialogs and the translation engine read its fields
// directly and change most of them by plain assignment. It is created,
// loaded, saved and changed on the main thread; a translation worker reads
// the fields it needs from a copy taken when it starts.
//
// The member initialisers below are the factory defaults; SetDefaults puts
// them back. Fonts are plain records so that they can be stored; the windows
// turn them into their own font objects.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ByteSet.h"
#include "foundation/InterfaceTextIds.h"

namespace pramik2 {
class Registry;
class InstanceMessage;
} // namespace pramik2

namespace pramik2 {

class TTransUstawienia;

// Colours as stored: 0x00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clWhite = 0xFFFFFF;

// Font style bits.
inline constexpr std::uint8_t fsBold = 1;
inline constexpr std::uint8_t fsItalic = 2;
inline constexpr std::uint8_t fsUnderline = 4;
inline constexpr std::uint8_t fsStrikeOut = 8;

// Character sets of a font.
inline constexpr int kDefaultCharset = 1;
inline constexpr int kRussianCharset = 204;
inline constexpr int kEastEuropeCharset = 238;

// A font as the settings keep it.
struct TFontRecord {
    std::string Name;
    int Size = 8;
    std::uint8_t Style = 0; // fsBold | fsItalic | ...
    TColor Colour = clBlack;
    int Charset = kDefaultCharset;
    friend bool operator==(const TFontRecord&, const TFontRecord&) = default;
};

// One editor document: index 0 the source editor, 1 the target editor.
struct TOkno {
    bool Flag1 = false; // state flags owned by the editor windows
    bool Flag2 = false;
    std::string FileName;
    std::uint8_t TextLanguage = 0;
    std::int32_t Format = 2; // 2 RTF, 3 plain text, 5 Word document, 6 any other
};

// One translation mode on offer; the names are filled with the interface texts.
struct TTrybRecord {
    std::uint8_t Mode = 0; // the TrybPracy value
    std::string Name;
    std::u16string NameW;
};

// A callback of a window, without arguments.
using TObjProc = std::function<void()>;
using TObjProcArray = std::vector<TObjProc>;
// A single event; the settings object passes itself as the sender.
using TSettingsEvent = std::function<void(TTransUstawienia& sender)>;

// Cached interface texts, filled in the interface language.
using TTeksty = std::vector<std::string>;
using TTekstyW = std::vector<std::u16string>;

// A string list without additions; nothing but the settings object uses it.
using TAppLog = std::vector<std::string>;

// One subject profile: what a text is about.
struct TProfilTekstu {
    std::string Nazwa;    // the displayed name
    std::int32_t Kod = 0; // the subject code
    ByteSet Zawiera;      // the codes the profile stands for, normally Kod among them
    bool Wybrany = false; // selected by the user
};

// The ordered list of subject profiles. Copies are deep.
class TProfileTekstu {
  public:
    TProfileTekstu() = default;
    TProfileTekstu(const TProfileTekstu& other);
    TProfileTekstu& operator=(const TProfileTekstu& other);
    TProfileTekstu(TProfileTekstu&&) noexcept = default;
    TProfileTekstu& operator=(TProfileTekstu&&) noexcept = default;

    // The profile at the index; outside the list the profile returned last,
    // or null when there is none (or it has been deleted since).
    TProfilTekstu* GetItem(int index);
    // Appends a profile standing for its own code, not selected; its index.
    int Add(std::string_view name, std::int32_t code);
    // The same with a wide name, converted in the interface language.
    int AddW(std::u16string_view name, std::int32_t code);
    // Removes the profile and its code from every other profile's set; false
    // for an index outside the list.
    bool Delete(int index);
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear();
    // The union of Kod and Zawiera over the selected profiles; {0} when none
    // is selected in a non-empty list.
    ByteSet SelectedCodes() const;
    // Selects exactly the profiles whose Kod is in the set.
    void SelectByCodes(const ByteSet& codes);

    // The profiles stored under the key as subkeys "Profil0", "Profil1"...;
    // loading stops at the first missing subkey and keeps what it read.
    void LoadFromRegistry(std::string_view key);
    // Rewrites the subkeys whole; false when the store could not be written.
    bool SaveToRegistry(std::string_view key);

  private:
    std::vector<std::unique_ptr<TProfilTekstu>> items_;
    TProfilTekstu* last_ = nullptr;
};

// One document format of the open and save dialogs.
struct TFormatPliku {
    std::int32_t DocKind = 0; // 1 all documents, 2 RTF, 3 text, 4 Unicode text, 5 Word, 6 any file
    std::string Name;         // shown in the dialog
    std::string Mask;         // the dialog's file mask
    std::string Extension;    // lower case, without the dot; empty for kinds 1 and 6
};

// "Name (Mask)|Mask|": one item of a file dialog's filter.
std::string FormatFilterItem(const TFormatPliku& entry);

// The ordered list of formats a file dialog offers. Copies are deep.
class TFormatyPlikow {
  public:
    TFormatyPlikow() = default;
    TFormatyPlikow(const TFormatyPlikow& other);
    TFormatyPlikow& operator=(const TFormatyPlikow& other);
    TFormatyPlikow(TFormatyPlikow&&) noexcept = default;
    TFormatyPlikow& operator=(TFormatyPlikow&&) noexcept = default;

    int Add();                        // an empty entry; its index
    TFormatPliku* GetItem(int index); // null outside the list
    const TFormatPliku* GetItem(int index) const;
    bool Delete(int index);
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }

    // The filter string of a file dialog: every entry's FormatFilterItem.
    std::string FilterText() const;
    // The index (from 0) of the entry for a file name and document kind. When
    // a typed format is chosen and the name has a plain extension, the name
    // loses it (the dialog adds the chosen filter's own).
    int FilterIndexOf(std::string& fileName, int kind) const;

  private:
    std::vector<std::unique_ptr<TFormatPliku>> items_;
};

// One user dictionary of a direction.
struct TSlownikUzytkownika {
    std::string Lokalizacja; // the file path
    std::string Opis;        // the description shown to the user
    bool BuiltIn = false;    // the built-in default dictionary
};

// Result codes of the list operations (LastError).
inline constexpr std::int32_t kSlownikBrakBledu = 0;
inline constexpr std::int32_t kSlownikJuzJest = 1;   // the path is already in the list
inline constexpr std::int32_t kSlownikChroniony = 2; // the default dictionary cannot be removed
inline constexpr std::int32_t kSlownikBladPliku = 3; // the file cannot be created or copied

// The user dictionaries of one direction, one of them current. Paths compare
// without regard to case (LowerCase1250). The default dictionary of the
// direction (DefaultPath, set by LoadFromRegistry) is never removed.
class TSlownikiUzytkownika {
  public:
    TSlownikiUzytkownika() = default;
    TSlownikiUzytkownika(const TSlownikiUzytkownika& other);
    TSlownikiUzytkownika& operator=(const TSlownikiUzytkownika& other);
    TSlownikiUzytkownika(TSlownikiUzytkownika&&) noexcept = default;
    TSlownikiUzytkownika& operator=(TSlownikiUzytkownika&&) noexcept = default;

    TSlownikUzytkownika* GetItem(int index); // null outside the list
    const TSlownikUzytkownika* GetItem(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }
    int Add();              // an empty item; its index
    bool Insert(int index); // an empty item at 0..Count
    bool Delete(int index); // false outside the list
    void Clear();           // also Biezacy = -1, LastError = 0

    int IndexOfPath(std::string_view path) const;
    // Whether a file can be written at the path. An existing file is opened
    // for appending and left exactly as it was; a new one is created empty
    // and removed again.
    static bool CanCreateFile(std::string_view path);

    bool AddDictionary(std::string_view path, std::string_view description, bool skipTest);
    bool AddDictionaryW(std::u16string_view path, std::u16string_view description, bool skipTest);
    // Moves the item to a new path, copying its file there. The old file is
    // removed only once the copy reads back equal; when the copy fails the
    // list and both files stay as they were (LastError 3).
    bool ChangeDictionary(int index, std::string_view newPath, std::string_view newDescription);
    bool ChangeDictionaryW(int index, std::u16string_view newPath, std::u16string_view newDescription);
    // Removes the item (and its file unless keepFile). Biezacy keeps naming
    // the same dictionary; when the current one goes, the default becomes
    // current (the caller loads it: SelectUserDictionary with force). The
    // default dictionary is refused (LastError 2).
    bool DeleteDictionary(int index, bool keepFile);

    void LoadFromRegistry(std::string_view key, std::string_view defaultPath,
                          std::string_view defaultDescription);
    // False when the store could not be written.
    bool SaveToRegistry(std::string_view key);

    std::int32_t Biezacy = -1;
    std::int32_t LastError = kSlownikBrakBledu;
    std::string DefaultPath; // the default dictionary of the direction

  private:
    bool IsProtected(int index) const;
    std::vector<std::unique_ptr<TSlownikUzytkownika>> items_;
};

// Lines in the item's file: 0 when there is no file, -1 when it cannot be read.
int UserDictionaryLineCount(const TSlownikUzytkownika& item);

// How a dictionary load ended.
enum class TDictionaryLoadResult { Ok, OutOfMemory, Failed };

// The dictionary file set as the settings see it. Loading the settings loads
// the dictionaries of the direction, and the dictionaries read the settings;
// this interface keeps the settings free of the dictionary classes. The file
// set installs its implementation at start-up (InstallDictionaryLoader).
//
// Contract: called on the main thread only. A list whose file failed to load
// is marked by the loader, and the Save operations never write over that
// file (they return false for it and go on with the others). Results say
// whether everything asked for worked; failures are not thrown.
class IDictionaryLoader {
  public:
    virtual ~IDictionaryLoader() = default;
    // Every dictionary of the current direction (of both with bothDirections),
    // the given user dictionary and the lists in the data folder.
    virtual TDictionaryLoadResult LoadDictionaries(bool bothDirections, std::string_view userDictionaryPath,
                                                   std::string_view dataFolder) = 0;
    virtual TDictionaryLoadResult LoadUserDictionary(std::string_view path) = 0;
    virtual bool SaveUserDictionary(std::string_view path) = 0;
    // The user dictionary, the sentence archive and the untranslated words.
    virtual bool SaveSentenceLists(std::string_view userDictionaryPath, std::string_view dataFolder) = 0;
};

// Installs the loader (null: one that loads and saves nothing, successfully).
void InstallDictionaryLoader(std::unique_ptr<IDictionaryLoader> loader);
IDictionaryLoader& DictionaryLoader();

// Where the settings show a failure the user must hear about (the question
// dialog in the program). Without a hook the text goes to ReportError.
using TSettingsMessageHook = std::function<void(const std::string& text)>;
void SetSettingsMessageHook(TSettingsMessageHook hook);
void ShowSettingsMessage(const std::string& text);

// Interface text ids of the cached slots of Texts (TextsW has these and then
// kTextsWExtraIds); NoText marks a slot left empty.
extern const std::array<TTextId, 84> kTextsIds;
inline constexpr std::array<TTextId, 3> kTextsWExtraIds = {TTextId::DontShowWarningAgain,
                                                           TTextId::HotKeyNotRegistered,
                                                           TTextId::AskChangeDirectionForTargetLanguageText};
// The slot of a text in Texts, or -1.
int TextSlotOf(TTextId id);

// A font's stored values: prefix + "Name", "Size", "Charset", "Style", "Colour".
inline constexpr int kFontName = 1;
inline constexpr int kFontSize = 2;
inline constexpr int kFontCharset = 4;
inline constexpr int kFontStyle = 8;
inline constexpr int kFontColour = 16;
// Read the values the flags name that exist in the open key.
void LoadFontFromRegistry(Registry& reg, TFontRecord& font, std::string_view prefix, int flags);
void SaveFontToRegistry(Registry& reg, const TFontRecord& font, std::string_view prefix, int flags);

// Default document suffixes by language code.
inline constexpr std::array<std::string_view, 8> DefaultExtensions = {"_pl", "_en", "_fr", "_de",
                                                                      "_it", "_es", "_ru", "_hu"};

// The options of the Russian–Polish rules. A translation copies them whole
// into its own snapshot of the settings, so they are kept in one place.
struct TUstawieniaRuPl {
    // 0..6 a fixed rendering of Russian "vy", 7 chosen by each sentence.
    std::uint8_t RuZaimekVy = 7;
    bool RuPomijajZaimki = true;
    std::uint8_t RuKonwersjaNieznanych = 0;
    std::uint8_t RuKonwersjaNietlumaczonych = 0;
    bool RuSovetskijRadziecki = true;
    bool RuTyWyZWielkiej = false;
    std::uint8_t RusGramZaimekMy = 0;
    std::uint8_t RusGramZaimekOni = 0;
    std::uint8_t RusGramCzasPrzyszly = 0;
    std::uint8_t RusGramTrybRozkazujacy = 0;
    std::uint8_t PolGramTrybRozkazujacy = 0;
    bool PolGramZmieniajSzykPrzydawkiPrzym = true;
    std::uint8_t PolKonwersjaNieznanych = 0;
    std::uint8_t PolKonwersjaNietlumaczonych = 0;
};

class TTransUstawienia : public TUstawieniaRuPl {
  public:
    // Empty settings; the data folder starts as the program folder.
    TTransUstawienia();

    // Every field to its factory default. Called after SetDirection and before
    // the windows are created. params are the program's command-line
    // parameters without the program name (they tell whether the dictionary
    // window starts hidden).
    void SetDefaults(const std::vector<std::string>& params = {});

    // The interface language: always the product's default one here (nothing
    // stored is read back). Sets JezykInterfejsu and InterfaceLanguage.
    std::uint8_t LoadInterfaceLanguage();

    // Gives the built-in profiles their codes and every profile with a code
    // that has one its default set of contained codes.
    void ApplyProfileDefaults();
    // Names the profiles of codes 0..58 from the interface texts.
    void LoadProfileNames();

    // Fills both format lists with the kinds the product allows.
    void FillFileFormats();
    // Names the entries of both format lists from the interface texts.
    void LoadFormatNames();

    // Side 0 or 1 resets that document; any other value resets both.
    void ResetDocument(int side);

    bool IsTargetLanguage(int language) const;
    // 1 the target language; any other side the source language.
    std::uint8_t LanguageOfSide(int side) const;

    // -- storage in the registry store (untUstawienia_Rejestr*.cpp)
    //
    // A value of the wrong type is skipped (the field keeps its value) and
    // the rest are read or written; any other failure ends that load or save
    // quietly. The saves return false when the store could not be written.
    void LoadAll(bool full);
    void LoadAllDictionaryWindow(bool full);
    bool SaveAll();
    bool SaveAllDictionaryWindow();
    void LoadFromRegistry(bool full);
    bool SaveToRegistry();
    void LoadDictionaryWindowSettings(bool full);
    bool SaveDictionaryWindowSettings();
    void LoadNotices();
    bool SaveNotices();
    void LoadKeyboardMaps(Registry& reg);
    void SaveKeyboardMaps(Registry& reg);
    // FormatTekstuIn when the source language is Russian, else 0.
    std::uint8_t GetFormatTekstuIn() const;
    void SetFormatTekstuIn(std::uint8_t format);

    // -- events and the interface language (untUstawienia_Zdarzenia.cpp)
    void AddAfterLoadListener(TObjProc callback);
    void AddBeforeSaveListener(TObjProc callback);
    void AddLanguageListener(TObjProc callback);
    void AddBeforeUserDictionaryListener(TObjProc callback);
    void AddAfterUserDictionaryListener(TObjProc callback);

    void SetTrybPracy(std::uint8_t value);
    void SetPasekNarzedziowy(bool value);
    void SetIkonyGraficzne(bool value);
    void SetPasekLitery(bool value);
    void SetWidokPoziomy(bool value);
    void SetSlownikWOknie(std::uint8_t value);
    void SetNaWierzchu(bool value);
    void SetJezykInterfejsu(std::uint8_t language);
    void SetLiteryPodobne(bool value);
    void SetAutozapis(bool value);
    void SetAutozapisTimeMin(std::int32_t minutes);
    // Stores the switch; registering the key with the desktop is the windows'.
    void SetHotKeyWlaczony(bool value);

    void ApplyInterfaceLanguage();
    void LoadTexts();
    void SelectHelpFile();
    void SwapDirection();
    void SwapDirectionDictionaryWindow();

    // Another running instance (or this one) changed a user dictionary. own
    // tells this instance's own broadcast coming back; it is never reloaded.
    void UserDictionaryChangedMessage(int product, int senderMode, int dictionaryNumber, bool own);
    // The receive side of the instance channel: "TransDodajDoSU" and
    // "TransUsunZSU" go to UserDictionaryChangedMessage, others are ignored.
    void HandleInstanceMessage(const InstanceMessage& message);
    // Hands what has arrived on the program's instance channel
    // (InstanceMessagesService) to HandleInstanceMessage, on the calling
    // (main) thread; how many messages there were.
    int DispatchInstanceMessages();
    // Tells every running instance that the current user dictionary changed
    // (added is true for "TransDodajDoSU"); how many instances it reached.
    int BroadcastUserDictionaryChange(bool added);

    // -- the user dictionary list (untUstawienia_SlownikiUz.cpp)
    std::string UserDictionaryPath() const;
    // The default dictionary of the current mode and its description.
    std::string DefaultUserDictionaryPath() const;
    void LoadUserDictionaries();
    bool SaveUserDictionaries();
    void SelectUserDictionary(int index, bool force, bool saveCurrent);
    void SetSlownikTranslatora(bool value);

    // -- 1. flags at the head of the object
    bool OwnBroadcastPending = false;
    bool PytajCzyNadpisac = true;
    bool UsuwajPrzetlumaczone = true;
    std::bitset<8> TestFlags; // member 4: count word frequencies in the worker
    TAppLog AppLog;
    bool KeyboardNoticeChecked = false;
    bool KomunikatKlawiaturaNiePokazuj = false;
    bool FirstRunKeyboardQuestion = false;

    // -- 2. translation options
    std::int32_t KopiujTekstZrodlowy = 0;
    bool UzywajArchiwum = true;
    bool TlumaczenieDoArchiwum = false;
    std::int32_t ArchiwumProcent = 100;
    bool SzybkieTlumaczenie = false;
    std::uint8_t FormatTekstuIn = 0;

    // -- 3. hot key
    std::int32_t HotKey = 84;
    std::int32_t HotKeyModifier = 2;
    std::int32_t HotKeyId = 1;
    std::int32_t HotKeyTestId = 2;
    bool HotKeyWlaczony = false;
    bool HotKeyAktywujOkno = true;
    bool HotKeySlownik = true;
    bool HotKeyTlumacz = false;
    bool HotKeyTlumaczWyczysc = false;
    bool HotKeyTlumaczOdRazu = false;

    // -- 4. dictionary colours
    TColor KolorHaslo = clBlack;
    TColor KolorGramCzescMowy = clBlue;
    TColor KolorGramRodzaj = clPurple;
    TColor KolorGramInne = clTeal;
    TColor KolorOdpowiednik = clBlack;
    TColor KolorTlo = clWhite;

    // -- 5. owned lists
    std::vector<std::string> RecentFiles; // at most 4, most recent first
    TProfileTekstu Profiles;
    TSlownikiUzytkownika UserDictionaries;

    // -- 6. keyboard input state
    bool KeyConsumed = false;
    bool InsertingMappedLetter = false;

    // -- 7.
    std::uint8_t TrybPracy = 0;
    std::uint8_t JezykInterfejsu = 0;

    // -- 8. window and translation options
    bool PaskiStanu = true;
    bool PasekNarzedziowy = true;
    bool IkonyGraficzne = false;
    bool PasekStanuProgramu = true;
    bool PasekFormatowania = true;
    bool PasekWymowy = false;
    bool TranslatorWindowFlag = false; // owned by the translator window
    bool AutozapisPreferencji = true;
    bool TlumaczPoImporcie = false;
    bool DrugieZnaczenie = true;
    bool TlumaczZWielkiej = true;
    bool TlumaczWielkimi = true;
    bool KursorWDolnym = true;
    bool ZachowujPrzeklad = false;
    bool BezAkcentow = false;
    bool BezAkcentowDuze = false;
    bool FrWlaczRozroznianieA = false;
    bool ZmieniajSzykEN = true;
    bool OdrebnyFormat = false;

    // -- 9. system facts
    bool UnicodeSystem = true;
    bool CzcionkaW2K = true;
    std::uint32_t ThreadLocale = 0;
    std::uint32_t AnsiCodePage = 0;
    bool TypingKeyByKey = false;

    // -- 10.
    bool BlokujUkladKlawiatury = true;
    bool SprawdzajKierunekTekstu = true;
    std::uint8_t ZaimekYou = 0;
    bool PomijajZaimkiOsobowe = true;
    bool PodmiotMeski = true;
    bool TekstArchaiczny = false;
    bool WstawiajPrzedimki = true;
    bool ZmieniajSzykPL = true;
    bool PanPaniGrzecznosciowe = false;
    bool EnTyWyZWielkiej = false;
    bool ImperativProsze = false;
    std::int32_t TekstWyjsciowy = 0;

    // -- 11. per-language grammar options (flags and small numbers)
    std::uint8_t DeuZaimekSie = 4;
    bool DeuPodmiotMeski = true;
    bool DeuSS = true;
    bool DeuZapisDwiemaLiterami = false;
    bool DeuWariantyArchaiczne = false;
    bool DeuZapisSkroconyE = false;
    bool DeuWylaczZlozenia3 = false;
    bool DeuWylaczZlozenia = false;
    bool DeuZlozeniaWszystkie = false;
    bool DeuTyWyZWielkiej = false;
    bool DeuPomijajZaimkiOsobowe = true;
    bool DeuZmieniajSzyk = true;
    bool DeuWerdenDokonane = true;
    std::uint8_t FrZaimekVous = 0;
    bool FrPodmiotMeski = true;
    bool FrZaimekTuMeski = true;
    bool FrTyWyZWielkiej = false;
    bool FrPomijajZaimkiOsobowe = true;
    bool FrZmieniajSzykPrzydawkiPrzym = true;
    bool FrTlumaczOnJakoMy = false;
    std::uint8_t ItZaimekLei = 0;
    std::uint8_t ItZaimekLoro = 0;
    bool ItPodmiotMeski = true;
    bool ItZaimekTuMeski = true;
    bool ItTyWyZWielkiej = false;
    bool ItApostrofJakoAkcent = true;
    std::uint8_t EsZaimekUsted = 0;
    std::uint8_t EsZaimekUstedes = 0;
    bool EsPodmiotMeski = true;
    bool EsZaimekTuMeski = true;
    bool EsTyWyZWielkiej = false;
    bool RodzajTekstuAuto = false;

    // -- 12. single events
    TSettingsEvent OnTrybPracyChange;
    TSettingsEvent OnPasekNarzedziowyChange;
    TSettingsEvent OnIkonyGraficzneChange;
    TSettingsEvent OnLayoutChange;
    TSettingsEvent OnRecentFilesChange;
    TSettingsEvent OnAutozapisChange;
    TSettingsEvent OnUserDictionaryReloaded;

    // -- 13.
    bool LiteryPodobne = false;
    bool SlownikTranslatora = true;
    TFontRecord InterfaceFont;  // stored as "CzcionkaInterfejsu"
    TFontRecord DictionaryFont; // "CzcionkaSlownika"
    TFontRecord EditFont;       // "CzcionkaEdycji"
    TFontRecord WordListFont;   // "CzcionkaListySlow"
    std::uint8_t WyswietlajWymowe = 0;
    bool SzybkieSzukanie = true;
    bool WyswietlajZwroty = true;
    std::uint8_t RusWyswietlajPodHaslem = 1;
    bool RusWymowaOstrzezenie = false;
    bool SledzZdania = false;
    bool SledzSlowa = false;

    // -- 14. window geometry
    std::int32_t Left = -1;
    std::int32_t Top = -1;
    std::int32_t Width = -1;
    std::int32_t Height = -1;
    std::int32_t OknoZdaniaLeftWidth = -1;
    std::int32_t MainRatio = 50;
    std::int32_t OknoWidthRatio = 50;
    std::int32_t OknoMiddleRatio = 40;
    std::int32_t OknoBottomRatio = 30;
    std::int32_t OknoZdaniaRatio = 50;
    std::int32_t SlLeft = 0;
    std::int32_t SlTop = 0;
    std::int32_t SlWidth = 0;
    std::int32_t SlHeight = 0;
    std::int32_t SlListaSlowWidth = 0;
    bool WidokPoziomy = true;
    bool UzywajAutokorekty = true;
    bool PokazujBiezaceSlowoWSlowniku = true;
    std::uint8_t SlownikWOknie = 0; // 0..2
    std::int32_t TransSlownikRatio = 20;

    // -- 15. marking of words in the translation
    bool ZaznaczNieznane = true;
    bool ZaznaczNieprzetlumaczone = true;
    bool ZaznaczWieloznaczne = true;
    TFontRecord UnknownFont;      // "NieznaneCzcionka"
    TFontRecord UntranslatedFont; // "NieprzetlumaczoneCzcionka"
    TFontRecord AmbiguousFont;    // "WieloznaczneCzcionka"

    // -- 16.
    bool ZapamietujPolozenieOkna = true;
    bool PytajCzyZapisac = true;
    std::string DomyslneRozszerzenie;
    bool PrzeszloscDokonane = true;
    bool PrzyszloscDokonane = true;
    bool ModalDokonane = true;
    bool InfDokonane = true;
    bool Autozapis = false;
    bool AutozapisTylkoTlum = true;
    std::int32_t AutozapisTimeMin = 10;
    bool OdmianaWHincie = false;
    bool SlownikPrzechodzenie = true;
    bool DictionaryWindowFlag = false; // owned by the windows
    bool PasekLitery = false;
    bool NaWierzchu = false;
    bool DrukujHaslo = true;
    bool DrukujNotatki = true;
    bool WholeWord = false;
    bool MatchCase = false;
    bool ObaSlowniki = false;
    bool MinimalizujDoTraya = false;
    bool UruchomPrzyStarcie = false;
    bool StartHidden = false; // the dictionary window was started with "/m"

    // -- 17. further single events
    TSettingsEvent OnPasekLiteryChange;
    TSettingsEvent OnNaWierzchuChange;

    // -- 18. listener lists
    TObjProcArray AfterLoadListeners;
    TObjProcArray BeforeSaveListeners;
    TObjProcArray LanguageListeners;
    TObjProcArray BeforeUserDictionaryListeners;
    TObjProcArray AfterUserDictionaryListeners;

    // -- 19.
    TFormatyPlikow OpenFormats;
    TFormatyPlikow SaveFormats;
    std::string CyrillicFontName;
    std::string InterfaceFontName;
    std::string DataFolderPath;      // per-user data folder, with a trailing separator
    std::string ApplicationHelpFile; // set by SelectHelpFile for WinHelp files only

    // -- 20. cached interface texts
    TTeksty Texts;
    TTekstyW TextsW;

    // -- 21. spell checker
    bool IgnorujWielkimi = true;
    bool IgnorujZCyframi = true;
    bool IgnorujPowtorzone = false;
    bool ProponujZSG = true;
    bool ProponujZSO = true;
    bool ProponujZSU = true;

    // -- 22.
    std::array<TOkno, 2> Documents;

    // -- 23. keyboard maps: [language][layout 1..2 at index 0..1]
    std::array<std::array<std::vector<std::string>, 2>, 8> ShortcutLists;
    std::array<bool, 8> KeyMapEnabled{};
    std::array<std::int32_t, 8> KeyboardTabNr{};
    std::vector<TTrybRecord> WorkModes;
    std::uintptr_t LockedKeyboardLayout = 0;

  private:
    // Calls the callbacks present when it starts, in order; one added
    // meanwhile waits for the next time.
    static void FireListeners(const TObjProcArray& listeners);
    void ReportDictionaryLoad(TDictionaryLoadResult result);
    void AddMissingDefaultProfiles();
    void SetFontDefaults();
    void ResetOneDocument(int side);
};

// The settings object of the process. InitUstawienia creates it (again, for
// tests); Settings() creates it on first use if nobody did.
void InitUstawienia();
TTransUstawienia& Settings();

} // namespace pramik2
