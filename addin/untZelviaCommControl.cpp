// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/untZelviaCommControl.h"

#include "addin/untTranslatorThreadExcel.h"
#include "addin/untTranslatorThreadIE.h"
#include "addin/untTranslatorThreadPage.h"
#include "addin/untTranslatorThreadWord.h"
#include "dictionary/untSlowniki.h"
#include "dictionary/untSlowniki_Ustawienia.h"
#include "engine/untSilnik.h"
#include "engine/untTransKontekst.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/Utf8.h"
#include "foundation/untKod.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"
#include "platform/Folders.h"
#include "platform/MainThreadCalls.h"
#include "settings/untUstawienia.h"

#include <chrono>
#include <mutex>
#include <string>

namespace pramik2 {

namespace {

constexpr int kAddinProduct = 14;
constexpr int kAddinRelease = 2;
constexpr int kAlignCentre = 2;

// What the user reads when the dictionaries did not load, before the
// loader's own words naming the files.
constexpr const char* kLoadFailed = "Nie udało się wczytać słowników tłumacza.";

AddinOptionsDialog& OptionsDialog() {
    static AddinOptionsDialog dialog;
    return dialog;
}

std::unique_ptr<TZelviaCommControl>& ControlInstance() {
    static std::unique_ptr<TZelviaCommControl> control;
    return control;
}

// The user dictionary the add-in always works with: the default one of the
// direction in the data folder.
std::string DefaultUserDictionary() {
    return UserDataFolder() + (ProgramMode == kModeInternetRuPl ? "ruspol2.su" : "polrus2.su");
}

// Runs a load with what the settings say about it (in the interface's code
// page: a dictionary that failed) collected in UTF-8, rather than reported
// past the request.
std::string SettingsMessagesOf(const std::function<void()>& load) {
    std::string said;
    SetSettingsMessageHook([&said](const std::string& text) {
        said += (said.empty() ? "" : "\n") + WideToUtf8(TextToWide(text, kLangPolish, true));
    });
    try {
        load();
    } catch (...) {
        SetSettingsMessageHook(nullptr);
        throw;
    }
    SetSettingsMessageHook(nullptr);
    return said;
}

// One text of everything that failed.
std::string Joined(const std::string& a, const std::string& b) {
    return a.empty() ? b : b.empty() ? a : a + "\n" + b;
}

} // namespace

void SetAddinOptionsDialogHook(AddinOptionsDialog dialog) {
    OptionsDialog() = std::move(dialog);
}

TZelviaCommControl& ZelviaCommControl() {
    auto& control = ControlInstance();
    if (!control) control = std::make_unique<TZelviaCommControl>();
    return *control;
}

void FreeZelviaCommControl() {
    ControlInstance().reset();
}

TZelviaCommControl::TZelviaCommControl() = default;

// Every request hides its dialog before it returns; at unloading nothing is
// shown, and the dialog's service may already be gone.
TZelviaCommControl::~TZelviaCommControl() = default;

void TZelviaCommControl::ShowWait(TTextId textId, bool progress) {
    Pytanie().Ask(std::nullopt, InterfaceText(0, textId, true), progress ? 4 : 3, kAlignCentre, false,
                  progress);
}

bool TZelviaCommControl::Initialize() {
    if (initialized_) return true;
    startFailure_.clear();
    try {
        currentKind_ = kAddinKindNone;
        TStartOptions start;
        start.Release = kAddinRelease;
        start.KeepStartedProduct = AppId == kAddinProduct;
        start.Mode = Direction == 1 ? 3 : 4;
        start.AfterSettings = [this] {
            Settings().SetDefaults();
            ShowWait(TTextId::PleaseWait, false);
            BuildLetterSets(SourceLanguage);
            InstallDictionaryLoader(MakeFileSetDictionaryLoader());
        };
        start.BeforeLoading = [] { Settings().LoadAll(true); };
        start.LoadDictionaries = true;
        start.UserDictionary = DefaultUserDictionary();
        TOtwarcieSilnika opened;
        const std::string said = SettingsMessagesOf([&] { opened = TSilnik::Open(start); });
        if (!opened.Load.Ok || !said.empty()) {
            // Translating without them would give transliterated words and
            // no sign of why: the engine is closed again, and the request
            // says what failed.
            startFailure_ = Joined(kLoadFailed, Joined(said, opened.Load.Message));
            Pytanie().Hide();
            return false;
        }
        engine_ = std::move(opened.Engine);
        ie_ = std::make_unique<TTranslatorIE>([this] { return engine_->Context(); },
                                              [this] {
                                                  if (ProcessMessages) ProcessMessages();
                                              });
        Pytanie().Hide();
        // Initialised before the host's messages run: a request arriving in
        // them must not start the engine a second time.
        initialized_ = true;
        if (ProcessMessages) ProcessMessages();
    } catch (...) {
        Pytanie().Hide();
        ie_.reset();
        engine_.reset();
        initialized_ = false;
        startFailure_ = kLoadFailed;
    }
    return initialized_;
}

bool TZelviaCommControl::SyncDirection() {
    const bool loadedFromRussian = SourceLanguage == ForeignLanguage;
    if (loadedFromRussian == (Direction == 1)) return true;
    ShowWait(TTextId::PleaseWait, false);
    // The direction belongs to the request: the partner mode's settings are
    // read and its dictionaries loaded, and nothing is written. The add-in
    // changes no setting while it translates (its options dialog saves what
    // it changes), so there is nothing to store before the switch, and a
    // browser that switches between two pages costs no writes to disk.
    SetDirection(PartnerMode);
    const std::string said = SettingsMessagesOf([] { Settings().LoadAll(false); });
    const TWynikLadowania main = engine_->CheckMainDictionary();
    Pytanie().Hide();
    if (main.Ok && said.empty()) return true;
    startFailure_ = Joined(kLoadFailed, Joined(said, main.Message));
    return false;
}

template <class F> bool TZelviaCommControl::RunRequest(int kind, std::int32_t direction, F&& run) {
    if (busy_) return false;
    // The engine starts in the direction asked for, so that a folder with
    // the dictionaries of that direction only is enough.
    if (direction != 0) Direction = direction;
    if (!Initialize()) return false;
    if (!SyncDirection()) return false;
    busy_ = true;
    currentKind_ = kind;
    stopRequested_ = false;
    // The busy state ends on every path, so a failing request never locks
    // the add-in for the rest of the host's session.
    struct EndRequest {
        TZelviaCommControl& self;
        ~EndRequest() {
            Pytanie().OnAbort = nullptr;
            Pytanie().Hide();
            if (self.ProcessMessages) self.ProcessMessages();
            self.busy_ = false;
        }
    } end{*this};
    Pytanie().OnAbort = [this] { RequestStop(); };
    ShowWait(TTextId::TranslationInProgress, true);
    run();
    return true;
}

void TZelviaCommControl::Translate(int kind, AutomationObject* document, std::int32_t direction,
                                   bool selectionOnly) {
    lastRefusal_.clear();
    startFailure_.clear();
    const bool ran = RunRequest(kind, direction, [&] {
        switch (kind) {
        case kAddinKindWord: RunWord(document, selectionOnly); break;
        case kAddinKindExcel: RunExcel(document, selectionOnly); break;
        case kAddinKindIE: RunIE(document); break;
        default: break;
        }
    });
    // A request refused before it began, or an engine that could not load
    // its dictionaries, is a failure the user must hear of: nothing was
    // done, and without a word it would look as if the add-in had not been
    // asked.
    if (!ran && !startFailure_.empty()) throw AutomationError(startFailure_);
    if (!lastRefusal_.empty()) throw AutomationError(lastRefusal_);
}

bool TZelviaCommControl::TranslateUnits(std::vector<std::u16string>& units, std::int32_t direction,
                                        std::vector<std::vector<AlignedWord>>* words) {
    bool complete = false;
    startFailure_.clear();
    if (words) words->assign(units.size(), {});
    const bool ran = RunRequest(kAddinKindPage, direction, [&] {
        QueuedMainThreadCalls calls;
        TTransThreadPage worker(calls, engine_->Context());
        worker.Units = std::move(units);
        RunLines(worker, calls);
        units = std::move(worker.Units);
        if (words) *words = std::move(worker.Words);
        complete = worker.ErrorCode() == kAddinErrorNone && worker.Done == static_cast<int>(units.size());
    });
    return ran && complete;
}

void TZelviaCommControl::SetProgressRange(int min, int max) {
    progressMin_ = min;
    progressMax_ = max;
    Pytanie().SetProgress(0, max - min);
}

void TZelviaCommControl::SetProgressPosition(int position) {
    Pytanie().SetProgress(position - progressMin_, progressMax_ - progressMin_);
}

template <class Worker> void TZelviaCommControl::RunLines(Worker& worker, QueuedMainThreadCalls& calls) {
    worker.OnProgressRange = [this](void*, int min, int max, int) { SetProgressRange(min, max); };
    worker.OnProgressPosition = [this](void*, int, int, int position) { SetProgressPosition(position); };
    worker_ = &worker;
    struct Forget {
        TCustomTransThread2*& worker;
        ~Forget() { worker = nullptr; }
    } forget{worker_};
    worker.Start();
    // The host thread serves the worker's calls and its own messages until
    // the worker is done; it never sleeps longer than a call takes to come.
    while (!worker.IsFinished()) {
        if (stopRequested_) worker.Terminate();
        calls.WaitAndRun(std::chrono::milliseconds(5));
        if (ProcessMessages) ProcessMessages();
    }
    calls.RunPending();
    lastErrorCode_ = worker.ErrorCode();
    lastRefusal_ = worker.Refusal();
}

void TZelviaCommControl::RunWord(AutomationObject* document, bool selectionOnly) {
    QueuedMainThreadCalls calls;
    TTransThreadWord worker(calls, engine_->Context());
    worker.Document = document;
    worker.SelectionOnly = selectionOnly;
    RunLines(worker, calls);
}

void TZelviaCommControl::RunExcel(AutomationObject* application, bool selectionOnly) {
    QueuedMainThreadCalls calls;
    TTransThreadExcel worker(calls, engine_->Context());
    worker.HostObject = application;
    worker.SelectionOnly = selectionOnly;
    RunLines(worker, calls);
}

void TZelviaCommControl::RunIE(AutomationObject* document) {
    if (!dynamic_cast<HtmlDocumentHost*>(document) || !ie_) return;
    ie_->OnProgressRange = [this](void*, int min, int max, int) { SetProgressRange(min, max); };
    ie_->OnProgressPosition = [this](void*, int, int, int position) { SetProgressPosition(position); };
    lastErrorCode_ = 0;
    ie_->TranslateDocument(document);
}

void TZelviaCommControl::RequestStop() {
    if (!busy_) return;
    stopRequested_ = true;
    // The worker stops at its next step, not only at the wait's next turn,
    // so nothing more is written once the user has asked to stop.
    if (worker_) worker_->Terminate();
    if (currentKind_ == kAddinKindIE && ie_ && ie_->Busy()) ie_->Stop();
}

void TZelviaCommControl::StopTranslation() {
    // The member stops a page walk as the dialog's button does; a stop that
    // only the button could make would leave a script's request unanswered.
    RequestStop();
}

void TZelviaCommControl::ShowOptions(int kind) {
    if (busy_) return;
    if (!Initialize()) return;
    if (const AddinOptionsDialog& dialog = OptionsDialog()) dialog(kind);
}

void TZelviaCommControl::TestCom() {
    const bool ok = Initialize();
    const std::u16string text =
        u"Init: " + std::u16string(ok ? u"True" : u"False") + u"; Dir: " + [](std::int32_t d) {
            std::u16string s;
            for (char c : std::to_string(d)) s += static_cast<char16_t>(c);
            return s;
        }(Direction);
    Pytanie().Ask(std::nullopt, text, 0, kAlignCentre, false, false);
}

} // namespace pramik2
