// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and subject profiles in the registry store.
#include "foundation/StrPrim.h"
#include "platform/ErrorReport.h"
#include "platform/Registry.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// Contained codes outside 0..255 are skipped on load, and saving scans exactly this range.
constexpr int kMaxCode = 255;

std::string ProfileKey(std::string_view key, int n) {
    // Example: key "K" and n 2 give "K\Profil2".
    return std::string(key) + "\\Profil" + IntToStr(n);
}

// Style letters in the stored order.
constexpr std::pair<char, std::uint8_t> kStyleLetters[] = {
    {'B', fsBold}, {'I', fsItalic}, {'U', fsUnderline}, {'S', fsStrikeOut}};

} // namespace

void LoadFontFromRegistry(Registry& reg, TFontRecord& font, std::string_view prefix, int flags) {
    const std::string p(prefix);
    // Each value on its own: one stored with another type keeps the font's.
    const auto read = [&reg](const std::string& name, auto&& apply) {
        try {
            if (reg.ValueExists(name)) apply(name);
        } catch (const RegistryError&) {
            ReportCaught("Reading a font setting");
        }
    };
    if (flags & kFontName) read(p + "Name", [&](const std::string& n) { font.Name = reg.ReadString(n); });
    if (flags & kFontSize) read(p + "Size", [&](const std::string& n) { font.Size = reg.ReadInteger(n); });
    if (flags & kFontCharset)
        read(p + "Charset", [&](const std::string& n) { font.Charset = reg.ReadInteger(n); });
    if (flags & kFontStyle)
        read(p + "Style", [&](const std::string& n) {
            const std::string letters = reg.ReadString(n);
            // The style is cleared before the letters are read, so a missing letter clears its
            // bit; order and unknown letters do not matter, and "UB" gives bold and underline.
            font.Style = 0;
            for (const auto& [letter, bit] : kStyleLetters)
                if (letters.find(letter) != std::string::npos) font.Style |= bit;
        });
    if (flags & kFontColour)
        read(p + "Colour",
             [&](const std::string& n) { font.Colour = static_cast<TColor>(reg.ReadInteger(n)); });
}

void SaveFontToRegistry(Registry& reg, const TFontRecord& font, std::string_view prefix, int flags) {
    const std::string p(prefix);
    if (flags & kFontName) reg.WriteString(p + "Name", font.Name);
    if (flags & kFontSize) reg.WriteInteger(p + "Size", font.Size);
    if (flags & kFontCharset) reg.WriteInteger(p + "Charset", font.Charset);
    if (flags & kFontStyle) {
        std::string letters;
        for (const auto& [letter, bit] : kStyleLetters)
            if (font.Style & bit) letters += letter;
        reg.WriteString(p + "Style", letters);
    }
    if (flags & kFontColour) reg.WriteInteger(p + "Colour", static_cast<int>(font.Colour));
}

void TProfileTekstu::LoadFromRegistry(std::string_view key) {
    Registry reg(KEY_READ);
    reg.SetRootKey(HKEY_CURRENT_USER);
    // Reads Profil0, Profil1 and on until the first missing key; a missing profile is created with
    // code i and an empty name, and stored values override it.
    for (int i = 0; reg.OpenKey(ProfileKey(key, i), false); ++i) {
        while (Count() < i + 1) Add("", i);
        // GetItem also moves last_ to this profile.
        TProfilTekstu& profile = *GetItem(i);
        const auto read = [&reg](std::string_view name, auto&& apply) {
            try {
                if (reg.ValueExists(name)) apply();
            } catch (const RegistryError&) {
                ReportCaught("Reading a text profile");
            }
        };
        read("Wybrany", [&] { profile.Wybrany = reg.ReadBool("Wybrany"); });
        read("Nazwa", [&] { profile.Nazwa = reg.ReadString("Nazwa"); });
        read("Kod", [&] { profile.Kod = reg.ReadInteger("Kod"); });
        // Reads Zawiera0 onward until the first missing or non-integer value; codes outside 0..255
        // are skipped without stopping, and codes are added to the existing set.
        for (int n = 0;; ++n) {
            const std::string name = "Zawiera" + IntToStr(n);
            if (!reg.ValueExists(name) || reg.GetDataType(name) != RegDataType::Integer) break;
            const int code = reg.ReadInteger(name);
            if (code >= 0 && code <= kMaxCode) profile.Zawiera.Add(code);
        }
    }
}

bool TProfileTekstu::SaveToRegistry(std::string_view key) {
    try {
        Registry reg(KEY_ALL_ACCESS);
        reg.SetRootKey(HKEY_CURRENT_USER);
        // Old ProfilN keys are deleted from Profil0 up to the first missing one before the list is
        // written.
        for (int n = 0; reg.KeyExists(ProfileKey(key, n)); ++n) reg.DeleteKey(ProfileKey(key, n));
        for (int i = 0; i < Count(); ++i) {
            const TProfilTekstu& profile = *items_[static_cast<std::size_t>(i)];
            // A key that cannot be opened returns false with earlier profiles written and the old
            // keys already gone.
            if (!reg.OpenKey(ProfileKey(key, i), true)) return false;
            reg.WriteBool("Wybrany", profile.Wybrany);
            reg.WriteString("Nazwa", profile.Nazwa);
            reg.WriteInteger("Kod", profile.Kod);
            int n = 0;
            // Codes are numbered densely in ascending order, so {8, 52, 53} becomes Zawiera0 = 8,
            // Zawiera1 = 52, Zawiera2 = 53.
            for (int code = 0; code <= kMaxCode; ++code)
                if (profile.Zawiera.Has(static_cast<unsigned char>(code)))
                    reg.WriteInteger("Zawiera" + IntToStr(n++), code);
        }
        reg.CloseKey(); // one write of the store for the whole list
        return true;
    } catch (const std::exception&) {
        // Any std::exception thrown while deleting or writing gives false.
        ReportCaught("Storing the font profiles");
        return false;
    }
}

} // namespace pramik2
