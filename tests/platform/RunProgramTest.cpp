// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/RunProgram.h"

namespace pramik2 {
namespace {

using namespace std::chrono_literals;

// A file for a program's output in the folder, open for writing and reading back.
int OutputFile(const test::TempFolder& folder) {
    return ::open((folder.str() + "out.txt").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
}

std::string ReadBack(int fd) {
    std::string text;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

TEST(RunProgram, AProgramThatEndsGivesItsExitStatusAndItsOutput) {
    test::TempFolder folder("run");
    const int fd = OutputFile(folder);
    ASSERT_GE(fd, 0);
    const TRunResult run = RunWithTimeLimit({"/bin/sh", "-c", "echo out; echo err >&2; exit 3"}, 30s, fd);
    EXPECT_EQ(run.End, TRunResult::TEnd::Exited);
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_FALSE(run.Succeeded());
    EXPECT_EQ(ReadBack(fd), "out\nerr\n");
    ::close(fd);

    const TRunResult ok = RunWithTimeLimit({"/bin/sh", "-c", "read line; exit 0"}, 30s);
    EXPECT_TRUE(ok.Succeeded()) << "its input is /dev/null, so read ends at once";
}

TEST(RunProgram, AProgramThatPassesTheLimitIsEndedWithWhatItStarted) {
    test::TempFolder folder("run");
    const int fd = OutputFile(folder);
    ASSERT_GE(fd, 0);
    // The shell starts a child of its own and tells its id, then waits.
    const TRunResult run = RunWithTimeLimit({"/bin/sh", "-c", "sleep 60 & echo $!; wait"}, 300ms, fd);
    EXPECT_EQ(run.End, TRunResult::TEnd::TimedOut);
    const std::string child = ReadBack(fd);
    ::close(fd);
    ASSERT_FALSE(child.empty());
    const pid_t pid = static_cast<pid_t>(std::stol(child));
    // Killed with its group; reaped by init soon after, so only a zombie may be left.
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        const std::string state = [&] {
            std::string s;
            if (FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r")) {
                char buffer[512] = "";
                if (std::fgets(buffer, sizeof buffer, f)) s = buffer;
                std::fclose(f);
            }
            return s;
        }();
        gone = state.empty() || state.find(") Z") != std::string::npos;
        if (!gone) ::usleep(10000);
    }
    EXPECT_TRUE(gone) << "the shell's child " << pid << " outlived the limit";
}

TEST(RunProgram, AProgramThatDoesNotExistIsNotStarted) {
    const TRunResult run = RunWithTimeLimit({"/nonexistent/pramik2-no-such-program"}, 30s);
    EXPECT_EQ(run.End, TRunResult::TEnd::NotStarted);
    EXPECT_EQ(run.Error, ENOENT);
    EXPECT_EQ(RunWithTimeLimit({}, 30s).End, TRunResult::TEnd::NotStarted);
}

} // namespace
} // namespace pramik2
