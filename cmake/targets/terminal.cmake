# The terminal display's checks read the program's bytes with a real terminal emulator
# (libvterm, tests only) and run the program under pseudo-terminals; the byte count of a
# full report screen is printed by its own measurement program.

if(ORV_TESTS)
  target_link_libraries(orv_tests PRIVATE vterm util)
endif()

# The byte count of the worked example's full report screen, printed for each style.
if(ORV_TESTS)
  add_executable(orv_terminal_bytes bench/terminal_bytes_bench.cpp tests/support/test_machine.cpp)
  target_include_directories(orv_terminal_bytes PRIVATE tests)
  target_compile_options(orv_terminal_bytes PRIVATE ${ORV_HOSTED_WARNINGS})
  target_link_libraries(orv_terminal_bytes PRIVATE orv_hosted orv_core)
endif()
