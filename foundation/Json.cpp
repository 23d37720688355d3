// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/Json.h"

#include "foundation/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace pramik2 {

JsonValue JsonValue::Boolean(bool b) {
    JsonValue v;
    v.kind_ = Kind::Bool;
    v.bool_ = b;
    return v;
}

JsonValue JsonValue::Number(double d) {
    JsonValue v;
    v.kind_ = Kind::Number;
    v.number_ = d;
    return v;
}

JsonValue JsonValue::String(std::string s) {
    JsonValue v;
    v.kind_ = Kind::String;
    v.string_ = std::move(s);
    return v;
}

JsonValue JsonValue::MakeArray(Array items) {
    JsonValue v;
    v.kind_ = Kind::Array;
    v.array_ = std::move(items);
    return v;
}

JsonValue JsonValue::MakeObject(Object members) {
    JsonValue v;
    v.kind_ = Kind::Object;
    v.object_ = std::move(members);
    return v;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    if (kind_ != Kind::Object) return nullptr;
    for (auto it = object_.rbegin(); it != object_.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}

JsonValue& JsonValue::Set(std::string name, JsonValue value) {
    object_.emplace_back(std::move(name), std::move(value));
    return object_.back().second;
}

namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::optional<JsonValue> Document(std::string* error) {
        JsonValue v;
        SkipBlanks();
        if (Value(v, 0)) {
            SkipBlanks();
            if (i_ == s_.size()) return v;
            Fail("text after the value");
        }
        if (error) *error = error_ + " at byte " + std::to_string(i_);
        return std::nullopt;
    }

  private:
    bool Fail(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    void SkipBlanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }

    bool Literal(std::string_view word) {
        if (s_.substr(i_, word.size()) != word) return Fail("unknown word");
        i_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth) {
        if (i_ >= s_.size()) return Fail("unexpected end");
        switch (s_[i_]) {
        case '{': return ObjectValue(out, depth + 1);
        case '[': return ArrayValue(out, depth + 1);
        case '"': {
            std::string text;
            if (!StringValue(text)) return false;
            out = JsonValue::String(std::move(text));
            return true;
        }
        case 't': out = JsonValue::Boolean(true); return Literal("true");
        case 'f': out = JsonValue::Boolean(false); return Literal("false");
        case 'n': out = JsonValue(); return Literal("null");
        default: return NumberValue(out);
        }
    }

    bool ArrayValue(JsonValue& out, int depth) {
        if (depth > kJsonMaxDepth) return Fail("nested too deeply");
        ++i_;
        JsonValue::Array items;
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == ']') {
            ++i_;
            out = JsonValue::MakeArray();
            return true;
        }
        for (;;) {
            SkipBlanks();
            items.emplace_back();
            if (!Value(items.back(), depth)) return false;
            SkipBlanks();
            if (i_ >= s_.size()) return Fail("unexpected end");
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] != ']') return Fail("expected ',' or ']'");
            ++i_;
            out = JsonValue::MakeArray(std::move(items));
            return true;
        }
    }

    bool ObjectValue(JsonValue& out, int depth) {
        if (depth > kJsonMaxDepth) return Fail("nested too deeply");
        ++i_;
        JsonValue::Object members;
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == '}') {
            ++i_;
            out = JsonValue::MakeObject();
            return true;
        }
        for (;;) {
            SkipBlanks();
            if (i_ >= s_.size() || s_[i_] != '"') return Fail("expected a member name");
            std::string name;
            if (!StringValue(name)) return false;
            SkipBlanks();
            if (i_ >= s_.size() || s_[i_] != ':') return Fail("expected ':'");
            ++i_;
            SkipBlanks();
            members.emplace_back(std::move(name), JsonValue());
            if (!Value(members.back().second, depth)) return false;
            SkipBlanks();
            if (i_ >= s_.size()) return Fail("unexpected end");
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] != '}') return Fail("expected ',' or '}'");
            ++i_;
            out = JsonValue::MakeObject(std::move(members));
            return true;
        }
    }

    bool Hex4(char32_t& unit) {
        if (s_.size() - i_ < 4) return Fail("short \\u escape");
        unit = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[i_ + k];
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= static_cast<char32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                unit |= static_cast<char32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                unit |= static_cast<char32_t>(c - 'A' + 10);
            else
                return Fail("bad \\u escape");
        }
        i_ += 4;
        return true;
    }

    bool StringValue(std::string& out) {
        ++i_; // the opening quote
        for (;;) {
            if (i_ >= s_.size()) return Fail("unterminated string");
            const auto c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20) return Fail("control character in a string");
            if (c == '\\') {
                if (++i_ >= s_.size()) return Fail("unterminated string");
                const char e = s_[i_++];
                switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    char32_t unit = 0;
                    if (!Hex4(unit)) return false;
                    if (unit >= 0xD800 && unit <= 0xDBFF && s_.substr(i_, 2) == "\\u") {
                        const std::size_t back = i_;
                        i_ += 2;
                        char32_t low = 0;
                        if (!Hex4(low)) return false;
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
                            break;
                        }
                        i_ = back; // the next escape stands on its own
                    }
                    AppendUtf8(unit >= 0xD800 && unit <= 0xDFFF ? char32_t{0xFFFD} : unit, out);
                    break;
                }
                default: return Fail("bad escape");
                }
                continue;
            }
            const std::size_t start = i_;
            char32_t cp = 0;
            if (!DecodeUtf8(s_, i_, cp)) return Fail("not UTF-8");
            out.append(s_.substr(start, i_ - start));
        }
    }

    bool NumberValue(JsonValue& out) {
        const std::size_t start = i_;
        auto digits = [&] {
            const std::size_t from = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            return i_ - from;
        };
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        if (i_ < s_.size() && s_[i_] == '0') {
            ++i_;
        } else if (digits() == 0) {
            return Fail("unexpected character");
        }
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (digits() == 0) return Fail("bad number");
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (digits() == 0) return Fail("bad number");
        }
        double d = 0;
        const auto r = std::from_chars(s_.data() + start, s_.data() + i_, d);
        // A number too large for a double is read as infinite, not refused.
        if (r.ec == std::errc::result_out_of_range)
            d = s_[start] == '-' ? -HUGE_VAL : HUGE_VAL;
        else if (r.ec != std::errc())
            return Fail("bad number");
        out = JsonValue::Number(d);
        return true;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::string error_;
};

