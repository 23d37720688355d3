// SPDX-License-Identifier: GPL-3.0-or-later
// The exports of the add-in library: object creation, the unloading test
// and self-registration. Loading the library creates nothing; the first
// member call makes the controller and starts the engine, and unloading the
// library frees the controller with the library's other statics.
#include "addin/AddinOptions.h"
#include "addin/untZelviaComm.h"
#include "addin/untZelviaCommControl.h"
#include "foundation/untStaleApp.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"
#include "platform/Question.h"
#include "settings/untUstawienia.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace {

// The file of this library, found through one of its own symbols.
std::string LibraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Prm2CommCreateObject), &info) == 0 || !info.dli_fname) return {};
    std::error_code ec;
    const auto path = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::string(info.dli_fname) : path.string();
}

// The dictionaries are read from the library's own folder (or the share
// folder of its installation: lib/pramik2/ holds the library) unless the
// environment names one. The folder is given to the folder functions, never
// put into the environment: the host's own threads may be reading that.
void PointAtLibraryFolder() {
    if (pramik2::FolderVariable("PRAMIK2_PROGRAM_DIR")) return;
    const std::filesystem::path folder = std::filesystem::path(LibraryPath()).parent_path();
    std::error_code ec;
    for (const auto& candidate :
         {folder, folder / ".." / "share" / "pramik2", folder / ".." / ".." / "share" / "pramik2"})
        if (std::filesystem::exists(candidate / "ruspol2.sg", ec)) {
            const std::string value = (candidate.lexically_normal() / "").string();
            pramik2::SetFolderVariable("PRAMIK2_PROGRAM_DIR", value);
            return;
        }
}

// The wait messages and the message box of the library, shown by the host.
class HostQuestions : public pramik2::HeadlessQuestionService {
  public:
    explicit HostQuestions(const pramik2::AddinHostHooks& hooks) : hooks_(hooks) {}
    int ShowModal(const pramik2::QuestionLayout& layout, bool& dontShowAgain) override {
        if (hooks_.ShowMessage)
            hooks_.ShowMessage(hooks_.Context, layout.Text.data(), static_cast<int>(layout.Text.size()));
        return HeadlessQuestionService::ShowModal(layout, dontShowAgain);
    }
    void ShowModeless(const pramik2::QuestionLayout& layout, std::function<void()> onAbort) override {
        HeadlessQuestionService::ShowModeless(layout, std::move(onAbort));
        if (hooks_.ShowStatus)
            hooks_.ShowStatus(hooks_.Context, layout.Text.data(), static_cast<int>(layout.Text.size()));
    }
    void SetProgress(int position, int max) override {
        if (hooks_.SetProgress) hooks_.SetProgress(hooks_.Context, position, max);
    }
    void Hide() override {
        HeadlessQuestionService::Hide();
        if (hooks_.HideStatus) hooks_.HideStatus(hooks_.Context);
    }

  private:
    pramik2::AddinHostHooks hooks_;
};

} // namespace

extern "C" {

__attribute__((visibility("default"))) pramik2::IZelviaComm* Prm2CommCreateObject() {
    PointAtLibraryFolder();
    try {
        return new pramik2::TZelviaComm();
    } catch (...) {
        pramik2::ReportCaught("Making the add-in's object");
        return nullptr;
    }
}

__attribute__((visibility("default"))) int Prm2CommHostInterfaceVersion() {
    return pramik2::kAddinHostInterfaceVersion;
}

__attribute__((visibility("default"))) pramik2::IZelviaComm*
Prm2CommCreateHostObject(int hostInterfaceVersion, const pramik2::AddinHostHooks* hooks) {
    if (hostInterfaceVersion != pramik2::kAddinHostInterfaceVersion) return nullptr;
    PointAtLibraryFolder();
    try {
        // The host object lives in the office's process, which has no window
        // of ours: what the library passes over goes to the office's error
        // log, beside what the office component writes there.
        if (const std::string folder = pramik2::UserDataFolder(); !folder.empty())
            pramik2::SetErrorReportHook(pramik2::ErrorLogHook(folder + "office.log"));
        if (hooks) {
            pramik2::InstallQuestionService(std::make_unique<HostQuestions>(*hooks));
            pramik2::AddinHostHooks copy = *hooks;
            pramik2::ZelviaCommControl().ProcessMessages = [copy] {
                if (copy.ProcessMessages) copy.ProcessMessages(copy.Context);
            };
            if (copy.EditOptions)
                pramik2::SetAddinOptionsDialogHook([copy](int) {
                    // The options of the direction loaded now, which the next
                    // request in that direction uses.
                    pramik2::EditAddinOptions(pramik2::Settings(), pramik2::ProgramMode,
                                              [&copy](pramik2::AddinOptionsForm& form) {
                                                  return copy.EditOptions(copy.Context, &form);
                                              });
                });
        }
        return new pramik2::TZelviaComm();
    } catch (...) {
        pramik2::ReportCaught("Making the add-in's object");
        return nullptr;
    }
}

__attribute__((visibility("default"))) pramik2::HResult Prm2CommCanUnloadNow() {
    return pramik2::TZelviaComm::LiveObjects() == 0 ? pramik2::kSOk : pramik2::kSFalse;
}

__attribute__((visibility("default"))) pramik2::HResult DllRegisterServer() {
    const std::string path = LibraryPath();
    if (path.empty()) return pramik2::kEFail;
    return pramik2::RegisterZelviaComm(path) ? pramik2::kSOk : pramik2::kEFail;
}

__attribute__((visibility("default"))) pramik2::HResult DllUnregisterServer() {
    return pramik2::UnregisterZelviaComm() ? pramik2::kSOk : pramik2::kEFail;
}
}
