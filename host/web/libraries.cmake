# The browser build's libraries under the names the desktop build finds them
# by: SDL2 and its companions from TA_WEB_DEPS (tools/web-deps.sh builds them
# from Debian's sources), nlohmann's headers from the system. Curl and helper
# threads have no place in a page: the engine uses the browser's fetch instead
# and decodes pictures where they are needed.
set(TA_WEB_DEPS "" CACHE PATH "Prefix of the WebAssembly SDL2 libraries (tools/web-deps.sh)")
set(TA_WEB_ASSETS "" CACHE PATH "The generated assets folder to pack into the page")
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype)
  if(NOT EXISTS ${TA_WEB_DEPS}/lib/lib${lib}.a)
    message(FATAL_ERROR "no ${TA_WEB_DEPS}/lib/lib${lib}.a: run tools/web-deps.sh (make web does)")
  endif()
endforeach()
if(NOT EXISTS ${TA_WEB_ASSETS}/manifest.txt)
  message(FATAL_ERROR "no generated assets in '${TA_WEB_ASSETS}' (make web builds them)")
endif()

# Before the sysroot, which carries the older SDL's headers.
add_library(PkgConfig::SDL2_CORE INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2_CORE INTERFACE ${TA_WEB_DEPS}/include/SDL2)
target_link_libraries(PkgConfig::SDL2_CORE INTERFACE ${TA_WEB_DEPS}/lib/libSDL2.a)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${TA_WEB_DEPS}/lib/libSDL2_image.a
  ${TA_WEB_DEPS}/lib/libSDL2_ttf.a ${TA_WEB_DEPS}/lib/libfreetype.a
  ${TA_WEB_DEPS}/lib/libSDL2_mixer.a PkgConfig::SDL2_CORE)

# Only nlohmann's folder of the system's headers, never the rest of /usr/include.
find_path(TA_NLOHMANN_HEADERS nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TA_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${TA_WEB_HEADERS})
file(CREATE_LINK ${TA_NLOHMANN_HEADERS}/nlohmann ${TA_WEB_HEADERS}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${TA_WEB_HEADERS})

add_library(Threads::Threads INTERFACE IMPORTED)

# The game catches exceptions (bad JSON, bad texts): they must be caught here too.
target_compile_options(ta_flags INTERFACE -fexceptions)
target_link_options(ta_flags INTERFACE -fexceptions)
