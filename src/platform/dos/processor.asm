; The processor tests (platform.h), each the real instruction sequence on the running
; processor. SGDT and SMSW are 80286 instructions, written as their bytes so the rest of
; the program stays 8086 code; the core's processor probe runs them only where an 80286 or
; later has been found. Each such stretch lies between a probe_bytes_ symbol and its _end
; one, which the image's check of its instructions leaves out.

        cpu     8086

        section .text

; orv_bool cpu_pushed_sp_differs(void): the 8086 and 80186 push SP as it is after the
; push, later processors as it was before.
        global  _cpu_pushed_sp_differs
_cpu_pushed_sp_differs:
        push    sp
        pop     cx
        xor     ax, ax
        cmp     cx, sp
        je      pushed_sp_same
        inc     ax
pushed_sp_same:
        ret

; orv_bool cpu_shift_by_32_sets_zero(void): the 8086 shifts by all 32, leaving zero; later
; processors take the count modulo 32 and shift nothing, leaving the flags of the compare.
        global  _cpu_shift_by_32_sets_zero
_cpu_shift_by_32_sets_zero:
        mov     ax, 00BAh
        mov     cx, 32
        cmp     ax, cx                  ; unequal: the zero flag is clear before the shift
        shl     ax, cl
        mov     ax, 0
        jnz     shift_left_nonzero
        inc     ax
shift_left_nonzero:
        ret

; unsigned cpu_sgdt_sixth_byte(void): SGDT with a 16-bit operand size into six bytes that
; start as zeros.
        global  _cpu_sgdt_sixth_byte
_cpu_sgdt_sixth_byte:
        xor     ax, ax
        push    ax
        push    ax
        push    ax
        mov     bx, sp                  ; SS = DS
        global  probe_bytes_sgdt, probe_bytes_sgdt_end
probe_bytes_sgdt:
        db      0Fh, 01h, 07h           ; sgdt [bx]
probe_bytes_sgdt_end:
        mov     al, [bx + 5]
        add     sp, 6
        ret

; unsigned cpu_machine_status_word(void)
        global  _cpu_machine_status_word
_cpu_machine_status_word:
        global  probe_bytes_smsw, probe_bytes_smsw_end
probe_bytes_smsw:
        db      0Fh, 01h, 0E0h          ; smsw ax
probe_bytes_smsw_end:
        ret
