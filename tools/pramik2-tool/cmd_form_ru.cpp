// SPDX-License-Identifier: GPL-3.0-or-later
// `form --lang ru [--internal]`: one Russian form per request line on stdin.
#include <istream>
#include <ostream>
#include <string>

#include "foundation/StrPrim.h"
#include "morphology/untGenTlumaczRu.h"
#include "tools/pramik2-tool/LangCommands.h"
#include "tools/pramik2-tool/RussianNotation.h"

namespace pramik2::tool {

namespace {

struct FormRequest {
    std::string lemma, code;
    bool hasLemma = false;
    int cas = 0, number = 0, gender = 0, subjGender = 0, subjNumber = 0, tense = 0, person = 0, degree = 0;
    bool afterPreposition = false, afterVVoNa = false, shortForm = false;
};

int* IntField(FormRequest& r, std::string_view key) {
    if (key == "case") return &r.cas;
    if (key == "number") return &r.number;
    if (key == "gender") return &r.gender;
    if (key == "subjgender") return &r.subjGender;
    if (key == "subjnumber") return &r.subjNumber;
    if (key == "tense") return &r.tense;
    if (key == "person") return &r.person;
    if (key == "degree") return &r.degree;
    return nullptr;
}

bool* FlagField(FormRequest& r, std::string_view key) {
    if (key == "prep") return &r.afterPreposition;
    if (key == "vvona") return &r.afterVVoNa;
    if (key == "short") return &r.shortForm;
    return nullptr;
}

// Reads one request line; throws UsageError naming what is wrong.
FormRequest ParseRequest(std::string_view line, bool internalNotation) {
    FormRequest r;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) tab = line.size();
        const std::string_view field = line.substr(start, tab - start);
        start = tab + 1;
        if (field.empty()) continue;
        const std::size_t eq = field.find('=');
        const std::string_view key = field.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view() : field.substr(eq + 1);
        if (key == "lemma") {
            r.lemma = RussianFromUtf8(value, internalNotation);
            r.hasLemma = true;
        } else if (key == "code") {
            r.code = std::string(value);
        } else if (int* target = IntField(r, key)) {
            long long v = 0;
            if (eq == std::string_view::npos || !TryStrToInt(value, v) || v < -1000000 || v > 1000000)
                throw UsageError(std::string(key) + " wants a number");
            *target = static_cast<int>(v);
        } else if (bool* flag = FlagField(r, key)) {
            if (eq == std::string_view::npos || value == "1")
                *flag = true;
            else if (value == "0")
                *flag = false;
            else
                throw UsageError(std::string(key) + " is a flag: give it bare, =1 or =0");
        } else {
            throw UsageError("unknown field '" + std::string(key) + "'");
        }
    }
    if (!r.hasLemma) throw UsageError("no lemma= field");
    return r;
}

} // namespace

int RunFormRussian(const Args& args, ToolIo& io) {
    Args rest = args;
    const bool internalNotation = TakeFlag(rest, "internal");
    RejectUnknownOptions(rest);
    if (!rest.empty()) throw UsageError("form reads its requests from standard input");
    int status = 0;
    std::string line;
    while (std::getline(io.in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        try {
            const FormRequest r = ParseRequest(line, internalNotation);
            std::string form;
            // The request's numbers are read from the command's input as they stand.
            GenerateRussianForm(r.lemma, r.code, PrzypadekFromStored(r.cas), LiczbaFromStored(r.number),
                                RodzajFromStored(r.gender), RodzajFromStored(r.subjGender),
                                LiczbaFromStored(r.subjNumber), r.tense, r.person, r.degree,
                                {.AfterPreposition = r.afterPreposition,
                                 .AfterVVoNa = r.afterVVoNa,
                                 .ShortForm = r.shortForm},
                                form);
            io.out << RussianToUtf8(form, internalNotation) << '\n';
        } catch (const UsageError& e) {
            io.out << "error: " << e.what() << '\n';
            status = 1;
        }
    }
    return status;
}

} // namespace pramik2::tool
