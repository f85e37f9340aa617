# A libFuzzer target over the profile parser and the report of every machine it accepts,
# built by clang apart from the g++ build, and run for a minute as a test without a finding.
find_program(ORV_CLANGXX NAMES clang++-14 clang++)
if(NOT ORV_TESTS)
  return()
elseif(NOT ORV_CLANGXX)
  message(STATUS "clang++ not found: the profile fuzzer is not built")
  return()
endif()

set(ORV_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
set(ORV_FUZZER ${ORV_FUZZ_DIR}/profile_fuzzer)
set(ORV_FUZZ_FLAGS -std=c++20 -O1 -g -fno-sanitize-recover=all)

# One object for each source, each with the headers it read as its dependencies. The
# parser's faults show their bytes escaped as the Linux program's output does.
set(ORV_FUZZ_OBJECTS)
foreach(source ${CMAKE_SOURCE_DIR}/tests/fuzz/profile_fuzzer.cpp
    ${ORV_CORE_SOURCES} ${ORV_SIMULATED_SOURCES} ${ORV_PROFILE_SOURCES}
    ${CMAKE_SOURCE_DIR}/src/platform/linux/output/printable.cpp)
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
  set(object ${ORV_FUZZ_DIR}/obj/${name}.o)
  get_filename_component(object_dir ${object} DIRECTORY)
  add_custom_command(OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${object_dir}
    COMMAND ${ORV_CLANGXX} ${ORV_FUZZ_FLAGS} -fsanitize=fuzzer-no-link,address,undefined
      -I${CMAKE_SOURCE_DIR}/src -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source} DEPFILE ${object}.d
    COMMENT "Compiling ${name} for the fuzzer" VERBATIM)
  list(APPEND ORV_FUZZ_OBJECTS ${object})
endforeach()

add_custom_command(OUTPUT ${ORV_FUZZER}
  COMMAND ${ORV_CLANGXX} ${ORV_FUZZ_FLAGS} -fsanitize=fuzzer,address,undefined
    ${ORV_FUZZ_OBJECTS} -o ${ORV_FUZZER}
  DEPENDS ${ORV_FUZZ_OBJECTS}
  COMMENT "Linking the profile fuzzer" VERBATIM)
add_custom_target(profile_fuzzer ALL DEPENDS ${ORV_FUZZER})

set(ORV_FUZZ_CORPUS ${ORV_FUZZ_DIR}/corpus)
file(MAKE_DIRECTORY ${ORV_FUZZ_CORPUS})
add_test(NAME profile_fuzz
  COMMAND ${ORV_FUZZER} -max_total_time=60 -timeout=10 -rss_limit_mb=2048
          -max_len=8192 -dict=${CMAKE_SOURCE_DIR}/tests/fuzz/profile.dict
          -artifact_prefix=${ORV_FUZZ_DIR}/profile_fuzz_
          ${ORV_FUZZ_CORPUS} ${CMAKE_SOURCE_DIR}/machines)
set_tests_properties(profile_fuzz PROPERTIES LABELS fuzz TIMEOUT 180)
