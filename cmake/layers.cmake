# Each layer of the code is a target whose include directory holds only its own folders:
# a file sees the headers of the layers its target links and no others, so an include
# across a boundary the build does not allow fails to compile.

set(ORV_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# Gives TARGET an include root of its own that holds the given paths of src/ (folders or
# single headers), as they are included: "console", "platform/platform.h".
function(orv_layer_headers target)
  set(root ${ORV_LAYER_ROOTS}/${target})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# A library of hosted code: the hosted flags, and the whole-program optimisation of the
# release program where it applies.
function(orv_hosted_library target type)
  add_library(${target} ${type} ${ARGN})
  target_link_libraries(${target} PRIVATE orv_hosted_flags)
  if(ORV_STATIC)
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
  endif()
endfunction()

# Sources of the core: clean C (docs/CLEAN_C.md), which the hosted programs compile as C++
# and the DOS programs as C with bcc (cmake/dos.cmake takes the list recorded here).
function(orv_core_sources)
  set_source_files_properties(${ARGN} PROPERTIES LANGUAGE CXX)
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY ORV_CORE_C_SOURCES ${path})
  endforeach()
endfunction()

# A layer of the core: a hosted library of TYPE seeing FOLDER's headers and those of the
# given layers. The core's sources are clean C (docs/CLEAN_C.md): the hosted programs compile
# them as C++, and the DOS program compiles the same files as C with bcc. No RTTI: the core
# has no classes.
#   orv_core_layer(TARGET TYPE FOLDER SOURCES file... [LAYERS target...])
function(orv_core_layer target type folder)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SOURCES;LAYERS")
  orv_core_sources(${arg_SOURCES})
  orv_hosted_library(${target} ${type} ${arg_SOURCES})
  orv_layer_headers(${target} ${folder})
  target_compile_options(${target} PRIVATE -fno-rtti)
  target_link_libraries(${target} PUBLIC ${arg_LAYERS})
endfunction()
