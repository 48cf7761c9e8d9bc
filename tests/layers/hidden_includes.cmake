# The include check against the ways an upward include could slip past it: a tree of files,
# each including a header of a folder above its own (or of another host) in another form, and
# one whose includes all run downward. The check must fail and name every upward one.
#   cmake -DCHECK=<include_layers.cmake> -DWORK=<a scratch folder> -P hidden_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(tree ${WORK}/src)
file(REMOVE_RECURSE ${tree})
# file|its include line|what the check must report ("" for an include that runs downward)
set(cases
  "input/leading_spaces.cpp|  #include \"game/run_game.h\"|game/run_game.h"
  "input/spaced_hash.cpp|#  include \"program/startup.h\"|program/startup.h"
  "input/tab_before_hash.cpp|\t#include \"screens/menu.h\"|screens/menu.h"
  "frame/relative.cpp|#include \"../program/startup.h\"|program/startup.h"
  "frame/dotted.h|#include \"./../game/run_game.h\"|game/run_game.h"
  "host/common/relative_host.cpp|#include \"../sdl/sdl_host.h\"|host/sdl/sdl_host.h"
  "host/common/deep_relative.cpp|#include \"../../host/replay/player.h\"|host/replay/player.h"
  "pictures/angle_brackets.cpp|#include <screens/menu.h>|screens/menu.h"
  "host/sdl/other_host.cpp|#include \"host/script/script_host.h\"|host/script/script_host.h"
  "game/downward.cpp|  #include \"../frame/host.h\"|"
  "host/script/own_folder.cpp|#include \"../script/script.h\"|")
set(expected "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 line)
  list(GET case 2 included)
  file(WRITE ${tree}/${file} "// a file of the check's own test\n${line}\n")
  if(included)
    list(APPEND expected "${file} includes ${included}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree of upward includes:\n${output}")
endif()
string(REGEX MATCHALL "\n  [^\n]+ includes [^\n]+" reported "${output}")
list(TRANSFORM reported STRIP)
list(SORT reported)
list(SORT expected)
if(NOT reported STREQUAL expected)
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "the check should report\n  ${expected}\nbut said:\n${output}")
endif()
list(LENGTH expected count)
message(STATUS "the check names all ${count} hidden upward includes, and no downward one")
