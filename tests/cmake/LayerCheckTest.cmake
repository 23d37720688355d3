# SPDX-License-Identifier: GPL-3.0-or-later
# Runs cmake/LayerCheck.cmake over small source trees: each case writes a few
# files into a fresh tree, and the check must pass, or fail naming the file,
# the line and the include.
cmake_minimum_required(VERSION 3.25)

# Three layers in a row, a sibling of the middle one, and a folder outside.
set(map [=[
set(LAYERS "low;mid;side;top")
set(LAYER_FOLDERS "low=low;plat=low;mid=mid;side=side;top=top;top/sub=sub")
set(LAYER_OUTSIDE "plat/qt;top/win")
set(LAYER_OUTSIDE_REACH_plat_qt "low")
set(LAYER_REACH_low "low")
set(LAYER_REACH_mid "mid;low")
set(LAYER_REACH_side "side;low")
set(LAYER_REACH_top "top;mid;side;low")
set(LAYER_REACH_sub "sub;top;mid;side;low")
set(LAYER_SOURCES "low/a.cpp=low;plat/p.cpp=low;mid/m.cpp=mid;mid/g.cpp=side;mid/t_Topic.cpp=side;top/t.cpp=top")
]=])

set(faults 0)
# check_case(NAME <name> FILES <path> <text> ... EXPECT pass|<regex>)
function(check_case)
  cmake_parse_arguments(PARSE_ARGV 0 C "" "NAME;EXPECT" "FILES")
  set(root ${WORK}/${C_NAME})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  file(WRITE ${root}/map.cmake "${map}")
  # Every layer folder exists with one harmless file.
  foreach(dir low plat mid side top top/sub plat/qt top/win)
    file(WRITE ${root}/${dir}/plain.h "#pragma once\n")
  endforeach()
  foreach(f low/a.cpp plat/p.cpp mid/m.cpp mid/g.cpp mid/t_Topic.cpp top/t.cpp)
    file(WRITE ${root}/${f} "// source\n")
  endforeach()
  foreach(f low/a.h mid/m.h mid/g.h top/t.h)
    file(WRITE ${root}/${f} "#pragma once\n")
  endforeach()
  list(LENGTH C_FILES n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET C_FILES ${i} path)
    list(GET C_FILES ${j} text)
    file(WRITE ${root}/${path} "${text}")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DMAP=${root}/map.cmake -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(C_EXPECT STREQUAL "pass")
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${C_NAME}: the check failed on a sound tree:\n${out}")
    endif()
  elseif(rc EQUAL 0)
    message(SEND_ERROR "${C_NAME}: the check passed, expected a failure matching ${C_EXPECT}")
  elseif(NOT out MATCHES "${C_EXPECT}")
    message(SEND_ERROR "${C_NAME}: the message does not match ${C_EXPECT}:\n${out}")
  endif()
endfunction()

check_case(NAME sound_tree EXPECT pass FILES
  low/a.h "#pragma once\n#include <string>\n#include \"plat/plain.h\"\n"
  mid/m.h "#pragma once\n#include \"low/a.h\"\n#include \"plain.h\"\n"
  top/t.h "#pragma once\n#include \"mid/m.h\"\n#include \"mid/g.h\"\n#include \"generated_in_build.h\"\n"
  top/sub/r.cpp "#include \"top/t.h\"\n// #include \"nowhere/x.h\" in a comment is no include\n")

check_case(NAME upward EXPECT "low/a.h:3: #include \"mid/m.h\": the low layer may not include the mid layer"
  FILES low/a.h "#pragma once\n\n#include \"mid/m.h\"\n")

check_case(NAME upward_from_the_second_folder EXPECT "plat/x.h:1: #include \"top/t.h\""
  FILES plat/x.h "#include \"top/t.h\"\n")

# A source file no layer library lists builds into another target (a window
# unit kept beside its model), and its header goes with it.
check_case(NAME source_of_another_library EXPECT pass
  FILES low/win.cpp "#include <QWidget>\n#include \"top/t.h\"\n" low/win.h "#include <QWidget>\n")
check_case(NAME header_of_another_library EXPECT "the low layer may not include a file outside"
  FILES low/win.cpp "// window\n" low/win.h "#pragma once\n" low/a.h "#include \"low/win.h\"\n")

check_case(NAME sibling EXPECT "the mid layer may not include the side layer"
  FILES mid/m.cpp "#include \"mid/g.h\"\n")

check_case(NAME header_of_a_topic_file EXPECT "mid/t.h:1: .*the mid layer"
  FILES mid/t.h "#include \"mid/m.h\"\n")

check_case(NAME relative_include EXPECT "top/t.cpp:2: #include \"sub/r.h\": the top layer may not include the sub layer"
  FILES top/sub/r.h "#pragma once\n" top/t.cpp "// top\n#include \"sub/r.h\"\n")

check_case(NAME outside_folder EXPECT "the low layer may not include a file outside the engine layers"
  FILES low/a.cpp "#include \"plat/qt/plain.h\"\n")

check_case(NAME tools EXPECT "mid/m.cpp:1: #include \"tools/x.h\""
  FILES tools/x.h "#pragma once\n" mid/m.cpp "#include \"tools/x.h\"\n")

check_case(NAME qt EXPECT "low/a.cpp:2: #include <QString>: the low layer never uses Qt"
  FILES low/a.cpp "#include <string>\n#include <QString>\n")

# The Qt side of the platform reaches its interfaces, Qt and its own folder,
# never the windows above it; a window folder without USES is not checked.
check_case(NAME qt_platform_sound EXPECT pass FILES
  plat/qt/e.cpp "#include <QTextEdit>\n#include \"plat/qt/e.h\"\n#include \"low/a.h\"\n#include \"plain.h\"\n"
  top/win/w.cpp "#include <QWidget>\n#include \"top/t.h\"\n#include \"plat/qt/e.h\"\n")
check_case(NAME qt_platform_reaching_up
  EXPECT "plat/qt/e.cpp:2: #include \"top/t.h\": the plat/qt layer may not include the top layer"
  FILES plat/qt/e.cpp "#include <QTextEdit>\n#include \"top/t.h\"\n")
check_case(NAME qt_platform_reaching_a_window EXPECT "plat/qt/e.h:1: #include \"top/win/plain.h\""
  FILES plat/qt/e.h "#include \"top/win/plain.h\"\n")

check_case(NAME counts_every_fault EXPECT "2 include\\(s\\) break the order"
  FILES low/a.cpp "#include \"top/t.h\"\n#include \"mid/m.h\"\n")
