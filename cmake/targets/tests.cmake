# The test programs, one for each label, so that `ctest -L unit` runs only the fast ones:
#   unit  in-process tests of the code;
#   e2e   the program itself, run as a child process, on a pseudo-terminal or inside tmux.
# The DOSBox tests (label dos) are in dos.cmake, the fuzzer (label fuzz) in profile_fuzz.cmake.
if(NOT ORV_TESTS)
  return()
endif()

set(ORV_UNIT_TESTS
  color_bars configuration console date_line dos_switches frame host_fixtures host_rules
  host_screen machine_capture monitor_look number_forms picture printable probes profile_keys
  profile_parser profile_writer report_screen single terminal_capabilities terminal_encoder
  weekday)
set(ORV_E2E_TESTS command_line describe_round_trip host_end_to_end message_terminal
  output_targets profile_errors profile_memory program_picture screen_image terminal_pty)

# Each tests/NAME_test.cpp is in one of the two lists; a new one must be placed by hand.
file(GLOB ORV_TEST_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests
  ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
foreach(test_file ${ORV_TEST_FILES})
  string(REGEX REPLACE "_test\\.cpp$" "" test_name ${test_file})
  if(NOT test_name IN_LIST ORV_UNIT_TESTS AND NOT test_name IN_LIST ORV_E2E_TESTS)
    message(FATAL_ERROR "tests/${test_file} is in neither ORV_UNIT_TESTS (in-process) nor "
      "ORV_E2E_TESTS (runs the program) of cmake/targets/tests.cmake")
  endif()
endforeach()

# What the tests share: golden screens, test machines, command runs, a terminal emulator
# (libvterm) that reads the program's bytes back, the picture's drawing and libpng to read
# pictures back.
file(GLOB ORV_TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
list(REMOVE_ITEM ORV_TEST_SUPPORT_SOURCES ${CMAKE_SOURCE_DIR}/tests/support/test_paths.cpp)
add_library(orv_test_support STATIC ${ORV_TEST_SUPPORT_SOURCES})
target_include_directories(orv_test_support PUBLIC tests)
target_compile_options(orv_test_support PRIVATE ${ORV_HOSTED_WARNINGS})
target_link_libraries(orv_test_support PUBLIC orv_picture orv_hosted orv_core GTest::gtest vterm util
  PNG::PNG ZLIB::ZLIB)

# A test program of the named tests with the given label. test_paths.cpp tells the tests
# where the source tree and the program under test are.
function(orv_test_program target label)
  list(TRANSFORM ARGN PREPEND tests/ OUTPUT_VARIABLE sources)
  list(TRANSFORM sources APPEND _test.cpp)
  add_executable(${target} ${sources} tests/support/test_paths.cpp)
  target_compile_options(${target} PRIVATE ${ORV_HOSTED_WARNINGS})
  target_link_libraries(${target} PRIVATE orv_test_support GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE ORV_SOURCE_DIR_PATH="${CMAKE_SOURCE_DIR}"
    ORV_PROGRAM_PATH="$<TARGET_FILE:orvandelmuir>")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
endfunction()

orv_test_program(orv_unit_tests unit ${ORV_UNIT_TESTS})
# The DOS command line's switches are plain code, so they are tested here as well.
target_sources(orv_unit_tests PRIVATE src/platform/dos/switches.cpp)
orv_test_program(orv_e2e_tests e2e ${ORV_E2E_TESTS})
add_dependencies(orv_e2e_tests orvandelmuir)

# The build itself: no file is made by the rules of two targets (under make -j both would
# write it at once). The check is shown its fault on a small project that has it.
add_test(NAME build_no_shared_outputs
  COMMAND ${CMAKE_SOURCE_DIR}/tests/build/no_shared_outputs.sh ${CMAKE_SOURCE_DIR}
    ${CMAKE_BINARY_DIR}/build_check/orvandelmuir -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DORV_TESTS=ON -DORV_DOS=ON)
add_test(NAME build_check_finds_a_shared_output
  COMMAND ${CMAKE_SOURCE_DIR}/tests/build/no_shared_outputs.sh
    ${CMAKE_SOURCE_DIR}/tests/build/shared_output ${CMAKE_BINARY_DIR}/build_check/shared_output)
set_tests_properties(build_check_finds_a_shared_output PROPERTIES
  PASS_REGULAR_EXPRESSION "shared\\.txt is made by the rules of first and second")
set_tests_properties(build_no_shared_outputs build_check_finds_a_shared_output
  PROPERTIES LABELS build)
