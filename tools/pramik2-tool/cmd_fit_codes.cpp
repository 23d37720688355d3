// SPDX-License-Identifier: GPL-3.0-or-later
// `fit-codes --lang pl|ru GLOSSARY FORMS OUT [REVIEW]`: the grammar code of every
// headword of a lexicon glossary, fitted to the attested forms of a forms file.
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "tools/dictbuild/CodeFit.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/LangCommands.h"
#include "tools/pramik2-tool/LexiconFiles.h"

namespace pramik2::tool {

namespace {

using dictbuild::CodedHeadword;
using dictbuild::FormsIndex;
using dictbuild::Headword;

// Headwords that the engine's code page cannot hold, as UTF-8 lemma and pos.
using Unwritable = std::set<std::pair<std::string, std::string>>;

std::vector<Headword> ReadGlossary(std::istream& in, Converter& convert, Unwritable& unwritable) {
    const bool russian = convert.russian;
    // A Polish glossary also gives each sense's labels and Russian equivalents,
    // which tell a person from an animal or a thing.
    Table table(in, "glossary",
                russian ? std::vector<std::string>{"ru", "pos", "ru_gram", "pl"}
                        : std::vector<std::string>{"pl", "pos", "gram", "labels", "ru"});
    std::map<std::pair<std::string, std::string>, Headword> unique;
    std::vector<std::string> row;
    std::string lemma, text;
    Converter cyrillic;
    cyrillic.russian = true;
    while (table.Next(row)) {
        if (row[0].empty()) continue;
        if (!convert(row[0], lemma)) {
            unwritable.insert({row[0], row[1]});
            continue;
        }
        const bool first = unique.find({lemma, row[1]}) == unique.end();
        Headword& h = unique[{lemma, row[1]}];
        h.lemma = lemma;
        h.pos = row[1];
        if (h.gram.empty()) h.gram = row[2];
        if (russian) {
            Converter polish;
            if (row[3].find(' ') == std::string::npos && polish(row[3], text)) h.equivalents.push_back(text);
            continue;
        }
        if (first && convert(row[3], text)) h.labels = text;
        // The first equivalent of the sense; of a phrase its last word, the
        // noun an adjective goes with (лучший ученик).
        std::string equivalent = row[4].substr(0, row[4].find(';'));
        equivalent = equivalent.substr(equivalent.rfind(' ') + 1);
        if (!equivalent.empty() && cyrillic(equivalent, text)) h.equivalents.push_back(text);
    }
    std::vector<Headword> out;
    out.reserve(unique.size());
    for (auto& [key, h] : unique) out.push_back(std::move(h));
    return out;
}

std::string ScoreText(const CodedHeadword& c) {
    if (!c.fitted)
        return c.score.attested == 0 && c.note.find("no attested") != std::string::npos ? "none" : "rule";
    std::ostringstream s;
    s << std::fixed << std::setprecision(3) << c.score.Share();
    return s.str();
}

void WriteAtomically(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot replace " + path);
}

// The forms an outside spelling dictionary does not know, one a line (UTF-8).
void ReadUnwritten(const std::string& path, Converter& convert, FormsIndex& index) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line, form;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && convert(line, form)) index.unwritten.insert(form);
    }
}

// The animacy of every Russian noun lexeme of a Russian forms file (its
// lemma's row): a lemma with an animate lexeme counts as animate.
void ReadRussianAnimacy(const std::string& path, FormsIndex& index) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    Converter cyrillic;
    cyrillic.russian = true;
    Table table(in, "forms", {"lemma", "index", "tags"});
    std::vector<std::string> row;
    std::string lemma;
    while (table.Next(row))
        if (row[1] == "0" && cyrillic(row[0], lemma)) dictbuild::NoteRussianAnimacy(index, lemma, row[2]);
}

// The codes of the Polish nouns of a fitted code list (pl-codes.tsv).
void ReadPolishNounCodes(const std::string& path, FormsIndex& index) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    Converter polish;
    Table table(in, "codes", {"lemma", "pos", "code"});
    std::vector<std::string> row;
    std::string lemma;
    while (table.Next(row))
        if (row[1] == "n" && polish(row[0], lemma)) index.polishNounCode.emplace(lemma, row[2]);
}

} // namespace

