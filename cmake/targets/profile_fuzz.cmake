# A libFuzzer target over the profile parser and the report of every machine it accepts,
# built by clang apart from the g++ build, and run for a minute as a test without a finding.
find_program(ORV_CLANGXX NAMES clang++-14 clang++)
if(ORV_TESTS AND ORV_CLANGXX)
  file(GLOB ORV_FUZZ_SOURCES CONFIGURE_DEPENDS
    src/report/*.cpp src/console/*.cpp src/probes/*.cpp src/platform/simulated/*.cpp src/profile/*.cpp
    src/platform/linux/output/printable.cpp)
  set(ORV_FUZZER ${CMAKE_BINARY_DIR}/profile_fuzzer)
  add_custom_command(
    OUTPUT ${ORV_FUZZER}
    COMMAND ${ORV_CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=all -I${CMAKE_SOURCE_DIR}/src
            ${CMAKE_SOURCE_DIR}/tests/fuzz/profile_fuzzer.cpp ${ORV_FUZZ_SOURCES} -o ${ORV_FUZZER}
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/profile_fuzzer.cpp ${ORV_FUZZ_SOURCES}
    COMMENT "Building the profile fuzzer with clang"
    VERBATIM)
  add_custom_target(profile_fuzzer ALL DEPENDS ${ORV_FUZZER})

  set(ORV_FUZZ_CORPUS ${CMAKE_BINARY_DIR}/profile_fuzz_corpus)
  file(MAKE_DIRECTORY ${ORV_FUZZ_CORPUS})
  add_test(NAME profile_fuzz
    COMMAND ${ORV_FUZZER} -max_total_time=60 -timeout=10 -rss_limit_mb=2048
            -max_len=8192 -dict=${CMAKE_SOURCE_DIR}/tests/fuzz/profile.dict
            -artifact_prefix=${CMAKE_BINARY_DIR}/profile_fuzz_
            ${ORV_FUZZ_CORPUS} ${CMAKE_SOURCE_DIR}/machines)
  set_tests_properties(profile_fuzz PROPERTIES LABELS fuzz TIMEOUT 180)
elseif(ORV_TESTS)
  message(STATUS "clang++ not found: the profile fuzzer is not built")
endif()
