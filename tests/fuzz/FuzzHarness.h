// SPDX-License-Identifier: GPL-3.0-or-later
// A small mutation fuzzer for the parsers of stored files.
//
// Each target takes one input and must neither crash nor hang nor trip a
// sanitizer, whatever the bytes. The driver reads a committed seed corpus,
// mutates the seeds with a fixed random seed (so a failing run repeats
// exactly) and feeds a bounded number of inputs to the target. It is meant
// to run in the sanitizer build, where a fault becomes a report; in the plain
// build it still catches crashes and endless loops (CTest's timeout).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2::fuzz {

using FuzzTarget = std::function<void(std::string_view input)>;

struct FuzzOptions {
    unsigned seed = 1;
    int runs = 2000;
    std::size_t maxLength = 4096;
    // Faults of size (time or memory growing faster than the input, deep
    // nesting) need inputs far beyond maxLength: when set, every seed is also
    // run repeated to 4 KB, 16 KB ... up to this many bytes.
    std::size_t scaleTo = 0;
    // How a seed grows to a size for those cases; unset, it is repeated.
    // A format that must stay well formed to reach its slow paths (JSON)
    // grows inside its own syntax.
    std::function<std::string(const std::string& seed, std::size_t size)> grow;
};

// Bytes that mean something to the dictionary formats; mutations splice them
// in so that the parsers' structure is reached, not only their first check.
std::vector<std::string> DictionaryTokens();
// The same for JSON messages.
std::vector<std::string> JsonTokens();

// The files of a corpus folder, in name order.
std::vector<std::string> ReadCorpus(const std::string& folder);

// Runs the target on every seed, then on `runs` mutated inputs. Returns the
// number of inputs run.
int RunFuzz(const FuzzTarget& target, const std::vector<std::string>& seeds, const FuzzOptions& options,
            const std::vector<std::string>& tokens);

// What a fuzz program's command line asks: TARGET CORPUS_FOLDER [RUNS] [SEED],
// and [SCALE_TO] where the program takes it (default defaultScaleTo).
struct FuzzCommand {
    std::string target;
    std::string corpus;
    FuzzOptions options;
};

// Reads the command line of the program `program`; on a wrong target or a
// missing corpus folder prints why (and the usage) and returns nothing.
std::optional<FuzzCommand> ParseFuzzCommand(int argc, char** argv, const char* program,
                                            const std::map<std::string, FuzzTarget>& targets, bool takesScale,
                                            std::size_t defaultScaleTo = 0);

} // namespace pramik2::fuzz
