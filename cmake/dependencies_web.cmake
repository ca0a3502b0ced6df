# The browser build's dependencies: SDL2, SDL2_ttf, FreeType, Box2D, zlib,
# SQLite and OpenSSL's libcrypto built with emcc from Debian's sources into a
# prefix outside the clone (scripts/web/build-deps, called by
# scripts/build-web); the header-only libraries come from the system's
# Debian packages. GLES3 and WebGL2 are emscripten's own; there is no curl
# (HTTP goes through the browser's fetch).
set(ZORBEL_WEB_PREFIX "$ENV{ZORBEL_WEB_PREFIX}" CACHE PATH
  "Prefix of the libraries built with emcc (default ~/.cache/zorbel-web/prefix)")
if(NOT ZORBEL_WEB_PREFIX)
  set(ZORBEL_WEB_PREFIX "$ENV{HOME}/.cache/zorbel-web/prefix" CACHE PATH
    "Prefix of the libraries built with emcc (default ~/.cache/zorbel-web/prefix)" FORCE)
endif()
if(NOT EXISTS ${ZORBEL_WEB_PREFIX}/READY)
  message(FATAL_ERROR "no complete web prefix at ${ZORBEL_WEB_PREFIX}: run scripts/build-web "
    "(it builds the libraries first), or set ZORBEL_WEB_PREFIX")
endif()
# A new prefix (the libraries rebuilt under a new key) leaves the found
# libraries of the old one in the cache: forget them so they are found again.
if(ZORBEL_WEB_PREFIX_FOUND AND NOT ZORBEL_WEB_PREFIX_FOUND STREQUAL ZORBEL_WEB_PREFIX)
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(var IN LISTS cached)
    string(FIND "${${var}}" "${ZORBEL_WEB_PREFIX_FOUND}" at)
    if(NOT at EQUAL -1 AND NOT var STREQUAL "ZORBEL_WEB_PREFIX_FOUND")
      unset(${var} CACHE)
    endif()
  endforeach()
endif()
set(ZORBEL_WEB_PREFIX_FOUND ${ZORBEL_WEB_PREFIX} CACHE INTERNAL "The prefix the cached libraries were found in")
# The toolchain searches only below its own root: the prefix is added to it.
list(APPEND CMAKE_FIND_ROOT_PATH ${ZORBEL_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${ZORBEL_WEB_PREFIX})

# libc++ 13 has the coroutines under std::experimental (kit/util/coroutine.h)
# and warns that they move; tail calls let a task hand control to the next
# without growing the stack.
add_compile_options(-Wno-deprecated-experimental-coroutine -mtail-call)
add_link_options(-mtail-call)

# From the prefix alone: emscripten's own sysroot has an SDL2 package that
# asks for its SDL port (a download).
foreach(package SDL2 SDL2_ttf box2d freetype)
  find_package(${package} REQUIRED CONFIG PATHS ${ZORBEL_WEB_PREFIX}/lib/cmake/${package}
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endforeach()
function(zorbel_web_library target header_dir library)
  find_library(ZORBEL_WEB_${library} NAMES ${library} PATHS ${ZORBEL_WEB_PREFIX}/lib NO_DEFAULT_PATH REQUIRED)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${ZORBEL_WEB_${library}}
    INTERFACE_INCLUDE_DIRECTORIES ${ZORBEL_WEB_PREFIX}/include)
endfunction()
zorbel_web_library(zorbel_web_crypto include crypto)
zorbel_web_library(zorbel_web_sqlite include sqlite3)
zorbel_web_library(zorbel_web_zlib include z)

# Header-only libraries from the system, each through a folder of its own so
# that /usr/include itself (the host's C library) stays out of the search.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir nlohmann CLI)
  if(NOT IS_DIRECTORY /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()

add_library(zorbel_deps_core INTERFACE)
target_include_directories(zorbel_deps_core SYSTEM INTERFACE ${host_headers} /usr/include/stb)

add_library(zorbel_deps_platform INTERFACE)
target_link_libraries(zorbel_deps_platform INTERFACE
  SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static freetype box2d::box2d zorbel_web_crypto zorbel_web_sqlite zorbel_web_zlib)
target_include_directories(zorbel_deps_platform SYSTEM INTERFACE ${ZORBEL_WEB_PREFIX}/include/SDL2)
# The browser's fetch, WebGL2 (GLES3 headers) and the IndexedDB file system.
target_link_options(zorbel_deps_platform INTERFACE
  -sFETCH=1 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -lidbfs.js)

# zorbel_web_page(target): the game as zorbel.html/.js/.wasm/.data in the
# build folder, on our own page (src/app/web/shell.html), with the assets
# packed into zorbel.data at the paths the desktop build reads them from and
# the two fonts at /fonts/regular and /fonts/bold (kit/render/gl_renderer.h).
set(ZORBEL_WEB_FONTS
  /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
  /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
  CACHE STRING "The regular and the bold font packed with the web build (scripts/build-web gives cut-down ones)")
list(LENGTH ZORBEL_WEB_FONTS font_count)
if(NOT font_count EQUAL 2)
  message(FATAL_ERROR "ZORBEL_WEB_FONTS names ${font_count} files: it takes the regular font, then the bold one")
endif()
foreach(font IN LISTS ZORBEL_WEB_FONTS)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "font ${font} is missing (scripts/install-deps installs fonts-noto-cjk)")
  endif()
endforeach()
function(zorbel_web_page target)
  set(shell ${CMAKE_SOURCE_DIR}/src/app/web/shell.html)
  # The runtime functions SDL's audio calls from its inline JavaScript, which
  # the linker cannot see being used (a list in a file keeps the `$` of their
  # names away from the shell).
  set(library_functions ${CMAKE_SOURCE_DIR}/src/app/web/library_functions.json)
  # SHELL: keeps each option with its value (CMake drops repeated options).
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
  list(GET ZORBEL_WEB_FONTS 0 regular)
  list(GET ZORBEL_WEB_FONTS 1 bold)
  list(APPEND preload "SHELL:--preload-file ${regular}@/fonts/regular" "SHELL:--preload-file ${bold}@/fonts/bold")
  set_target_properties(${target} PROPERTIES SUFFIX ".html"
    LINK_DEPENDS "${shell};${library_functions};${regular};${bold}")
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${shell}" -sMINIFY_HTML=0 ${preload}
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions} -sENVIRONMENT=web)
endfunction()
