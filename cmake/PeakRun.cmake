# Shared build rules: warnings, one library per module, and linking that keeps the types that
# register themselves by name from static initialisers.

set(PEAKRUN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang spells g++'s -Wshadow=local its own way (the fuzz preset builds with clang).
  list(TRANSFORM PEAKRUN_WARNINGS REPLACE "^-Wshadow=local$" "-Wshadow-uncaptured-local")
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # g++ 12 warns falsely about "literal" + std::string at -O2 (GCC bug 105329).
  list(APPEND PEAKRUN_WARNINGS -Wno-restrict)
endif()

# peakrun_module(<target> DIR <dir> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# Sources are every .cpp under <dir>/src; public headers live in <dir>/include.
function(peakrun_module target)
  cmake_parse_arguments(M "" "DIR" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/src/*.cpp)
  if(NOT sources)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
  endif()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${M_DIR}/include PRIVATE ${M_DIR}/src)
  target_compile_options(${target} PRIVATE ${PEAKRUN_WARNINGS})
  target_link_libraries(${target} PUBLIC ${M_PUBLIC_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()

# Our libraries are object libraries: an executable gets every object file of each library it
# names directly (and none through another library), so types registered by name in a source file
# that nothing else references still reach it, and no file is linked twice. Name every library the
# executable needs.
function(peakrun_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# peakrun_test(<name> DIR <dir> LIBS ...): one test executable from every .cpp in <dir>; each
# GoogleTest case runs in its own process through CTest discovery.
function(peakrun_test name)
  cmake_parse_arguments(T "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${PEAKRUN_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  peakrun_link_whole(${name} ${T_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main peakrun_test_support)
  target_compile_definitions(${name} PRIVATE PEAKRUN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "PEAKRUN_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
