// SPDX-License-Identifier: GPL-3.0-or-later
// `golden`: every row of a golden file (tests/golden/README.md) translated as
// `translate` translates it, the dictionaries loaded once for all the rows
// that share a direction and settings.
//
// Each row still runs in a process of its own, forked from one that has loaded
// the dictionaries: no state of one row's translation reaches the next, as when
// every row started the tool anew, and a row that crashes or hangs fails alone.
#include "tools/pramik2-tool/ToolCommand.h"
#include "tools/pramik2-tool/cmd_translate.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace pramik2::tool {

namespace {

namespace fs = std::filesystem;

// A row that takes longer than this is taken for a hang.
constexpr unsigned kRowSeconds = 60;

struct Row {
    int number = 0;
    std::vector<std::string> columns;
};

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(line.substr(from, at - from));
    parts.push_back(line.substr(from));
    return parts;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

std::string Strip(const std::string& text, const char* blanks = " \t\r\n\f\v") {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string StripTrailingNewlines(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Every line but the empty ones, the comments and the header is a row,
// numbered from 0 in the order of the file.
std::vector<Row> ReadRows(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError("cannot read " + path);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("direction\t", 0) == 0) continue;
        rows.push_back({static_cast<int>(rows.size()), Split(line, '\t')});
    }
    return rows;
}

// What translating one row gave: the command's exit status (or the signal
// that ended its process, or a hang), its output and its error stream.
struct Outcome {
    int status = 0;
    std::string out, err;
    std::string ended; // why the row's process ended early, when it did
};

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The `translate` arguments of a row's first column ("ru-pl RuZaimekVy=6",
// "pl-ru mode=5" for a translation mode).
Args TranslateArgs(const std::string& first, const std::string& program, bool analysis) {
    std::istringstream words(first);
    std::string direction;
    words >> direction;
    Args args{"--dir", direction};
    if (!program.empty()) args.insert(args.end(), {"--program", program});
    if (analysis) args.push_back("--analysis");
    for (std::string setting; words >> setting;) {
        if (setting.starts_with("mode="))
            args.insert(args.end(), {"--mode", setting.substr(5)});
        else
            args.insert(args.end(), {"--set", setting});
    }
    return args;
}

// In the process that has loaded the dictionaries: one process per row, each
// writing what it gave to work/<row>.out, .err and .status.
void TranslateRows(const TSilnik& engine, const TranslateRequest& request, const std::string& loadErrors,
                   const std::vector<const Row*>& rows, const fs::path& work) {
    for (const Row* row : rows) {
        const fs::path base = work / std::to_string(row->number);
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(kRowSeconds);
            std::istringstream in(Replace(row->columns[1], "\\n", "\n") + "\n");
            std::ostringstream out, err;
            err << loadErrors;
            ToolIo io{in, out, err};
            int status = 1;
            try {
                status = TranslateLoaded(engine, request, io);
            } catch (const std::exception& e) {
                err << "pramik2-tool translate: " << e.what() << "\n";
            }
            Write(base.string() + ".out", out.str());
            Write(base.string() + ".err", err.str());
            Write(base.string() + ".status", std::to_string(status));
            ::_exit(0);
        }
        int wait = 0;
        if (child < 0 || ::waitpid(child, &wait, 0) != child)
            Write(base.string() + ".ended", "its process could not be started");
        else if (WIFSIGNALED(wait))
            Write(base.string() + ".ended", WTERMSIG(wait) == SIGALRM
                                                ? "no answer within " + std::to_string(kRowSeconds) + " s"
                                                : "ended by signal " + std::to_string(WTERMSIG(wait)));
    }
}

Outcome ReadOutcome(const fs::path& work, int number) {
    const std::string base = (work / std::to_string(number)).string();
    Outcome outcome;
    if (fs::exists(base + ".ended")) {
        outcome.ended = Slurp(base + ".ended");
        outcome.status = -1;
        return outcome;
    }
    if (!fs::exists(base + ".status")) {
        outcome.ended = "no result";
        outcome.status = -1;
        return outcome;
    }
    outcome.status = std::stoi(Slurp(base + ".status"));
    outcome.out = Slurp(base + ".out");
    outcome.err = Slurp(base + ".err");
    return outcome;
}

