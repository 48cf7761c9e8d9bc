# The game's files in GAME: with ART, the generator draws every picture and an empty table into
# DRAWN, and the pictures are copied into GAME, the English set's into its folder there. Then, with or without ART, the empty table is
# copied into GAME only where GAME holds no table yet (a link, even a broken one, counts as a
# table): the player's best.dta is never overwritten.
if(DEFINED ART)
  execute_process(COMMAND ${ART} ${DRAWN} RESULT_VARIABLE drawn)
  if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "zomp-art failed: ${drawn}")
  endif()
  file(GLOB pictures ${DRAWN}/*.dta)
  list(REMOVE_ITEM pictures ${DRAWN}/best.dta)
  set(english)
  if(DEFINED ENGLISH)
    file(GLOB english ${DRAWN}/${ENGLISH}/*.dta)
    file(MAKE_DIRECTORY ${GAME}/${ENGLISH})
  endif()
  foreach(picture IN LISTS pictures english)
    file(RELATIVE_PATH name ${DRAWN} ${picture})
    file(COPY_FILE ${picture} ${GAME}/${name})
    file(TOUCH_NOCREATE ${GAME}/${name})  # newer than the generator, so not drawn again
  endforeach()
endif()
if(NOT EXISTS ${GAME}/best.dta AND NOT IS_SYMLINK ${GAME}/best.dta)
  file(COPY_FILE ${DRAWN}/best.dta ${GAME}/best.dta)
endif()
