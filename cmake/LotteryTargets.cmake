# lottery_library(name DIRS dir... DEPS target...)
# A static library of every .cpp under the given folders (recursively).
# A library with no sources yet is an interface library carrying its deps.
function(lottery_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # platform/hge's SDL back-end belongs to the frame library, not to the bare API.
  if(name STREQUAL "hgeapi")
    list(FILTER sources EXCLUDE REGEX "/platform/hge/sdl/")
  endif()
  # The fuzz build compiles the GBK copies (see LOTTERY_FUZZ).
  list(TRANSFORM sources REPLACE "^${CMAKE_SOURCE_DIR}/" "${LOTTERY_SOURCE_ROOT}/")
  if(sources)
    add_library(${name} STATIC ${sources})
    if(TARGET gbk_sources)
      add_dependencies(${name} gbk_sources)
    endif()
    target_include_directories(${name} PUBLIC ${LOTTERY_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${LOTTERY_SOURCE_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# lottery_test_suite(area): tests/<area>/*.cpp become the executable <area>_tests,
# linked with everything the client is made of and with the shared fakes.
# Extra dependencies of a suite may be listed in tests/<area>/deps.txt
# (one target per line); by default a suite links the whole client.
function(lottery_test_suite area)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(deps clientcore)
  if(EXISTS ${CMAKE_SOURCE_DIR}/tests/${area}/deps.txt)
    file(STRINGS ${CMAKE_SOURCE_DIR}/tests/${area}/deps.txt deps)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${area}/deps.txt)
  endif()
  add_executable(${area}_tests ${sources})
  target_link_libraries(${area}_tests PRIVATE ${deps} testsupport GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${area}_tests PRIVATE
    LOTTERY_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LOTTERY_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${area}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

include(GoogleTest)
