// SPDX-License-Identifier: GPL-3.0-or-later
// untStaleApp: product identity, program mode and the per-product and
// per-language constant tables.
//
// The engine is written for a line of fifteen language-pair products; the
// product number `AppId` picks the row of every per-product table. This build
// is product 14 (Russian-Polish); the rows of the other products are empty.
// Every table here is safe to index with any number: a row or cell that does
// not exist gives an empty value, never a read outside the table.
//
// The globals are written only by SetAppId, SetDirection and the settings'
// interface-language handling, all on the main thread; everybody else reads
// them directly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/ByteSet.h"
#include "foundation/Languages.h"

namespace pramik2 {

// -- product identity (SetAppId)
extern int AppId; // 1..15; 14 in this system
extern int VersionMajor;
extern int VersionMinor;
extern int Release; // 1 desktop program, 2 add-in library, 0 configurator
extern unsigned char ForeignLanguage;
extern unsigned char NativeLanguage;
extern unsigned char DefaultInterfaceLanguage;
extern unsigned char InterfaceLanguage;
extern std::string VersionSuffix; // " 2" for version 2.0

// -- program mode (SetDirection)
extern TTrybProgramu ProgramMode; // 1..8; kNoMode before SetDirection
extern TTrybProgramu PartnerMode; // the mode of the opposite direction
extern unsigned char SourceLanguage;
extern unsigned char TargetLanguage;
extern unsigned char SourceAlphabet;
extern unsigned char TargetAlphabet;
extern std::string ModeCaption;

// -- messages by which running instances tell each other that a user
// dictionary changed. The numbers are fixed here; the transport between
// instances lives in the platform layer.
inline constexpr std::string_view kTransDodajDoSUName = "TransDodajDoSU";
inline constexpr std::string_view kTransUsunZSUName = "TransUsunZSU";
extern std::uint32_t MsgTransDodajDoSU;
extern std::uint32_t MsgTransUsunZSU;

// Message reported when SetAppId is given a product number outside 1..15.
inline constexpr std::string_view kUnknownAppIdMessage = "Unknown AppId !";

// Start-up of the unit: registers the two messages and puts every global back
// to its state before the product is fixed (tests call it to start afresh).
void InitStaleApp();

// Fixes the product: number, version and release. A product number outside
// 1..15 is reported (kUnknownAppIdMessage through ReportError) and gives false;
// the number is stored even so, and ForeignLanguage keeps its value.
bool SetAppId(int appId, int major, int minor, int release);

// Sets the program mode and with it the direction, the alphabets, the mode
// caption and the letter sets of the source language. A mode outside 1..8 is
// refused (false) and changes nothing, so ProgramMode always indexes the
// per-mode tables.
bool SetDirection(TTrybProgramu mode);

// Subject code of a qualifier label of a dictionary line ("ar" 1, "mz" 27...);
// an unknown label is read as a decimal number (low 8 bits), else 0.
unsigned char QualifierCodeOfLabel(int appId, unsigned char language, std::string_view label);

// "+n " for every member of a qualifier set, in ascending order.
std::string QualifierSetToText(const ByteSet& set);

// -- per-product tables (row = AppId 1..15; only row 14 has values)
// Foreign language of a product, or -1 for a row without one.
int ForeignLanguages(int appId);
std::string_view ModeCaptions(int appId, int mode);    // mode 1..8, Windows-1250
std::string_view ProductTitles(int appId, int column); // 1 Polish, 2 foreign (internal transliteration)
std::string_view DataFolderNames(int appId);
std::string_view ProductKeys(int appId);
std::string_view ModeKeys(int appId, int mode);
std::string_view UserDictionaryListKeys(int appId, int mode);
std::string_view UserDictionaryFileNames(int appId, int mode);
std::string_view NotesFileNames(int appId, int mode);
std::string_view AutosaveFileNames(int appId, int n); // n 1..4
std::string_view TranslatorHelpFiles(int appId);
std::string_view TranslatorHelpFilesAlt(int appId);
std::string_view DictionaryHelpFiles(int appId);
std::string_view DictionaryHelpFilesAlt(int appId);
// The three grammar help files of a product (n 1..3) and their help contexts.
std::string_view GrammarHelpFiles(int appId, int n);
int GrammarHelpContexts(int appId, int n);
std::string_view IconResourceNames(int appId, int mode);
// Subject profile codes built into the product, in list order.
std::span<const int> DefaultProfiles(int appId);
// Bit v allows the translation mode TrybPracy = v.
std::uint32_t AllowedWorkModes(int appId);
// The document kinds the open and the save dialogs offer.
ByteSet AllowedOpenFormats(int appId);
ByteSet AllowedSaveFormats(int appId);

// -- per-language tables (row = language code 0..7; only 0 and 6 have values)
std::string_view ImportPartOfSpeechLetters(int language);
std::string_view QualifierListFiles(int language);
std::string_view DataListFiles(int language);
std::string_view FlagBitmapNames(int language);
// Image-list index of the translate command, or -1 for a pair without one.
int TranslateImageIndex(int sourceLanguage, int targetLanguage);
// Angle lists, Windows-1250 (Russian in the internal transliteration).
std::string_view FrequentWords(int language);
std::string_view LanguageMarkerWords(int language);
std::string_view FixedPhrases(int language);
std::string_view FixedPhrases2(int language);
std::string_view QuestionPhrases(int language);

// One key of a keyboard map: the key combination as the standard shortcut
// text and the letters it types in the language's code page; the look-alike
// letters are Windows-1250 (0 when none).
struct TMapKey {
    std::string_view ShortCut;
    unsigned char Upper = 0;
    unsigned char Lower = 0;
    unsigned char SimilarUpper = 0;
    unsigned char SimilarLower = 0;
};

// The keys that type the letters of a language whatever keyboard layout is
// active. Keys[0..KeyCount-1] are the keys numbered 1..KeyCount.
struct TMapKeysInfo {
    bool Active = false;
    bool OfferUnicodeFont = false;
    bool OfferSimilarLetters = false;
    unsigned char Charset = 0;
    unsigned char SimilarCharset = 0;
    std::string_view LangCode;
    int KeyCount = 0;
    std::array<TMapKey, 40> Keys{};
};

// The map of a language code (an inactive, empty map for any language but
// Polish and Russian), and the second Russian layout (the standard Russian
// arrangement).
const TMapKeysInfo& KeyboardMaps(int language);
const TMapKeysInfo& RussianAltKeyboardMap();

} // namespace pramik2
