// UTF-8 <-> Windows-1250 for the Polish subcommands, over the code-page table of
// foundation/Cp1250Lit.h. Stands in until the foundation's own code-page
// conversion is available to the tool.
#pragma once

#include <string>
#include <string_view>

namespace pramik2::tool {

// False when the text is not UTF-8 or holds a glyph Windows-1250 lacks.
bool Utf8ToCp1250(std::string_view utf8, std::string& out);
std::string Cp1250ToUtf8(std::string_view bytes);

} // namespace pramik2::tool
