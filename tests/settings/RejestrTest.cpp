// SPDX-License-Identifier: GPL-3.0-or-later
// Settings in the registry store: round trips, damaged values, range rules.
#include <functional>
#include <set>
#include <variant>

#include "SettingsEnv.h"
#include "foundation/untUtils_Text.h"
#include "settings/untUstawienia_Wartosci.h"

using namespace pramik2;
using pramik2::test::SettingsEnv;

namespace {

constexpr std::string_view kRusPol = "SOFTWARE\\Zelvia\\Morvek\\RusPol";
constexpr std::string_view kPolRus = "SOFTWARE\\Zelvia\\Morvek\\PolRus";
constexpr std::string_view kRusPolSl = "SOFTWARE\\Zelvia\\Morvek\\SlZewRusPol";
constexpr std::string_view kProductKey = "SOFTWARE\\Zelvia\\Morvek2";

std::int64_t Get(const TTransUstawienia& s, const TValueDescriptor& d) {
    return std::visit(
        [&s](auto field) -> std::int64_t {
            using V = std::remove_cvref_t<decltype(s.*field)>;
            if constexpr (std::is_integral_v<V>)
                return static_cast<std::int64_t>(s.*field);
            else
                return 0;
        },
        d.Field);
}

void Set(TTransUstawienia& s, const TValueDescriptor& d, std::int64_t v) {
    std::visit(
        [&s, v](auto field) {
            using V = std::remove_cvref_t<decltype(s.*field)>;
            if constexpr (std::is_same_v<V, bool>)
                s.*field = v != 0;
            else if constexpr (std::is_integral_v<V>)
                s.*field = static_cast<V>(v);
        },
        d.Field);
}

TFontRecord& FontOf(TTransUstawienia& s, const TValueDescriptor& d) {
    return s.*std::get<TFontRecord TTransUstawienia::*>(d.Field);
}

// A stored value that differs from the default and passes the range rules.
std::int64_t Changed(const TValueDescriptor& d) {
    switch (d.Type) {
    case TValueType::Flag: return d.Default ? 0 : 1;
    case TValueType::Byte:
        if (d.Bound >= 0) return d.Default == d.Bound ? d.Bound - 1 : d.Bound;
        return d.Default + 1;
    default: return d.Default + 7;
    }
}

// Values that steer the save itself, or that this product never takes.
bool KeptAsIs(const TValueDescriptor& d) {
    return d.Name == "AutozapisPreferencji" || d.Name == "ZapamietujPolozenieOkna" ||
           d.Name == "IkonyGraficzne";
}

void ChangeEvery(TTransUstawienia& s, std::uint8_t loads) {
    for (const auto& d : StoredValues()) {
        if (!(d.Loads & loads) || KeptAsIs(d)) continue;
        if (d.Type == TValueType::Font) {
            TFontRecord& f = FontOf(s, d);
            f.Name = "Tahoma";
            f.Size += 3;
            f.Style = fsBold | fsStrikeOut;
            f.Colour = 0x123456;
        } else {
            Set(s, d, Changed(d));
        }
    }
}

// Every value the load reads holds the changed value, except those named.
void ExpectChanged(TTransUstawienia& s, std::uint8_t loads,
                   const std::set<std::string_view>& keptDefault = {}) {
    for (const auto& d : StoredValues()) {
        if (!(d.Loads & loads) || KeptAsIs(d) || keptDefault.count(d.Name)) continue;
        if (d.Type == TValueType::Font) {
            const TFontRecord& f = FontOf(s, d);
            if (d.FontFlags & kFontName) {
                EXPECT_EQ(f.Name, "Tahoma") << d.Name;
            }
            if (d.FontFlags & kFontStyle) {
                EXPECT_EQ(f.Style, fsBold | fsStrikeOut) << d.Name;
            }
            if (d.FontFlags & kFontColour) {
                EXPECT_EQ(f.Colour, 0x123456u) << d.Name;
            }
        } else {
            EXPECT_EQ(Get(s, d), Changed(d)) << d.Name;
        }
    }
}

class RejestrTest : public SettingsEnv {};

TEST_F(RejestrTest, TableDefaultsAreTheFactoryDefaultsAndNamesAreUnique) {
    for (int mode : {1, 2, 5, 6}) {
        TTransUstawienia& s = StartMode(mode);
        for (const auto& d : StoredValues()) {
            if (!d.VariableDefault && d.Type != TValueType::Font && d.Type != TValueType::String) {
                EXPECT_EQ(Get(s, d), d.Default) << d.Name << " mode " << mode;
            }
        }
    }
    std::set<std::string> names;
    for (const auto& d : StoredValues()) EXPECT_TRUE(names.insert(LowerCase1250(d.Name)).second) << d.Name;
}

TEST_F(RejestrTest, TranslatorModeWritesAndReadsBackEveryValue) {
    for (int mode : {1, 2}) {
        TTransUstawienia& s = StartMode(mode);
        ChangeEvery(s, kLoadFull);
        s.RecentFiles = {"a.rtf", "B.txt"};
        s.TrybPracy = 5;
        s.DomyslneRozszerzenie = "_x";
        s.FormatTekstuIn = 3;
        ASSERT_TRUE(s.SaveAll()) << mode;

        TTransUstawienia& r = StartMode(mode);
        int recentEvents = 0;
        r.OnRecentFilesChange = [&](TTransUstawienia&) { ++recentEvents; };
        r.LoadAll(true);
        ExpectChanged(r, kLoadFull);
        EXPECT_EQ(r.RecentFiles, (std::vector<std::string>{"a.rtf", "B.txt"}));
        EXPECT_EQ(recentEvents, 1);
        EXPECT_EQ(r.TrybPracy, 5);
        EXPECT_EQ(r.DomyslneRozszerzenie, "_x");
        // Only Russian typed in the editors has an input format.
        EXPECT_EQ(r.FormatTekstuIn, mode == 1 ? 3 : 0) << mode;
        EXPECT_FALSE(r.IkonyGraficzne);
    }
}

TEST_F(RejestrTest, DictionaryWindowWritesAndReadsBackItsValues) {
    TTransUstawienia& s = StartMode(5);
    ChangeEvery(s, kLoadDictionary);
    ASSERT_TRUE(s.SaveAllDictionaryWindow());

    TTransUstawienia& r = StartMode(5);
    int letterBar = 0, onTop = 0;
    r.OnPasekLiteryChange = [&](TTransUstawienia&) { ++letterBar; };
    r.OnNaWierzchuChange = [&](TTransUstawienia&) { ++onTop; };
    r.LoadAllDictionaryWindow(true);
    ExpectChanged(r, kLoadDictionary);
    EXPECT_EQ(letterBar, 1);
    EXPECT_EQ(onTop, 1);
    // The translator's own values are not the dictionary window's business.
    Registry reg(KEY_READ);
    ASSERT_TRUE(reg.OpenKey(kRusPolSl, false));
    EXPECT_FALSE(reg.ValueExists("ArchiwumProcent"));
    EXPECT_TRUE(reg.ValueExists("KolorTlo"));
}

TEST_F(RejestrTest, WronglyTypedValuesAreSkippedAndTheRestLoads) {
    TTransUstawienia& s = StartMode(1);
    ChangeEvery(s, kLoadFull);
    s.TrybPracy = 5;
    s.RecentFiles = {"a.rtf", "b.rtf"};
    ASSERT_TRUE(s.SaveAll());
    // A string where a number belongs, a number where a string belongs.
    WriteRaw(kRusPol,
             {{"ArchiwumProcent", "sto"}, {"Left", "10"}, {"CzcionkaEdycjiSize", "12"}, {"TrybPracy", "5"}},
             {{"Plik0", 4}, {"CzcionkaEdycjiName", 7}, {"RU5", 1}});

    TTransUstawienia& r = StartMode(1);
    r.LoadAll(true);
    ExpectChanged(r, kLoadFull, {"ArchiwumProcent", "Left", "Top", "Width", "Height", "CzcionkaEdycji"});
    EXPECT_EQ(r.ArchiwumProcent, 100);
    EXPECT_EQ(r.Left, -1);
    EXPECT_EQ(r.Width, -1);
    EXPECT_EQ(r.EditFont.Name, "Arial");
    EXPECT_EQ(r.EditFont.Size, 10);
    EXPECT_EQ(r.TrybPracy, 0);
    EXPECT_EQ(r.RecentFiles, std::vector<std::string>{"b.rtf"});
    EXPECT_EQ(r.ShortcutLists[6][0][4], "D"); // RU5 keeps its default key
}

TEST_F(RejestrTest, StoredNumbersOutOfRangeAreMended) {
    struct Case {
        const char* name;
        int stored;
        int expected;
        std::function<int(const TTransUstawienia&)> field;
    };
    const std::vector<Case> cases = {
        {"TrybPracy", 12, 0, [](const auto& s) { return s.TrybPracy; }},
        {"TrybPracy", 200, 0, [](const auto& s) { return s.TrybPracy; }},
        {"TrybPracy", 256 + 5, 5, [](const auto& s) { return s.TrybPracy; }},
        {"TrybPracy", 10, 10, [](const auto& s) { return s.TrybPracy; }},
        {"FormatTekstuIn", 9, 0, [](const auto& s) { return s.FormatTekstuIn; }},
        {"FormatTekstuIn", 7, 7, [](const auto& s) { return s.FormatTekstuIn; }},
        {"RuZaimekVy", 8, 7, [](const auto& s) { return s.RuZaimekVy; }},
        {"RuZaimekVy", 7, 7, [](const auto& s) { return s.RuZaimekVy; }},
        {"PolKonwersjaNieznanych", 3, 1, [](const auto& s) { return s.PolKonwersjaNieznanych; }},
        {"PolKonwersjaNieznanych", 2, 2, [](const auto& s) { return s.PolKonwersjaNieznanych; }},
        {"ZaimekYou", 8, 0, [](const auto& s) { return s.ZaimekYou; }},
        {"ZaimekYou", 256 + 3, 3, [](const auto& s) { return s.ZaimekYou; }},
        {"DeuZaimekSie", 9, 4, [](const auto& s) { return s.DeuZaimekSie; }},
        {"TekstWyjsciowy", -5, 0, [](const auto& s) { return s.TekstWyjsciowy; }},
        {"SlownikWOknie", 3, 0, [](const auto& s) { return s.SlownikWOknie; }},
        {"SlownikWOknie", 2, 2, [](const auto& s) { return s.SlownikWOknie; }},
        {"PaskiStanu", 5, 1, [](const auto& s) { return s.PaskiStanu; }},
        {"JezykInterfejsu", 6, 0, [](const auto& s) { return s.JezykInterfejsu; }},
    };
    for (const auto& c : cases) {
        StartMode(1);
        WriteRaw(kRusPol, {}, {{c.name, c.stored}});
        Settings().LoadFromRegistry(true);
        EXPECT_EQ(c.field(Settings()), c.expected) << c.name << " " << c.stored;
    }
}

TEST_F(RejestrTest, BoundsAreReadOnlyWhenAllFourExist) {
    WriteRaw(kRusPol, {},
             {{"Left", 1},
              {"Top", 2},
              {"Width", 3},
              {"SlLeft", 4},
              {"SlTop", 5},
              {"SlWidth", 6},
              {"SlHeight", 7}});
    TTransUstawienia& s = StartMode(1);
    s.LoadFromRegistry(true);
    EXPECT_EQ(std::vector<int>({s.Left, s.Top, s.Width, s.Height}), std::vector<int>({-1, -1, -1, -1}));
    EXPECT_EQ(std::vector<int>({s.SlLeft, s.SlTop, s.SlWidth, s.SlHeight}), std::vector<int>({4, 5, 6, 7}));
}

TEST_F(RejestrTest, AFreshUserGetsTheKeyWrittenWithTheDefaults) {
    TTransUstawienia& s = StartMode(1);
    s.LoadAll(true);
    EXPECT_TRUE(s.FirstRunKeyboardQuestion);
    Registry reg(KEY_READ);
    ASSERT_TRUE(reg.OpenKey(kRusPol, false));
    EXPECT_EQ(reg.ReadInteger("ArchiwumProcent"), 100);
    EXPECT_EQ(reg.ReadString("CzcionkaInterfejsuName"), "Arial");
    EXPECT_EQ(reg.ReadInteger("RU_TabNr"), 1);
    EXPECT_EQ(reg.ReadString("RU1"), "A");
    EXPECT_EQ(reg.ReadString("Plik0"), "");
    EXPECT_TRUE(reg.KeyExists(std::string(kRusPol) + "\\Profil55"));
    EXPECT_EQ(s.ArchiwumProcent, 100);
    EXPECT_EQ(s.InterfaceFont.Name, "Arial");

    // The keyboard question is asked once: the next start finds the answer.
    StartMode(1).LoadAll(true);
    EXPECT_FALSE(Settings().FirstRunKeyboardQuestion);
}

TEST_F(RejestrTest, WithoutAutosaveOnlyPositionsRecentFilesAndTheFlagAreWritten) {
    TTransUstawienia& s = StartMode(1);
    s.AutozapisPreferencji = false;
    s.ArchiwumProcent = 55;
    s.RecentFiles = {"x.rtf"};
    s.Left = 5;
    ASSERT_TRUE(s.SaveToRegistry());
    Registry reg(KEY_READ);
    ASSERT_TRUE(reg.OpenKey(kRusPol, false));
    EXPECT_FALSE(reg.ValueExists("ArchiwumProcent"));
    EXPECT_FALSE(reg.ValueExists("CzcionkaEdycjiName"));
    EXPECT_FALSE(reg.KeyExists(std::string(kRusPol) + "\\Profil0"));
    EXPECT_EQ(reg.ReadString("Plik0"), "x.rtf");
    EXPECT_EQ(reg.ReadString("Plik3"), "");
    EXPECT_EQ(reg.ReadInteger("Left"), 5);
    EXPECT_EQ(reg.ReadInteger("AutozapisPreferencji"), 0);
}

TEST_F(RejestrTest, SwappingTheDirectionKeepsOptionsAndTakesThePartnersFiles) {
    WriteRaw(kPolRus, {{"Plik0", "p.rtf"}, {"DomyslneRozszerzenie", "_q"}},
             {{"ArchiwumProcent", 55}, {"FormatTekstuIn", 2}});
    TTransUstawienia& s = StartMode(1);
    s.LoadAll(true);
    s.ArchiwumProcent = 77;
    s.SwapDirection();
    EXPECT_EQ(ProgramMode, 2);
    EXPECT_EQ(s.ArchiwumProcent, 77);
    EXPECT_EQ(s.RecentFiles, std::vector<std::string>{"p.rtf"});
    EXPECT_EQ(s.DomyslneRozszerzenie, "_q");
    Registry reg(KEY_READ);
    ASSERT_TRUE(reg.OpenKey(kRusPol, false));
    EXPECT_EQ(reg.ReadInteger("ArchiwumProcent"), 77);
}

TEST_F(RejestrTest, NoticesLiveInTheProductKey) {
    TTransUstawienia& s = StartMode(1);
    s.RusWymowaOstrzezenie = true;
    s.KomunikatKlawiaturaNiePokazuj = true;
    ASSERT_TRUE(s.SaveNotices());
    TTransUstawienia& r = StartMode(6);
    r.LoadNotices();
    EXPECT_TRUE(r.RusWymowaOstrzezenie);
    EXPECT_TRUE(r.KomunikatKlawiaturaNiePokazuj);
    Registry reg(KEY_READ);
    ASSERT_TRUE(reg.OpenKey(kProductKey, false));
    EXPECT_EQ(reg.ReadInteger("RusWymowaOstrzezenie"), 1);
}

TEST_F(RejestrTest, KeyboardLayoutNumbersAndKeys) {
    struct Case {
        int ru, pl, ruExpected, plExpected;
    };
    for (const Case c : {Case{3, 2, 1, 1}, Case{2, 1, 2, 1}, Case{1, 0, 1, 1}}) {
        WriteRaw(kRusPol, {{"RU5", "Ctrl+Alt+Q"}, {"RUALT2", "Shift+B"}},
                 {{"RU_TabNr", c.ru}, {"PL_TabNr", c.pl}, {"PL", 0}});
        TTransUstawienia& s = StartMode(1);
        s.LoadFromRegistry(true);
        EXPECT_EQ(s.KeyboardTabNr[6], c.ruExpected) << c.ru;
        EXPECT_EQ(s.KeyboardTabNr[0], c.plExpected) << c.pl;
        EXPECT_FALSE(s.FirstRunKeyboardQuestion);
        EXPECT_FALSE(s.KeyMapEnabled[0]);
        ASSERT_EQ(s.ShortcutLists[6][0].size(), 35u);
        ASSERT_EQ(s.ShortcutLists[6][1].size(), 39u);
        EXPECT_EQ(s.ShortcutLists[6][0][4], "Ctrl+Alt+Q");
        EXPECT_EQ(s.ShortcutLists[6][0][5], "E");
        EXPECT_EQ(s.ShortcutLists[6][1][1], "Shift+B");
    }
}

TEST_F(RejestrTest, FontStyleLetters) {
    WriteRaw(kRusPol, {{"NieznaneCzcionkaStyle", "SB"}, {"WieloznaczneCzcionkaStyle", "xiu"}}, {});
    TTransUstawienia& s = StartMode(1);
    s.LoadFromRegistry(true);
    EXPECT_EQ(s.UnknownFont.Style, fsBold | fsStrikeOut);
    EXPECT_EQ(s.AmbiguousFont.Style, 0); // letters are capitals
    ASSERT_TRUE(s.SaveToRegistry());
    Registry reg(KEY_READ);
    ASSERT_TRUE(reg.OpenKey(kRusPol, false));
    EXPECT_EQ(reg.ReadString("NieznaneCzcionkaStyle"), "BS");
    EXPECT_EQ(reg.ReadString("NieprzetlumaczoneCzcionkaStyle"), "");
    EXPECT_EQ(reg.ReadInteger("NieprzetlumaczoneCzcionkaColour"), static_cast<int>(clRed));
}

TEST_F(RejestrTest, ProfilesRoundTripAndStopAtAGap) {
    TTransUstawienia& s = StartMode(1);
    s.Profiles.Clear();
    s.Profiles.Add("moje", 77);
    s.Profiles.GetItem(0)->Zawiera.Add(200);
    s.Profiles.GetItem(0)->Wybrany = true;
    s.Profiles.Add("inne", 78);
    ASSERT_TRUE(s.Profiles.SaveToRegistry(kRusPol));

    TProfileTekstu loaded;
    loaded.LoadFromRegistry(kRusPol);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.GetItem(0)->Nazwa, "moje");
    EXPECT_TRUE(loaded.GetItem(0)->Wybrany);
    EXPECT_TRUE(loaded.GetItem(0)->Zawiera.Has(200));
    EXPECT_TRUE(loaded.GetItem(0)->Zawiera.Has(77));
    EXPECT_EQ(loaded.GetItem(1)->Kod, 78);

    Registry reg;
    ASSERT_TRUE(reg.DeleteKey(std::string(kRusPol) + "\\Profil0"));
    reg.Flush();
    TProfileTekstu gap;
    gap.LoadFromRegistry(kRusPol);
    EXPECT_EQ(gap.Count(), 0);
}

} // namespace
