# SPDX-License-Identifier: GPL-3.0-or-later
# Menu entries whose Exec names the installed program. The format wants an
# absolute path there (or a name on the PATH), so the entry is written when
# installing, from the prefix of that install: `cmake --install build
# --prefix P` makes an entry that starts P's program, whatever prefix the
# build was configured with.
#
#   pramik2_install_desktop_entry(TEMPLATE file.desktop.in PROGRAM bin/Name)
#
# installs share/applications/<file>.desktop, with @PRAMIK2_EXEC@ in the
# template replaced by the program's path, quoted as the Exec key wants.
function(pramik2_install_desktop_entry)
  cmake_parse_arguments(ARG "" "TEMPLATE;PROGRAM" "" ${ARGN})
  get_filename_component(template ${ARG_TEMPLATE} ABSOLUTE)
  get_filename_component(name ${ARG_TEMPLATE} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  install(CODE "
    set(PRAMIK2_ENTRY_TEMPLATE \"${template}\")
    set(PRAMIK2_ENTRY_OUTPUT \"${CMAKE_CURRENT_BINARY_DIR}/desktop-install/${name}\")
    set(PRAMIK2_ENTRY_PROGRAM \"${ARG_PROGRAM}\")
    set(PRAMIK2_ENTRY_DESTINATION \"${CMAKE_INSTALL_DATADIR}/applications\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")
endfunction()
