# ORVANDEL.COM, the report for real-mode DOS: the portable core and the DOS platform,
# compiled by the host g++ as 16-bit code and linked into a flat .COM image without any
# library. Beside it ORVFACTS.COM, the test program that notes a DOS machine's facts, runs
# ORVANDEL.COM and reads the screen back; ORVFATAL.COM, which stops the report on purpose;
# and the checks of the image and the DOSBox runs.

option(ORV_DOS "Build ORVANDEL.COM for real-mode DOS (needs g++-multilib)" ON)
if(NOT ORV_DOS)
  return()
endif()

# The start-up code is assembly, put through the same compiler driver as the C++.
set(CMAKE_ASM_COMPILER ${CMAKE_CXX_COMPILER})
enable_language(ASM)
find_program(ORV_LD ld REQUIRED)
find_program(ORV_OBJCOPY objcopy REQUIRED)
find_program(ORV_OBJDUMP objdump REQUIRED)

set(ORV_DOS_DIR ${CMAKE_BINARY_DIR}/dos)
set(ORV_DOS_PLATFORM ${CMAKE_SOURCE_DIR}/src/platform/dos)

# Each DOS object is compiled by one of these targets only; the images link them.
file(GLOB ORV_DOS_PLATFORM_SOURCES CONFIGURE_DEPENDS ${ORV_DOS_PLATFORM}/*.cpp)
list(REMOVE_ITEM ORV_DOS_PLATFORM_SOURCES ${ORV_DOS_PLATFORM}/main.cpp)
orv_dos_objects(orv_dos_start ${ORV_DOS_PLATFORM}/start.S)
orv_dos_objects(orv_dos_platform ${ORV_DOS_PLATFORM_SOURCES})
target_include_directories(orv_dos_platform PRIVATE ${CMAKE_BINARY_DIR}/generated)
orv_dos_objects(orv_dos_report ${ORV_DOS_PLATFORM}/main.cpp)

# Links the objects of the given object libraries, in this order, into NAME.elf (kept for
# the checks) and the flat image NAME, made by the target TARGET.
function(orv_dos_image target name)
  set(objects)
  foreach(library ${ARGN})
    list(APPEND objects $<TARGET_OBJECTS:${library}>)
  endforeach()
  set(elf ${ORV_DOS_DIR}/${name}.elf)
  set(image ${ORV_DOS_DIR}/${name})
  add_custom_command(OUTPUT ${image} ${elf}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORV_DOS_DIR}
    COMMAND ${ORV_LD} -m elf_i386 -nostdlib --gc-sections --no-warn-rwx-segments -T ${ORV_DOS_PLATFORM}/link.ld
      -Map=${elf}.map -o ${elf} ${objects}
    COMMAND ${ORV_OBJCOPY} -O binary ${elf} ${image}
    DEPENDS ${objects} ${ORV_DOS_PLATFORM}/link.ld
    COMMENT "Linking ${name}" COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${image})
  add_dependencies(${target} ${ARGN})
endfunction()

orv_dos_image(orvandel_com ORVANDEL.COM
  orv_dos_start orv_dos_report orv_core_freestanding orv_dos_platform)

if(ORV_TESTS)
  # The image shares one 64 KB segment with its data and stack.
  add_test(NAME dos_image_size
    COMMAND ${CMAKE_SOURCE_DIR}/tests/dos/check_image.sh size ${ORV_DOS_DIR}/ORVANDEL.COM 32768)
  add_test(NAME dos_image_has_no_x87
    COMMAND ${CMAKE_SOURCE_DIR}/tests/dos/check_image.sh x87 ${ORV_DOS_DIR}/ORVANDEL.COM.elf
      ${ORV_OBJDUMP})
  set_tests_properties(dos_image_size dos_image_has_no_x87 PROPERTIES LABELS dos)

  file(GLOB ORV_DOS_FACTS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/dos/facts/*.cpp)
  orv_dos_objects(orv_dos_facts ${ORV_DOS_FACTS_SOURCES})
  orv_dos_objects(orv_dos_fatal ${CMAKE_SOURCE_DIR}/tests/dos/fatal/fatal_stop_trigger.cpp)
  orv_dos_image(orv_dos_facts_com ORVFACTS.COM orv_dos_start orv_dos_facts orv_dos_platform)
  orv_dos_image(orv_dos_fatal_com ORVFATAL.COM
    orv_dos_start orv_dos_fatal orv_core_freestanding orv_dos_platform)

  file(GLOB ORV_DOSBOX_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/dos/*_test.cpp)
  add_executable(orv_dosbox_tests ${ORV_DOSBOX_TEST_SOURCES})
  target_compile_options(orv_dosbox_tests PRIVATE ${ORV_HOSTED_WARNINGS})
  target_link_libraries(orv_dosbox_tests PRIVATE orv_test_support GTest::gtest_main)
  add_dependencies(orv_dosbox_tests orvandel_com orv_dos_facts_com orv_dos_fatal_com)
  target_compile_definitions(orv_dosbox_tests PRIVATE
    ORV_DOS_DIR="${ORV_DOS_DIR}" ORV_DOSBOX_RUN="${CMAKE_SOURCE_DIR}/tests/dos/run_dosbox.sh")
  gtest_discover_tests(orv_dosbox_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS dos)
endif()
