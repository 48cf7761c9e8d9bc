# Fails when a file of src/ includes a file of a folder above its own. The folders, from the
# bottom: the platform layer (frame), the subsystems (input, pictures, screens, game), the
# program that ties them (program); then the hosts: what several hosts share (host/common),
# the recorder and the player that wrap any host (host/replay), the sending of games to a score
# server (host/online), and the hosts themselves
# (host/script, host/sdl, host/web, host/scores), which never include each other.
#   cmake -DSOURCE_DIR=<the repository's src> -P include_layers.cmake
set(layers frame input pictures screens game program host/common host/replay host/online)
set(concrete_hosts host/script host/sdl host/web host/scores)

function(layer_of path result)
  foreach(host IN LISTS concrete_hosts)
    if(path MATCHES "^${host}/")
      set(${result} 100 PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(rank 0)
  foreach(layer IN LISTS layers)
    if(path MATCHES "^${layer}/")
      set(${result} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${result} -1 PARENT_SCOPE)
endfunction()

function(folder_of path result)
  string(REGEX MATCH "^(host/[a-z]+|[a-z]+)/" folder "${path}")
  set(${result} "${folder}" PARENT_SCOPE)
endfunction()

# An include line as the preprocessor reads it: spaces before and after the #, the name in
# quotes or in angle brackets.
set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")

# The file of src/ that an include names, as a path from src/: a quoted name is looked for
# beside the including file first ("../game/x.h", "x.h"), then from src/.
function(included_file source line result)
  string(REGEX MATCH "${include_line}" ignored "${line}")
  set(included "${CMAKE_MATCH_1}")
  if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(folder "${source}" DIRECTORY)
    cmake_path(SET beside NORMALIZE "${folder}/${included}")
    if(included MATCHES "^\\.\\.?/" OR EXISTS "${SOURCE_DIR}/${beside}")
      set(included "${beside}")
    endif()
  endif()
  set(${result} "${included}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
set(checked 0)
foreach(source IN LISTS sources)
  layer_of("${source}" from)
  folder_of("${source}" from_folder)
  if(from EQUAL -1)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "${include_line}")
  foreach(line IN LISTS includes)
    included_file("${source}" "${line}" included)
    layer_of("${included}" to)
    folder_of("${included}" to_folder)
    if(to EQUAL -1)
      continue()  # a generated or a system header
    endif()
    math(EXPR checked "${checked} + 1")
    if(to GREATER from OR (to EQUAL 100 AND NOT from_folder STREQUAL to_folder))
      string(APPEND faults "\n  ${source} includes ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "includes that run upward or between hosts:${faults}")
endif()
message(STATUS "${checked} includes between the folders of src/ run downward")
