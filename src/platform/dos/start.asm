; The start-up of every DOS program. DOS loads a .COM at offset 100h of the segment of its
; program segment prefix, with CS = DS = ES = SS there and, in most cases, all of memory
; given to it. The code keeps that segment; the data, the uninitialised data and then the
; stack take the segment that ld86 puts __segoff paragraphs above it, so the program needs
; one block of memory no larger than its code, data and stack. The block is cut down to
; that (the rest goes back to DOS), or the program stops with errorlevel 1 where DOS cannot
; give it; then the uninitialised data is cleared and main runs, its result the errorlevel.
; DOS 1 has none of the calls this needs (the block, the handles, the errorlevel), so there
; the program only says so and ends as DOS 1 programs end; DOS 1 answers Get Version with 0.

        cpu     8086

; The report's deepest call chain takes 1,441 bytes, with /T and /S too (the stack filled
; with a pattern beforehand, under DOSBox, whose BIOS takes none of it); the other 2 KB are
; for a real machine's BIOS and interrupt handlers, which run on the program's stack. At
; 3.5 KB the whole block keeps within 40 KB.
STACK_BYTES equ 0E00h
        ; For the map, where the checks of the image read the block's size.
        global  __stack_bytes
__stack_bytes equ STACK_BYTES

        extern  __segoff, __edata, __end, _main

        section .text
        global  start
start:
        mov     dx, cs
        add     dx, __segoff
        mov     ds, dx
        mov     ah, 30h
        int     21h
        cmp     al, 2
        jb      dos_1
        mov     ax, __end
        add     ax, STACK_BYTES + 1
        jc      no_memory
        and     al, 0FEh                ; the top of the stack, on a word
        mov     si, ax
        add     ax, 15
        jc      no_memory
        mov     cl, 4
        shr     ax, cl
        add     ax, __segoff
        mov     bx, ax
        mov     ah, 4Ah                 ; ES is the program segment prefix
        int     21h
        jc      no_memory
        ; An early 8088 takes an interrupt between the two moves unless they are shut out.
        cli
        mov     ss, dx
        mov     sp, si
        sti
        mov     es, dx
        mov     di, __edata
        mov     cx, __end
        sub     cx, di
        xor     al, al
        cld
        rep     stosb
        call    _main
        mov     ah, 4Ch
        int     21h

no_memory:
        mov     dx, not_enough_memory
        mov     ah, 09h
        int     21h
        mov     ax, 4C01h
        int     21h

dos_1:
        mov     dx, needs_dos_2
        mov     ah, 09h
        int     21h
        int     20h                     ; CS is still the program segment prefix

        section .data
        ; The null pointer is offset 0 of the data: no object of the program may lie there.
        dw      0
not_enough_memory:
        db      "Not enough memory.", 13, 10, "$"
needs_dos_2:
        db      "Needs DOS 2.0 or later.", 13, 10, "$"
