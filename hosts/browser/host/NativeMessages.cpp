// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/browser/host/NativeMessages.h"

#include "foundation/Json.h"
#include "foundation/Utf8.h"

#include <algorithm>
#include <cmath>

namespace pramik2 {

namespace {

// The UTF-16 of the browser to the UTF-8 of the message; a lone surrogate
// (a broken character of the page) becomes U+FFFD.
std::string WideToUtf8Lenient(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(c, out);
    }
    return out;
}

JsonValue Refusal(const JsonValue& id, const std::string& why) {
    JsonValue answer = JsonValue::MakeObject();
    answer.Set("id", id);
    answer.Set("error", JsonValue::String(why));
    return answer;
}

// The request's id when it is one the answer can carry back exactly: a
// number that is a safe integer (as JavaScript's Number.isSafeInteger says)
// or a text; null otherwise.
JsonValue IdOf(const JsonValue& request) {
    const JsonValue* given = request.IsObject() ? request.Find("id") : nullptr;
    if (!given) return {};
    if (given->IsString()) return *given;
    constexpr double kLargestSafe = 9007199254740991.0; // 2^53 - 1
    if (!given->IsNumber()) return {};
    const double n = given->AsNumber();
    if (!(std::fabs(n) <= kLargestSafe) || std::trunc(n) != n) return {};
    return *given;
}

} // namespace

std::string AnswerNativeRequest(const std::string& body, const NativeTranslator& translate) {
    std::string why;
    const auto request = ParseJson(body, &why);
    if (!request) return WriteJson(Refusal({}, "the message is not JSON: " + why));
    const JsonValue id = IdOf(*request);
    if (id.IsNull()) return WriteJson(Refusal({}, "the request has no id (a safe integer or a text)"));
    const JsonValue* dir = request->Find("dir");
    int direction = 0;
    if (dir && dir->IsString() && dir->AsString() == "ru-pl") direction = 1;
    if (dir && dir->IsString() && dir->AsString() == "pl-ru") direction = 2;
    if (direction == 0) return WriteJson(Refusal(id, "unknown direction (ru-pl or pl-ru)"));
    const JsonValue* units = request->Find("units");
    if (!units || !units->IsArray()) return WriteJson(Refusal(id, "the request has no list of units"));
    std::vector<std::u16string> texts;
    texts.reserve(units->AsArray().size());
    for (const JsonValue& unit : units->AsArray()) {
        if (!unit.IsString()) return WriteJson(Refusal(id, "a unit is not a text"));
        texts.emplace_back();
        Utf8ToWide(unit.AsString(), texts.back()); // valid: the reader checked it
        // Refused before anything is translated: a unit that long would
        // hold the host for many seconds and its answer could still be too
        // large to send.
        if (texts.back().size() > kNativeUnitLimit)
            return WriteJson(Refusal(id, "a unit is longer than " + std::to_string(kNativeUnitLimit) +
                                             " characters; send it cut at its sentences"));
    }
    if (std::string failure = translate(texts, direction); !failure.empty())
        return WriteJson(Refusal(id, failure));
    JsonValue answer = JsonValue::MakeObject();
    answer.Set("id", id);
    JsonValue& out = answer.Set("units", JsonValue::MakeArray());
    for (const std::u16string& text : texts)
        out.AsArray().push_back(JsonValue::String(WideToUtf8Lenient(text)));
    return WriteJson(answer);
}

int ServeNativeMessages(const ReadBytes& read, const WriteBytes& write, const NativeTranslator& translate) {
    auto send = [&](const std::string& body) {
        const auto n = static_cast<std::uint32_t>(body.size());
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
            body.resize(n);
            if (n > 0 && !read(body.data(), n)) return 0;
            answer = AnswerNativeRequest(body, translate);
            if (answer.size() > kNativeMessageLimit) {
                JsonValue id;
                if (const auto request = ParseJson(body)) id = IdOf(*request);
                answer = WriteJson(
                    Refusal(id, "the answer would be larger than 1 MiB; send fewer units at a time"));
            }
        }
        if (!send(answer)) return 1;
    }
}

} // namespace pramik2
