// SPDX-License-Identifier: GPL-3.0-or-later
// A small JSON reader and writer for the messages the browser host
// exchanges with the browser.
//
// Contract:
// - Parse reads exactly one value, with blanks around it, and nothing else;
//   any other input gives nullopt and a short reason. It never throws on bad
//   input and never recurses deeper than kJsonMaxDepth.
// - Strings are held as UTF-8. Input that is not UTF-8 is refused; an
//   escaped lone surrogate (which a browser may send for a broken
//   character) becomes U+FFFD, so every string read is valid UTF-8.
// - Numbers are doubles; objects keep their members in input order, and
//   Find gives the last member of a name.
// - Write gives compact JSON with only '"', '\\' and control characters
//   escaped; non-finite numbers are written as null.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pramik2 {

inline constexpr int kJsonMaxDepth = 64;

class JsonValue {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;
    static JsonValue Boolean(bool b);
    static JsonValue Number(double d);
    static JsonValue String(std::string s);
    static JsonValue MakeArray(Array items = {});
    static JsonValue MakeObject(Object members = {});

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool AsBool() const { return bool_; }
    double AsNumber() const { return number_; }
    const std::string& AsString() const { return string_; }
    const Array& AsArray() const { return array_; }
    Array& AsArray() { return array_; }
    const Object& AsObject() const { return object_; }

    // The last member of that name, or null when there is none or this is
    // not an object.
    const JsonValue* Find(std::string_view name) const;
    // Adds a member (objects only).
    JsonValue& Set(std::string name, JsonValue value);

  private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    Array array_;
    Object object_;
};

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error = nullptr);
std::string WriteJson(const JsonValue& value);
// A JSON string literal of UTF-8 text, quotes included.
std::string JsonQuote(std::string_view utf8);

} // namespace pramik2
