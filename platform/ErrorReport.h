// SPDX-License-Identifier: GPL-3.0-or-later
// A process-wide hook through which the layers report trouble that they
// recover from on their own (a damaged settings store set aside, a write that
// failed during shutdown, a failure caught and passed over so that the rest
// goes on). The library never prints: the program, the tool or a test decides
// where the message goes by installing a hook; the host processes (the office
// component and the browser host) install ErrorLogHook.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pramik2 {

using ErrorReportHook = std::function<void(std::string_view message)>;

// Installs the hook (an empty function removes it). Thread-safe.
void SetErrorReportHook(ErrorReportHook hook);

// Passes the message to the installed hook; without a hook it is dropped.
// The hook is called on the reporting thread, never under a store lock.
void ReportError(std::string_view message);

// Reports the exception being handled, called inside a catch block: what was
// being done, ": ", and the exception's own text. Never throws: a report that
// fails itself (no memory, a hook that throws) is counted, and the next report
// that gets through says how many were lost before it.
void ReportCaught(std::string_view doing) noexcept;

// A hook that appends each report as a line to the file at path (the folder
// made when missing), with the time and the process: the error log of a
// program that has no window of its own to show it in. A line that cannot be
// written is counted as lost; the hook never throws.
ErrorReportHook ErrorLogHook(std::string path);

} // namespace pramik2
