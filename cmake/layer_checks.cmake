# One program for each library layer, linking every object of that layer and only the
# layers it declares: a symbol the layer uses without linking its layer fails that link, and
# a header it includes from a layer it does not link fails its compile. The build label's
# test builds each of them alone in a fresh tree (tests/build/each_layer_alone.sh).
set(ORV_LAYERS orv_base orv_machine orv_message orv_profile orv_simulated orv_host
  orv_monitor orv_terminal orv_cli orv_picture orv_picture_files orv_linux_host orv_linux_output
  orv_linux_terminal orv_linux_program orv_windows_host_rules orv_windows_output_rules)
set(ORV_LAYER_CHECK_MAIN ${CMAKE_BINARY_DIR}/layer_check_main.cpp)
file(WRITE ${ORV_LAYER_CHECK_MAIN} "int main() { return 0; }\n")
foreach(layer ${ORV_LAYERS})
  add_executable(${layer}_alone EXCLUDE_FROM_ALL ${ORV_LAYER_CHECK_MAIN})
  target_link_libraries(${layer}_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>"
    orv_hosted_flags)
endforeach()
# The check's own proof: a file of the ground floor that includes a header of the Linux
# program does not compile.
add_executable(orv_stray_include_alone EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/tests/build/stray_include.cpp)
target_link_libraries(orv_stray_include_alone PRIVATE orv_base orv_hosted_flags)
