# Unity batches for every library and program of the build. Two files in one batch share one
# translation unit, so their file-local helpers (an anonymous namespace's, a static function, a
# namespace-scope constant) must not share a name, and a file's `using namespace` or macro must not
# reach the files after it. unity_groups.py reads the sources and picks batches that keep to that,
# so that no source needs renaming for the unity build; a file the scan misreads can be taken out
# with the SKIP_UNITY_BUILD_INCLUSION source property.

find_package(Python3 COMPONENTS Interpreter)

function(vess_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vess_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(vess_unity_batches)
  if(NOT Python3_Interpreter_FOUND)
    message(WARNING "VESS_UNITY_BUILD needs python3 to choose the batches; building file by file")
    return()
  endif()
  vess_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(listing "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(srcs ${target} SOURCES)
    foreach(src IN LISTS srcs)
      if(src MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(path ${src} ABSOLUTE BASE_DIR ${dir})
      get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      if(NOT skip)
        string(APPEND listing "${target}\t${path}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/unity/sources.txt "${listing}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py ${VESS_UNITY_BATCH_SIZE}
                          ${CMAKE_BINARY_DIR}/unity/sources.txt ${CMAKE_BINARY_DIR}/unity/batches.txt
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake/unity_groups.py failed (${rc})")
  endif()
  file(STRINGS ${CMAKE_BINARY_DIR}/unity/batches.txt lines)
  set(batched_targets "")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 target)
    list(GET fields 1 group)
    list(GET fields 2 path)
    # A source two targets share gets the same batches in both (the same scan of the same list).
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${target}_${group}")
    list(APPEND batched_targets ${target})
  endforeach()
  list(REMOVE_DUPLICATES batched_targets)
  foreach(target IN LISTS batched_targets)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC spares a source's own anonymous types this warning, meant for headers; in a batch every
    # source is an included file.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endforeach()
endfunction()
