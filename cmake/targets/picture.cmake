# The picture of the screen (--png): drawn with a console font, written with libpng. Only
# this library needs libpng and zlib; the static program takes Debian's static archives of
# both, so it still runs where they are not installed.

find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)

file(GLOB ORV_PICTURE_SOURCES CONFIGURE_DEPENDS src/platform/linux/picture/*.cpp)
add_library(orv_picture STATIC ${ORV_PICTURE_SOURCES})
target_include_directories(orv_picture PUBLIC src)
target_include_directories(orv_picture SYSTEM PUBLIC ${PNG_INCLUDE_DIRS} ${ZLIB_INCLUDE_DIRS})
target_compile_options(orv_picture PRIVATE ${ORV_HOSTED_WARNINGS})
target_link_libraries(orv_picture PUBLIC orv_hosted)
if(ORV_STATIC AND NOT ORV_SANITIZE)
  set_property(TARGET orv_picture PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
  target_link_libraries(orvandelmuir PRIVATE orv_picture -l:libpng16.a -l:libz.a m)
  # The archives' unreferenced sections (libpng's reading side, most of all) are left out,
  # so that the plain report, which never draws a picture, maps no more than it did.
  target_link_options(orvandelmuir PRIVATE -Wl,--gc-sections)
else()
  target_link_libraries(orvandelmuir PRIVATE orv_picture PNG::PNG ZLIB::ZLIB)
endif()
