# Every dependency is a Debian 12 package installed by scripts/install-deps.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 CONFIG QUIET)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Header-only and general-purpose dependencies usable anywhere.
add_library(zorbel_deps_core INTERFACE)
target_link_libraries(zorbel_deps_core INTERFACE nlohmann_json::nlohmann_json Threads::Threads)
target_include_directories(zorbel_deps_core SYSTEM INTERFACE /usr/include/stb)

# Platform libraries: only src/kit includes their headers.
add_library(zorbel_deps_platform INTERFACE)
target_link_libraries(zorbel_deps_platform INTERFACE
  SDL2::SDL2 SDL2_ttf::SDL2_ttf box2d::box2d PkgConfig::GLES
  OpenSSL::Crypto OpenSSL::SSL ZLIB::ZLIB SQLite::SQLite3 ${CMAKE_DL_LIBS})
# curl is loaded at the first request (src/kit/net/curl_library.h), not with
# the program: only its headers are used at build time.
target_include_directories(zorbel_deps_platform SYSTEM INTERFACE
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)

# The stand-in server's HTTP layer.
add_library(zorbel_deps_server INTERFACE)
target_link_libraries(zorbel_deps_server INTERFACE PkgConfig::HTTPLIB SQLite::SQLite3 OpenSSL::Crypto)
target_compile_definitions(zorbel_deps_server INTERFACE CPPHTTPLIB_TCP_NODELAY=1)
# PostgreSQL for the server's second backend, when libpqxx is installed; without
# it the server is built for SQLite alone and a postgresql:// --db is refused.
option(ZORBEL_POSTGRESQL "Build zorbel-server's PostgreSQL backend when libpqxx is installed" ON)
if(ZORBEL_POSTGRESQL)
  pkg_check_modules(PQXX QUIET IMPORTED_TARGET libpqxx)
endif()
if(PQXX_FOUND)
  target_link_libraries(zorbel_deps_server INTERFACE PkgConfig::PQXX)
  target_compile_definitions(zorbel_deps_server INTERFACE ZORBEL_WITH_POSTGRESQL=1)
else()
  message(STATUS "zorbel-server is built without its PostgreSQL backend (libpqxx-dev not installed or ZORBEL_POSTGRESQL off)")
endif()
