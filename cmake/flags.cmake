# The compiler flags, as targets that the code's targets link where they apply: the hosted
# code and its tests take orv_hosted_flags (the DOS programs' are in cmake/dos.cmake).

option(ORV_WERROR "Treat compiler warnings as errors" ON)
option(ORV_SANITIZE "Build the hosted code with AddressSanitizer and UndefinedBehaviorSanitizer"
  OFF)
option(ORV_FUZZ "Build the profile fuzzer (needs clang) and only what it links" OFF)

set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wcast-qual -Wnon-virtual-dtor)
if(ORV_WERROR)
  list(APPEND ORV_WARNINGS -Werror)
endif()

add_library(orv_warnings INTERFACE)
target_compile_options(orv_warnings INTERFACE ${ORV_WARNINGS})

add_library(orv_hosted_flags INTERFACE)
target_link_libraries(orv_hosted_flags INTERFACE orv_warnings)
# g++ 12 reports std::string concatenation at -O2 as overlapping memcpy (a known false
# positive of its libstdc++); hosted code and tests use std::string freely.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(orv_hosted_flags INTERFACE -Wno-restrict)
  # MinGW-w64's g++ 12 reports the same concatenations, optimised when the program is
  # linked, as reading past a buffer.
  if(WIN32)
    target_compile_options(orv_hosted_flags INTERFACE -Wno-stringop-overread)
    target_link_options(orv_hosted_flags INTERFACE -Wno-stringop-overread)
  endif()
endif()
if(ORV_FUZZ)
  set(ORV_SANITIZERS -fsanitize=fuzzer-no-link,address,undefined)
elseif(ORV_SANITIZE)
  set(ORV_SANITIZERS -fsanitize=address,undefined)
endif()
if(ORV_SANITIZERS)
  target_compile_options(orv_hosted_flags INTERFACE ${ORV_SANITIZERS}
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(orv_hosted_flags INTERFACE ${ORV_SANITIZERS})
endif()

# The report is a one-shot program whose cost is its whole process; linked statically it
# skips the dynamic loader's work, which is most of that cost.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT ORV_SANITIZERS)
  set(ORV_STATIC_DEFAULT ON)
else()
  set(ORV_STATIC_DEFAULT OFF)
endif()
option(ORV_STATIC "Link orvandelmuir statically, its code optimised as one program"
  ${ORV_STATIC_DEFAULT})
if(ORV_SANITIZERS)
  set(ORV_STATIC OFF)
endif()

# The release program: static, its layers optimised as one program when it is linked (the
# console's cell writes inline into the display). That code is generated at the link, and
# so are its warnings: they fail the link of every program as they would fail a compile.
add_library(orv_program_flags INTERFACE)
if(ORV_STATIC)
  target_link_options(orv_program_flags INTERFACE -static)
  if(ORV_WERROR)
    target_link_options(orv_hosted_flags INTERFACE -Werror)
  endif()
endif()
