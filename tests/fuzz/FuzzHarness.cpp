// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzHarness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace pramik2::fuzz {

std::vector<std::string> DictionaryTokens() {
    return {"\x14",
            "\x15",
            "#",
            "##",
            "#1",
            "_",
            "__",
            "``",
            "//",
            "/-/",
            "///",
            "==",
            "{",
            "}",
            "{x}",
            "{NOPRIOR}",
            "[",
            "]",
            "(",
            ")",
            "<",
            ">",
            "<info tekst=\"a\" typ=\"%number%\">",
            "&lt;",
            "&amp;",
            "\"",
            "\\",
            "=",
            ",",
            ";",
            "*",
            "*R",
            "*C",
            "*T",
            "$",
            "%",
            "%1%",
            "\xF7",
            "\x89",
            "\xD7",
            "\x86",
            "\x87",
            "\xEF",
            "+",
            "|",
            "@",
            "~",
            "\r",
            "\n",
            "\t",
            " ",
            "\x7F",
            std::string(1, '\0')};
}

std::vector<std::string> JsonTokens() {
    return {"{",
            "}",
            "[",
            "]",
            ",",
            ":",
            "\"",
            "\\",
            "\\u",
            "\\ud800",
            "\\udc00",
            "\\ud83d\\ude00",
            "true",
            "false",
            "null",
            "-0",
            "1e999",
            "0.5",
            "\"id\":",
            "\"units\":[",
            "\xC3\xA9",
            "\xED\xA0\x80",
            "\xF0\x9F\x98\x80",
            "\x01",
            "[[[[[[[[",
            "]]]]]]]]"};
}

namespace {

std::string Mutate(std::string s, std::mt19937& rng, const std::vector<std::string>& seeds,
                   const std::vector<std::string>& tokens, std::size_t maxLength) {
    auto pick = [&](std::size_t n) {
        return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    const int steps = 1 + static_cast<int>(pick(6));
    for (int i = 0; i < steps; ++i) {
        switch (pick(7)) {
        case 0: // change a byte
            if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
            break;
        case 1: // insert a byte
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(pick(s.size() + 1)),
                     static_cast<char>(pick(256)));
            break;
        case 2: // delete a run
            if (!s.empty()) {
                const std::size_t at = pick(s.size());
                s.erase(at, 1 + pick(std::min<std::size_t>(16, s.size() - at)));
            }
            break;
        case 3: // insert a token of the format
            if (!tokens.empty()) s.insert(pick(s.size() + 1), tokens[pick(tokens.size())]);
            break;
        case 4: // repeat a piece, which grows inputs towards the slow paths
            if (!s.empty()) {
                const std::size_t at = pick(s.size());
                const std::string piece = s.substr(at, 1 + pick(32));
                for (std::size_t n = 1 + pick(8); n > 0; --n) s.insert(at, piece);
            }
            break;
        case 5: // splice with another seed
            if (!seeds.empty()) {
                const std::string& other = seeds[pick(seeds.size())];
                const std::size_t cut = pick(s.size() + 1);
                s = s.substr(0, cut) + other.substr(pick(other.size() + 1));
            }
            break;
        default: // truncate
            if (!s.empty()) s.resize(pick(s.size() + 1));
            break;
        }
    }
    if (s.size() > maxLength) s.resize(maxLength);
    return s;
}

} // namespace

std::vector<std::string> ReadCorpus(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> seeds;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        seeds.push_back(s.str());
    }
    return seeds;
}

int RunFuzz(const FuzzTarget& target, const std::vector<std::string>& seeds, const FuzzOptions& options,
            const std::vector<std::string>& tokens) {
    std::mt19937 rng(options.seed);
    int count = 0;
    for (const std::string& seed : seeds) {
        target(seed);
        ++count;
    }
    // Size-scaling cases: each seed repeated, growing four times a step.
    for (const std::string& seed : seeds) {
        if (seed.empty()) continue;
        for (std::size_t size = 4096; size <= options.scaleTo; size *= 4) {
            std::string big;
            if (options.grow) {
                big = options.grow(seed, size);
            } else {
                big.reserve(size);
                while (big.size() + seed.size() <= size) big += seed;
            }
            target(big);
            ++count;
        }
    }
    std::vector<std::string> pool = seeds;
    if (pool.empty()) pool.emplace_back();
    for (int i = 0; i < options.runs; ++i) {
        const std::string& base = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
        std::string input = Mutate(base, rng, seeds, tokens, options.maxLength);
        target(input);
        ++count;
        // Inputs that grew stay around as bases, so that mutations pile up.
        if (pool.size() < 256 && input.size() > base.size()) pool.push_back(std::move(input));
    }
    return count;
}

std::optional<FuzzCommand> ParseFuzzCommand(int argc, char** argv, const char* program,
                                            const std::map<std::string, FuzzTarget>& targets, bool takesScale,
                                            std::size_t defaultScaleTo) {
    if (argc < 3 || !targets.contains(argv[1])) {
        std::cerr << "usage: " << program << " TARGET CORPUS_FOLDER [RUNS] [SEED]"
                  << (takesScale ? " [SCALE_TO]" : "") << "\ntargets:";
        for (const auto& [name, target] : targets) std::cerr << " " << name;
        std::cerr << "\n";
        return std::nullopt;
    }
    FuzzCommand command{argv[1], argv[2], {}};
    if (argc > 3) command.options.runs = std::atoi(argv[3]);
    if (argc > 4) command.options.seed = static_cast<unsigned>(std::atoi(argv[4]));
    command.options.scaleTo =
        takesScale && argc > 5 ? static_cast<std::size_t>(std::atol(argv[5])) : defaultScaleTo;
    std::error_code ec;
    if (!std::filesystem::is_directory(command.corpus, ec)) {
        std::cerr << "no corpus folder " << command.corpus << "\n";
        return std::nullopt;
    }
    return command;
}

} // namespace pramik2::fuzz
