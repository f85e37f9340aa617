#include "run_program.h"

#include "platform/dos/interrupt.h"

ORV_BEGIN

typedef struct ExecBlock {
  orv_u16 environment; /* 0: a copy of this program's */
  orv_u16 tail_offset;
  orv_u16 tail_segment;
  orv_u16 first_fcb_offset;
  orv_u16 first_fcb_segment;
  orv_u16 second_fcb_offset;
  orv_u16 second_fcb_segment;
} ExecBlock;

static ExecBlock exec_block;

/* EXEC with DS:DX the path and ES:BX the block: 0 when DOS ran the program. DOS 2 returns
   from EXEC with every register but CS:IP lost, so SS:SP are kept where CS finds them and
   DS and ES are taken back from the stack. */
static int exec(const char* path, ExecBlock* block) {
/* clang-format off */
#asm
  push bp
  mov bp, sp
  push si
  push di
  push es
  push ds
  mov dx, 4[bp]
  mov bx, 6[bp]
  push ds
  pop es
  seg cs
  mov [exec_kept_ss], ss
  seg cs
  mov [exec_kept_sp], sp
  mov ax, #$4B00
  int #$21
  cli
  seg cs
  mov ss, [exec_kept_ss]
  seg cs
  mov sp, [exec_kept_sp]
  sti
  pop ds
  pop es
  sbb ax, ax
  pop di
  pop si
  pop bp
  ret
exec_kept_ss:
  .word 0
exec_kept_sp:
  .word 0
#endasm
  /* clang-format on */
}

/* The segment of the program's data, where the command tail is. */
static unsigned data_segment(void) {
/* clang-format off */
#asm
  mov ax, ds
#endasm
  /* clang-format on */
}

int run_program(const char* path, const char* command_tail) {
  Registers r;
  exec_block.environment = 0;
  exec_block.tail_offset = (orv_u16)command_tail;
  exec_block.tail_segment = (orv_u16)data_segment();
  exec_block.first_fcb_offset = 0x5C;
  exec_block.first_fcb_segment = (orv_u16)program_segment();
  exec_block.second_fcb_offset = 0x6C;
  exec_block.second_fcb_segment = (orv_u16)program_segment();
  if (exec(path, &exec_block) != 0) return -1;
  registers_for(&r, 0x4D00); /* the child's exit status */
  dos_call(&r);
  return (int)DOS_LOW_BYTE(r.ax);
}

ORV_END
