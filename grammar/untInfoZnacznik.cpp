// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untInfoZnacznik.h"

namespace pramik2 {

namespace {

struct Entity {
    char c;
    std::string_view name;
};
// No name is a prefix of another, so the order of the entries does not change what
// UnescapeSlotText reads.
constexpr Entity kEntities[] = {{'&', "&amp;"}, {'"', "&quot;"}, {'<', "&lt;"}, {'>', "&gt;"}};

} // namespace

// Each of the four characters becomes its entity and anything else is copied: a<"b" gives
// a&lt;&quot;b&quot;.
std::string EscapeSlotText(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    for (char c : text) {
        std::string_view name;
        for (const Entity& e : kEntities)
            if (e.c == c) name = e.name;
        if (name.empty())
            r.push_back(c);
        else
            r.append(name);
    }
    return r;
}

std::string UnescapeSlotText(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool done = false;
        // An '&' that starts none of the four names is copied as is, so unescaping an escaped text
        // gives it back: "&lt;" escapes to "&amp;lt;" and reads back as "&lt;".
        if (text[i] == '&')
            for (const Entity& e : kEntities)
                if (text.substr(i, e.name.size()) == e.name) {
                    r.push_back(e.c);
                    i += e.name.size();
                    done = true;
                    break;
                }
        if (!done) r.push_back(text[i++]);
    }
    return r;
}

} // namespace pramik2
