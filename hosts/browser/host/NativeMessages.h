// SPDX-License-Identifier: GPL-3.0-or-later
// The browser host's protocol: each message a 4-byte little-endian length
// and that many bytes of UTF-8 JSON.
//
//   request  {"id":N,"dir":"ru-pl"|"pl-ru","units":[unit, ...]}
//   answer   {"id":N,"units":[translation, ...]}    same count and order
//   refusal  {"id":N,"error":"..."}                  id null when unreadable
//
// A unit is either a text, translated as one piece (its translation a
// text), or a formatted text: {"text":"...","runs":[end, ...],"objects":
// [after, ...]}, the text of a page's sentences made of runs (the text
// nodes they came from), runs given by their ends in UTF-16 units
// (ascending, the last the text's length), and the optional objects
// (images, fields) between the runs by the number of runs before each. Its
// translation is a list of texts, one per run, that together are the
// translated text: each translated word lies in the run that held most of
// the characters of its source, so a bold or linked word's translation
// lands in the bold or linked text node (LayOutAlignedText).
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
// - The translator is called once a request with the texts of the units and
//   the direction (1 Russian into Polish, 2 Polish into Russian); it fills
//   the texts in place, and may fill each unit's written words (positions
//   in its source and translation), and returns an error text, empty on
//   success. Without words a formatted unit's translation goes to the first
//   run between two objects.
// - A formatted unit whose runs or objects do not fit its text refuses the
//   request before anything is translated.
#pragma once

#include "platform/AddinHosts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pramik2 {

inline constexpr std::size_t kNativeMessageLimit = 1024 * 1024;
inline constexpr std::size_t kNativeUnitLimit = 64 * 1024;

using NativeTranslator = std::function<std::string(std::vector<std::u16string>& units, int direction,
                                                   std::vector<std::vector<AlignedWord>>& words)>;

// Reads and writes whole byte counts; false at the end of input or on failure.
using ReadBytes = std::function<bool(char* data, std::size_t size)>;
using WriteBytes = std::function<bool(const char* data, std::size_t size)>;

// The answer to one request body (the JSON text of a message).
std::string AnswerNativeRequest(const std::string& body, const NativeTranslator& translate);

int ServeNativeMessages(const ReadBytes& read, const WriteBytes& write, const NativeTranslator& translate);

} // namespace pramik2
