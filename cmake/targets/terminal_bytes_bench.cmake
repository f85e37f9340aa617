# `BUILD/orv_terminal_bytes` prints the byte count of the worked example's full report
# screen for each terminal style. A benchmark, not a test.
if(ORV_TESTS)
  add_executable(orv_terminal_bytes bench/terminal_bytes_bench.cpp)
  target_compile_options(orv_terminal_bytes PRIVATE ${ORV_HOSTED_WARNINGS})
  target_link_libraries(orv_terminal_bytes PRIVATE orv_test_support)
endif()
