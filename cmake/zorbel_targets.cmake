# Warnings for our own code; errors only where asked (the presets and CI),
# so that a packager's plain build with another compiler still builds.
function(zorbel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
  if(ZORBEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Every .cpp under the given folders; a folder that does not exist is an error.
function(zorbel_collect_sources out)
  set(sources "")
  foreach(dir IN LISTS ARGN)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "source folder ${dir} does not exist")
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    # A platform's own files: `_web.cpp` for the browser, in place of the
    # desktop files listed in ZORBEL_DESKTOP_ONLY_SOURCES.
    if(EMSCRIPTEN)
      foreach(desktop IN LISTS ZORBEL_DESKTOP_ONLY_SOURCES)
        list(REMOVE_ITEM found ${CMAKE_SOURCE_DIR}/${desktop})
      endforeach()
    else()
      list(FILTER found EXCLUDE REGEX "_web\\.cpp$")
    endif()
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# zorbel_subsystem(name FOLDER src/x [EXCLUDE file...] [DEPS target...])
# One static library of a subsystem folder of src/. It publishes only its own
# headers: their include root is a folder of the build that holds just this
# subsystem (build/include/<name>/x -> src/x), so a target can include only
# the subsystems it links, and an include against the layer order fails to
# compile. DEPS are linked publicly and must already exist.
function(zorbel_subsystem name)
  cmake_parse_arguments(ARG "" "FOLDER" "EXCLUDE;DEPS" ${ARGN})
  zorbel_collect_sources(sources ${ARG_FOLDER})
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "subsystem ${name} (${ARG_FOLDER}) has no sources")
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "subsystem ${name} depends on ${dep}, which is not defined (yet)")
    endif()
  endforeach()

  string(REGEX REPLACE "^src/" "" published ${ARG_FOLDER})
  set_property(GLOBAL APPEND PROPERTY ZORBEL_SUBSYSTEM_FOLDERS ${published})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${published} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${ARG_FOLDER} ${root}/${published} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  zorbel_warnings(${name})
endfunction()

# zorbel_test(name label dir... [LIBS lib...])
# One GoogleTest program of every .cpp under the given test folders.
function(zorbel_test name label)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  zorbel_collect_sources(sources ${ARG_UNPARSED_ARGUMENTS})
  if(NOT sources)
    message(FATAL_ERROR "test program ${name} has no sources")
  endif()
  foreach(lib IN LISTS ARG_LIBS)
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "test program ${name} needs ${lib}, which is not defined")
    endif()
  endforeach()
  add_executable(${name} ${sources})
  zorbel_warnings(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZORBEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZORBEL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()

# zorbel_library(name dir [EXCLUDE file...]): a static library of every .cpp
# under a folder outside src/ (the server, test helpers), whose headers are
# included by their path from the checkout's root ("server/server.h").
function(zorbel_library name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  zorbel_collect_sources(sources ${dir})
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "library ${name} (${dir}) has no sources")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  zorbel_warnings(${name})
endfunction()
