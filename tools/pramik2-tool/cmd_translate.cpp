// SPDX-License-Identifier: GPL-3.0-or-later
// `translate`: text from standard input through the desktop translation
// worker to standard output, with the dictionaries of the program folder.
// The user's files (user dictionary, sentence archive) are read and never
// written; nobody is asked anything: the first translation, the first
// variant, and on.
#include "tools/pramik2-tool/cmd_translate.h"

#include "dictionary/untSlowniki.h"
#include "engine/untSilnik.h"
#include "engine/untTransThreadTlumacz.h"
#include "foundation/Languages.h"
#include "foundation/untKod.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/Folders.h"
#include "platform/MainThreadCalls.h"
#include "platform/Question.h"
#include "settings/untUstawienia.h"
#include "settings/untUstawienia_Wartosci.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/ProgramFolder.h"
#include "tools/pramik2-tool/ToolCommand.h"

#include <cstdlib>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace pramik2::tool {

namespace {

// Questions go to standard error as their text, answered as by Esc: the
// worker's error messages end up there.
class StderrQuestionService : public HeadlessQuestionService {
  public:
    explicit StderrQuestionService(std::ostream& err) : err_(err) {}
    int ShowModal(const QuestionLayout& layout, bool& dontShowAgain) override {
        std::string text = Utf16ToUtf8(layout.Text);
        std::erase(text, '\r');
        err_ << text << (text.empty() || text.back() != '\n' ? "\n" : "");
        err_.flush();
        return HeadlessQuestionService::ShowModal(layout, dontShowAgain);
    }

  private:
    std::ostream& err_;
};

// Restores the headless question service when the command ends.
struct QuestionServiceGuard {
    explicit QuestionServiceGuard(std::ostream& err) {
        InstallQuestionService(std::make_unique<StderrQuestionService>(err));
    }
    ~QuestionServiceGuard() { InstallQuestionService(nullptr); }
};

// "--set NAME=VALUE" gives one numeric or yes/no setting of
// the translation (RuZaimekVy=6, RuPomijajZaimki=0); a stored number out of
// range is mended as a registry load would mend it.
std::pair<std::string, long long> ParseSetting(const std::string& text) {
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("--set takes NAME=VALUE");
    return {text.substr(0, eq), ParseIntArg("--set", text.substr(eq + 1))};
}

void ApplySetting(TTransUstawienia& settings, const std::string& name, long long value) {
    for (const TValueDescriptor& row : StoredValues()) {
        if (row.Name != name) continue;
        if (row.Type != TValueType::Flag && row.Type != TValueType::Byte && row.Type != TValueType::Integer)
            break;
        if (row.Bound >= 0 &&
            static_cast<unsigned long long>(value) > static_cast<unsigned long long>(row.Bound))
            value = row.Replacement;
        std::visit(
            [&](auto field) {
                using F = std::remove_reference_t<decltype(settings.*field)>;
                if constexpr (std::is_same_v<F, bool>)
                    settings.*field = value != 0;
                else if constexpr (std::is_integral_v<F>)
                    settings.*field = static_cast<F>(value);
            },
            row.Field);
        return;
    }
    throw UsageError("--set: " + name + " is not a numeric setting");
}

} // namespace

TranslateRequest ParseTranslateArgs(const Args& args) {
    Args rest = args;
    TranslateRequest request;
    std::string dir, modeText;
    if (!TakeOption(rest, "dir", dir) || (dir != "ru-pl" && dir != "pl-ru"))
        throw UsageError("--dir ru-pl|pl-ru is required");
    if (TakeOption(rest, "mode", modeText)) {
        const long long value = ParseIntArg("--mode", modeText);
        if (value < 0 || value > 10) throw UsageError("--mode must be a translation mode from 0 to 10");
        request.Mode = static_cast<int>(value);
    }
    request.Analysis = TakeFlag(rest, "analysis");
    TakeOption(rest, "program", request.Program);
    for (std::string text; TakeOption(rest, "set", text);) request.Settings.push_back(ParseSetting(text));
    RejectUnknownOptions(rest);
    if (!rest.empty()) throw UsageError("translate reads its text from standard input");
    request.RussianSource = dir == "ru-pl";
    return request;
}

std::unique_ptr<TSilnik> LoadForTranslation(const TranslateRequest& request, std::ostream& err) {
    if (const std::string folder = FindProgramFolder(request.Program); !folder.empty())
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", folder);

    TStartOptions start;
    start.Mode = request.RussianSource ? 1 : 2;
    start.AfterSettings = [&] {
        for (const auto& [name, value] : request.Settings) ApplySetting(Settings(), name, value);
    };
    start.LoadDictionaries = true;
    TOtwarcieSilnika opened = TSilnik::Open(start);
    // What did load still translates: the words of a missing dictionary come
    // out untranslated, and the message says why.
    if (!opened.Load.Ok) err << "pramik2-tool translate: " << opened.Load.Message << "\n";
    return std::move(opened.Engine);
}

int TranslateLoaded(const TSilnik& engine, const TranslateRequest& request, ToolIo& io) {
    int status = 0;
    {
        QuestionServiceGuard questions(io.err);
        auto context = engine.Context();
        context->Settings.TrybPracy = static_cast<std::uint8_t>(request.Mode);
        InlineMainThreadCalls calls;
        StreamTranslatorView view(io.in, io.out, request.RussianSource ? kLangRussian : kLangPolish,
                                  request.Analysis);
        TTranslatorThread worker(calls, view, std::move(context));
        worker.Start();
        worker.WaitFor();
        if (worker.ErrorCode() != 0) status = 1;
    }
    io.out.flush();
    return status != 0 ? status : (io.out ? 0 : 1);
}

int RunTranslate(const Args& args, ToolIo& io) {
    const TranslateRequest request = ParseTranslateArgs(args);
    const std::unique_ptr<TSilnik> engine = LoadForTranslation(request, io.err);
    return TranslateLoaded(*engine, request, io);
}

} // namespace pramik2::tool
