# Lists every include inside the game library that points up its folder order, and fails when
# there is one. The order and why it is so are in src/vess/README.md; keep the two together.
#
#   cmake -DVESS_DIR=<path to src/vess> [-DSOURCE_ROOT=<repository>] -P CheckVessLayers.cmake
#
# A file may include files of its own layer and of the layers before it. A folder that is not in
# the order fails the check too: a new folder has to be given its place before it can be used.
cmake_minimum_required(VERSION 3.20)

if(NOT VESS_DIR OR NOT IS_DIRECTORY "${VESS_DIR}")
  message(FATAL_ERROR "CheckVessLayers: VESS_DIR must name the game library's folder (got '${VESS_DIR}')")
endif()
get_filename_component(VESS_DIR "${VESS_DIR}" ABSOLUTE)
# Paths are printed from SOURCE_ROOT when given, so that an editor can open them from the output.
set(shown_dir "${VESS_DIR}")
if(SOURCE_ROOT)
  file(RELATIVE_PATH shown_dir "${SOURCE_ROOT}" "${VESS_DIR}")
endif()

# Lowest first. Names joined by '|' share a layer and may include each other. A path with a '/'
# names a subfolder that has its own place; its parent folder's other files take the place of the
# parent's bare name.
set(layers
    common
    device
    events
    stage3DUI
    "datatypes|tutorial/datatypes"
    audio
    viz
    util
    "managers|UserState|quests|crafts/managers|crafts/util|crafts/helpers|crafts/datatypes|kingdomrevisits|tutorial|vaz|achievements"
    "ui|crafts/history|quests/ui|quests/helpers|crafts/ui/components/rewards|t4|kingdomrevisits/popup|syncedgame|tradingPost|tutorial/ui"
    "crafts|tradingPost/ui/views/details|messagecenter|friendladder"
    "worldengine|worldengine/collision/rtree"
    quests/ui/conversation
    screens/base
    "HOG|tutorial/misc"
    screens
    entities
    worldengine/collision
    clickHandlers
    fsm
    ui/stage3Doverlays/worldobjects
    entities/entityTypes
    "screens/map|tutorial/tutorialActions/highlightActions|tutorial/tutorialActions/gameControlActions|tutorial/tutorialActions/animationActions|tutorial/tutorialActions/sceneActions|tutorial/tutorialActions/conversation|tutorial/ui/conversation|tutorial/tutorialActions/waitActions|tutorial/tutorialActions/transitionActions"
    "VessSharedGame|VessMobile")

set(rank 0)
set(known "")
foreach(layer IN LISTS layers)
  string(REPLACE "|" ";" names "${layer}")
  foreach(name IN LISTS names)
    set(rank_of_${name} ${rank})
    list(APPEND known ${name})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The unit of a path below src/vess: the longest name in the order that is a prefix of its folders,
# or the file's own stem for a top-level file ("UserState.h" is the unit UserState).
function(unit_of relpath out)
  string(REGEX REPLACE "/[^/]*$" "" dir "${relpath}")
  if(dir STREQUAL relpath)
    string(REGEX REPLACE "\\.[^.]*$" "" stem "${relpath}")
    set(${out} "${stem}" PARENT_SCOPE)
    return()
  endif()
  set(best "")
  foreach(name IN LISTS known)
    if(dir STREQUAL name OR dir MATCHES "^${name}/")
      string(LENGTH "${name}" len)
      string(LENGTH "${best}" best_len)
      if(len GREATER best_len)
        set(best "${name}")
      endif()
    endif()
  endforeach()
  if(best STREQUAL "")
    string(REGEX REPLACE "/.*$" "" best "${dir}")
  endif()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${VESS_DIR}" "${VESS_DIR}/*.h" "${VESS_DIR}/*.hpp" "${VESS_DIR}/*.cpp")
list(SORT sources)

set(breaks 0)
set(unknown "")
set(include_regex "^[ \t]*#[ \t]*include[ \t]*[\"<]vess/([^\">]+)[\">]")
foreach(source IN LISTS sources)
  unit_of("${source}" from)
  if(NOT DEFINED rank_of_${from})
    list(APPEND unknown "${shown_dir}/${source}: its folder '${from}' has no place in the order")
    continue()
  endif()
  # Only the include lines are read first; the whole file is read to number a line only when one
  # of them breaks the order, which keeps the run short on the whole library.
  file(STRINGS "${VESS_DIR}/${source}" includes REGEX "${include_regex}")
  set(content "")
  set(search_from 0)
  foreach(line IN LISTS includes)
    string(REGEX MATCH "${include_regex}" _ "${line}")
    set(target "${CMAKE_MATCH_1}")
    unit_of("${target}" to)
    if(NOT DEFINED rank_of_${to})
      list(APPEND unknown "${shown_dir}/${source}: includes vess/${target}, whose folder '${to}' has no place in the order")
      continue()
    endif()
    if(rank_of_${to} LESS_EQUAL rank_of_${from})
      continue()
    endif()
    if(content STREQUAL "")
      file(READ "${VESS_DIR}/${source}" content)
    endif()
    # The same line may stand twice (behind #if branches): number each from after the last one.
    string(SUBSTRING "${content}" ${search_from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    math(EXPR at "${at} + ${search_from}")
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines line_no)
    math(EXPR line_no "${line_no} + 1")
    string(LENGTH "${line}" line_len)
    math(EXPR search_from "${at} + ${line_len}")
    message("${shown_dir}/${source}:${line_no}: ${from} includes vess/${target} (${to} sits above ${from})")
    math(EXPR breaks "${breaks} + 1")
  endforeach()
endforeach()

foreach(entry IN LISTS unknown)
  message("${entry}")
endforeach()
list(LENGTH unknown unknown_count)
if(breaks GREATER 0 OR unknown_count GREATER 0)
  message(FATAL_ERROR "${breaks} include(s) break the folder order of ${shown_dir} and ${unknown_count} path(s) "
                      "have no place in it; the order is in src/vess/README.md")
endif()
message("The includes of ${shown_dir} follow its folder order.")
