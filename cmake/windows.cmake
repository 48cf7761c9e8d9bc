# The Windows build (make windows): zomp.exe and zomp-script.exe cross-built with
# cmake/mingw-w64-x86_64.cmake, beside SDL2.dll and the pictures that a native build drew,
# packed as zomp-VERSION-windows-x64.zip. Included by the top-level CMakeLists.txt when the
# target is Windows; the tests run natively, under wine (tests/windows).
set(ZOMP_WINDOWS_PICTURES "" CACHE PATH "The game's pictures, as the native zomp-art draws them")
set(ZOMP_WINDOWS_ICONS "" CACHE PATH "The icon theme that the native zomp-art-icons draws")
set(ZOMP_WINDOWS_ZIP_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where the zip is made")
foreach(folder ZOMP_WINDOWS_PICTURES ZOMP_WINDOWS_ICONS)
  if(NOT IS_DIRECTORY "${${folder}}")
    message(FATAL_ERROR "${folder} must name a folder of the native build's drawings")
  endif()
endforeach()

# localtime_r, as mingw-w64 gives it; every program is one file with the C and C++ run-times
# inside, needing only what Windows has (and SDL2.dll for the window).
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS=200112L)
add_link_options(-static)

# The icon of zomp.exe, from the art generator's pictures at every size.
set(ZOMP_WINDOWS_ICON ${CMAKE_BINARY_DIR}/zomp.ico)
set(icon_pictures)
foreach(size ${ZOMP_ICON_SIZES})
  set(picture ${ZOMP_WINDOWS_ICONS}/${size}x${size}/apps/zomp.png)
  list(APPEND icon_pictures ${size}=${picture})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture})
endforeach()
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-icon ${ZOMP_WINDOWS_ICON} ${icon_pictures}
  RESULT_VARIABLE icon_made)
if(NOT icon_made EQUAL 0)
  message(FATAL_ERROR "The Windows icon could not be made from ${ZOMP_WINDOWS_ICONS}")
endif()
set(ZOMP_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/dist/windows/zomp.manifest)
# The resources that src/host/sdl compiles into zomp.exe.
set(ZOMP_WINDOWS_RESOURCES ${CMAKE_BINARY_DIR}/zomp.rc)
configure_file(${PROJECT_SOURCE_DIR}/dist/windows/zomp.rc.in ${ZOMP_WINDOWS_RESOURCES} @ONLY)
set_property(SOURCE ${ZOMP_WINDOWS_RESOURCES} APPEND PROPERTY OBJECT_DEPENDS
  ${ZOMP_WINDOWS_ICON} ${ZOMP_WINDOWS_MANIFEST})

# SDL2 as scripts/windows-sdl2 built it, for every folder of the build; zlib linked in.
find_package(SDL2 CONFIG QUIET)
set(ZLIB_USE_STATIC_LIBS ON)
add_subdirectory(src)

# The pictures beside the programs, the English set in its folder; no best.dta: a missing
# table starts empty.
set(game_pictures)
set(english_pictures)
file(MAKE_DIRECTORY ${ZOMP_GAME_DIR}/${ZOMP_ENGLISH_FOLDER})
foreach(name IN LISTS ZOMP_DATA_FILES ZOMP_ENGLISH_FILES)
  add_custom_command(OUTPUT ${ZOMP_GAME_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZOMP_WINDOWS_PICTURES}/${name} ${ZOMP_GAME_DIR}/${name}
    DEPENDS ${ZOMP_WINDOWS_PICTURES}/${name})
  if(name IN_LIST ZOMP_ENGLISH_FILES)
    list(APPEND english_pictures ${ZOMP_GAME_DIR}/${name})
  else()
    list(APPEND game_pictures ${ZOMP_GAME_DIR}/${name})
  endif()
endforeach()
add_custom_target(game_data ALL DEPENDS ${game_pictures} ${english_pictures})

if(NOT TARGET zomp)
  message(STATUS "No SDL2 for Windows was found: only zomp-script.exe is built")
  return()
endif()

# SDL2.dll beside the programs, so that zomp.exe starts from the build's game/ as well.
get_target_property(sdl_dll SDL2::SDL2 IMPORTED_LOCATION_RELEASE)
if(NOT sdl_dll)
  get_target_property(sdl_dll SDL2::SDL2 IMPORTED_LOCATION)
endif()
add_custom_command(OUTPUT ${ZOMP_GAME_DIR}/SDL2.dll
  COMMAND ${CMAKE_COMMAND} -E copy ${sdl_dll} ${ZOMP_GAME_DIR}/SDL2.dll
  DEPENDS ${sdl_dll})
add_custom_target(game_sdl ALL DEPENDS ${ZOMP_GAME_DIR}/SDL2.dll)

# The zip: one folder zomp-VERSION with the programs (stripped), SDL2.dll, the pictures (the
# English set in en/), a README.txt with Windows line ends and the licence.
find_program(ZOMP_STRIP NAMES ${ZOMP_MINGW}-strip REQUIRED)
find_program(ZOMP_ZIP zip REQUIRED)
set(ZOMP_SDL2_VERSION ${SDL2_VERSION})
set(zip_name zomp-${PROJECT_VERSION}-windows-x64)
set(staging ${CMAKE_BINARY_DIR}/zip/zomp-${PROJECT_VERSION})
set(zip_file ${ZOMP_WINDOWS_ZIP_DIR}/${zip_name}.zip)
configure_file(${PROJECT_SOURCE_DIR}/dist/windows/README.txt.in ${CMAKE_BINARY_DIR}/README.txt
  @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt
  @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${zip_file}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging} ${zip_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}
  COMMAND ${ZOMP_STRIP} -o ${staging}/zomp.exe $<TARGET_FILE:zomp>
  COMMAND ${ZOMP_STRIP} -o ${staging}/zomp-script.exe $<TARGET_FILE:zomp-script>
  COMMAND ${ZOMP_STRIP} -o ${staging}/SDL2.dll ${sdl_dll}
  COMMAND ${CMAKE_COMMAND} -E copy ${game_pictures} ${CMAKE_BINARY_DIR}/README.txt
    ${CMAKE_BINARY_DIR}/LICENSE.txt ${staging}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}/${ZOMP_ENGLISH_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E copy ${english_pictures} ${staging}/${ZOMP_ENGLISH_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip
    ${ZOMP_ZIP} -q -X -r -9 ${zip_file} zomp-${PROJECT_VERSION}
  DEPENDS zomp zomp-script ${sdl_dll} ${game_pictures} ${english_pictures}
    ${CMAKE_BINARY_DIR}/README.txt
    ${CMAKE_BINARY_DIR}/LICENSE.txt
  COMMENT "Packing ${zip_name}.zip")
add_custom_target(windows_zip ALL DEPENDS ${zip_file})
