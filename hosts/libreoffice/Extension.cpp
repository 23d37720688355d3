// SPDX-License-Identifier: GPL-3.0-or-later
// The LibreOffice extension: a protocol handler for org.pramik2.translator:
// commands (menus and tool bar of Writer and Calc). It loads the add-in
// library Prm2Comm.so, makes its automation object, and hands it a Writer or
// Calc host built on the document of the frame the command came from.
//
//   org.pramik2.translator:TranslateAll[?dir=ru-pl|pl-ru]
//   org.pramik2.translator:TranslateSelection[?dir=ru-pl|pl-ru]
//   org.pramik2.translator:Options
//   org.pramik2.translator:Stop
//
// While a translation runs the document refuses to close, the progress shows
// in the frame's status bar, the office's events keep being processed (when
// the command came on the office's main thread) and Stop ends the run after
// the current sentence. No exception ever leaves this component: one that
// escaped would end the office with the user's unsaved documents.
#include "hosts/libreoffice/CalcHost.h"
#include "hosts/libreoffice/OptionsDialog.h"
#include "hosts/libreoffice/WriterHost.h"
#include "platform/AutomationInterface.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"

#include <com/sun/star/awt/MessageBoxButtons.hpp>
#include <com/sun/star/awt/MessageBoxType.hpp>
#include <com/sun/star/awt/Toolkit.hpp>
#include <com/sun/star/awt/XMessageBox.hpp>
#include <com/sun/star/awt/XMessageBoxFactory.hpp>
#include <com/sun/star/awt/XReschedule.hpp>
#include <com/sun/star/document/XActionLockable.hpp>
#include <com/sun/star/frame/FeatureStateEvent.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStatusListener.hpp>
#include <com/sun/star/lang/XInitialization.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/lang/XSingleComponentFactory.hpp>
#include <com/sun/star/task/XStatusIndicator.hpp>
#include <com/sun/star/task/XStatusIndicatorFactory.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>
#include <com/sun/star/util/XCloseBroadcaster.hpp>
#include <com/sun/star/util/XCloseListener.hpp>
#include <cppuhelper/implbase1.hxx>
#include <cppuhelper/implbase4.hxx>
#include <cppuhelper/implementationentry.hxx>
#include <cppuhelper/supportsservice.hxx>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace pramik2::office {

using css::uno::Reference;
using css::uno::UNO_QUERY;

// Asks the running translation to stop after its current sentence.
void StopCurrentRun();

namespace {

constexpr char kImplementationName[] = "org.pramik2.translator.ProtocolHandler";
constexpr char kProtocol[] = "org.pramik2.translator:";

// The office's main thread runs its event loop; a command that arrives on
// another thread (a remote script) must not run that loop itself.
bool OnMainThread() {
    return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid();
}

// The add-in library, loaded once per office process.
struct AddinLibrary {
    IZelviaComm* Comm = nullptr;
    std::string Error;
};

// The state of the run going on; the library's hooks reach it.
struct RunState {
    // The options dialog's owner while the options are asked for.
    Reference<css::uno::XComponentContext> Context;
    Reference<css::awt::XWindowPeer> DialogParent;
    Reference<css::task::XStatusIndicator> Indicator;
    Reference<css::awt::XReschedule> Reschedule;
    std::atomic<bool> StopWanted{false};
    bool OnMain = false;
};

RunState& Run() {
    static RunState state;
    return state;
}

// Serialises the library's use: one request at a time, from any thread.
std::mutex& RequestLock() {
    static std::mutex lock;
    return lock;
}

void HookProcessMessages(void*) {
    RunState& run = Run();
    if (run.StopWanted.exchange(false)) {
        // Taken on this thread, where the controller lives.
        StopCurrentRun();
    }
    if (run.OnMain && run.Reschedule.is()) {
        try {
            // Marked as old in the interface files, and still the one call
            // that runs the pending events once and returns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            run.Reschedule->reschedule();
#pragma GCC diagnostic pop
        } catch (...) {
            ReportOfficeCaught("Serving the office's events");
        }
    }
}

void HookShowStatus(void*, const char16_t* text, int length) {
    try {
        if (Run().Indicator.is())
            Run().Indicator->start(ToOU(std::u16string_view(text, static_cast<std::size_t>(length))), 1000);
    } catch (...) {
        ReportOfficeCaught("Showing the translation's progress");
    }
}

void HookSetProgress(void*, int position, int maximum) {
    try {
        if (Run().Indicator.is() && maximum > 0)
            Run().Indicator->setValue(
                static_cast<sal_Int32>(static_cast<long long>(position) * 1000 / maximum));
    } catch (...) {
        ReportOfficeCaught("Showing the translation's progress");
    }
}

void HookHideStatus(void*) {
    try {
        if (Run().Indicator.is()) Run().Indicator->end();
    } catch (...) {
        ReportOfficeCaught("Ending the translation's progress");
    }
}

bool HookEditOptions(void*, AddinOptionsForm* form) {
    try {
        RunState& run = Run();
        return form && run.Context.is() && EditOptionsInDialog(run.Context, run.DialogParent, *form);
    } catch (...) {
        ReportCaught("Showing the add-in's options");
        return false;
    }
}

// The folder of this component, found through one of its own symbols.
std::filesystem::path ComponentFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OnMainThread), &info) == 0 || !info.dli_fname) return {};
    std::error_code ec;
    const auto path = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::filesystem::path(info.dli_fname).parent_path() : path.parent_path();
}

