# `cmake --build BUILD --target number_forms_exhaustive` compares the number forms with the
# slow model for all 2^32 bit patterns of a single, on every core (long: see the program).
# Not part of ctest; the program is built with the rest, so that it always links.
if(ORV_TESTS)
  add_executable(orv_number_forms_all_singles tests/exhaustive/number_forms_all_singles.cpp)
  target_compile_options(orv_number_forms_all_singles PRIVATE ${ORV_WARNINGS})
  # The core first: the simulated PC after it answers the core's platform calls.
  target_link_libraries(orv_number_forms_all_singles PRIVATE
    orv_core orv_hosted orv_test_support pthread)
  add_custom_target(number_forms_exhaustive
    COMMAND nice -n 19 $<TARGET_FILE:orv_number_forms_all_singles>
    DEPENDS orv_number_forms_all_singles USES_TERMINAL)
endif()
