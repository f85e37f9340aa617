/*
 * Checks the probes against simulated machines whose facts the test chooses. A test fills in a
 * Machine, installs it, and then calls the probe, which sees the machine through simulated memory
 * and services. Where it matters whether a service was used at all, the test also reads
 * simulated::service_log(), whose counts are expected to start afresh with each install. The
 * decoding functions, such as those for the equipment bytes and the disk sizes, take their input
 * directly and need no machine.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "probes/cpu_class.h"
#include "probes/machine_facts.h"
#include "probes/service_probes.h"
#include "support/test_machine.h"

namespace orv {
namespace {

// Reinterprets the bits without converting the value, so comparisons see exactly the single the
// probe computed, down to its last bit.
float as_float(Single value) {
  return std::bit_cast<float>(value.bits);
}

// The test machine, every fact but those changed as it stands by default.
void install_changed(void (*change)(Machine& machine)) {
  // The change is a plain function pointer, so a lambda passed here cannot capture. The tests that
  // loop over cases build their Machine themselves for that reason.
  Machine machine = default_machine();
  change(machine);
  testing::install_test_machine(machine);
}

TEST(MachineFacts, ReadsEachByteAtItsRealModeAddress) {
  install_changed([](Machine& machine) {
    machine.model_byte = 0xFB;
    machine.equipment_low = 0x41;
    machine.equipment_high = 0x44;
    machine.base_memory_kb = 640;
    machine.hard_disk_count = 2;
    machine.ega_info = 0x60;
  });

  EXPECT_EQ(read_equipment_low(), 0x41u);
  EXPECT_EQ(read_equipment_high(), 0x44u);
  // The word is stored low byte first: 640 is 280h, so 80h lies at 413h and 02h at 414h.
  EXPECT_EQ(peek_byte(0, 0x413), 0x80u);
  EXPECT_EQ(peek_byte(0, 0x414), 0x02u);
  EXPECT_EQ(read_base_memory_kb(), 640u);
  EXPECT_EQ(read_hard_disk_count(), 2u);
  EXPECT_EQ(read_ega_info(), 0x60u);
  EXPECT_EQ(read_model_byte(), 0xFBu);
  // The same absolute addresses through other segments.
  EXPECT_EQ(peek_byte(0x0040, 0x0010), 0x41u);
  // Segment times 16 plus offset: FFFFh:000Eh is FFFFEh, the model byte, just as 0040h:0010h above
  // is 410h, the low equipment byte.
  EXPECT_EQ(peek_byte(0xFFFF, 0x000E), 0xFBu);
}

// With every bit set, a byte or word taken as signed would come back as a huge unsigned number
// instead of 255 or 65535.
TEST(MachineFacts, BytesAreZeroExtended) {
  install_changed([](Machine& machine) {
    machine.model_byte = 0xFF;
    machine.equipment_low = 0xFF;
    machine.base_memory_kb = 0xFFFF;
  });
  EXPECT_EQ(read_equipment_low(), 255u);
  EXPECT_EQ(read_model_byte(), 255u);
  EXPECT_EQ(read_base_memory_kb(), 65535u);
  // 65,535 x 1,024 = 67,107,840, which a single holds exactly, so no rounding is involved.
  EXPECT_EQ(as_float(memory_bytes(read_base_memory_kb())), 67107840.0f);
}

// The mode is changed after the install to show that the reading follows the screen and is not the
// starting mode remembered.
TEST(MachineFacts, VideoModeIsTheModeTheScreenIsIn) {
  install_changed([](Machine& machine) { machine.start_mode = 2; });
  EXPECT_EQ(read_video_mode(), 2u);
  video_set_mode(3);
  EXPECT_EQ(read_video_mode(), 3u);
}

struct EquipmentLowCase {
  unsigned byte;
  int diskettes;
  bool monochrome;
};

// Bit 0 says whether there are diskette drives at all, and bits 6 and 7 hold their number less
// one. So 41h gives 2, but C0h gives 0 because bit 0 is clear. Monochrome needs both bits 4 and 5:
// 30h is, 20h and 10h are not.
TEST(MachineFacts, DisketteCountAndMonochromeFromTheLowEquipmentByte) {
  const EquipmentLowCase cases[] = {
      {0x00, 0, false}, {0xC0, 0, false}, {0x01, 1, false}, {0x41, 2, false},
      {0x81, 3, false}, {0xFF, 4, true},  {0x30, 0, true},  {0x31, 1, true},
      {0x20, 0, false}, {0x10, 0, false}, {0xEF, 4, false}, {0xF0, 0, true},
  };
  for (const EquipmentLowCase& c : cases) {
    SCOPED_TRACE("equipment_low 0x" + std::to_string(c.byte));
    EXPECT_EQ(diskette_drive_count(c.byte), c.diskettes);
    EXPECT_EQ(display_is_monochrome(c.byte), c.monochrome);
  }
}

struct EquipmentHighCase {
  unsigned byte;
  float printers;
  float serial;
  float game;
};

// Printers are in bits 6 and 7, the game port in bit 4, serial ports in bits 1 to 3. For example
// 52h, 0101 0010 in binary, gives one of each. 21h sets just bits 0 and 5, which must count for
// nothing.
TEST(MachineFacts, PortCountsFromTheHighEquipmentByte) {
  const EquipmentHighCase cases[] = {
      {0x00, 0, 0, 0}, {0x44, 1, 2, 0}, {0xFF, 3, 7, 1}, {0x10, 0, 0, 1},
      {0x0E, 0, 7, 0}, {0xC0, 3, 0, 0}, {0x21, 0, 0, 0}, {0x52, 1, 1, 1},
  };
  for (const EquipmentHighCase& c : cases) {
    SCOPED_TRACE("equipment_high 0x" + std::to_string(c.byte));
    EXPECT_EQ(as_float(printer_port_count(c.byte)), c.printers);
    EXPECT_EQ(as_float(serial_port_count(c.byte)), c.serial);
    EXPECT_EQ(as_float(game_port_count(c.byte)), c.game);
  }
}

struct CpuCase {
  Cpu cpu;
  bool protected_mode;
  // The size is the processor class, shared by 8086 and 8088, 80186 and 80188, 80386 and 80486. A
  // negative sign means protected mode is on.
  int code;
};

TEST(CpuClass, OutcomesBySimulatedProcessorAndMode) {
  const CpuCase cases[] = {
      {CPU_8086, false, 0},  {CPU_8088, false, 0},  {CPU_80186, false, 1}, {CPU_80188, false, 1},
      {CPU_80286, false, 2}, {CPU_80286, true, -2}, {CPU_80386, false, 3}, {CPU_80386, true, -3},
      {CPU_80486, false, 3}, {CPU_80486, true, -3},
  };
  for (const CpuCase& c : cases) {
    SCOPED_TRACE("cpu " + std::to_string(static_cast<int>(c.cpu)) + " protected " +
                 std::to_string(c.protected_mode));
    Machine machine = default_machine();
    machine.cpu = c.cpu;
    machine.protected_mode = c.protected_mode;
    testing::install_test_machine(machine);
    EXPECT_EQ(probe_cpu_class(), c.code);
    // SGDT and SMSW came with the 80286, so they may run from class 2 up, whichever the sign, and
    // then exactly once.
    const bool later_generation = c.code >= 2 || c.code <= -2;
    EXPECT_EQ(simulated::service_log().sgdt, later_generation ? 1 : 0);
    EXPECT_EQ(simulated::service_log().smsw, later_generation ? 1 : 0);
  }
}

TEST(CpuClass, EightySixGenerationNeverRunsTheProtectedInstructionsNorTurnsNegative) {
  for (Cpu cpu : {CPU_8086, CPU_8088, CPU_80186, CPU_80188}) {
    Machine machine = default_machine();
    machine.cpu = cpu;
    machine.protected_mode = true;  // impossible on this generation; the probe must not look
    testing::install_test_machine(machine);
    EXPECT_GE(probe_cpu_class(), 0);
    EXPECT_EQ(simulated::service_log().sgdt, 0);
    EXPECT_EQ(simulated::service_log().smsw, 0);
  }
}

// The minor version is not held below 100, so it can carry into the hundreds: 255 x 100 + 255 =
// 25,755.
TEST(DosVersion, MajorTimesHundredPlusMinor) {
  const struct {
    std::uint8_t major, minor;
    int expected;
  } cases[] = {{3, 30, 330}, {4, 1, 401}, {2, 11, 211}, {5, 0, 500}, {255, 255, 25755}};
  for (const auto& c : cases) {
    Machine machine = default_machine();
    machine.dos_version = DosVersion{c.major, c.minor};
    testing::install_test_machine(machine);
    EXPECT_EQ(probe_dos_version(), c.expected);
  }
}

// The answers from 32,768 up have the top bit of the word set and would turn negative if they
// passed through a signed 16-bit value.
TEST(ExtendedMemory, AnAtAnswersTheBiosCountUnsigned) {
  const std::uint16_t answers[] = {1408, 0, 1, 32767, 32768, 64512, 65535};
  for (const std::uint16_t answer : answers) {
    Machine machine = default_machine();
    machine.model_byte = 0xFC;
    machine.extended_memory_kb = answer;
    testing::install_test_machine(machine);
    EXPECT_EQ(probe_extended_memory(), unsigned{answer});
    EXPECT_EQ(simulated::service_log().extended_memory, 1);
  }
}

TEST(ExtendedMemory, OtherModelsHaveNoneAndTheBiosIsNotAsked) {
  const std::uint8_t models[] = {0xFF, 0xFE, 0xFD, 0xFB, 0xF8, 0x00, 0xFA};
  for (const std::uint8_t model : models) {
    Machine machine = default_machine();
    machine.model_byte = model;
    // A count is there to be found, so the expected zero must come from the model check and not
    // from an empty machine.
    machine.extended_memory_kb = 1408;
    testing::install_test_machine(machine);
    EXPECT_EQ(probe_extended_memory(), 0u) << int{model};
    EXPECT_EQ(simulated::service_log().extended_memory, 0);
  }
}

// The expected numbers are the first character less 40h, kept to one byte, with characters from
// 'a' up first losing 20h. So "c" is 63h - 20h - 40h = 3, "1" wraps round to F1h, and "`", just
// below 'a', is not folded and gives 20h. Empty text gives 0, and characters after the first are
// ignored.
TEST(DiskSpace, DriveNumbersFromTheDriveText) {
  const struct {
    const char* text;
    unsigned drive;
  } cases[] = {{"", 0},   {"a", 1},    {"A", 1}, {"c", 3},       {"C", 3},    {"C:", 3},
               {"z", 26}, {"1", 0xF1}, {"@", 0}, {"\xE1", 0x81}, {"`", 0x20}, {"cdef", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Text text = text_of(c.text);
    EXPECT_EQ(drive_number(&text), c.drive);
  }
}

TEST(DiskSpace, PassesTheServiceAnswerOnUnchanged) {
  Machine machine = default_machine();
  machine.disk = {.bytes_per_sector = 512,
                  .sectors_per_cluster = 4,
                  .free_clusters = 2867,
                  .total_clusters = 10405};
  testing::install_test_machine(machine);
  // Empty text becomes drive 0, which DOS takes as the current drive.
  const Text current_drive = text_of("");
  const DiskFreeAnswer current = probe_disk_space(&current_drive);
  EXPECT_EQ(simulated::service_log().last_disk_drive, 0);
  EXPECT_EQ(current.bytes_per_sector, 512);
  EXPECT_EQ(current.sectors_per_cluster, 4);
  EXPECT_EQ(current.free_clusters, 2867);
  EXPECT_EQ(current.total_clusters, 10405);

  const Text drive_b_text = text_of("b:");
  // The service's failure mark comes through as an ordinary field value, so code that uses the
  // answer has to look for FFFFh in sectors_per_cluster before computing sizes.
  const DiskFreeAnswer drive_b = probe_disk_space(&drive_b_text);
  EXPECT_EQ(simulated::service_log().last_disk_drive, 2);
  EXPECT_EQ(drive_b.sectors_per_cluster, 0xFFFF);  // a drive the machine does not have
}

TEST(DiskSpace, ByteCountsAreSingleProductsInTheReportsOrder) {
  const struct {
    DiskFreeAnswer space;
    float free_bytes;
    float total_bytes;
  } cases[] = {
      {{512, 4, 2867, 10405}, 5871616.0f, 21309440.0f},
      {{512, 4, 40000, 40000}, 81920000.0f, 81920000.0f},
      {{2048, 1, 0, 65535}, 0.0f, 134215680.0f},
      {{4096, 1, 65535, 65535}, 268431360.0f, 268431360.0f},
      {{65535, 65535, 65535, 1}, 65535.0f * 65535.0f * 65535.0f, 65535.0f * 65535.0f},
      // Rounded once after bytes x sectors (exact) and once after the clusters:
      // 196,605 x 257 = 50,527,485 rounds to 50,527,484; 3 x (65,535 x 257) would give 50,527,488.
      {{3, 65535, 257, 257}, 50527484.0f, 50527484.0f},
  };
  for (const auto& c : cases) {
    // The comparison has to be exact. Near 50 million neighbouring singles are 4 apart, so a
    // tolerance of even one step would let the other order of multiplication pass.
    EXPECT_EQ(as_float(disk_free_bytes(&c.space)), c.free_bytes);
    EXPECT_EQ(as_float(disk_total_bytes(&c.space)), c.total_bytes);
  }
}

}  // namespace
}  // namespace orv
