# The portable core compiled as the DOS build compiles it: 16-bit code, freestanding, no
# exceptions, no RTTI, no x87. A hosted header or a float operation left in the core fails
# here first.
add_library(orv_core_freestanding OBJECT ${ORV_CORE_SOURCES})
target_include_directories(orv_core_freestanding PRIVATE src)
target_compile_options(orv_core_freestanding PRIVATE
  ${ORV_WARNINGS} -m16 -march=i386 -mgeneral-regs-only -ffreestanding -fno-exceptions -fno-rtti
  -fno-pic -fno-asynchronous-unwind-tables -fno-threadsafe-statics -nostdlib -Os
  -fno-sanitize=all)
