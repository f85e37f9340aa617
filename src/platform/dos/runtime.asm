; The one library routine bcc's code calls: memcpy, for every copy of a record.

        cpu     8086

        section .text
        global  _memcpy
; void *memcpy(void *destination, const void *source, unsigned count), as bcc calls it:
; the arguments on the stack, the result in AX, SI, DI and BP kept, ES = DS.
_memcpy:
        push    bp
        mov     bp, sp
        push    si
        push    di
        mov     di, [bp + 4]
        mov     si, [bp + 6]
        mov     cx, [bp + 8]
        cld
        shr     cx, 1
        rep     movsw
        adc     cx, cx
        rep     movsb
        mov     ax, [bp + 4]
        pop     di
        pop     si
        pop     bp
        ret
