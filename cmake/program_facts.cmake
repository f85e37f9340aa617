# The program's version and where it finds its shipped profiles, as a header written at
# configure time (the version is the project's, set once in CMakeLists.txt).
include(GNUInstallDirs)
set(ORV_MACHINES_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/orvandelmuir/machines)
file(RELATIVE_PATH ORV_MACHINES_FROM_BINDIR ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${ORV_MACHINES_INSTALL_DIR})
# On Windows the profiles are in machines\ beside the program, in the zip and in the build
# tree alike.
if(WIN32)
  set(ORV_MACHINES_FROM_BINDIR machines)
endif()
file(REAL_PATH ${CMAKE_BINARY_DIR} ORV_BUILD_TREE_DIR)
configure_file(${PROJECT_SOURCE_DIR}/cmake/program_facts.h.in
  ${CMAKE_BINARY_DIR}/generated/program_facts.h @ONLY)
add_library(orv_program_facts INTERFACE)
target_include_directories(orv_program_facts INTERFACE ${CMAKE_BINARY_DIR}/generated)
