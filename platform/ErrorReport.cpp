// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorReport.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <utility>

namespace pramik2 {

namespace {

std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}

ErrorReportHook& Hook() {
    static ErrorReportHook hook;
    return hook;
}

// Reports that could not be delivered since the last one that was.
std::atomic<long> lostReports{0};

// The text of the exception being handled.
std::string CaughtText() {
    const std::exception_ptr caught = std::current_exception();
    if (!caught) return "no exception";
    try {
        std::rethrow_exception(caught);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

} // namespace

void SetErrorReportHook(ErrorReportHook hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

void ReportError(std::string_view message) {
    ErrorReportHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    if (!hook) return;
    if (const long lost = lostReports.exchange(0); lost > 0) {
        try {
            hook(std::to_string(lost) + (lost == 1 ? " earlier report was" : " earlier reports were") +
                 " lost");
        } catch (...) {
            lostReports += lost;
        }
    }
    hook(message);
}

void ReportCaught(std::string_view doing) noexcept {
    try {
        ReportError(std::string(doing) + ": " + CaughtText());
    } catch (...) {
        ++lostReports;
    }
}

ErrorReportHook ErrorLogHook(std::string path) {
    auto writing = std::make_shared<std::mutex>();
    return [path = std::move(path), writing](std::string_view message) {
        try {
            std::lock_guard lock(*writing);
            std::error_code ec;
            const std::filesystem::path file(path);
            if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
            std::ofstream out(file, std::ios::app | std::ios::binary);
            const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
            std::tm local{};
            char stamp[32] = "";
            if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
            out << stamp << " [" << ::getpid() << "] " << message << '\n';
            out.flush();
            if (!out) ++lostReports;
        } catch (...) {
            ++lostReports;
        }
    };
}

} // namespace pramik2
