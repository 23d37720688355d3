# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a manual page, with the ENVIRONMENT section both pages share
# (environment.roff):
#   cmake -DTEMPLATE=Pramik2.1.in -DVERSION=2.0 -DOUT=Pramik2.1 -P ManPage.cmake
# fills in a page written by hand;
#   cmake -DTOOL=pramik2-tool -DVERSION=2.0 -DOUT=pramik2-tool.1 -P ManPage.cmake
# writes the page of pramik2-tool from the tool's own help, so that it says
# what the built tool does: the overview lists the commands; each command's
# --help gives its usage lines (kept as they are) and its description (filled
# as a paragraph).
file(READ ${CMAKE_CURRENT_LIST_DIR}/environment.roff environment)
string(REGEX REPLACE "^(\\.\\\\\"[^\n]*\n)+" "" PRAMIK2_MAN_ENVIRONMENT "${environment}")
if(TEMPLATE)
  configure_file(${TEMPLATE} ${OUT} @ONLY)
  return()
endif()

# Text as roff reads it: backslashes escaped, option dashes as minus signs,
# a leading dot or quote kept from being read as a request.
function(roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|[ [(|=])-" "\\1\\\\-" text "${text}")
  string(REGEX REPLACE "\\\\-([-])" "\\\\-\\\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE overview RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} --help failed")
endif()
string(REGEX MATCH "\n\n([^\n]+)\n\nCommands:\n" _ "${overview}")
roff(summary "${CMAKE_MATCH_1}")
string(REGEX MATCH "\n\n(The dictionary commands[^\n]*(\n[^\n]+)*)" _ "${overview}")
string(REPLACE "\n" " " folders "${CMAKE_MATCH_1}")
roff(folders "${folders}")

set(page ".TH PRAMIK2-TOOL 1 \"\" \"Pramik2 ${VERSION}\" \"User Commands\"
.SH NAME
pramik2-tool \\- the developer tool of the Russian\\-Polish translator Pramik2
.SH SYNOPSIS
.B pramik2-tool
.I COMMAND
.RI [ ARGS ...]
.br
.B pramik2-tool
.I COMMAND
.B \\-\\-help
.SH DESCRIPTION
${summary}
Each command makes one layer of the translator inspectable from the shell:
.B translate
translates standard input,
.B lookup
and
.B dict
look words up, and the rest show inflection, code pages and the settings store.
.PP
${folders}
.SH COMMANDS
")
string(REGEX MATCHALL "\n  [a-z][-a-z]+ " names "${overview}")
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  execute_process(COMMAND ${TOOL} ${name} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${name} --help failed")
  endif()
  # The usage lines: the first, and those that follow it indented.
  string(REGEX MATCH "^usage: [^\n]*(\n   [^\n]*)*" usage "${help}")
  string(LENGTH "${usage}" length)
  string(SUBSTRING "${help}" ${length} -1 description)
  string(REGEX REPLACE "^usage: " "" usage "${usage}")
  string(REGEX REPLACE "\n +" "\n" usage "${usage}")
  string(STRIP "${description}" description)
  string(REPLACE "\n" " " description "${description}")
  roff(usage "${usage}")
  roff(description "${description}")
  string(APPEND page ".SS ${name}\n.nf\n${usage}\n.fi\n.PP\n${description}\n")
endforeach()

string(APPEND page "${PRAMIK2_MAN_ENVIRONMENT}.SH SEE ALSO
.BR Pramik2 (1),
the translator window, whose manual is share/pramik2/pomoc/pramik2.html
beside the program's folder (in the window: Pomoc, F1).
")
file(WRITE ${OUT} "${page}")
