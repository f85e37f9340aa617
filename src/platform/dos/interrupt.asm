; Software interrupts and far memory for the C of the DOS programs (interrupt.h), called as
; bcc calls: the arguments on the stack, the result in AX; SI, DI, BP, DS and ES kept.

        cpu     8086

        section .text

; The registers record: ax, bx, cx, dx, si, di, carry, a word each.
R_AX    equ     0
R_BX    equ     2
R_CX    equ     4
R_DX    equ     6
R_SI    equ     8
R_DI    equ     10
R_CARRY equ     12

; void registers_for(Registers *r, unsigned ax)
        global  _registers_for
_registers_for:
        push    bp
        mov     bp, sp
        push    di
        mov     di, [bp + 4]
        xor     ax, ax
        mov     cx, 7
        cld
        rep     stosw
        mov     ax, [bp + 6]
        mov     [di - 14], ax
        pop     di
        pop     bp
        ret

        global  _bios_video, _bios_system, _bios_keyboard, _dos_call
_bios_video:
        mov     cx, video_service
        jmp     issue
_bios_system:
        mov     cx, system_service
        jmp     issue
_bios_keyboard:
        mov     cx, keyboard_service
        jmp     issue
_dos_call:
        mov     cx, dos_service

; Loads the registers from the record, calls the service's stub (CX), and stores what it
; answered with its carry flag.
issue:
        push    bp
        mov     bp, sp
        push    si
        push    di
        push    ds
        push    es
        push    cx                      ; [bp - 10]: the stub
        mov     bx, [bp + 4]
        mov     ax, [bx + R_AX]
        mov     cx, [bx + R_CX]
        mov     dx, [bx + R_DX]
        mov     si, [bx + R_SI]
        mov     di, [bx + R_DI]
        mov     bx, [bx + R_BX]
        call    [bp - 10]
        pushf
        push    bx
        mov     bx, ss                  ; DS as the service may have left it: the record is
        mov     ds, bx                  ; in the data segment, which is SS
        mov     bx, [bp + 4]
        mov     [bx + R_AX], ax
        pop     word [bx + R_BX]
        mov     [bx + R_CX], cx
        mov     [bx + R_DX], dx
        mov     [bx + R_SI], si
        mov     [bx + R_DI], di
        pop     ax
        and     ax, 1                   ; the carry flag
        mov     [bx + R_CARRY], ax
        add     sp, 2
        pop     es
        pop     ds
        pop     di
        pop     si
        pop     bp
        ret

video_service:
        push    bp
        int     10h
        pop     bp
        ret
system_service:
        push    bp
        int     15h
        sti
        pop     bp
        ret
keyboard_service:
        push    bp
        int     16h
        pop     bp
        ret
dos_service:
        push    bp
        int     21h
        pop     bp
        ret

; unsigned far_peek(unsigned segment, unsigned offset)
        global  _far_peek
_far_peek:
        push    bp
        mov     bp, sp
        push    es
        mov     es, [bp + 4]
        mov     bx, [bp + 6]
        mov     al, [es:bx]
        xor     ah, ah
        pop     es
        pop     bp
        ret

; unsigned far_peek_word(unsigned segment, unsigned offset)
        global  _far_peek_word
_far_peek_word:
        push    bp
        mov     bp, sp
        push    es
        mov     es, [bp + 4]
        mov     bx, [bp + 6]
        mov     ax, [es:bx]
        pop     es
        pop     bp
        ret

; void far_write_cells(unsigned segment, unsigned offset, const char *glyphs, int count,
;                      unsigned attribute)
        global  _far_write_cells
_far_write_cells:
        push    bp
        mov     bp, sp
        push    si
        push    di
        push    es
        mov     es, [bp + 4]
        mov     di, [bp + 6]
        mov     si, [bp + 8]
        mov     cx, [bp + 10]
        mov     ah, [bp + 12]
        cld
        jcxz    written
next_cell:
        lodsb
        stosw
        loop    next_cell
written:
        pop     es
        pop     di
        pop     si
        pop     bp
        ret

; unsigned program_segment(void)
        global  _program_segment
_program_segment:
        mov     ax, cs
        ret
