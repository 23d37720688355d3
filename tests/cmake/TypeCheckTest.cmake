# SPDX-License-Identifier: GPL-3.0-or-later
# A bare number where a grammatical feature, a program mode or a language is
# meant must not compile. Compiles typecheck/TypeCheck.cpp for one KIND twice,
# syntax only: once with the feature named (must compile, so that the unit
# itself is sound) and once with a bare number in its place (must fail).
#   cmake -DCXX=... -DSOURCE=<project> -DBINARY=<build> -DKIND=CASE -P TypeCheckTest.cmake
foreach(var CXX SOURCE BINARY KIND)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
set(unit ${CMAKE_CURRENT_LIST_DIR}/typecheck/TypeCheck.cpp)
set(flags -std=c++20 -fsyntax-only -I${SOURCE} -I${BINARY} -DCHECK_${KIND})
execute_process(COMMAND ${CXX} ${flags} ${unit} RESULT_VARIABLE typed_rc ERROR_VARIABLE typed_err)
if(NOT typed_rc EQUAL 0)
  message(FATAL_ERROR "${KIND}: the named form does not compile:\n${typed_err}")
endif()
execute_process(COMMAND ${CXX} ${flags} -DBARE ${unit} RESULT_VARIABLE bare_rc ERROR_VARIABLE bare_err)
if(bare_rc EQUAL 0)
  message(FATAL_ERROR "${KIND}: a bare number compiles where the type is meant")
endif()
if(NOT bare_err MATCHES "error")
  message(FATAL_ERROR "${KIND}: the bare form failed without a compiler error:\n${bare_err}")
endif()
message(STATUS "${KIND}: a bare number is refused")
