# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on every folder of src/ without its tests: a folder of the same name in
# tests/ that holds a test source and is built as a test program
# (grafinka_testy(<folder> ...) in tests/CMakeLists.txt). New folders included.
#   cmake -DKORZEN=<source tree> -P FolderyTestow.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT KORZEN)
  message(FATAL_ERROR "KORZEN is required")
endif()

file(READ ${KORZEN}/tests/CMakeLists.txt lista)
file(GLOB foldery LIST_DIRECTORIES true RELATIVE ${KORZEN}/src ${KORZEN}/src/*)
list(SORT foldery)
set(braki 0)
set(n 0)
foreach(f IN LISTS foldery)
  if(NOT IS_DIRECTORY ${KORZEN}/src/${f})
    continue()
  endif()
  math(EXPR n "${n} + 1")
  file(GLOB_RECURSE testy ${KORZEN}/tests/${f}/*.cpp)
  if(NOT testy)
    message("src/${f}: no tests in tests/${f}")
    math(EXPR braki "${braki} + 1")
  elseif(NOT lista MATCHES "grafinka_testy\\(${f}[ )]")
    message("src/${f}: tests/${f} is not built (no grafinka_testy(${f} ...) in tests/CMakeLists.txt)")
    math(EXPR braki "${braki} + 1")
  endif()
endforeach()

if(braki GREATER 0)
  message(FATAL_ERROR "${braki} folder(s) of src/ without their tests")
endif()
message("${n} folders of src/, each with its tests")
