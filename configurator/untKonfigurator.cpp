// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/untKonfigurator.h"

#include "foundation/Utf8.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"
#include "platform/Registry.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>

namespace pramik2 {

namespace {

constexpr int kNative = 0;  // Polish
constexpr int kForeign = 6; // Russian

// UTF-8 to UTF-16 through Utf8ToWide, for report names and failure reasons.
std::u16string Wide(std::string_view utf8) {
    std::u16string out;
    Utf8ToWide(utf8, out);
    return out;
}

} // namespace

// Each "%s" takes the next argument, in order. Once the arguments run out, further "%s" stay as
// they are, and unused arguments are ignored. For example, "%s - %s" with {"A"} gives "A - %s".
std::u16string KonfigFormat(std::u16string_view format, std::initializer_list<std::u16string_view> args) {
    std::u16string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u's' && next != args.end()) {
            out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Language 6 selects the Russian text and any other value the Polish one. An id missing from the
// table gives an empty string. The table is built once, on the first call.
std::u16string KonfigText(TKonfigText id, int language) {
    struct Texts {
        std::u16string_view Polish, Russian;
    };
    static const std::map<TKonfigText, Texts> texts = {
        {TKonfigText::Close, {u"Zamknij", u"Закрыть"}},
        {TKonfigText::Cancel, {u"Anuluj", u"Отмена"}},
        {TKonfigText::Attention, {u"Uwaga", u"Внимание"}},
        {TKonfigText::Yes, {u"Tak", u"Да"}},
        {TKonfigText::No, {u"Nie", u"Нет"}},
        {TKonfigText::Update, {u"Uaktualnij", u"Обновить"}},
        {TKonfigText::WindowTitle, {u"%s - Konfiguracja dodatków", u"%s - Настройка дополнений"}},
        {TKonfigText::Instructions,
         {u"Zaznacz dodatki, które chcesz zainstalować, odznacz te, które chcesz usunąć. Należy zamknąć "
          u"wybrane "
          u"aplikacje przed dokonaniem aktualizacji.",
          u"Отметьте дополнения, которые хотите установить, снимите отметку с тех, которые хотите удалить. "
          u"Перед обновлением закройте выбранные приложения."}},
        {TKonfigText::UpdateSucceeded,
         {u"Pomyślnie dokonano aktualizacji dodatku dla %s.", u"Дополнение для %s успешно обновлено."}},
        {TKonfigText::UpdateFailed,
         {u"Wystąpił błąd podczas aktualizacji dodatku dla %s.",
          u"Ошибка при обновлении дополнения для %s."}},
    };
    const auto it = texts.find(id);
    if (it == texts.end()) return {};
    return std::u16string(language == kForeign ? it->second.Russian : it->second.Polish);
}

// Tahoma is chosen only when Arial is not offered and Tahoma is; in every other case, including
// neither being offered, the result is Arial.
std::string ChooseUIFont(const std::function<bool(std::string_view face, std::string_view charset)>& offers) {
    if (!offers("Arial", "EASTEUROPE_CHARSET") && offers("Tahoma", "EASTEUROPE_CHARSET")) return "Tahoma";
    return "Arial";
}

// Russian only when the value exists and equals 6. A missing key or value, any other number, or an
// exception gives Polish, and an exception is also reported.
int ReadInterfaceLanguage() {
    try {
        Registry reg(KEY_READ);
        reg.SetRootKey(HKEY_CURRENT_USER);
        if (reg.OpenKey(ProductKeys(kKonfigProduct), false) && reg.ValueExists("JezykInterfejsu") &&
            reg.ReadInteger("JezykInterfejsu") == kForeign)
            return kForeign;
    } catch (...) {
        ReportCaught("Reading the interface language");
    }
    return kNative;
}

// A non-empty PRAMIK2_ADDIN_DIR wins and gets a trailing slash; otherwise the executable's folder
// is used.
std::string AddinInstallFolder() {
    if (const std::string dir = FolderVariable("PRAMIK2_ADDIN_DIR").value_or(""); !dir.empty())
        return WithTrailingSlash(dir);
    return ExecutableFolder();
}

TKonfigMessageLayout LayOutKonfigMessage(int textWidth, const std::function<int(int)>& wrappedHeight,
                                         std::array<int, 4> owner) {
    TKonfigMessageLayout l;
    // The label takes the text's width, wrapping at 400, and is at least as
    // wide as the button.
    l.LabelWidth = std::min(textWidth, 400);
    // The height is measured at the capped text width, before any widening to the button. Widening
    // only makes the label wider, so this height is enough.
    l.LabelHeight = wrappedHeight(l.LabelWidth);
    l.LabelWidth = std::max(l.LabelWidth, l.ButtonWidth);
    l.ButtonLeft = l.LabelLeft + (l.LabelWidth - l.ButtonWidth) / 2;
    // The button sits one LabelTop margin below the label, and the client height adds 8 pixels
    // below the button.
    l.ButtonTop = 2 * l.LabelTop + l.LabelHeight;
    l.ClientWidth = 2 * l.LabelLeft + l.LabelWidth;
    l.ClientHeight = 2 * l.LabelTop + l.LabelHeight + l.ButtonHeight + 8;
    // Centred over the owner rectangle {x, y, width, height}. For example, owner {0, 0, 1024, 768}
    // and a client width of 416 give Left = (1024 - 416) / 2 = 304.
    l.Left = owner[0] + (owner[2] - l.ClientWidth) / 2;
    l.Top = owner[1] + (owner[3] - l.ClientHeight) / 2;
    return l;
}

void TKonfigurator::Show() {
    Language = ReadInterfaceLanguage();
    // Without WindowsTargets the list holds the host rows, with no folder; otherwise it holds the
    // Windows target rows, with their folders and kinds.
    if (!WindowsTargets) {
        Targets.clear();
        for (const THostRow row : AvailableHostRows())
            Targets.push_back({HostRowName(row), {}, false, row, std::nullopt});
        RefreshChecks();
        return;
    }
    Targets.clear();
    for (TWindowsTargetRow& row : WindowsTargetRows())
        Targets.push_back({std::move(row.Name), std::move(row.Folder), false, std::nullopt, row.Kind});
    // Targets start unticked here; RefreshChecks then sets each tick from the installed state.
    RefreshChecks();
}

void TKonfigurator::RefreshChecks() {
    for (TKonfigTarget& t : Targets) {
        // A target with neither a host row nor a Windows kind is always shown unticked.
        if (t.Host)
            t.Checked = HostRowInstalled(*t.Host);
        else if (t.Windows)
            t.Checked = WindowsTargetInstalled(*t.Windows, t.Folder);
        else
            t.Checked = false;
    }
}

// Builds one report line per target, in list order, joined by '\r' (ShowMessage splits on that
// character). Afterwards the ticks are re-read from the installed state.
std::u16string TKonfigurator::Update(const std::string& installFolder) {
    std::u16string report;
    bool first = true;
    for (const TKonfigTarget& t : Targets) {
        if (t.Host) {
            // The library is checked for every host row, but its result counts only for a ticked
            // row. A ticked row with a failing check reports that failure, while an unticked row
            // is removed whatever the check says.
            TRowResult result = CheckAddinLibrary(installFolder);
            if (t.Checked && result.Ok)
                result = InstallHostRow(*t.Host, installFolder);
            else if (!t.Checked)
                result = RemoveHostRow(*t.Host);
            if (!first) report += u'\r';
            first = false;
            report += KonfigFormat(
                KonfigText(result.Ok ? TKonfigText::UpdateSucceeded : TKonfigText::UpdateFailed, Language),
                {Wide(t.Name)});
            // Only host rows carry a reason, appended after the failure sentence.
            if (!result.Ok) report += u" " + Wide(result.Reason);
            continue;
        }
        const bool ok =
            t.Windows && UpdateWindowsTarget(*t.Windows, t.Folder, t.Checked, Language, installFolder);
        if (!first) report += u'\r';
        first = false;
        report +=
            KonfigFormat(KonfigText(ok ? TKonfigText::UpdateSucceeded : TKonfigText::UpdateFailed, Language),
                         {Wide(t.Name)});
    }
    RefreshChecks();
    return report;
}

std::u16string TKonfigurator::Caption() const {
    // Column 1 of the product titles is used for Polish and column 2 for any other language, and
    // the title is then put into the window-title pattern.
    const int column = Language == kNative ? 1 : 2;
    const std::u16string title = LatinTextToWide(ProductTitles(kKonfigProduct, column),
                                                 Language == kNative ? kNative : kForeign, true);
    return KonfigFormat(KonfigText(TKonfigText::WindowTitle, Language), {title});
}

} // namespace pramik2
