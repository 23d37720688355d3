// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/browser/host/NativeMessages.h"

#include "foundation/Json.h"
#include "foundation/Utf8.h"
#include "platform/AddinAlignment.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pramik2 {

namespace {

// The id is null when the request had none that could be carried back.
JsonValue Refusal(const JsonValue& id, const std::string& why) {
    JsonValue answer = JsonValue::MakeObject();
    answer.Set("id", id);
    answer.Set("error", JsonValue::String(why));
    return answer;
}

// The runs and objects of a formatted unit (see the header).
struct FormattedUnit {
    // End offsets of the runs in UTF-16 units: ascending with equal ends allowed, the last one
    // equal to the text length.
    std::vector<int> RunEnds;
    // For each object, how many runs precede it: nondecreasing, from 0 to the number of runs.
    std::vector<int> ObjectsAfter;
};

bool AsIndex(const JsonValue& value, int& out) {
    if (!value.IsNumber()) return false;
    const double d = value.AsNumber();
    // Whole numbers 0..1e9 only. The negated test also refuses NaN, and 3.5 fails the floor check.
    if (!(d >= 0 && d <= 1e9) || d != std::floor(d)) return false;
    out = static_cast<int>(d);
    return true;
}

// Reads them from the unit whose text is length UTF-16 units long: an empty
// text when they fit that text, else why not.
std::string ReadFormattedUnit(const JsonValue& unit, int length, FormattedUnit& out) {
    const JsonValue* runs = unit.Find("runs");
    // Even an empty text needs one run, ending at 0.
    if (!runs || !runs->IsArray() || runs->AsArray().empty()) return "a formatted unit has no list of runs";
    int previous = 0;
    for (const JsonValue& end : runs->AsArray()) {
        int value = 0;
        // For a text of 5 units, runs [2, 5] pass, while [3, 2] and [2, 6] do not.
        if (!AsIndex(end, value) || value < previous || value > length)
            return "the runs of a formatted unit do not fit its text";
        out.RunEnds.push_back(value);
        previous = value;
    }
    if (previous != length) return "the runs of a formatted unit do not fit its text";
    // Objects are optional; without them ObjectsAfter stays empty.
    if (const JsonValue* objects = unit.Find("objects")) {
        if (!objects->IsArray()) return "the objects of a formatted unit are not a list";
        previous = 0;
        for (const JsonValue& after : objects->AsArray()) {
            int value = 0;
            // With two runs, each object may stand after 0, 1 or 2 of them.
            if (!AsIndex(after, value) || value < previous || value > static_cast<int>(out.RunEnds.size()))
                return "the objects of a formatted unit do not fit its runs";
            out.ObjectsAfter.push_back(value);
            previous = value;
        }
    }
    return {};
}

// The request's id when it is one the answer can carry back exactly: a
// number that is a safe integer (as JavaScript's Number.isSafeInteger says)
// or a text; null otherwise.
JsonValue IdOf(const JsonValue& request) {
    // A request that is not an object, or has no id, gets a null id.
    const JsonValue* given = request.IsObject() ? request.Find("id") : nullptr;
    if (!given) return {};
    if (given->IsString()) return *given;
    constexpr double kLargestSafe = 9007199254740991.0; // 2^53 - 1
    if (!given->IsNumber()) return {};
    const double n = given->AsNumber();
    // The negated comparison also refuses NaN and infinities, and 1.5 fails the truncation check.
    if (!(std::fabs(n) <= kLargestSafe) || std::trunc(n) != n) return {};
    return *given;
}

} // namespace

