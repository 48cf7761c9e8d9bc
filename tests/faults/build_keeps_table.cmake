# The build and `make clean` keep the player's table: the game-files step of the build, run on
# a folder with a played table, draws the pictures and leaves the table byte for byte; on a
# folder without one it makes the empty table; `make clean` empties the build folder but keeps
# game/best.dta. Run with -D ART=<zomp-art> -D SCRIPT=<game_files.cmake> -D SOURCE=<source>
# -D WORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
set(game ${WORK}/build/game)
file(MAKE_DIRECTORY ${game})
set(played "Ann\r\n120\r\nBob\r\n7\r\n")
file(WRITE ${game}/best.dta "${played}")

function(expect_file file expected)
  file(READ ${file} actual HEX)  # as bytes: a plain read would drop the CRs
  string(HEX "${expected}" wanted)
  if(NOT actual STREQUAL wanted)
    message(FATAL_ERROR "${file} holds the bytes ${actual} instead of ${wanted}")
  endif()
endfunction()

# A rebuild: the pictures are drawn again, the played table stays.
foreach(pass 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} -D ART=${ART} -D DRAWN=${WORK}/drawn -D GAME=${game}
    -P ${SCRIPT} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the game-files step failed")
  endif()
  expect_file(${game}/best.dta "${played}")
endforeach()
file(GLOB pictures ${game}/*.dta)
list(LENGTH pictures count)
if(NOT count EQUAL 16)
  message(FATAL_ERROR "${count} files in game/ instead of 15 pictures and the table")
endif()

# No table yet: an empty one of ten places, which the next build keeps as it is.
file(REMOVE ${game}/best.dta)
string(REPEAT "\r\n0\r\n" 10 empty)
execute_process(COMMAND ${CMAKE_COMMAND} -D DRAWN=${WORK}/drawn -D GAME=${game} -P ${SCRIPT})
expect_file(${game}/best.dta "${empty}")

# A table that is a link, even a broken one, is the player's too.
file(REMOVE ${game}/best.dta)
file(CREATE_LINK ${WORK}/elsewhere.dta ${game}/best.dta SYMBOLIC)
execute_process(COMMAND ${CMAKE_COMMAND} -D DRAWN=${WORK}/drawn -D GAME=${game} -P ${SCRIPT})
if(EXISTS ${WORK}/elsewhere.dta OR NOT IS_SYMLINK ${game}/best.dta)
  message(FATAL_ERROR "the build wrote through or over a link in the table's place")
endif()

# make clean: everything goes but the table.
file(REMOVE ${game}/best.dta)
file(WRITE ${game}/best.dta "${played}")
file(WRITE ${WORK}/build/CMakeCache.txt "")
file(MAKE_DIRECTORY ${WORK}/build/tests/faults)
execute_process(COMMAND make -s -C ${SOURCE} clean BUILD=${WORK}/build WEB_BUILD=${WORK}/web
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make clean failed")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${WORK}/build ${WORK}/build/*)
if(NOT left STREQUAL "game;game/best.dta")
  message(FATAL_ERROR "make clean left ${left}")
endif()
expect_file(${game}/best.dta "${played}")
file(REMOVE_RECURSE ${WORK})
