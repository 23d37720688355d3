// SPDX-License-Identifier: GPL-3.0-or-later
// Running another program with a time limit: the office that converts a
// document, the office's package tool that installs the extension.
//
// Contract:
// - The program is a path (no search of PATH); its standard input is
//   /dev/null, its standard output and error go to outputFd (or /dev/null
//   when outputFd is negative).
// - It runs in a process group of its own, so that a run that passes the
//   limit is ended with everything it started (SIGKILL to the group) and
//   waited for; nothing it started outlives the call.
// - The call blocks the calling thread until the program ends or the limit
//   passes; it never throws.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace pramik2 {

struct TRunResult {
    enum class TEnd {
        Exited,     // ExitCode holds its exit status
        Signalled,  // ended by a signal of its own (Signal holds it)
        TimedOut,   // passed the limit and was ended
        NotStarted, // could not be started (Error holds errno)
        Lost,       // waiting for it failed (Error holds errno)
    };
    TEnd End = TEnd::NotStarted;
    int ExitCode = -1;
    int Signal = 0;
    int Error = 0;

    bool Succeeded() const { return End == TEnd::Exited && ExitCode == 0; }
};

// argv[0] is the program's path, the rest its arguments.
TRunResult RunWithTimeLimit(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                            int outputFd = -1);

} // namespace pramik2
