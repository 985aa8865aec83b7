# Fails on every `instance()` accessor under src/ that is written by hand instead of coming from
# platform::Singleton (src/platform/core/Singleton.h), which makes the object and puts its reset on
# the process's reset list. Run as `cmake -DSOURCE_DIR=<repo> -P CheckSingletons.cmake`.
#
# An accessor that only shares the name (it hands out something the class does not make, such as
# the running game) is accepted when the line before it says why, in a comment that starts with
# "// Not a singleton:".
cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckSingletons: SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT sources)
set(offences "")
foreach(source IN LISTS sources)
  if(source STREQUAL "src/platform/core/Singleton.h")
    continue()
  endif()
  file(READ "${SOURCE_DIR}/${source}" text)
  if(NOT text MATCHES "instance[ \t]*\\([ \t]*\\)")
    continue()
  endif()
  # One list entry a line; semicolons and brackets would split or merge entries.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<bracket>" text "${text}")
  string(REPLACE "]" "</bracket>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  set(previous "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(hit FALSE)
    # A declaration in a class: `static T& instance();`, `static T* instance() {`, ...
    if(line MATCHES "^[ \t]*(<bracket><bracket>[a-z_]+</bracket></bracket>[ \t]*)?static[ \t].*[ \t&*>]instance[ \t]*\\([ \t]*\\)")
      set(hit TRUE)
    # A definition outside the class: `T& T::instance() {` (a call never starts a line with a type
    # and never ends in a brace right after it).
    elseif(line MATCHES "^[A-Za-z_].*::instance[ \t]*\\([ \t]*\\)[ \t]*(const[ \t]*)?({|$)"
           AND NOT line MATCHES "^[ \t]*(return|if|for|while|auto)[ \t(]")
      set(hit TRUE)
    endif()
    if(hit AND NOT previous MATCHES "^[ \t]*// Not a singleton:")
      string(REPLACE "<semicolon>" ";" shown "${line}")
      string(REPLACE "<bracket>" "[" shown "${shown}")
      string(REPLACE "</bracket>" "]" shown "${shown}")
      string(STRIP "${shown}" shown)
      list(APPEND offences "${source}:${number}: ${shown}")
    endif()
    set(previous "${line}")
  endforeach()
endforeach()

if(offences)
  foreach(offence IN LISTS offences)
    message(NOTICE "${offence}")
  endforeach()
  list(LENGTH offences count)
  message(FATAL_ERROR "CheckSingletons: ${count} instance() accessors above are written by hand: "
                      "derive the class from platform::Singleton")
endif()
message(STATUS "CheckSingletons: every instance() accessor comes from platform::Singleton")