// Where the library is: $PRAMIK2_ADDIN_LIBRARY, else the path written into
// the extension when it was packed (pramik2-library.txt), else beside it.
std::string LibraryPath() {
    if (const char* env = std::getenv("PRAMIK2_ADDIN_LIBRARY"); env && *env) return env;
    const std::filesystem::path folder = ComponentFolder();
    std::ifstream named(folder / "pramik2-library.txt");
    std::string line;
    if (named && std::getline(named, line) && !line.empty()) return line;
    return (folder / "Prm2Comm.so").string();
}

AddinLibrary& Library() {
    static AddinLibrary library = [] {
        AddinLibrary out;
        const std::string path = LibraryPath();
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            out.Error = "Nie można wczytać biblioteki tłumacza " + path + ": " + (why ? why : "");
            return out;
        }
        using Version = int (*)();
        using Create = IZelviaComm* (*)(int, const AddinHostHooks*);
        auto version = reinterpret_cast<Version>(::dlsym(handle, "Prm2CommHostInterfaceVersion"));
        auto create = reinterpret_cast<Create>(::dlsym(handle, "Prm2CommCreateHostObject"));
        if (!version || !create || version() != kAddinHostInterfaceVersion) {
            out.Error = "Biblioteka tłumacza " + path + " nie pasuje do tego rozszerzenia.";
            return out;
        }
        AddinHostHooks hooks;
        hooks.ProcessMessages = HookProcessMessages;
        hooks.ShowStatus = HookShowStatus;
        hooks.SetProgress = HookSetProgress;
        hooks.HideStatus = HookHideStatus;
        hooks.EditOptions = HookEditOptions;
        out.Comm = create(kAddinHostInterfaceVersion, &hooks);
        if (!out.Comm) out.Error = "Biblioteka tłumacza " + path + " nie utworzyła obiektu.";
        // The library stays loaded for the life of the office.
        return out;
    }();
    return library;
}

} // namespace

void StopCurrentRun() {
    if (IZelviaComm* comm = Library().Comm) comm->StopTranslation();
}

