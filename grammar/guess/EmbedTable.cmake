# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT, a C++ source that holds the text of the file IN as the string
# constant pramik2::NAMESPACE::NAME (NAMESPACE guess_data unless given). Run at
# build time by GuessTables.cmake and by the tables of other folders.
if(NOT DEFINED NAMESPACE)
  set(NAMESPACE guess_data)
endif()
file(READ "${IN}" content)
string(FIND "${content}" ")pramik2tab\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} contains the closing mark of the embedded text")
endif()
set(text "// Generated from ${IN}; edit that file instead.
#include <string_view>

namespace pramik2::${NAMESPACE} {
extern const std::string_view ${NAME};
const std::string_view ${NAME} = R\"pramik2tab(${content})pramik2tab\";
}  // namespace pramik2::${NAMESPACE}
")
file(WRITE "${OUT}.tmp" "${text}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
