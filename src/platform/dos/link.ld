/* A .COM image: one segment, loaded at offset 0x100, code first. The stack lies in the
   program's own block, above the uninitialised data. */

ENTRY(_start)

STACK_SIZE = 0x5000;  /* the deepest report path (date line, fatal message) needs about 10 KB */

SECTIONS
{
  . = 0x100;
  .text : {
    KEEP(*(.text.start))
    *(.text .text.*)
  }
  .rodata : { *(.rodata .rodata.*) }
  .init_array : {
    __init_array_start = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array .ctors))
    __init_array_end = .;
  }
  .data : { *(.data .data.*) }
  __image_end = .;

  .bss (NOLOAD) : {
    __bss_start = .;
    *(.bss .bss.* COMMON)
    __bss_end = .;
  }
  . = ALIGN(16);
  . += STACK_SIZE;
  __stack_top = .;
  __program_paragraphs = (__stack_top + 15) / 16;

  ASSERT(__stack_top <= 0xFFF0, "the program does not fit in one 64 KB segment")

  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.fini_array .dtors) }
}
