# `cmake --build BUILD --target number_forms_exhaustive` compares the number forms with the
# slow model for all 2^32 bit patterns of a single, on every core (long: see the program).
# Not part of ctest.
if(ORV_TESTS)
  add_executable(orv_number_forms_all_singles EXCLUDE_FROM_ALL
    tests/exhaustive/number_forms_all_singles.cpp)
  target_compile_options(orv_number_forms_all_singles PRIVATE ${ORV_WARNINGS})
  target_link_libraries(orv_number_forms_all_singles PRIVATE orv_test_support pthread)
  add_custom_target(number_forms_exhaustive
    COMMAND nice -n 19 $<TARGET_FILE:orv_number_forms_all_singles>
    DEPENDS orv_number_forms_all_singles USES_TERMINAL)
endif()
