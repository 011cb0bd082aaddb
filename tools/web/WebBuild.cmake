# The browser build: SDL libraries built from Debian's sources for emscripten
# (tools/web/deps.sh), the header-only libraries from the host's include
# folder, and the page around the game's .js and .wasm.

# Exceptions carry load errors and flag errors. WebAssembly's own exceptions
# (the "-except" runtime of Debian's emscripten cache) cost nothing until one
# is thrown; the JavaScript-based ones route every call that may throw
# through a JavaScript wrapper. The sequences' coroutines hand over to each
# other with tail calls.
add_compile_options(-fwasm-exceptions -mtail-call)
add_link_options(-fwasm-exceptions -mtail-call)
# The C library's strtod reads in 128-bit software floating point; the
# numbers content is made of are read exactly without it (engine/core/ShortDecimal).
add_link_options(-Wl,--wrap=strtod)

find_package(SDL2 CONFIG REQUIRED)
# SDL2_image's config asks for libjpeg and libpng even with the stb backend.
add_library(JPEG::JPEG INTERFACE IMPORTED)
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)

# The web libraries under the names the desktop build links against.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# Header-only libraries: only their own folders, never the host's whole /usr/include.
set(WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${WEB_HOST_HEADERS})
foreach(dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: install the Debian packages of tools/deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${WEB_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${WEB_HOST_HEADERS})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${WEB_HOST_HEADERS})

# Function names kept in the wasm for tools/web/profile.py (a larger download).
option(GAME_WEB_PROFILING "Keep function names in the wasm for profiling" OFF)

# The served folder holds the page and nothing of the build's own files.
set(WEB_OUTPUT_DIR ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page is written")

# The game as a page: rooms.js and rooms.wasm, the content packaged as
# rooms.data, and our own index.html.
function(web_game_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_OUTPUT_DIR})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    --js-library=${CMAKE_SOURCE_DIR}/tools/web/sdl2_web_deps.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=sdl2_web_deps
    --js-library=${CMAKE_SOURCE_DIR}/tools/web/webgl_checks.js
    --preload-file ${CMAKE_SOURCE_DIR}/content@/content)
  if(GAME_WEB_PROFILING)
    target_link_options(${target} PRIVATE --profiling-funcs)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/sdl2_web_deps.js
                                                             ${CMAKE_SOURCE_DIR}/tools/web/webgl_checks.js)
  # The page is copied whenever it changes, not only when the game is linked.
  add_custom_command(OUTPUT ${WEB_OUTPUT_DIR}/index.html DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/web/index.html ${WEB_OUTPUT_DIR}/index.html)
  add_custom_target(${target}_page ALL DEPENDS ${WEB_OUTPUT_DIR}/index.html)
endfunction()
