# A profile read under address-space limits: AddressSanitizer reserves far more address
# space than any such limit, so the sanitizer build skips that test and the release build
# runs it among its own checks.
if(ORV_TESTS AND NOT ORV_SANITIZE)
  add_test(NAME profile_memory_limit COMMAND orv_e2e_tests --gtest_filter=ProfileMemoryLimit.*)
  set_tests_properties(profile_memory_limit PROPERTIES LABELS memory)
endif()
