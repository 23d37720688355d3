// SPDX-License-Identifier: GPL-3.0-or-later
// The browser host's protocol: each message a 4-byte little-endian length
// and that many bytes of UTF-8 JSON.
//
//   request  {"id":N,"dir":"ru-pl"|"pl-ru","units":["text", ...]}
//   answer   {"id":N,"units":["translated", ...]}   same count and order
//   refusal  {"id":N,"error":"..."}                  id null when unreadable
//
// The id is a safe integer (|N| <= 2^53 - 1, whole) or a text; any other id
// (1e400, 1.5, true) is refused with id null.
//
// Contract:
// - ServeNativeMessages answers every complete request and goes on after a
//   refused one; it returns 0 at the end of its input (also inside a
//   message: nobody is left to answer) and 1 when its output fails.
// - A request over kNativeMessageLimit bytes is refused without being kept
//   in memory; an answer over the limit (the browser takes no more) is
//   replaced by a refusal.
// - A unit longer than kNativeUnitLimit UTF-16 units (JavaScript's length)
//   refuses the request before anything is translated; the extension cuts
//   longer texts at their sentences.
// - The translator is called once a request with the units and the
//   direction (1 Russian into Polish, 2 Polish into Russian); it fills the
//   units in place and returns an error text, empty on success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pramik2 {

inline constexpr std::size_t kNativeMessageLimit = 1024 * 1024;
inline constexpr std::size_t kNativeUnitLimit = 64 * 1024;

using NativeTranslator = std::function<std::string(std::vector<std::u16string>& units, int direction)>;

// Reads and writes whole byte counts; false at the end of input or on failure.
using ReadBytes = std::function<bool(char* data, std::size_t size)>;
using WriteBytes = std::function<bool(const char* data, std::size_t size)>;

// The answer to one request body (the JSON text of a message).
std::string AnswerNativeRequest(const std::string& body, const NativeTranslator& translate);

int ServeNativeMessages(const ReadBytes& read, const WriteBytes& write, const NativeTranslator& translate);

} // namespace pramik2
