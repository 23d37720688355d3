// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every translation worker: a thread with a stop request, the
// handshake flags through which the window and the choice dialogs answer it,
// the waits on those flags and the synchronous calls to the main thread.
//
// Contract:
// - The worker is owned by whoever starts it and joined by its owner (the
//   destructor asks it to stop and waits); it never frees itself.
// - The flags are written on the main thread and read by the worker under one
//   lock; a wait sleeps on a condition variable until its flags say so or a
//   stop is requested. Terminate wakes every wait.
// - Every access to a window, an editor or a dialog is a synchronous call
//   (MainThreadCalls). A call the main thread refuses (it has cancelled the
//   calls because it is waiting for the worker to end) counts as a stop.
// - Operations on the current utterance's words that the window calls on the
//   main thread are applied only while the worker waits for the user; one
//   arriving at any other time is ignored, so nothing changes a word in the
//   middle of a pass.
#pragma once

#include "foundation/untUtils_Registry.h"
#include "platform/MainThreadCalls.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace pramik2 {

class TCustomWypowiedzenie;
class TCustomWypSlowo;

class TCustomTransThread : public TBaseThread {
  public:
    // The handshake flags: continue, end (in the word dialog: skip the word),
    // the chosen translation and the chosen variant (-1: none yet).
    struct TFlags {
        bool Continue = false;
        bool End = false;
        int ChosenTranslation = -1;
        int ChosenVariant = -1;
    };
    // The flags ResetFlags clears.
    struct TFlagsToClear {
        bool Continue = false;
        bool End = false;
        bool Translation = false;
        bool Variant = false;
    };

    explicit TCustomTransThread(MainThreadCalls& calls);
    ~TCustomTransThread() override;

    // Asks the worker to stop and wakes it when it waits.
    void Terminate() override;

    // ---- handshake flags: any thread (the main thread in the program) ----
    void SetContinueFlag();
    void SetEndFlag();
    void SetChosenTranslation(int translation);
    void SetChosenVariant(int variant);
    bool ContinueFlag() const;
    bool EndFlag() const;
    int ChosenTranslation() const;
    int ChosenVariant() const;
    // True while the worker sleeps in a wait for the user. Not from inside a
    // word operation (it takes the same lock).
    bool Waiting() const;

  protected:
    // Runs the function on the main thread and waits for it. False when the
    // main thread refused the call: the worker has then been asked to stop.
    // An exception of the function is rethrown here.
    bool Sync(const std::function<void()>& function);

    // Clears the flags named, before the worker shows what it waits for.
    void ResetFlags(TFlagsToClear clear);
    // Sleeps until ready (tested under the flag lock, with the flags as its
    // arguments) holds or a stop is requested; true when ready held. While
    // it sleeps, word operations are accepted (see RunWordOperation).
    bool WaitForFlags(const std::function<bool(const TFlags&)>& ready);
    // Shows what the worker waits for (a synchronous call) and waits as
    // WaitForFlags does. Word operations are accepted from before the call:
    // the user may act as soon as the window shows the choice, also before
    // this thread has gone to sleep. False on a stop or a refused call.
    bool ShowAndWaitForFlags(const std::function<void()>& show,
                             const std::function<bool(const TFlags&)>& ready);

    // Runs a word operation of the main thread when the worker waits for the
    // user; false (and nothing done) at any other time. The worker does not
    // leave its wait while an operation runs.
    bool RunWordOperation(const std::function<void()>& operation);

    MainThreadCalls& Calls;

    // Run state shared by the desktop and the add-in workers.
    TCustomWypowiedzenie* Current = nullptr; // the utterance being translated
    TCustomWypowiedzenie* Writing = nullptr; // the utterance being written
    TCustomWypSlowo* CurrentWord = nullptr;
    std::string Paragraph;        // the text handed to the splitter, engine form
    std::u16string ParagraphWide; // the same text in Unicode

  private:
    mutable std::mutex flagsMutex_;
    std::condition_variable flagsChanged_;
    TFlags flags_;
    // Held by a running word operation and by the worker while it leaves a
    // wait; taken before flagsMutex_ where both are needed.
    mutable std::mutex operationMutex_;
    bool waiting_ = false; // guarded by operationMutex_
};

} // namespace pramik2