// The report of a row and its exit status: 0 passed, 1 failed, 77 a known gap.
int Judge(const Row& row, const Outcome& outcome, bool analysis, std::ostream& report) {
    const std::string source = Replace(row.columns[1], "\\n", "\n");
    std::string expected = row.columns[2];
    const std::string gap = row.columns.size() > 3 ? Strip(row.columns[3]) : "";
    report << "source:   " << source << "\n";
    bool ok = true;
    if (!outcome.ended.empty()) {
        // A hang or a crash fails the row, a known gap too.
        report << "translation failed: " << outcome.ended << "\n";
        return 1;
    }
    const std::string got = StripTrailingNewlines(outcome.out);
    if (outcome.status != 0) {
        report << "tool exit " << outcome.status << ": " << Strip(outcome.err) << "\n";
        ok = false;
    } else if (analysis) {
        // Each piece is sought from where the one before it was found on.
        const std::vector<std::string> lines = Split(got, '\n');
        std::size_t at = 0, column = 0;
        std::vector<std::string> pieces;
        {
            std::size_t from = 0;
            for (std::size_t found; (found = expected.find("\\n", from)) != std::string::npos;
                 from = found + 2)
                pieces.push_back(expected.substr(from, found - from));
            pieces.push_back(expected.substr(from));
        }
        for (const std::string& want : pieces) {
            while (at < lines.size() && lines[at].find(want, column) == std::string::npos) ++at, column = 0;
            if (at == lines.size()) {
                report << "missing:  " << want << "\n";
                ok = false;
                break;
            }
            column = lines[at].find(want, column) + want.size();
        }
        report << "analysis:\n" << got << "\n";
    } else {
        expected = Replace(expected, "\\n", "\n");
        ok = got == expected;
        report << "expected: " << expected << "\n";
        report << "got:      " << got << "\n";
    }
    if (!gap.empty()) {
        report << "known gap: " << gap << (ok ? "  (the row now passes: drop the gap)" : "") << "\n";
        return 77;
    }
    return ok ? 0 : 1;
}

} // namespace

int RunGolden(const Args& args, ToolIo& io) {
    Args rest = args;
    std::string program, results;
    TakeOption(rest, "program", program);
    TakeOption(rest, "results", results);
    RejectUnknownOptions(rest);
    if (rest.size() != 1) throw UsageError("golden needs one FILE of rows");
    const std::string path = rest.front();
    const bool analysis = path.size() >= 13 && path.compare(path.size() - 13, 13, ".analysis.tsv") == 0;
    const std::vector<Row> rows = ReadRows(path);

    // The rows' processes write what they gave into a folder of this run.
    const fs::path work = results.empty()
                              ? fs::temp_directory_path() / ("pramik2-golden-" + std::to_string(::getpid()))
                              : fs::path(results);
    fs::remove_all(work);
    fs::create_directories(work);

    // The rows by their first column, in the order of the file: one load each.
    std::vector<std::string> keys;
    std::map<std::string, std::vector<const Row*>> groups;
    for (const Row& row : rows) {
        if (row.columns.size() < 3) continue; // judged below as malformed
        auto [it, added] = groups.try_emplace(row.columns[0]);
        if (added) keys.push_back(row.columns[0]);
        it->second.push_back(&row);
    }
    for (const std::string& key : keys) {
        const std::vector<const Row*>& group = groups[key];
        io.out.flush();
        const pid_t loader = ::fork();
        if (loader == 0) {
            std::ostringstream err;
            try {
                const TranslateRequest request = ParseTranslateArgs(TranslateArgs(key, program, analysis));
                const std::unique_ptr<TSilnik> engine = LoadForTranslation(request, err);
                TranslateRows(*engine, request, err.str(), group, work);
            } catch (const UsageError& e) {
                // as the tool says it, exit status 2, for every row of the group
                for (const Row* row : group) {
                    const std::string base = (work / std::to_string(row->number)).string();
                    Write(base + ".out", "");
                    Write(base + ".err", "pramik2-tool translate: " + std::string(e.what()) + "\n");
                    Write(base + ".status", "2");
                }
            }
            ::_exit(0);
        }
        int wait = 0;
        if (loader > 0) ::waitpid(loader, &wait, 0);
    }

    // Each row's report and status (0, 1 or 77), as the per-row tests show them.
    int passed = 0, failed = 0, gaps = 0;
    for (const Row& row : rows) {
        std::ostringstream report;
        int status = 1;
        if (row.columns.size() < 3)
            report << "malformed row: it needs direction, source and expected text\n";
        else
            status = Judge(row, ReadOutcome(work, row.number), analysis, report);
        const std::string base = (work / std::to_string(row.number)).string();
        Write(base + ".report", report.str());
        Write(base + ".result", std::to_string(status));
        (status == 0 ? passed : status == 77 ? gaps : failed)++;
        if (results.empty())
            io.out << "row " << row.number << ": "
                   << (status == 0    ? "pass"
                       : status == 77 ? "known gap"
                                      : "FAIL")
                   << "\n"
                   << report.str();
    }
    io.out << path << ": " << rows.size() << " rows, " << passed << " pass, " << gaps << " known gaps, "
           << failed << " fail\n";
    if (results.empty()) {
        fs::remove_all(work);
        return failed == 0 ? 0 : 1;
    }
    // With --results each row is judged by its own test, which reads them.
    return 0;
}

} // namespace pramik2::tool
