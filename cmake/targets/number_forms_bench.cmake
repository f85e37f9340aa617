# `cmake --build BUILD --target orv_number_forms_bench && BUILD/orv_number_forms_bench`
# prints the median time of one call of each number form (and of the single's arithmetic)
# on the report's own values and near the ends of the single range. A benchmark, not a test.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(orv_number_forms_bench bench/number_forms_bench.cpp)
  target_compile_options(orv_number_forms_bench PRIVATE ${ORV_WARNINGS})
  target_link_libraries(orv_number_forms_bench PRIVATE orv_core orv_hosted benchmark::benchmark)
endif()
