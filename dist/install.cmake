# The steps of `cmake --install` (and of `make package`) that depend on where the game goes,
# run once the prefix is known and the programs are in place (ZOMP_* come from
# dist/CMakeLists.txt).
string(REGEX REPLACE "/+$" "" zomp_prefix "${CMAKE_INSTALL_PREFIX}")

# A new player's empty table, only where there is none: installed under ~/.local, the data
# folder is the player's own game folder (~/.local/share/zomp), whose table a new install
# must not empty.
if(NOT EXISTS "$ENV{DESTDIR}${zomp_prefix}/${ZOMP_DATA_DIR}/best.dta")
  file(INSTALL DESTINATION "${zomp_prefix}/${ZOMP_DATA_DIR}" TYPE FILE FILES "${ZOMP_EMPTY_TABLE}")
endif()

# The commands go where the system keeps its games, /usr/games or /usr/local/games, which are
# on every user's PATH; under any other prefix (~/.local above all) into bin/, where the
# player's own PATH looks. Both are one folder below the prefix, as the commands' way to the
# programs and data files expects.
if(zomp_prefix MATCHES "^/usr(/local)?$")
  set(zomp_commands "${zomp_prefix}/games")
else()
  set(zomp_commands "${zomp_prefix}/bin")
endif()
list(TRANSFORM ZOMP_PROGRAMS PREPEND "${ZOMP_COMMANDS_BUILT}/" OUTPUT_VARIABLE zomp_built)
file(INSTALL DESTINATION "${zomp_commands}" TYPE PROGRAM FILES ${zomp_built})

# The menu entry starts the command by its full path, whatever PATH the desktop has; a path
# the entry would have to quote (a space, a quote, a percent sign) leaves it to PATH.
set(ZOMP_EXEC "${zomp_commands}/zomp")
if(NOT ZOMP_EXEC MATCHES "^[-A-Za-z0-9/._+]+$")
  set(ZOMP_EXEC zomp)
endif()
file(READ "${ZOMP_DESKTOP_ENTRY}" zomp_entry)
# A folder of its own for every place installed to, so that installs side by side do not
# write each other's entry.
string(MD5 zomp_place "$ENV{DESTDIR}${zomp_prefix}")
set(zomp_entry_file "${ZOMP_ENTRIES_BUILT}/${zomp_place}/zomp.desktop")
file(CONFIGURE OUTPUT "${zomp_entry_file}" CONTENT "${zomp_entry}" @ONLY)
file(INSTALL DESTINATION "${zomp_prefix}/${ZOMP_DESKTOP_DIR}" TYPE FILE FILES "${zomp_entry_file}")

# The score server's systemd unit names the installed program and pictures; nothing enables
# it (docs/scores.md).
if(ZOMP_SERVER_PROGRAMS)
  set(ZOMP_PROGRAM_PATH "${zomp_prefix}/${ZOMP_PROGRAM_DIR}")
  set(ZOMP_DATA_PATH "${zomp_prefix}/${ZOMP_DATA_DIR}")
  file(READ "${ZOMP_SERVER_UNIT}" zomp_unit)
  set(zomp_unit_file "${ZOMP_ENTRIES_BUILT}/${zomp_place}/zomp-scores.service")
  file(CONFIGURE OUTPUT "${zomp_unit_file}" CONTENT "${zomp_unit}" @ONLY)
  file(INSTALL DESTINATION "${zomp_prefix}/lib/systemd/system" TYPE FILE FILES "${zomp_unit_file}")
endif()

# A stripped program (`make package`) also loses the compiler's notes, as Debian's own
# packages do.
if(CMAKE_INSTALL_DO_STRIP)
  foreach(program IN LISTS ZOMP_PROGRAMS ZOMP_SERVER_PROGRAMS)
    set(file "$ENV{DESTDIR}${zomp_prefix}/${ZOMP_PROGRAM_DIR}/${program}")
    execute_process(COMMAND "${ZOMP_OBJCOPY}" --remove-section=.comment --remove-section=.note
      "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${ZOMP_OBJCOPY} could not trim ${file}")
    endif()
  endforeach()
endif()
