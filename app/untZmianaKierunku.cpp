// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untZmianaKierunku.h"

#include <cstdio>

#include "app/untDokumenty.h"
#include "platform/Question.h"

namespace pramik2 {

bool ChangeDirection(TDokumenty& documents, TDirectionUi& ui, bool bothDictionaries, bool& otherLoaded) {
    if (ui.Busy()) {
        // Refusing to stop leaves the translation running and changes nothing. On Yes the worker
        // is ended before any editor is touched.
        if (ui.AskStopTranslation() != mrYes) return false;
        ui.StopTranslation();
    }
    // Saving is offered before the autosave files are written, so that a
    // text saved now is not brought back as unsaved at the next start.
    if (!documents.AskSaveEditors(-1)) return false;
    documents.WriteAutosave();
    // The editors are emptied only after the autosave files hold their text.
    documents.ClearEditor(-1);
    // The wait notice is shown only while the other direction's dictionaries still have to be
    // loaded. After this call they count as loaded.
    const bool wait = !bothDictionaries && !otherLoaded;
    if (wait) ui.ShowWait(true);
    ui.SwapDirection();
    otherLoaded = true;
    if (wait) ui.ShowWait(false);
    ui.DirectionChanged();
    return true;
}

std::string AboutText(std::string_view title, std::string_view moduleCaption, int major, int minor,
                      int release, std::string_view closing) {
    // snprintf cuts the version line at 127 characters. %.*s is used because a string_view need
    // not end in a null.
    char version[128];
    if (release != 0)
        std::snprintf(version, sizeof version, "%.*s  %s %d.%d.%d", static_cast<int>(moduleCaption.size()),
                      moduleCaption.data(), "wersja", major, minor, release);
    else
        std::snprintf(version, sizeof version, "%.*s  %s %d.%d", static_cast<int>(moduleCaption.size()),
                      moduleCaption.data(), "wersja", major, minor);
    // With release 0 the line carries two numbers: major 2 and minor 1 give "wersja 2.1".
    return std::string(title) + "\r\n\r\n" + version + "\r\n\r\n" + std::string(closing);
}

std::string MemoryText(long long used, long long free, long long systemUsed, long long systemFree) {
    char text[256];
    // The four figures fill the %lld slots in the order of the parameters. The 256-byte buffer
    // bounds the text.
    std::snprintf(
        text, sizeof text,
        "Pami\xC4\x99\xC4\x87 zaj\xC4\x99ta: %lld\r\nPami\xC4\x99\xC4\x87 wolna: %lld\r\n\r\n"
        "Pami\xC4\x99\xC4\x87 zaj\xC4\x99ta (system): %lld\r\nPami\xC4\x99\xC4\x87 wolna (system): %lld\r\n",
        used, free, systemUsed, systemFree);
    return text;
}

} // namespace pramik2
