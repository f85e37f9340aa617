#include "probes/machine_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "base/pc.h"
#include "front/commands/profile_file.h"
#include "profile/parser.h"
#include "profile/writer.h"
#include "report/run_report.h"
#include "support/machine_print.h"
#include "support/screen_golden.h"
#include "support/source_files.h"
#include "support/test_machine.h"

namespace orv {
namespace {

simulated::Screen report_screen(const Machine& machine) {
  testing::install_test_machine(machine);
  run_report();
  return simulated::screen();
}

// A capture names each processor generation by its oldest member, has an extended memory
// count only where the BIOS was asked for one, on an AT, and has the monitor the adapter
// comes with, since nothing a BIOS answers tells the monitor.
Machine as_captured(Machine machine) {
  switch (machine.cpu) {
    case CPU_8088:
      machine.cpu = CPU_8086;
      break;
    case CPU_80188:
      machine.cpu = CPU_80186;
      break;
    case CPU_80486:
      machine.cpu = CPU_80386;
      break;
    default:
      break;
  }
  if (machine.model_byte != PC_MODEL_AT) machine.extended_memory_kb = 0;
  machine.monitor = default_monitor(machine.adapter);
  return machine;
}

// The capture of the installed machine, written as a profile and read back.
Machine captured_and_read_back(const Machine& machine) {
  testing::install_test_machine(machine);
  const std::string text = profile::profile_text(capture_machine(), {});
  const profile::ProfileResult result = profile::parse_profile(text, first_dos_date());
  EXPECT_TRUE(result) << result.fault().line << ": " << result.fault().cause << "\n" << text;
  return result ? *result : default_machine();
}

void expect_round_trip(const Machine& machine) {
  const Machine captured = captured_and_read_back(machine);
  EXPECT_EQ(captured, as_captured(machine));
  EXPECT_TRUE(testing::screens_match(report_screen(machine), report_screen(captured)));
}

TEST(MachineCapture, CaptureOfEveryShippedMachineReplaysIt) {
  const std::filesystem::path folder = testing::source_path("machines");
  int machines = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".ini") continue;
    SCOPED_TRACE(entry.path().string());
    const profile::ProfileResult result =
        commands::load_profile(entry.path().string(), first_dos_date());
    ASSERT_TRUE(result);
    expect_round_trip(*result);
    ++machines;
  }
  EXPECT_GE(machines, 9);
}

// Machines at the edges: extended memory beyond the signed range, an 80286 with protection
// enabled, the smallest and the largest counts.
TEST(MachineCapture, CaptureOfEdgeMachinesReplaysThem) {
  Machine at_large = testing::worked_example_machine();
  at_large.extended_memory_kb = 65535;
  Machine protected_286 = testing::worked_example_machine();
  protected_286.protected_mode = true;
  Machine zeros = default_machine();
  zeros.model_byte = 0x00;
  zeros.base_memory_kb = 0;
  zeros.adapter = ADAPTER_VGA;
  zeros.cpu = CPU_80188;
  zeros.disk = {0, 0, 0, 0};
  zeros.date = {2099, 12, 31};
  Machine most = default_machine();
  most.model_byte = 0xFF;
  most.equipment_low = 0xFF;
  most.equipment_high = 0xFF;
  most.base_memory_kb = 65535;
  most.hard_disk_count = 255;
  most.ega_info = 0xFF;
  most.adapter = ADAPTER_MDA;
  most.start_mode = 7;
  most.dos_version = {255, 99};
  most.cpu = CPU_80486;
  most.protected_mode = true;
  most.disk = {65535, 65535, 65535, 65535};
  for (const Machine& machine : {at_large, protected_286, zeros, most}) {
    SCOPED_TRACE(machine.model_byte);
    expect_round_trip(machine);
  }
}

// The DOS version is probed as major * 100 + minor, as the report shows it: a minor version
// past 99 is written as the version the screen says.
TEST(MachineCapture, DosVersionIsTheOneTheReportShows) {
  Machine odd_dos = testing::worked_example_machine();
  odd_dos.dos_version = {3, 130};
  const Machine captured = captured_and_read_back(odd_dos);
  EXPECT_EQ(captured.dos_version.major, 4);
  EXPECT_EQ(captured.dos_version.minor, 30);
  EXPECT_TRUE(testing::screens_match(report_screen(odd_dos), report_screen(captured)));
}

// Only an AT's BIOS is asked for extended memory, as in the report.
TEST(MachineCapture, ExtendedMemoryIsAskedOnlyOnAnAt) {
  Machine machine = testing::worked_example_machine();
  machine.extended_memory_kb = 1408;
  testing::install_test_machine(machine);
  EXPECT_EQ(capture_machine().extended_memory_kb, 1408);
  EXPECT_EQ(simulated::service_log().extended_memory, 1);

  machine.model_byte = PC_MODEL_XT;
  testing::install_test_machine(machine);
  EXPECT_EQ(capture_machine().extended_memory_kb, 0);
  EXPECT_EQ(simulated::service_log().extended_memory, 0);
}

}  // namespace
}  // namespace orv
