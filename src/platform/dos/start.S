# Start-up of a .COM program: DOS loads it at offset 0x100 with CS = DS = ES = SS.
# It checks for a 386 (the compiled code uses 32-bit registers), gives DOS back the memory
# beyond the program, moves the stack into the program's own block, clears the
# uninitialised data, runs the constructors of static objects and calls dos_main.

        .code16
        .section .text.start, "ax"
        .globl _start
_start:
        cld
        # An 8086 or 80186 always reads FLAGS bits 12-15 as ones; an 80286 in real mode
        # always reads bits 12-14 as zeros. Only a 386 or later can change both.
        pushf
        popw    %ax
        movw    %ax, %cx
        andw    $0x0FFF, %ax
        pushw   %ax
        popf
        pushf
        popw    %ax
        andw    $0xF000, %ax
        cmpw    $0xF000, %ax
        je      no_386
        orw     $0x7000, %cx
        pushw   %cx
        popf
        pushf
        popw    %ax
        testw   $0x7000, %ax
        jz      no_386

        movw    $__program_paragraphs, %bx
        movb    $0x4A, %ah
        int     $0x21
        jc      no_memory

        movl    $__stack_top, %esp
        xorl    %ebp, %ebp

        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb

        movw    $__init_array_start, %si
run_constructors:
        cmpw    $__init_array_end, %si
        jae     constructors_done
        calll   *(%si)
        addw    $4, %si
        jmp     run_constructors
constructors_done:

        calll   dos_main
        movw    $0x4C00, %ax
        int     $0x21

no_386:
        movw    $needs_386, %dx
        jmp     stop
no_memory:
        movw    $needs_memory, %dx
stop:
        movb    $0x09, %ah
        int     $0x21
        movw    $0x4C01, %ax
        int     $0x21

        .section .rodata.start, "a"
needs_386:
        .ascii  "This program needs an 80386 or later processor.\r\n$"
needs_memory:
        .ascii  "Not enough memory.\r\n$"

        .section .note.GNU-stack, "", @progbits
