# SPDX-License-Identifier: GPL-3.0-or-later
# Run when installing (see DesktopEntry.cmake): writes the entry naming the
# program under this install's prefix and installs it. DESTDIR, when set,
# only moves where the file is put, never what it names.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/${PRAMIK2_ENTRY_PROGRAM}")
# The Exec key's own quoting: a path with a reserved character is put in
# double quotes, with " ` $ \ escaped inside them; % starts a field code.
# Then the value is escaped as every string value is: backslashes once more,
# a tab or a line break as \t or \n.
string(REPLACE "%" "%%" exec "${program}")
if(exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
string(REPLACE "\n" "\\n" PRAMIK2_EXEC "${exec}")
configure_file("${PRAMIK2_ENTRY_TEMPLATE}" "${PRAMIK2_ENTRY_OUTPUT}" @ONLY)
file(INSTALL "${PRAMIK2_ENTRY_OUTPUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${PRAMIK2_ENTRY_DESTINATION}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