std::string AnswerNativeRequest(const std::string& body, const NativeTranslator& translate) {
    std::string why;
    const auto request = ParseJson(body, &why);
    if (!request) return WriteJson(Refusal({}, "the message is not JSON: " + why));
    const JsonValue id = IdOf(*request);
    // An id that is present but neither a text nor a safe integer is refused here as well, with a
    // null id.
    if (id.IsNull()) return WriteJson(Refusal({}, "the request has no id (a safe integer or a text)"));
    const JsonValue* dir = request->Find("dir");
    int direction = 0;
    // direction 1 is ru-pl and 2 is pl-ru; it is passed as is to translate.
    if (dir && dir->IsString() && dir->AsString() == "ru-pl") direction = 1;
    if (dir && dir->IsString() && dir->AsString() == "pl-ru") direction = 2;
    if (direction == 0) return WriteJson(Refusal(id, "unknown direction (ru-pl or pl-ru)"));
    const JsonValue* units = request->Find("units");
    if (!units || !units->IsArray()) return WriteJson(Refusal(id, "the request has no list of units"));
    std::vector<std::u16string> texts;
    std::vector<std::optional<FormattedUnit>> formats;
    texts.reserve(units->AsArray().size());
    for (const JsonValue& unit : units->AsArray()) {
        // A unit is a plain string or an object with a "text" string; only an object gets a
        // format.
        const JsonValue* text = unit.IsObject() ? unit.Find("text") : &unit;
        if (!text || !text->IsString()) return WriteJson(Refusal(id, "a unit is not a text"));
        texts.emplace_back();
        Utf8ToWide(text->AsString(), texts.back()); // valid: the reader checked it
        // formats stays parallel to texts, and a plain unit keeps an empty optional.
        formats.emplace_back();
        if (unit.IsObject()) {
            formats.back().emplace();
            const std::string wrong =
                ReadFormattedUnit(unit, static_cast<int>(texts.back().size()), *formats.back());
            if (!wrong.empty()) return WriteJson(Refusal(id, wrong));
        }
        // Refused before anything is translated: a unit that long would
        // hold the host for many seconds and its answer could still be too
        // large to send.
        if (texts.back().size() > kNativeUnitLimit)
            return WriteJson(Refusal(id, "a unit is longer than " + std::to_string(kNativeUnitLimit) +
                                             " characters; send it cut at its sentences"));
    }
    // Copied before translate gets texts, because afterwards texts[k] is read as the translation
    // and sources[k] as the original beside it for the layout.
    const std::vector<std::u16string> sources = texts;
    std::vector<std::vector<AlignedWord>> words;
    // One failure text refuses the whole request, and no unit is answered.
    if (std::string failure = translate(texts, direction, words); !failure.empty())
        return WriteJson(Refusal(id, failure));
    JsonValue answer = JsonValue::MakeObject();
    answer.Set("id", id);
    JsonValue& out = answer.Set("units", JsonValue::MakeArray());
    // One answer entry per unit, in order: a string for a plain unit and a list of run texts for a
    // formatted one.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::u16string& text = texts[k];
        if (!formats[k]) {
            out.AsArray().push_back(JsonValue::String(WideToUtf8(text)));
            continue;
        }
        // words may hold fewer lists than there are units; the missing ones lay out with no
        // aligned words.
        static const std::vector<AlignedWord> kNoWords;
        const AlignedLayout layout =
            LayOutAlignedText(sources[k], text, formats[k]->RunEnds, formats[k]->ObjectsAfter,
                              k < words.size() ? words[k] : kNoWords);
        JsonValue pieces = JsonValue::MakeArray();
        // Each run's span is cut from the translated text in UTF-16 units and only then turned
        // into UTF-8.
        for (const TextSpan& span : layout.Runs)
            pieces.AsArray().push_back(JsonValue::String(WideToUtf8(text.substr(
                static_cast<std::size_t>(span.Start), static_cast<std::size_t>(span.End - span.Start)))));
        out.AsArray().push_back(std::move(pieces));
    }
    return WriteJson(answer);
}

// Returns 0 when a read fails, whether at the end of input or within a message, and 1 when a write
// fails; until then it serves messages one after another.
int ServeNativeMessages(const ReadBytes& read, const WriteBytes& write, const NativeTranslator& translate) {
    auto send = [&](const std::string& body) {
        const auto n = static_cast<std::uint32_t>(body.size());
        // The length goes first as four little-endian bytes: a 300-byte body gives 2C 01 00 00.
        const char header[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                                static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
        return write(header, 4) && write(body.data(), body.size());
    };
    std::string body;
    for (;;) {
        unsigned char header[4];
        if (!read(reinterpret_cast<char*>(header), 4)) return 0;
        const std::uint32_t n =
            header[0] | (header[1] << 8) | (header[2] << 16) | (std::uint32_t{header[3]} << 24);
        std::string answer;
        // The body is never read into memory, so the refusal carries a null id.
        if (n > kNativeMessageLimit) {
            // Read past it in pieces, so its size costs no memory.
            char skip[65536];
            for (std::uint32_t left = n; left > 0;) {
                const std::size_t piece = std::min<std::size_t>(left, sizeof skip);
                if (!read(skip, piece)) return 0;
                left -= static_cast<std::uint32_t>(piece);
            }
            answer = WriteJson(Refusal({}, "the request is larger than 1 MiB; send fewer units at a time"));
        } else {
            // body is reused across messages and keeps its capacity.
            body.resize(n);
            // An empty message reads nothing more and goes to AnswerNativeRequest as it is.
            if (n > 0 && !read(body.data(), n)) return 0;
            answer = AnswerNativeRequest(body, translate);
            if (answer.size() > kNativeMessageLimit) {
                JsonValue id;
                // The answer is only text, so the body is parsed again to recover the id for the
                // refusal.
                if (const auto request = ParseJson(body)) id = IdOf(*request);
                answer = WriteJson(
                    Refusal(id, "the answer would be larger than 1 MiB; send fewer units at a time"));
            }
        }
        // A refusal is sent like any other answer; the loop ends only when a read or a write
        // fails.
        if (!send(answer)) return 1;
    }
}

} // namespace pramik2
