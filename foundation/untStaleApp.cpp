// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/untStaleApp.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "platform/ErrorReport.h"

namespace pramik2 {

int AppId = 0;
int VersionMajor = 0;
int VersionMinor = 0;
int Release = 0;
unsigned char ForeignLanguage = 0;
unsigned char NativeLanguage = 0;
unsigned char DefaultInterfaceLanguage = 0;
unsigned char InterfaceLanguage = 0;
std::string VersionSuffix;

TTrybProgramu ProgramMode = kNoMode;
TTrybProgramu PartnerMode = kNoMode;
unsigned char SourceLanguage = 0;
unsigned char TargetLanguage = 0;
unsigned char SourceAlphabet = 0;
unsigned char TargetAlphabet = 0;
std::string ModeCaption;

std::uint32_t MsgTransDodajDoSU = 0;
std::uint32_t MsgTransUsunZSU = 0;

namespace {

using namespace pramik2::literals;

constexpr int kThisProduct = 14;
constexpr int kProductCount = 15;

bool IsThisProduct(int appId) {
    return appId == kThisProduct;
}
bool IsMode(int mode) {
    return mode >= 1 && mode <= 8;
}

// A cell of a per-product, per-mode table: empty outside row 14 or modes 1..8.
std::string_view ModeCell(int appId, int mode, const std::string_view (&row)[8]) {
    return IsThisProduct(appId) && IsMode(mode) ? row[mode - 1] : std::string_view{};
}

// Mode captions: the kind of window and the direction; the file translator
// shares one caption between its two modes.
constexpr auto kCapTransRuPl = "Tłumacz rosyjsko-polski Pramik"_cp;
constexpr auto kCapTransPlRu = "Tłumacz polsko-rosyjski Pramik"_cp;
constexpr auto kCapNetRuPl = "Internetowy tłumacz rosyjsko-polski Pramik"_cp;
constexpr auto kCapNetPlRu = "Internetowy tłumacz polsko-rosyjski Pramik"_cp;
constexpr auto kCapDictRuPl = "Słownik rosyjsko-polski Pramik"_cp;
constexpr auto kCapDictPlRu = "Słownik polsko-rosyjski Pramik"_cp;
constexpr auto kCapFiles = "Tłumacz plików Pramik"_cp;

constexpr std::string_view kModeCaptions[8] = {
    kCapTransRuPl, kCapTransPlRu, kCapNetRuPl, kCapNetPlRu, kCapDictRuPl, kCapDictPlRu, kCapFiles, kCapFiles,
};

constexpr auto kTitlePl = "Pramik - tłumacz rosyjsko-polski i polsko-rosyjski"_cp;
constexpr auto kTitleRu = "Pramik - perevodčik s russkogo na pol'skij i s pol'skogo na russkij"_cp;

constexpr std::string_view kModeKeys[8] = {
    "SOFTWARE\\Zelvia\\Morvek\\RusPol",         "SOFTWARE\\Zelvia\\Morvek\\PolRus",
    "SOFTWARE\\Zelvia\\Morvek\\RusPolInternet", "SOFTWARE\\Zelvia\\Morvek\\PolRusInternet",
    "SOFTWARE\\Zelvia\\Morvek\\SlZewRusPol",    "SOFTWARE\\Zelvia\\Morvek\\SlZewPolRus",
    "SOFTWARE\\Zelvia\\Morvek\\TransPlik",      "SOFTWARE\\Zelvia\\Morvek\\TransPlik",
};

constexpr std::string_view kUserDictionaryListKeys[8] = {
    "SOFTWARE\\Zelvia\\Morvek\\RusPol", "SOFTWARE\\Zelvia\\Morvek\\PolRus",
    "SOFTWARE\\Zelvia\\Morvek\\RusPol", "SOFTWARE\\Zelvia\\Morvek\\PolRus",
    "SOFTWARE\\Zelvia\\Morvek\\RusPol", "SOFTWARE\\Zelvia\\Morvek\\PolRus",
    "SOFTWARE\\Zelvia\\Morvek\\RusPol", "SOFTWARE\\Zelvia\\Morvek\\PolRus",
};

constexpr std::string_view kUserDictionaryFileNames[8] = {
    "ruspol2.su",   "polrus2.su",   "ruspol2.su", "polrus2.su",
    "ruspolsz2.su", "polrussz2.su", "ruspol2.su", "polrus2.su",
};

constexpr std::string_view kNotesFileNames[8] = {"", "", "", "", "notrupl2.dat", "notplru2.dat", "", ""};

constexpr std::string_view kAutosaveFileNames[4] = {"toprupl.rtf", "botrupl.rtf", "topplru.rtf",
                                                    "botplru.rtf"};

constexpr std::string_view kIconResourceNames[8] = {
    "TRRUPL", "TRPLRU", "TRRUPL", "TRPLRU", "SLRUPL", "SLPLRU", "TRRUPL", "TRPLRU",
};

// Built-in subject profiles, alphabetical by their Polish names.
constexpr int kDefaultProfiles[56] = {
    0,  48, 1,  58, 2,  3,  4,  5,  6,  7,  8,  9,  10, 52, 11, 12, 13, 14, 49,
    15, 16, 17, 18, 19, 20, 53, 21, 54, 51, 22, 23, 24, 47, 25, 26, 27, 28, 29,
    30, 46, 31, 32, 33, 34, 35, 36, 55, 37, 38, 39, 40, 41, 42, 43, 44, 45,
};

// -- per-language rows (Polish 0, Russian 6)
std::string_view LanguageCell(int language, std::string_view polish, std::string_view russian) {
    if (language == 0) return polish;
    if (language == 6) return russian;
    return {};
}

constexpr auto kFrequentPl =
    "<i><na><ten><być><do><on><że><a><ja><ona><od><lub><mieć><ale><móc><gdy><już><tylko><inny><dzień><oni>"
    "<dla><ty><lecz><jeden><rzec><oko><chcieć><chwila><ręka><albo><powiedzieć><jeszcze><czas><taki><wiedzieć>"
    "<praca><mój><twój><nasz><wasz><głowa><u><kto><rzecz><więc><widzieć><zobaczyć><osoba><rok><tu><tutaj><"
    "tam>"
    "<dom><jednak><człowiek><ludzie><bo><dwa><teraz><musieć><myśleć><serce>"_cp;

// The blank inside "<tam >" belongs to the list.
constexpr auto kFrequentRu =
    "<i><iz><v><vo><ne><na><â><byt'><čto><on><s><so><a><kak><ětot><ěto><ty><vy><k><ko><my><ona><no><po><za>"
    "<to><tot><ves'><vsë><u><iž><izo><svoj><tak><o><ob><obo><kotoryj><že><by><ot><oto><moč'><odin><dlâ>"
    "<takoj><skazat'><vot><tol'ko><eşë><govorit'><naš><sebâ><sebe><znat'><god><ego><net><bol'šoj><do><kogda>"
    "<uže><esli><drugoj><čtoby><ili><sam><vremâ><kakoj><idti><nu><novyj><samyj><čelovek><moj><lűdi><pervyj>"
    "<ruka><kto><žizn'><videt'><pod><podo><nado><ni><očen'><bez><bezo><den'><dva><tri><pri><daže><hotet'><"
    "raz>"
    "<vidat'><sejčas><teper'><tovariş><zdes'><li><dolžen><sovetskij><tam ><rabota><dumat'><glaz><strana>"
    "<ved'><zemlâ><slovo><gde><pojti><každyj><sila><dat'><voda>"_cp;

constexpr auto kMarkersPl =
    "<jest><się><z><że><co><jak><czy><ale><od><mnie><już><dla><tym><tego><tylko><mój><twój><ja><gdy><kiedy>"
    "<który>"_cp;

constexpr auto kMarkersRu =
    "<â><vy><menâ><čto><tot><v><ětot><byt'><ves'><budet><budu><kak><sebâ><že><moj><odin><moč'><už><dáže>"
    "<tol'ko><iz><čelovek><svoj><takoj><kakoj><znat'><kotoryj>"_cp;

constexpr auto kFixedPhrasesPl =
    "<nie ma><z siłą><z tego><w tym><co do tego><do tego><na tym><od tego><po tym><przez to><przy tym><w to>"
    "<w tym><z sobą><z tego><z tym><mieć za><może być><z czym><o czym><na czym><pod czym><w czym><do czego>"
    "<to jest><z domu><w pięć>"_cp;

constexpr auto kFixedPhrases2Pl = "<mieć za>"_cp;

// Subject labels in the order they are tried; the first match wins.
struct LabelCode {
    std::string_view label;
    unsigned char code;
};
constexpr auto kLabelZg = "żg"_cp;
constexpr LabelCode kQualifierLabels[] = {
    {"cz", 61},  {"A", 62},   {"ar", 1},      {"as", 2},  {"b", 3},   {"bt", 4},   {"c", 6},   {"d", 7},
    {"e", 8},    {"ek", 8},   {"el", 9},      {"fl", 10}, {"ft", 12}, {"fz", 11},  {"g", 16},  {"gg", 13},
    {"gl", 14},  {"gn", 15},  {"h", 17},      {"i", 19},  {"hs", 18}, {"j", 20},   {"kn", 20}, {"k", 41},
    {"kh", 37},  {"ls", 21},  {"lt", 22},     {"m", 25},  {"ml", 23}, {"mn", 26},  {"mt", 24}, {"mw", 28},
    {"p", 30},   {"pt", 29},  {"r", 33},      {"rl", 31}, {"rn", 32}, {"s", 35},   {"sc", 34}, {"sk", 36},
    {"t", 39},   {"te", 38},  {"tl", 40},     {"u", 5},   {"w", 43},  {"wt", 42},  {"z", 27},  {"mz", 27},
    {"zl", 44},  {"zo", 44},  {kLabelZg, 45}, {"rd", 46}, {"mc", 47}, {"ant", 48}, {"an", 48}, {"gmt", 49},
    {"orn", 50}, {"ltr", 51}, {"o", 56},      {"gr", 16}, {"gw", 15}, {"mr", 56},  {"wl", 57},
};

} // namespace

void InitStaleApp() {
    // Registered once per process on the original platform; fixed numbers here
    // from the range such messages use.
    MsgTransDodajDoSU = 0xC001;
    MsgTransUsunZSU = 0xC002;
    AppId = 0;
    VersionMajor = VersionMinor = Release = 0;
    ForeignLanguage = NativeLanguage = DefaultInterfaceLanguage = 0;
    InterfaceLanguage = 0;
    VersionSuffix.clear();
    ProgramMode = PartnerMode = kNoMode;
    SourceLanguage = TargetLanguage = SourceAlphabet = TargetAlphabet = 0;
    ModeCaption.clear();
}

bool SetAppId(int appId, int major, int minor, int release) {
    AppId = appId;
    VersionMajor = major;
    VersionMinor = minor;
    Release = release;
    const bool known = appId >= 1 && appId <= kProductCount;
    if (!known) ReportError(kUnknownAppIdMessage);
    if (known) {
        const int foreign = ForeignLanguages(appId);
        if (foreign >= 0) ForeignLanguage = static_cast<unsigned char>(foreign);
    }
    NativeLanguage = 0;
    DefaultInterfaceLanguage = NativeLanguage;
    InterfaceLanguage = NativeLanguage;

    VersionSuffix.clear();
    ModeCaption.clear();
    if (VersionMajor > 1 || VersionMinor > 1) {
        VersionSuffix = IntToStr(VersionMajor);
        if (VersionMinor > 1) VersionSuffix += "." + IntToStr(VersionMinor);
    }
    if (!VersionSuffix.empty()) VersionSuffix.insert(0, " ");
    return known;
}

bool SetDirection(TTrybProgramu mode) {
    if (!IsMode(mode)) return false;
    const bool odd = mode % 2 == 1;
    ProgramMode = mode;
    PartnerMode = TTrybProgramu{odd ? mode + 1 : mode - 1};
    SourceLanguage = odd ? ForeignLanguage : NativeLanguage;
    TargetLanguage = odd ? NativeLanguage : ForeignLanguage;
    SourceAlphabet = static_cast<unsigned char>(AlphabetOfLanguage(SourceLanguage));
    TargetAlphabet = static_cast<unsigned char>(AlphabetOfLanguage(TargetLanguage));
    ModeCaption = std::string(ModeCaptions(AppId, mode)) + VersionSuffix;
    BuildLetterSets(SourceLanguage);
    return true;
}

unsigned char QualifierCodeOfLabel(int /*appId*/, unsigned char /*language*/, std::string_view label) {
    if (label.empty()) return 0;
    for (const auto& lc : kQualifierLabels)
        if (lc.label == label) return lc.code;
    return static_cast<unsigned char>(StrToIntDef(label, 0) & 0xFF);
}

std::string QualifierSetToText(const ByteSet& set) {
    std::string out;
    for (int code = 0; code < 256; ++code)
        if (set.Has(code)) out += "+" + IntToStr(code) + " ";
    return out;
}

// -- per-product tables

int ForeignLanguages(int appId) {
    return IsThisProduct(appId) ? 6 : -1;
}

std::string_view ModeCaptions(int appId, int mode) {
    return ModeCell(appId, mode, kModeCaptions);
}

std::string_view ProductTitles(int appId, int column) {
    if (!IsThisProduct(appId)) return {};
    if (column == 1) return kTitlePl;
    if (column == 2) return kTitleRu;
    return {};
}

std::string_view DataFolderNames(int appId) {
    return IsThisProduct(appId) ? "Pramik2" : "";
}

std::string_view ProductKeys(int appId) {
    return IsThisProduct(appId) ? "SOFTWARE\\Zelvia\\Morvek2" : "";
}

std::string_view ModeKeys(int appId, int mode) {
    return ModeCell(appId, mode, kModeKeys);
}

std::string_view UserDictionaryListKeys(int appId, int mode) {
    return ModeCell(appId, mode, kUserDictionaryListKeys);
}

std::string_view UserDictionaryFileNames(int appId, int mode) {
    return ModeCell(appId, mode, kUserDictionaryFileNames);
}

std::string_view NotesFileNames(int appId, int mode) {
    return ModeCell(appId, mode, kNotesFileNames);
}

std::string_view AutosaveFileNames(int appId, int n) {
    return IsThisProduct(appId) && n >= 1 && n <= 4 ? kAutosaveFileNames[n - 1] : std::string_view{};
}

std::string_view TranslatorHelpFiles(int appId) {
    return IsThisProduct(appId) ? "pramik2.chm" : "";
}
std::string_view TranslatorHelpFilesAlt(int appId) {
    return TranslatorHelpFiles(appId);
}
std::string_view DictionaryHelpFiles(int appId) {
    return IsThisProduct(appId) ? "sl_zew.chm" : "";
}
std::string_view DictionaryHelpFilesAlt(int appId) {
    return DictionaryHelpFiles(appId);
}

std::string_view GrammarHelpFiles(int appId, int n) {
    return IsThisProduct(appId) && n == 1 ? "rus_gram.chm" : "";
}

int GrammarHelpContexts(int /*appId*/, int /*n*/) {
    return 0;
}

std::string_view IconResourceNames(int appId, int mode) {
    return ModeCell(appId, mode, kIconResourceNames);
}

std::span<const int> DefaultProfiles(int appId) {
    if (!IsThisProduct(appId)) return {};
    return kDefaultProfiles;
}

std::uint32_t AllowedWorkModes(int appId) {
    return IsThisProduct(appId) ? 0x7FF : 0;
}

ByteSet AllowedOpenFormats(int appId) {
    return IsThisProduct(appId) ? ByteSet{1, 2, 3, 4, 6} : ByteSet{};
}

ByteSet AllowedSaveFormats(int appId) {
    return IsThisProduct(appId) ? ByteSet{2, 3, 4, 5, 6} : ByteSet{};
}

// -- per-language tables

std::string_view ImportPartOfSpeechLetters(int language) {
    return LanguageCell(language, "rcpezmswn", "rcpezmswn");
}

std::string_view QualifierListFiles(int language) {
    return LanguageCell(language, "pol.sk", "rus.sk");
}

std::string_view DataListFiles(int language) {
    return LanguageCell(language, "pol.str", "rus.str");
}

std::string_view FlagBitmapNames(int language) {
    return LanguageCell(language, "FLAGA_PL", "FLAGA_RU");
}

int TranslateImageIndex(int sourceLanguage, int targetLanguage) {
    if (sourceLanguage == 0 && targetLanguage == 6) return 46;
    if (sourceLanguage == 6 && targetLanguage == 0) return 45;
    return -1;
}

std::string_view FrequentWords(int language) {
    return LanguageCell(language, kFrequentPl, kFrequentRu);
}

std::string_view LanguageMarkerWords(int language) {
    return LanguageCell(language, kMarkersPl, kMarkersRu);
}

std::string_view FixedPhrases(int language) {
    return LanguageCell(language, kFixedPhrasesPl, "");
}

std::string_view FixedPhrases2(int language) {
    return LanguageCell(language, kFixedPhrases2Pl, "");
}

std::string_view QuestionPhrases(int language) {
    return LanguageCell(language, "<kto to><co to><kto tam>", "");
}

} // namespace pramik2
