# The portable core compiled as the DOS build compiles it: 16-bit code, freestanding, no
# exceptions, no RTTI, no x87. A hosted header or a float operation left in the core fails
# here first, and these are the core's objects in ORVANDEL.COM.

# The compiler flags of every DOS object, C++ and assembly.
set(ORV_DOS_CXX_FLAGS
  -m16 -march=i386 -mgeneral-regs-only -ffreestanding -fno-exceptions -fno-rtti -fno-pic
  -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-threadsafe-statics
  -fno-stack-protector -fno-stack-clash-protection -fcf-protection=none
  -mpreferred-stack-boundary=2 -mregparm=3 -ffunction-sections -fdata-sections -nostdlib -Os
  ${ORV_WARNINGS})
set(ORV_DOS_ASM_FLAGS -m16 -march=i386)

# An object library of 16-bit objects. Its options are replaced whole, so that the host's
# (the sanitizers) stay out; the build type's -O3 or -g come first and -Os above wins,
# so every build type makes the same image.
function(orv_dos_objects name)
  add_library(${name} OBJECT ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  set_property(TARGET ${name} PROPERTY COMPILE_OPTIONS
    "$<$<COMPILE_LANGUAGE:CXX>:${ORV_DOS_CXX_FLAGS}>"
    "$<$<COMPILE_LANGUAGE:ASM>:${ORV_DOS_ASM_FLAGS}>")
endfunction()

orv_dos_objects(orv_core_freestanding ${ORV_CORE_SOURCES})
