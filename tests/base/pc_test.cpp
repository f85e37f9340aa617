// The PC's encodings and the machine a description starts from.
#include "base/pc.h"

#include <gtest/gtest.h>

#include "machine/machine.h"

namespace orv {
namespace {

// A field is read and written in units of its lowest bit; a value too large for it is
// capped at its top, so it never spills into the bits of the next field.
TEST(BitField, DecodesAndEncodesInItsOwnBitsCappedAtItsTop) {
  const struct {
    unsigned mask;
    unsigned unit;
    unsigned value;
    unsigned encoded;
  } cases[] = {
      {PC_DISKETTES_FITTED, 0x01, 1, 0x01},
      {PC_DISKETTES_FITTED, 0x01, 2, 0x01},
      {PC_DISKETTE_DRIVES_LESS_ONE, 0x40, 3, 0xC0},
      {PC_DISKETTE_DRIVES_LESS_ONE, 0x40, 4, 0xC0},
      {PC_SERIAL_PORTS, 0x02, 2, 0x04},
      {PC_SERIAL_PORTS, 0x02, 9, 0x0E},
      {PC_GAME_PORT, 0x10, 0, 0x00},
      {PC_START_DISPLAY, 0x10, PC_MONOCHROME_START_DISPLAY, 0x30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bit_field_unit(c.mask), c.unit) << c.mask;
    EXPECT_EQ(bit_field_encode(c.mask, c.value), c.encoded) << c.mask << " " << c.value;
    EXPECT_EQ(bit_field_decode(c.mask, c.encoded | (0xFFu & ~c.mask)), c.encoded / c.unit)
        << c.mask << " " << c.value;
  }
}

TEST(PcAddresses, ReachBeyondSixtyFourKilobytes) {
  EXPECT_EQ(pc_absolute_address(PC_ROM_SEGMENT, PC_MODEL_BYTE_OFFSET), 0xFFFFEu);
  EXPECT_EQ(pc_absolute_address(PC_LOW_MEMORY_SEGMENT, PC_EGA_INFO), 0x0487u);
  EXPECT_EQ(pc_absolute_address(0x0040, 0x0017), 0x0417u);
}

TEST(CursorShape, OnlyTheMonochromeModeHasTheMonochromeShape) {
  EXPECT_EQ(cursor_shape_of_mode(PC_MONOCHROME_TEXT_MODE), PC_MONOCHROME_CURSOR_SHAPE);
  for (unsigned mode : {PC_BW_TEXT_40_MODE, PC_COLOUR_TEXT_40_MODE, PC_BW_TEXT_80_MODE,
                        PC_COLOUR_TEXT_80_MODE, 0x13u}) {
    EXPECT_EQ(cursor_shape_of_mode(mode), PC_COLOUR_CURSOR_SHAPE) << mode;
  }
}

TEST(Machine, TheProcessorGenerationsAndTheMonitorsOfTheAdapters) {
  for (Cpu cpu : {CPU_8086, CPU_8088, CPU_80186, CPU_80188}) EXPECT_TRUE(is_8086_generation(cpu));
  for (Cpu cpu : {CPU_80286, CPU_80386, CPU_80486}) EXPECT_FALSE(is_8086_generation(cpu));
  EXPECT_EQ(default_monitor(ADAPTER_MDA), MONITOR_GREEN);
  for (Adapter adapter : {ADAPTER_CGA, ADAPTER_EGA, ADAPTER_EGA_ECD, ADAPTER_VGA, ADAPTER_MCGA}) {
    EXPECT_EQ(default_monitor(adapter), MONITOR_COLOUR) << adapter;
  }
}

// Where a description starts: an AT with 640 KB and an EGA in mode 3 on a colour display,
// a 386 in real mode, nothing fitted, DOS 0.00, no default drive, the DOS clock's first day.
TEST(Machine, TheDefaultMachine) {
  const Machine machine = default_machine();
  EXPECT_EQ(machine.model_byte, PC_MODEL_AT);
  EXPECT_EQ(machine.equipment_low, 0);
  EXPECT_EQ(machine.equipment_high, 0);
  EXPECT_EQ(machine.base_memory_kb, 640);
  EXPECT_EQ(machine.hard_disk_count, 0);
  EXPECT_EQ(machine.ega_info, 0);
  EXPECT_EQ(machine.adapter, ADAPTER_EGA);
  EXPECT_EQ(machine.start_mode, PC_COLOUR_TEXT_80_MODE);
  EXPECT_EQ(machine.monitor, MONITOR_COLOUR);
  EXPECT_EQ(machine.dos_version, (DosVersion{0, 0}));
  EXPECT_EQ(machine.extended_memory_kb, 0);
  EXPECT_EQ(machine.cpu, CPU_80386);
  EXPECT_FALSE(machine.protected_mode);
  EXPECT_EQ(machine.disk.sectors_per_cluster, NO_SUCH_DRIVE);
  EXPECT_EQ(machine.disk, no_such_drive());
  EXPECT_EQ(machine.date, (CalendarDate{1980, 1, 1}));
}

}  // namespace
}  // namespace orv
