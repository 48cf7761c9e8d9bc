# Cross-building for 64-bit Windows on Debian with mingw-w64's compilers of the posix thread
# model (g++-mingw-w64-x86-64-posix): scripts/windows-build uses it for SDL2 and the game.
# Libraries come from the mingw-w64 tree and from ZOMP_WINDOWS_DEPS, the folder where SDL2 is
# installed and the header-only libraries are staged; nothing is taken from the build machine's
# own /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZOMP_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZOMP_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZOMP_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZOMP_MINGW}-windres)
set(CMAKE_AR ${ZOMP_MINGW}-gcc-ar-posix CACHE FILEPATH "archiver")
set(CMAKE_RANLIB ${ZOMP_MINGW}-gcc-ranlib-posix CACHE FILEPATH "archive indexer")

# Passed on to the compiler checks, which configure projects of their own.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZOMP_WINDOWS_DEPS)
if(NOT ZOMP_WINDOWS_DEPS AND DEFINED ENV{ZOMP_WINDOWS_DEPS})
  set(ZOMP_WINDOWS_DEPS $ENV{ZOMP_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${ZOMP_MINGW} ${ZOMP_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