int RunFitCodes(const Args& args, ToolIo& io) {
    Args rest = args;
    std::string lang;
    if (!TakeOption(rest, "lang", lang) || (lang != "pl" && lang != "ru"))
        throw UsageError("--lang pl|ru is required");
    std::string unwrittenPath, russianFormsPath;
    TakeOption(rest, "unwritten", unwrittenPath);
    TakeOption(rest, "ru-forms", russianFormsPath);
    std::string polishCodesPath;
    TakeOption(rest, "pl-codes", polishCodesPath);
    RejectUnknownOptions(rest);
    if (rest.size() != 3 && rest.size() != 4) throw UsageError("fit-codes takes GLOSSARY FORMS OUT [REVIEW]");
    if (lang == "ru" && (!unwrittenPath.empty() || !russianFormsPath.empty()))
        throw UsageError("--unwritten and --ru-forms are for --lang pl");
    if (lang == "pl" && !polishCodesPath.empty()) throw UsageError("--pl-codes is for --lang ru");
    Converter convert;
    convert.russian = lang == "ru";

    FormsIndex index;
    if (!unwrittenPath.empty()) ReadUnwritten(unwrittenPath, convert, index);
    if (!russianFormsPath.empty()) ReadRussianAnimacy(russianFormsPath, index);
    if (!polishCodesPath.empty()) ReadPolishNounCodes(polishCodesPath, index);
    if (rest[1] == "-") {
        ReadForms(io.in, convert, index);
    } else {
        std::ifstream forms(rest[1], std::ios::binary);
        if (!forms) throw std::runtime_error("cannot read " + rest[1]);
        ReadForms(forms, convert, index);
    }
    std::ifstream glossaryFile(rest[0], std::ios::binary);
    if (!glossaryFile) throw std::runtime_error("cannot read " + rest[0]);
    Unwritable unwritable;
    const std::vector<Headword> headwords = ReadGlossary(glossaryFile, convert, unwritable);

    struct Line {
        std::string key; // UTF-8 lemma, tab, pos: the sort order of the lexicon files
        std::string text;
        bool review = false;
    };
    std::vector<Line> lines;
    int perfect = 0, near = 0, review = 0, rule = 0;
    for (const Headword& h : headwords) {
        const CodedHeadword c = convert.russian ? dictbuild::CodeRussianHeadword(h, index)
                                                : dictbuild::CodePolishHeadword(h, index);
        const std::string lemma = convert.Back(c.lemma);
        std::string text = lemma + '\t' + c.pos + '\t' + c.code + '\t' + ScoreText(c) + '\t' +
                           std::to_string(c.score.matched) + '\t' + std::to_string(c.score.attested);
        if (c.Review())
            ++review;
        else if (!c.fitted)
            ++rule;
        else if (c.score.matched == c.score.attested)
            ++perfect;
        else
            ++near;
        lines.push_back({lemma + '\t' + c.pos, std::move(text), c.Review()});
        if (c.Review()) lines.back().text += '\t' + c.note;
    }
    // Not coded at all: the review list names them so that they are not lost unseen.
    for (const auto& [lemma, pos] : unwritable) {
        lines.push_back({lemma + '\t' + pos,
                         lemma + '\t' + pos + "\t\tnone\t0\t0\tnot writable in the code page of the language",
                         true});
        ++review;
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.key < b.key; });

    const std::string header = "lemma\tpos\tcode\tscore\tmatched\tattested";
    std::string codes = header + '\n', reviewText = header + "\tnote\n";
    for (const Line& line : lines) {
        if (line.review) reviewText += line.text + '\n';
        // The coded list has every headword; its review note lives in the review list.
        if (line.text.find("\t\tnone\t") == std::string::npos)
            codes += line.text.substr(0, line.review ? line.text.rfind('\t') : std::string::npos) + '\n';
    }
    WriteAtomically(rest[2], codes);
    if (rest.size() == 4) WriteAtomically(rest[3], reviewText);
    io.err << "fit-codes: " << headwords.size() + unwritable.size() << " headwords: " << perfect
           << " perfect fit, " << near << " near fit (at least "
           << static_cast<int>(dictbuild::kNearFit * 100) << "% of the forms), " << rule << " coded by rule, "
           << review << " for review";
    if (convert.skipped > 0) io.err << "; " << convert.skipped << " fields not convertible, skipped";
    io.err << '\n';
    return 0;
}

} // namespace pramik2::tool
