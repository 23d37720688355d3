// SPDX-License-Identifier: GPL-3.0-or-later
// The change of the translation direction from the translator window,
// without widgets: a running translation is stopped after asking, unsaved
// text is offered for saving, the autosave files are written, the editors
// are emptied and the settings and dictionaries of the other direction are
// loaded.
#pragma once

#include <string>

namespace pramik2 {

class TDokumenty;

class TDirectionUi {
  public:
    virtual ~TDirectionUi() = default;
    virtual bool Busy() = 0;
    // The stop question (Yes, No) while the worker is held at its next call.
    virtual int AskStopTranslation() = 0;
    // Stops the running translation without the stopped-by-the-user message
    // and returns when the worker has ended, so that it cannot write into
    // the editors emptied for the new direction.
    virtual void StopTranslation() = 0;
    // "Proszę czekać..." while the other direction's dictionaries load.
    virtual void ShowWait(bool show) = 0;
    // Saves everything and loads the settings and dictionaries of the partner mode.
    virtual void SwapDirection() = 0;
    // The direction buttons and whatever shows the direction.
    virtual void DirectionChanged() = 0;
};

// Runs the change; false when the user refused it (No to stopping the
// translation, Cancel to saving), with nothing changed. otherLoaded: whether
// the partner direction's dictionaries are in memory already (set here).
bool ChangeDirection(TDokumenty& documents, TDirectionUi& ui, bool bothDictionaries, bool& otherLoaded);

// The about box's text: the product title, the version line of the module
// caption ("<caption>  wersja 2.0.1"; without the release when it is 0) and
// the closing lines, separated by empty lines.
std::string AboutText(std::string_view title, std::string_view moduleCaption, int major, int minor,
                      int release, std::string_view closing);
// The memory box's five lines, each ended by CR LF.
std::string MemoryText(long long used, long long free, long long systemUsed, long long systemFree);

} // namespace pramik2
