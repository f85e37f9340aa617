# The Windows zip (`cpack -G ZIP` in build/windows): orvandelmuir.exe, machines\, the README
# and the licence, all in one folder.
install(TARGETS orvandelmuir RUNTIME DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/machines/ DESTINATION machines FILES_MATCHING PATTERN "*.ini")
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME orvandelmuir)
set(CPACK_PACKAGE_VENDOR "The Orvandelmuir developers")
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)
