# The DOS programs: their C compiled by Debian's bcc as 8086 code (docs/CLEAN_C.md), their
# assembly by NASM, each linked by ld86 into a .COM image whose data, uninitialised data and
# stack take a segment of their own (src/platform/dos/start.asm).

find_program(ORV_BCC bcc REQUIRED)
find_program(ORV_LD86 ld86 REQUIRED)
find_program(ORV_AR86 ar86 REQUIRED)
find_program(ORV_NASM nasm REQUIRED)
find_program(ORV_OBJDUMP objdump REQUIRED)
set(ORV_DOS_DIR ${CMAKE_BINARY_DIR}/dos)
set(ORV_BCC_FLAGS -0 -Md -ansi -O -Dconst=)
get_filename_component(ORV_DOS_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/../src/platform/dos ABSOLUTE)

# The core's C sources, as its layers recorded them (orv_core_sources).
get_property(ORV_CORE_C_SOURCES GLOBAL PROPERTY ORV_CORE_C_SOURCES)

# The program's version for the C of the DOS programs.
set(ORV_DOS_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated/dos)
file(CONFIGURE OUTPUT ${ORV_DOS_INCLUDE_DIR}/program_version.h
  CONTENT "#ifndef ORV_PROGRAM_VERSION_H\n#define ORV_PROGRAM_VERSION_H\n\n#define PROGRAM_VERSION \"@PROJECT_VERSION@\"\n\n#endif\n")

# Of bcc's library only the helpers of its own code generation (multiplication, division and
# shifts of int and long): a program that calls anything else of the library fails to link.
# ld86 links only the modules that a linked one names, so every program is given them all.
# A host tool's library: the Windows cross build looks for it outside its target's root too.
find_file(ORV_BCC_LIBRARY libdos.a PATHS /usr/lib/bcc NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  REQUIRED)
set(ORV_BCC_HELPERS_DIR ${CMAKE_BINARY_DIR}/bcc_helpers)
execute_process(COMMAND ${ORV_AR86} t ${ORV_BCC_LIBRARY} OUTPUT_VARIABLE members
  COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "__[il][a-z]*\\.o" helpers "${members}")
file(MAKE_DIRECTORY ${ORV_BCC_HELPERS_DIR})
execute_process(COMMAND ${ORV_AR86} x ${ORV_BCC_LIBRARY} ${helpers}
  WORKING_DIRECTORY ${ORV_BCC_HELPERS_DIR} COMMAND_ERROR_IS_FATAL ANY)
list(TRANSFORM helpers PREPEND ${ORV_BCC_HELPERS_DIR}/ OUTPUT_VARIABLE ORV_BCC_HELPERS)

# The object of one DOS source (.c by bcc, .asm by NASM), in folder, into the list named by
# objects_variable. bcc writes no dependency file, so the host compiler's preprocessor lists
# the headers, in its assembly mode, which lets bcc's #asm and #endasm pass.
function(orv_bcc_object folder source objects_variable)
  get_filename_component(source ${source} ABSOLUTE)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
  set(object ${folder}/${name}.o)
  get_filename_component(object_dir ${object} DIRECTORY)
  set(includes -I${PROJECT_SOURCE_DIR}/src -I${ORV_DOS_INCLUDE_DIR})
  if(source MATCHES "\\.asm$")
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${object_dir}
      COMMAND ${ORV_NASM} -f as86 -w+error -o ${object} ${source}
      DEPENDS ${source} COMMENT "Assembling ${name} for DOS" VERBATIM)
  else()
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${object_dir}
      COMMAND ${CMAKE_CXX_COMPILER} -x assembler-with-cpp -D__BCC__ ${includes} -MM -MT ${object} -MF ${object}.d
        ${source}
      COMMAND ${ORV_BCC} ${ORV_BCC_FLAGS} ${includes} -c -o ${object} ${source}
      DEPENDS ${source} DEPFILE ${object}.d COMMENT "Compiling ${name} with bcc" VERBATIM)
  endif()
  set(${objects_variable} ${${objects_variable}} ${object} PARENT_SCOPE)
endfunction()

# A DOS program NAME (ORVANDEL.COM) in ${ORV_DOS_DIR}, made by the target TARGET from the
# given C and assembly sources, with the start-up first and the copy routine bcc calls; a
# source none of whose names the program uses is left out. NAME.map beside it lists every
# symbol's address (tests/dos/check_image.sh reads it). The target's ORV_BCC_SOURCES
# property lists the sources and ORV_BCC_OBJECTS the folder of their objects, where each
# object's dependency file (OBJECT.d) names the headers it was compiled from.
#   orv_bcc_program(TARGET target NAME name SOURCES file...)
function(orv_bcc_program)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;NAME" "SOURCES")
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}.objects)
  set(objects)
  set(sources)
  foreach(source ${ORV_DOS_PLATFORM_DIR}/start.asm ${arg_SOURCES}
      ${ORV_DOS_PLATFORM_DIR}/runtime.asm)
    get_filename_component(source ${source} ABSOLUTE)
    list(APPEND sources ${source})
    orv_bcc_object(${folder} ${source} objects)
  endforeach()
  set(image ${ORV_DOS_DIR}/${arg_NAME})
  add_custom_command(OUTPUT ${image} ${image}.map
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORV_DOS_DIR}
    COMMAND sh -c "\"$0\" \"$@\" > \"${image}.map\"" ${ORV_LD86} -0 -d -i -T100 -M -o ${image}
      ${objects} ${ORV_BCC_HELPERS}
    DEPENDS ${objects} COMMENT "Linking ${arg_NAME}" VERBATIM)
  add_custom_target(${arg_TARGET} ALL DEPENDS ${image})
  set_target_properties(${arg_TARGET} PROPERTIES ORV_BCC_SOURCES "${sources}"
    ORV_BCC_OBJECTS ${folder})
endfunction()
