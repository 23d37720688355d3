// SPDX-License-Identifier: GPL-3.0-or-later
// `form --lang pl`: one GeneratePolishForm request per input line.
//
// A line is tab-separated fields: lemma=TEXT (UTF-8, required), code=CODE, the
// integer features case=, number=, gender=, subjgender=, subjnumber=, tense=,
// person=, degree=, and the flags prep, adv, oblique, comb (bare, or =1 / =0).
// An omitted feature is passed as -1, as callers pass a feature they do not
// know. Each line gives one output line: the form, or "error: ..." for a
// malformed request; the exit status is 1 when any request was malformed.
#include <istream>
#include <ostream>

#include "foundation/StrPrim.h"
#include "morphology/untGenTlumaczPl.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/LangCommands.h"

namespace pramik2::tool {

namespace {

struct TFormRequest {
    std::string lemma;
    std::string code;
    bool hasLemma = false;
    int nounCase = -1, number = -1, gender = -1, subjectGender = -1, subjectNumber = -1, tense = -1,
        person = -1, degree = -1;
    bool afterPreposition = false, adverb = false, oblique = false, combining = false;
};

// Fills request from one line; false with the reason in error.
bool ParseRequest(const std::string& line, TFormRequest& request, std::string& error) {
    struct IntField {
        const char* name;
        int TFormRequest::*field;
    };
    static constexpr IntField kInts[] = {
        {"case", &TFormRequest::nounCase},
        {"number", &TFormRequest::number},
        {"gender", &TFormRequest::gender},
        {"subjgender", &TFormRequest::subjectGender},
        {"subjnumber", &TFormRequest::subjectNumber},
        {"tense", &TFormRequest::tense},
        {"person", &TFormRequest::person},
        {"degree", &TFormRequest::degree},
    };
    struct FlagField {
        const char* name;
        bool TFormRequest::*field;
    };
    static constexpr FlagField kFlags[] = {
        {"prep", &TFormRequest::afterPreposition},
        {"adv", &TFormRequest::adverb},
        {"oblique", &TFormRequest::oblique},
        {"comb", &TFormRequest::combining},
    };

    std::size_t from = 0;
    while (from <= line.size()) {
        std::size_t tab = line.find('\t', from);
        if (tab == std::string::npos) tab = line.size();
        const std::string field = line.substr(from, tab - from);
        from = tab + 1;
        if (field.empty()) continue;
        const std::size_t eq = field.find('=');
        const std::string key = field.substr(0, eq);
        const bool hasValue = eq != std::string::npos;
        const std::string value = hasValue ? field.substr(eq + 1) : std::string();
        std::string bad;
        if (key == "lemma" || key == "code") {
            if (!hasValue) {
                error = key + " needs a value";
                return false;
            }
            std::string& target = key == "lemma" ? request.lemma : request.code;
            if (!Utf8ToCp1250(value, target, bad)) {
                error = key + ": " + bad + " is not Polish text";
                return false;
            }
            if (key == "lemma") request.hasLemma = true;
            continue;
        }
        bool known = false;
        for (const IntField& f : kInts) {
            if (key != f.name) continue;
            known = true;
            long long v = 0;
            if (!hasValue || !TryStrToInt(value, v) || v < -2147483648LL || v > 2147483647LL) {
                error = key + " wants an integer, not '" + value + "'";
                return false;
            }
            request.*f.field = static_cast<int>(v);
        }
        for (const FlagField& f : kFlags) {
            if (key != f.name) continue;
            known = true;
            if (hasValue && value != "0" && value != "1") {
                error = key + " is a flag: bare, =1 or =0, not '" + value + "'";
                return false;
            }
            request.*f.field = !hasValue || value == "1";
        }
        if (!known) {
            error = "unknown field '" + key + "'";
            return false;
        }
    }
    if (!request.hasLemma) {
        error = "no lemma= field";
        return false;
    }
    return true;
}

} // namespace

int RunFormPolish(const Args& args, ToolIo& io) {
    Args rest = args;
    RejectUnknownOptions(rest);
    if (!rest.empty()) throw UsageError("form --lang pl reads its requests from standard input");
    bool anyError = false;
    for (const std::string& line : ReadLines(io.in)) {
        TFormRequest request;
        std::string error;
        if (!ParseRequest(line, request, error)) {
            io.out << "error: " << error << '\n';
            anyError = true;
            continue;
        }
        const std::string entry = request.code.empty() ? request.lemma : request.lemma + " *" + request.code;
        std::string form;
        // The request's numbers are read from the command's input as they stand.
        GeneratePolishForm(entry, PrzypadekFromStored(request.nounCase), LiczbaFromStored(request.number),
                           RodzajFromStored(request.gender), RodzajFromStored(request.subjectGender),
                           LiczbaFromStored(request.subjectNumber), request.tense, request.person,
                           request.degree,
                           {.AfterPreposition = request.afterPreposition,
                            .Adverb = request.adverb,
                            .ObliquePronoun = request.oblique,
                            .Combining = request.combining},
                           form);
        io.out << Cp1250ToUtf8(form) << '\n';
    }
    return anyError ? 1 : 0;
}

} // namespace pramik2::tool
