# Helpers that keep every module's CMake code to a line or two: sources are found by glob, so
# adding a class means adding its two files.

add_library(vess_warnings INTERFACE)
target_compile_options(vess_warnings INTERFACE -Wall -Wextra $<$<BOOL:${VESS_WERROR}>:-Werror>)

add_library(vess_sanitizers INTERFACE)
if(VESS_SANITIZE)
  target_compile_options(vess_sanitizers INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(vess_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# vess_add_module(<target> DIR <dir under src/> [EXCLUDE <subdir>...] [DEPS <targets>...])
# A static library from every .cpp below the folder, minus the excluded subfolders (which are
# modules of their own).
function(vess_add_module target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS;EXCLUDE;EXTRA_DIRS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*.cpp)
  foreach(extra IN LISTS ARG_EXTRA_DIRS)
    file(GLOB_RECURSE more CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${extra}/*.cpp)
    list(APPEND srcs ${more})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/${ex}/")
  endforeach()
  # The fuzz tree: above the platform layer, only what the fuzz targets reach (CMakeLists.txt).
  if(VESS_FUZZ AND NOT ARG_DIR MATCHES "^platform(/|$)")
    set(reached "")
    foreach(src IN LISTS srcs)
      if(src IN_LIST VESS_FUZZ_REACH)
        list(APPEND reached ${src})
      endif()
    endforeach()
    set(srcs ${reached})
  endif()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} vess_sanitizers PRIVATE vess_warnings ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vess_add_tests(<target> DIR <dir under tests/> [EXCLUDE <subdir>...] [SUPPORT <lib>] LIBS <targets>...)
# One GoogleTest program per module, its cases registered with CTest one by one.
function(vess_add_tests target)
  # SUPPORT: the shared test support library (vess_testsupport unless given).
  cmake_parse_arguments(ARG "" "DIR;SUPPORT" "LIBS;EXCLUDE;LABELS" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT vess_testsupport)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/${ex}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  # Fixtures are found from the source tree itself: __FILE__ may be relative under a compiler cache.
  target_compile_definitions(${target} PRIVATE VESS_TESTS_DIR="${CMAKE_SOURCE_DIR}/tests")
  # The test programs' own code is a third of a clean build's compiling, most of it the optimiser's
  # work on the assertion macros; at -O1 it compiles in two thirds of the time and keeps the
  # warnings that need the data-flow passes. The code under test keeps the build type's level. The
  # sanitizer tree leaves the warnings to the main build and compiles the test programs' own code
  # unoptimised: instrumented, it compiles in half the time, and its longest units were the last
  # minute of that tree's build.
  if(VESS_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} ${ARG_SUPPORT} GTest::gtest GTest::gmock vess_warnings
                                          vess_sanitizers)
  set(props ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${target}."
                       PROPERTIES ${props})
endfunction()

# Build secrets: the request-signing constant and the user id of the Credentials header are one
# setting read by the client and the local game server alike. They live in a generated header so
# that neither side spells them out; nothing may log them.
set(VESS_SIGNING_KEY "q7Lm2" CACHE STRING "Five-character request-signing constant shared with the game server")
set(VESS_CREDENTIALS_USER "vesscli" CACHE STRING "Seven-letter user id of the Credentials header")
if(NOT VESS_SIGNING_KEY MATCHES "^[A-Za-z0-9]....$" OR NOT VESS_SIGNING_KEY MATCHES "^[A-Za-z0-9]*$")
  message(FATAL_ERROR "VESS_SIGNING_KEY must be five letters or digits")
endif()
if(NOT VESS_CREDENTIALS_USER MATCHES "^[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]$")
  message(FATAL_ERROR "VESS_CREDENTIALS_USER must be seven letters")
endif()
# The header carries the framework's name: the framework reads it, and includes nothing of the game.
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSecrets.h.in ${CMAKE_BINARY_DIR}/generated/r51core/backend/BuildSecrets.h
               @ONLY)
# A build folder from before the move still holds the old copy; gone, it cannot hide a stale include.
file(REMOVE ${CMAKE_BINARY_DIR}/generated/vess/BuildSecrets.h)
add_library(vess_build_secrets INTERFACE)
target_include_directories(vess_build_secrets INTERFACE ${CMAKE_BINARY_DIR}/generated)
