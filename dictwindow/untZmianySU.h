// SPDX-License-Identifier: GPL-3.0-or-later
// The sending side of the user dictionary change messages. Every edit of the
// window-side user dictionary object, whichever window made it, is written
// to the file of the current user dictionary at once and announced to the
// other running instances ("TransDodajDoSU" after an addition, import or
// replacement, "TransUsunZSU" after a deletion), which reload theirs.
//
// A save that fails is reported and not announced: the file on disk did not
// change, so the others have nothing new to read (and a dictionary that
// could not be loaded is never written over; the file set refuses that).
//
// Main thread only.
#pragma once

#include "dictionary/untTransSlownikGlowny.h"
#include "platform/SafeFile.h"

#include <functional>
#include <string>

namespace pramik2 {

class TZmianySU {
  public:
    // Installs the dictionary's change and delete events (replacing any).
    void Attach(TTransSlownikGlowny& userDictionary);
    // Removes them again.
    void Detach();

    // An edit happened: save, announce, refresh. added tells the message.
    void Changed(bool added);

    // Writes the current user dictionary to a path (the file set's save by
    // default; tests put their own).
    std::function<SaveResult(const std::string& path)> Save;
    // A failed save, described for the user (the file set's save reports it
    // through ReportError as well).
    std::function<void(const std::string& message)> OnSaveFailed;
    // The windows follow the change: the list leaves the filter mode and is
    // laid out again, the user dictionary editor refills.
    std::function<void()> OnRefresh;

    int Broadcasts() const { return broadcasts_; }

  private:
    TTransSlownikGlowny* user_ = nullptr;
    int broadcasts_ = 0;
};

} // namespace pramik2
