# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it
# (`cpack -G DEB` in the release build): the program, its man pages, the shipped profiles
# where the program looks for them (beside bin/, see program_facts.cmake), ORVANDEL.COM when
# the DOS build is on, and the README with its pages.

include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(ORV_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/orvandelmuir)

# Man pages are installed compressed, as Debian requires; -n keeps the build reproducible.
find_program(ORV_GZIP gzip REQUIRED)
set(ORV_MAN_PAGES orvandelmuir.1 orvandelmuir-profile.5)
set(ORV_COMPRESSED_DOCS)
foreach(page ${ORV_MAN_PAGES} changelog)
  if(page STREQUAL "changelog")
    set(source ${CMAKE_SOURCE_DIR}/packaging/debian/changelog)
    set(compressed ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz)
  else()
    set(source ${CMAKE_SOURCE_DIR}/man/${page})
    set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  endif()
  get_filename_component(folder ${compressed} DIRECTORY)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" ${ORV_GZIP} ${source} ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${page}" VERBATIM)
  list(APPEND ORV_COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(orv_compressed_docs ALL DEPENDS ${ORV_COMPRESSED_DOCS})

install(FILES ${CMAKE_BINARY_DIR}/man/orvandelmuir.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/man/orvandelmuir-profile.5.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/machines/ DESTINATION ${ORV_MACHINES_INSTALL_DIR}
  FILES_MATCHING PATTERN "*.ini")
if(ORV_DOS)
  install(FILES ${ORV_DOS_DIR}/ORVANDEL.COM DESTINATION ${CMAKE_INSTALL_DATADIR}/orvandelmuir/dos)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${ORV_DOC_INSTALL_DIR} RENAME README)
# The pages and pictures the README links, in the folder its links name.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${ORV_DOC_INSTALL_DIR}/docs
  FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
# The shell completions, each where its shell looks for a command's own: bash-completion's
# completions/ (loaded on first use, by the command's name) and fish's
# vendor_completions.d/. zsh has no one folder: a zsh built for a prefix searches that
# prefix's zsh/site-functions/ (Debian's zsh too for /usr/local, the default prefix), while
# Debian's zsh keeps /usr/share/zsh/vendor-completions/ for its packages. So `cmake
# --install` puts it in site-functions/ (component zsh_site, which the package leaves out)
# and the package in vendor-completions/.
install(FILES ${CMAKE_SOURCE_DIR}/completions/orvandelmuir.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME orvandelmuir)
install(FILES ${CMAKE_SOURCE_DIR}/completions/_orvandelmuir
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions COMPONENT zsh_site)
install(FILES ${CMAKE_SOURCE_DIR}/completions/orvandelmuir.fish
  DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
# What only the Debian package holds: its copyright and changelog, its zsh completion's
# place, and the override for the static link, which is on purpose (the dynamic loader is
# most of a run's cost).
install(FILES ${CMAKE_SOURCE_DIR}/completions/_orvandelmuir
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright
  ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz DESTINATION ${ORV_DOC_INSTALL_DIR}
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME orvandelmuir
  COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME orvandelmuir)
set(CPACK_PACKAGE_VENDOR "The Orvandelmuir developers")
set(CPACK_PACKAGE_CONTACT "Orvandelmuir maintainers <maintainers@users.noreply.c-seed-3c02c303.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-screen report of a PC's configuration")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "orvandelmuir paints one 80 x 25 colour text screen that reports a PC's
configuration (model, memory, drives, ports, display, DOS version, extended
memory, processor, disk space) and today's date, then exits. It reports the
Linux host presented as the PC it would be, or any machine a profile
describes; profiles of historic IBM PCs and compatibles are included, as is
the same report for real-mode DOS.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The release program is linked statically: it depends on nothing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
# --png draws with the console font of console-setup-linux; without it only --png fails.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "console-setup-linux")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# One package of every component, the Debian-only files included.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
include(CPack)

if(ORV_TESTS)
  add_test(NAME install_and_move
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install/install_and_move.sh ${CMAKE_BINARY_DIR}
      ${CMAKE_SOURCE_DIR})
  add_test(NAME debian_package
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install/debian_package.sh ${CMAKE_BINARY_DIR}
      ${CMAKE_SOURCE_DIR})
  add_test(NAME man_pages
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install/man_pages.sh ${CMAKE_SOURCE_DIR}
      $<TARGET_FILE:orvandelmuir>)
  set_tests_properties(install_and_move debian_package man_pages PROPERTIES LABELS install)
endif()