namespace {

// Refuses to let the document close while it is being translated.
class CloseVeto : public cppu::WeakImplHelper1<css::util::XCloseListener> {
  public:
    void SAL_CALL queryClosing(const css::lang::EventObject&, sal_Bool) override {
        throw css::util::CloseVetoException("Trwa tłumaczenie dokumentu.", Reference<css::uno::XInterface>());
    }
    void SAL_CALL notifyClosing(const css::lang::EventObject&) override {}
    void SAL_CALL disposing(const css::lang::EventObject&) override {}
};

css::uno::Sequence<rtl::OUString> SAL_CALL ServiceNames() {
    css::uno::Sequence<rtl::OUString> names(1);
    names.getArray()[0] = "com.sun.star.frame.ProtocolHandler";
    return names;
}

enum class DocumentKind { None, Text, Spreadsheet };

DocumentKind KindOf(const Reference<css::frame::XModel>& model) {
    Reference<css::lang::XServiceInfo> info(model, UNO_QUERY);
    if (!info.is()) return DocumentKind::None;
    if (info->supportsService("com.sun.star.text.TextDocument")) return DocumentKind::Text;
    if (info->supportsService("com.sun.star.sheet.SpreadsheetDocument")) return DocumentKind::Spreadsheet;
    return DocumentKind::None;
}

class ProtocolHandler : public cppu::WeakImplHelper4<css::frame::XDispatchProvider, css::frame::XDispatch,
                                                     css::lang::XInitialization, css::lang::XServiceInfo> {
  public:
    explicit ProtocolHandler(const Reference<css::uno::XComponentContext>& context) : context_(context) {}

    // XInitialization: the frame the handler serves.
    void SAL_CALL initialize(const css::uno::Sequence<css::uno::Any>& arguments) override {
        for (const css::uno::Any& a : arguments)
            if (Reference<css::frame::XFrame> frame{a, UNO_QUERY}; frame.is()) frame_ = frame;
    }

    // XDispatchProvider
    Reference<css::frame::XDispatch> SAL_CALL queryDispatch(const css::util::URL& url, const rtl::OUString&,
                                                            sal_Int32) override {
        if (url.Complete.startsWith(kProtocol)) return this;
        return {};
    }
    css::uno::Sequence<Reference<css::frame::XDispatch>> SAL_CALL
    queryDispatches(const css::uno::Sequence<css::frame::DispatchDescriptor>& requests) override {
        css::uno::Sequence<Reference<css::frame::XDispatch>> out(requests.getLength());
        auto* items = out.getArray();
        for (sal_Int32 i = 0; i < requests.getLength(); ++i)
            items[i] = queryDispatch(requests[i].FeatureURL, requests[i].FrameName, requests[i].SearchFlags);
        return out;
    }

    // XDispatch
    void SAL_CALL dispatch(const css::util::URL& url,
                           const css::uno::Sequence<css::beans::PropertyValue>&) override {
        try {
            Dispatch(url.Complete);
        } catch (const std::exception& e) {
            Report(e.what());
        } catch (const css::uno::Exception& e) {
            Report(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
        } catch (...) {
            Report("Nieznany błąd.");
        }
    }
    void SAL_CALL addStatusListener(const Reference<css::frame::XStatusListener>& listener,
                                    const css::util::URL& url) override {
        try {
            if (!listener.is()) return;
            css::frame::FeatureStateEvent state;
            state.FeatureURL = url;
            state.IsEnabled = true;
            state.Source = static_cast<css::frame::XDispatch*>(this);
            listener->statusChanged(state);
        } catch (...) {
            ReportOfficeCaught("Telling the office a command is enabled");
        }
    }
    void SAL_CALL removeStatusListener(const Reference<css::frame::XStatusListener>&,
                                       const css::util::URL&) override {}

    // XServiceInfo
    rtl::OUString SAL_CALL getImplementationName() override { return kImplementationName; }
    sal_Bool SAL_CALL supportsService(const rtl::OUString& name) override {
        return cppu::supportsService(this, name);
    }
    css::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override { return ServiceNames(); }

  private:
    void Dispatch(const rtl::OUString& complete) {
        rtl::OUString rest = complete.copy(static_cast<sal_Int32>(sizeof(kProtocol) - 1));
        rtl::OUString command = rest, query;
        if (const sal_Int32 q = rest.indexOf('?'); q >= 0) {
            command = rest.copy(0, q);
            query = rest.copy(q + 1);
        }
        if (command == "Stop") {
            // Served on the thread of the run, at its next turn.
            Run().StopWanted = true;
            return;
        }
        std::unique_lock<std::mutex> lock(RequestLock(), std::try_to_lock);
        if (!lock.owns_lock()) return; // a request is running: dropped, as the add-in drops it
        Run().StopWanted = false;
        AddinLibrary& library = Library();
        if (!library.Comm) {
            Report(library.Error);
            return;
        }
        IZelviaComm* comm = library.Comm;
        if (!frame_.is()) return;
        Reference<css::frame::XController> controller = frame_->getController();
        Reference<css::frame::XModel> model = controller.is() ? controller->getModel() : nullptr;
        const DocumentKind kind = KindOf(model);
        if (command == "Options") {
            RunState& run = Run();
            run.Context = context_;
            run.DialogParent.set(frame_->getContainerWindow(), UNO_QUERY);
            kind == DocumentKind::Spreadsheet ? comm->SetOptionsExcel(nullptr) : comm->SetOptionsWord();
            run.Context.clear();
            run.DialogParent.clear();
            return;
        }
        const bool selection = command == "TranslateSelection";
        if (!selection && command != "TranslateAll") return;
        if (kind == DocumentKind::None) return;
        if (query == "dir=ru-pl")
            comm->put_Direction(1);
        else if (query == "dir=pl-ru")
            comm->put_Direction(2);

        // The run: close refused, progress in the status bar, events served.
        Reference<css::util::XCloseBroadcaster> closing(model, UNO_QUERY);
        Reference<css::util::XCloseListener> veto(new CloseVeto);
        if (closing.is()) closing->addCloseListener(veto);
        RunState& run = Run();
        run.OnMain = OnMainThread();
        try {
            if (run.OnMain) run.Reschedule.set(css::awt::Toolkit::create(context_), UNO_QUERY);
            Reference<css::task::XStatusIndicatorFactory> indicators(frame_, UNO_QUERY);
            if (indicators.is()) run.Indicator = indicators->createStatusIndicator();
        } catch (const css::uno::Exception&) {
            ReportOfficeCaught("Preparing the translation's progress");
        }
        struct EndRun {
            Reference<css::util::XCloseBroadcaster> closing;
            Reference<css::util::XCloseListener> veto;
            ~EndRun() {
                RunState& run = Run();
                try {
                    if (run.Indicator.is()) run.Indicator->end();
                    if (closing.is()) closing->removeCloseListener(veto);
                } catch (...) {
                    ReportOfficeCaught("Ending the translation's progress");
                }
                run.Indicator.clear();
                run.Reschedule.clear();
                run.StopWanted = false;
            }
        } end{closing, veto};
        HResult result = kSOk;
        if (kind == DocumentKind::Text) {
            WriterHost host(context_, model);
            // The views are not redrawn sentence by sentence, only at the end;
            // nor is the text laid out again after every edit (in a long
            // paragraph each layout would cost as much as the paragraph).
            model->lockControllers();
            Reference<css::document::XActionLockable> actions(model, UNO_QUERY);
            if (actions.is()) actions->addActionLock();
            struct Unlock {
                Reference<css::frame::XModel> model;
                Reference<css::document::XActionLockable> actions;
                ~Unlock() {
                    try {
                        if (actions.is()) actions->removeActionLock();
                        model->unlockControllers();
                    } catch (...) {
                        ReportOfficeCaught("Unlocking the document after a translation");
                    }
                }
            } unlock{model, actions};
            result = selection ? comm->TranslateWordSel(&host) : comm->TranslateWordAll(&host);
        } else {
            CalcHost host(model);
            result = selection ? comm->TranslateExcelSel(&host) : comm->TranslateExcelAll(&host);
        }
        // A request the add-in refused (a range over its limit) says why.
        if (result != kSOk && !comm->ErrorInfo().empty()) Report(comm->ErrorInfo());
    }

    // A failure the user must hear of: a message box on the frame's window,
    // and the office's error output.
    void Report(const std::string& message) {
        std::fprintf(stderr, "pramik2: %s\n", message.c_str());
        try {
            if (!frame_.is()) return;
            Reference<css::awt::XMessageBoxFactory> factory(css::awt::Toolkit::create(context_), UNO_QUERY);
            Reference<css::awt::XWindowPeer> parent(frame_->getContainerWindow(), UNO_QUERY);
            if (!factory.is() || !parent.is()) return;
            Reference<css::awt::XMessageBox> box = factory->createMessageBox(
                parent, css::awt::MessageBoxType_ERRORBOX, css::awt::MessageBoxButtons::BUTTONS_OK, "Pramik2",
                rtl::OStringToOUString(message.c_str(), RTL_TEXTENCODING_UTF8));
            if (box.is()) box->execute();
        } catch (...) {
            ReportOfficeCaught("Showing a message in the office");
        }
    }

    Reference<css::uno::XComponentContext> context_;
    Reference<css::frame::XFrame> frame_;
};

Reference<css::uno::XInterface> SAL_CALL Create(const Reference<css::uno::XComponentContext>& context) {
    return static_cast<cppu::OWeakObject*>(new ProtocolHandler(context));
}

rtl::OUString SAL_CALL ImplementationName() {
    return kImplementationName;
}

const cppu::ImplementationEntry kEntries[] = {
    {Create, ImplementationName, ServiceNames, cppu::createSingleComponentFactory, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0}};

} // namespace
} // namespace pramik2::office

extern "C" SAL_DLLPUBLIC_EXPORT void* component_getFactory(const char* name, void* serviceManager,
                                                           void* registryKey) {
    try {
        // What this component passes over goes to the office's error log;
        // the add-in library writes what it passes over there too.
        static std::once_flag logging;
        std::call_once(logging, [] {
            const std::string folder = pramik2::UserDataFolder();
            if (!folder.empty()) pramik2::SetErrorReportHook(pramik2::ErrorLogHook(folder + "office.log"));
        });
        return cppu::component_getFactoryHelper(name, serviceManager, registryKey, pramik2::office::kEntries);
    } catch (...) {
        pramik2::office::ReportOfficeCaught("Making the component's factory");
        return nullptr;
    }
}
