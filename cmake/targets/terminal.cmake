# The terminal display's checks read the program's bytes with a real terminal emulator
# (libvterm, tests only) and run the program under pseudo-terminals; the byte count of a
# full report screen is printed by its own measurement program.

if(ORV_TESTS)
  target_link_libraries(orv_tests PRIVATE vterm util)
endif()
