// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/ErrorReport.h"

namespace pramik2 {
namespace {

// The hook stores each report's text; TearDown sets an empty hook so that later reports do not go
// into a vector that is gone.
class ErrorReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorReportHook([this](std::string_view m) { reports.emplace_back(m); });
    }
    void TearDown() override { SetErrorReportHook({}); }
    std::vector<std::string> reports;
};

// Inside a catch block ReportCaught writes the context, ": " and the exception's what(); an
// exception that is not a std::exception gets a fixed text instead.
TEST_F(ErrorReportTest, ACaughtExceptionIsReportedWithWhatWasBeingDone) {
    try {
        throw std::runtime_error("disk full");
    } catch (...) {
        ReportCaught("Saving the notes");
    }
    try {
        throw 42;
    } catch (...) {
        ReportCaught("Reading a cell");
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "Saving the notes: disk full");
    EXPECT_EQ(reports[1], "Reading a cell: an exception of an unknown type");
}

// When the hook throws, ReportCaught swallows the failure and counts the report as lost; the next
// report that succeeds is preceded by a separate message with that count.
TEST_F(ErrorReportTest, AReportThatFailsIsCountedAndTheNextOneSaysSo) {
    SetErrorReportHook([](std::string_view) { throw std::runtime_error("hook broken"); });
    try {
        throw std::runtime_error("first");
    } catch (...) {
        ReportCaught("Doing one thing"); // must not throw
    }
    SetErrorReportHook([this](std::string_view m) { reports.emplace_back(m); });
    ReportError("second");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "1 earlier report was lost");
    EXPECT_EQ(reports[1], "second");
}

// ErrorLogHook creates the missing "logs" folder and appends one line per report: a 19-character
// time, then " [pid] ", then the message.
TEST_F(ErrorReportTest, TheLogHookAppendsALinePerReportAndMakesItsFolder) {
    test::TempFolder folder("errorlog");
    const std::string path = folder.str() + "logs/office.log";
    SetErrorReportHook(ErrorLogHook(path));
    ReportError("first trouble");
    ReportError("second trouble");
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("] first trouble"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("] second trouble"), std::string::npos) << lines[1];
    // The pid tag must begin at offset 19, straight after the time.
    EXPECT_EQ(lines[0].find(" [" + std::to_string(::getpid()) + "] "), 19u) << "time, then the process";
}

// When the log's folder cannot be created, the report is lost without an exception, and that loss
// is announced to the next hook like a failed hook.
TEST_F(ErrorReportTest, ALogThatCannotBeWrittenLosesTheReportWithoutThrowing) {
    test::TempFolder folder("errorlog");
    // A file where the log's folder should be.
    std::ofstream(folder.str() + "blocked") << "x";
    SetErrorReportHook(ErrorLogHook(folder.str() + "blocked/office.log"));
    EXPECT_NO_THROW(ReportError("nowhere to go"));
    SetErrorReportHook([this](std::string_view m) { reports.emplace_back(m); });
    ReportError("next");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "1 earlier report was lost");
}

} // namespace
} // namespace pramik2