void WriteValue(const JsonValue& v, std::string& out) {
    switch (v.kind()) {
    case JsonValue::Kind::Null: out += "null"; break;
    case JsonValue::Kind::Bool: out += v.AsBool() ? "true" : "false"; break;
    case JsonValue::Kind::Number: {
        const double d = v.AsNumber();
        if (!std::isfinite(d)) {
            out += "null";
            break;
        }
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
        out.append(buffer, r.ptr);
        break;
    }
    case JsonValue::Kind::String: out += JsonQuote(v.AsString()); break;
    case JsonValue::Kind::Array: {
        out += '[';
        bool first = true;
        for (const auto& item : v.AsArray()) {
            if (!first) out += ',';
            first = false;
            WriteValue(item, out);
        }
        out += ']';
        break;
    }
    case JsonValue::Kind::Object: {
        out += '{';
        bool first = true;
        for (const auto& [name, member] : v.AsObject()) {
            if (!first) out += ',';
            first = false;
            out += JsonQuote(name);
            out += ':';
            WriteValue(member, out);
        }
        out += '}';
        break;
    }
    }
}

} // namespace

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
    return Reader(text).Document(error);
}

std::string WriteJson(const JsonValue& value) {
    std::string out;
    WriteValue(value, out);
    return out;
}

std::string JsonQuote(std::string_view utf8) {
    std::string out = "\"";
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace pramik2
