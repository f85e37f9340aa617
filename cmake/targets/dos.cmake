# ORVANDEL.COM, the report for real-mode DOS: the portable core and the DOS platform,
# compiled by the host g++ as 16-bit code and linked into a flat .COM image without any
# library. Beside it ORVFACTS.COM, the test program that notes a DOS machine's facts, runs
# ORVANDEL.COM and reads the screen back; and the checks of the image and the DOSBox runs.

option(ORV_DOS "Build ORVANDEL.COM for real-mode DOS (needs g++-multilib)" ON)
if(NOT ORV_DOS)
  return()
endif()

find_program(ORV_LD ld REQUIRED)
find_program(ORV_OBJCOPY objcopy REQUIRED)
find_program(ORV_OBJDUMP objdump REQUIRED)

set(ORV_DOS_DIR ${CMAKE_BINARY_DIR}/dos)
set(ORV_DOS_PLATFORM ${CMAKE_SOURCE_DIR}/src/platform/dos)
set(ORV_DOS_CXX_FLAGS
  -m16 -march=i386 -mgeneral-regs-only -ffreestanding -fno-exceptions -fno-rtti -fno-pic
  -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-threadsafe-statics
  -fno-stack-protector -fno-stack-clash-protection -fcf-protection=none
  -mpreferred-stack-boundary=2 -mregparm=3 -ffunction-sections -fdata-sections -nostdlib -Os
  -std=c++20 ${ORV_WARNINGS} -I${CMAKE_SOURCE_DIR}/src)

# 16-bit objects of the given sources, under dos/obj/ in the build tree.
function(orv_dos_objects result)
  set(objects)
  foreach(source ${ARGN})
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
    set(object ${ORV_DOS_DIR}/obj/${name}.o)
    get_filename_component(object_dir ${object} DIRECTORY)
    if(source MATCHES "\\.S$")
      set(flags -m16 -march=i386)
    else()
      set(flags ${ORV_DOS_CXX_FLAGS})
    endif()
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${object_dir}
      COMMAND ${CMAKE_CXX_COMPILER} ${flags} -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source} DEPFILE ${object}.d
      COMMENT "Compiling ${name} for DOS" COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  set(${result} ${objects} PARENT_SCOPE)
endfunction()

# Links the objects into NAME.elf (kept for the checks) and the flat image NAME.
function(orv_dos_image name)
  set(elf ${ORV_DOS_DIR}/${name}.elf)
  set(image ${ORV_DOS_DIR}/${name})
  add_custom_command(OUTPUT ${image} ${elf}
    COMMAND ${ORV_LD} -m elf_i386 -nostdlib --gc-sections --no-warn-rwx-segments -T ${ORV_DOS_PLATFORM}/link.ld
      -Map=${elf}.map -o ${elf} ${ARGN}
    COMMAND ${ORV_OBJCOPY} -O binary ${elf} ${image}
    DEPENDS ${ARGN} ${ORV_DOS_PLATFORM}/link.ld
    COMMENT "Linking ${name}" VERBATIM)
endfunction()

file(GLOB ORV_DOS_PLATFORM_SOURCES CONFIGURE_DEPENDS ${ORV_DOS_PLATFORM}/*.cpp)
list(FILTER ORV_DOS_PLATFORM_SOURCES EXCLUDE REGEX ".*/dos/main\\.cpp$")
orv_dos_objects(ORV_DOS_START ${ORV_DOS_PLATFORM}/start.S)
orv_dos_objects(ORV_DOS_PLATFORM_OBJECTS ${ORV_DOS_PLATFORM_SOURCES})
orv_dos_objects(ORV_DOS_CORE_OBJECTS ${ORV_CORE_SOURCES})
orv_dos_objects(ORV_DOS_MAIN_OBJECT ${ORV_DOS_PLATFORM}/main.cpp)
file(GLOB ORV_DOS_FACTS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/dos/facts/*.cpp)
orv_dos_objects(ORV_DOS_FACTS_OBJECTS ${ORV_DOS_FACTS_SOURCES})
orv_dos_objects(ORV_DOS_FATAL_OBJECTS ${CMAKE_SOURCE_DIR}/tests/dos/fatal/fatal_stop_trigger.cpp)

orv_dos_image(ORVANDEL.COM ${ORV_DOS_START} ${ORV_DOS_MAIN_OBJECT} ${ORV_DOS_CORE_OBJECTS}
  ${ORV_DOS_PLATFORM_OBJECTS})
add_custom_target(orvandel_com ALL DEPENDS ${ORV_DOS_DIR}/ORVANDEL.COM)

if(ORV_TESTS)
  # The image shares one 64 KB segment with its data and stack.
  add_test(NAME dos_image_size
    COMMAND ${CMAKE_SOURCE_DIR}/tests/dos/check_image.sh size ${ORV_DOS_DIR}/ORVANDEL.COM 32768)
  add_test(NAME dos_image_has_no_x87
    COMMAND ${CMAKE_SOURCE_DIR}/tests/dos/check_image.sh x87 ${ORV_DOS_DIR}/ORVANDEL.COM.elf
      ${ORV_OBJDUMP})
  set_tests_properties(dos_image_size dos_image_has_no_x87 PROPERTIES LABELS dos)

  orv_dos_image(ORVFACTS.COM ${ORV_DOS_START} ${ORV_DOS_FACTS_OBJECTS} ${ORV_DOS_PLATFORM_OBJECTS})
  orv_dos_image(ORVFATAL.COM ${ORV_DOS_START} ${ORV_DOS_FATAL_OBJECTS} ${ORV_DOS_CORE_OBJECTS}
    ${ORV_DOS_PLATFORM_OBJECTS})
  add_custom_target(orv_dos_test_programs ALL
    DEPENDS ${ORV_DOS_DIR}/ORVFACTS.COM ${ORV_DOS_DIR}/ORVFATAL.COM)

  file(GLOB ORV_DOSBOX_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/dos/*_test.cpp)
  add_executable(orv_dosbox_tests ${ORV_DOSBOX_TEST_SOURCES}
    ${CMAKE_SOURCE_DIR}/tests/support/screen_golden.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/test_machine.cpp)
  target_include_directories(orv_dosbox_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(orv_dosbox_tests PRIVATE ${ORV_HOSTED_WARNINGS})
  target_link_libraries(orv_dosbox_tests PRIVATE orv_hosted orv_core GTest::gtest GTest::gtest_main)
  add_dependencies(orv_dosbox_tests orvandel_com orv_dos_test_programs)
  target_compile_definitions(orv_dosbox_tests PRIVATE
    ORV_DOS_DIR="${ORV_DOS_DIR}" ORV_DOSBOX_RUN="${CMAKE_SOURCE_DIR}/tests/dos/run_dosbox.sh")
  gtest_discover_tests(orv_dosbox_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS dos)
endif()
