# The Windows zip (`cpack -G ZIP` in build/windows): orvandelmuir.exe, machines\, the README
# (its pages and pictures in docs\), the manual pages and the licence, all in one folder,
# and ORVANDEL.COM for the DOS emulators people run on Windows (built in this tree by the
# same bcc).
install(TARGETS orvandelmuir RUNTIME DESTINATION .)
if(ORV_DOS)
  install(FILES ${ORV_DOS_DIR}/ORVANDEL.COM DESTINATION .)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/machines/ DESTINATION machines FILES_MATCHING PATTERN "*.ini")
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs
  FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The manual pages as HTML beside the program, as its help names them: Windows has no man,
# and a browser opens these. groff stamps its output with the time it ran, which is left out
# so that the zip is made the same each time.
find_program(ORV_GROFF groff REQUIRED)
set(ORV_HTML_MANUALS)
foreach(page orvandelmuir.1 orvandelmuir-profile.5)
  get_filename_component(name ${page} NAME_WLE)
  set(html ${CMAKE_BINARY_DIR}/${name}.html)
  add_custom_command(OUTPUT ${html}
    COMMAND ${ORV_GROFF} -man -Thtml ${PROJECT_SOURCE_DIR}/man/${page} > ${html}.groff
    COMMAND sed "/^<!-- CreationDate:/d" ${html}.groff > ${html}
    COMMAND ${CMAKE_COMMAND} -E rm ${html}.groff
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page} COMMENT "Writing ${name}.html" VERBATIM)
  list(APPEND ORV_HTML_MANUALS ${html})
endforeach()
add_custom_target(orv_html_manuals ALL DEPENDS ${ORV_HTML_MANUALS})
install(FILES ${ORV_HTML_MANUALS} DESTINATION .)

set(CPACK_PACKAGE_NAME orvandelmuir)
set(CPACK_PACKAGE_VENDOR "The Orvandelmuir developers")
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)
