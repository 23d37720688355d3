# SPDX-License-Identifier: GPL-3.0-or-later
# The guess tables of the word-form analysis are text files in this folder; each
# is compiled into the engine as one string constant (read by
# untGramTabele_Symulowane.cpp). Adds the generated sources to GRAMMAR_SOURCES.
set(_guess_tables
    pl-endings:kPolishEndings
    pl-prefixes-ru:kPolishPrefixesRussian
    ru-endings:kRussianEndings
    ru-prefixes:kRussianPrefixes
)
foreach(_entry IN LISTS _guess_tables)
  string(REPLACE ":" ";" _parts "${_entry}")
  list(GET _parts 0 _file)
  list(GET _parts 1 _name)
  set(_in ${CMAKE_CURRENT_SOURCE_DIR}/guess/${_file}.tsv)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/guess/${_file}.cpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -DIN=${_in} -DOUT=${_out} -DNAME=${_name}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/guess/EmbedTable.cmake
    DEPENDS ${_in} ${CMAKE_CURRENT_SOURCE_DIR}/guess/EmbedTable.cmake
    COMMENT "Embedding guess table ${_file}"
    VERBATIM)
  list(APPEND GRAMMAR_SOURCES ${_out})
  list(APPEND _guess_outputs ${_out})
endforeach()
# The grammar library is defined in the top folder, so the generating rules hang on a
# target of this folder that the engine waits for.
add_custom_target(pramik2_guess_tables DEPENDS ${_guess_outputs})
add_dependencies(pramik2_grammar pramik2_guess_tables)
