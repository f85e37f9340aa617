# `cmake --build BUILD --target speed` prints the cost of one report on this host beside the
# floor of any process (wall time, instructions, peak memory). A benchmark, not a test.
add_custom_target(speed
  COMMAND ${CMAKE_SOURCE_DIR}/bench/speed.sh ${CMAKE_BINARY_DIR}
  DEPENDS orvandelmuir
  USES_TERMINAL)
