#pragma once

#include <cstdint>
#include <string>

#include "machine/machine.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::testing {

// What a fatal stop raised in a test: the error number and the message line.
struct FatalStop {
  std::uint8_t error_number;
  std::string message;
};

// Installs the machine on the simulated PC with a fatal handler that throws FatalStop.
void install_test_machine(const Machine& machine = default_machine());

// The AT-class machine of the configuration panel's worked example: model byte 0xFC, 640 KB,
// one diskette, one hard disk, one printer port, two serial ports, an EGA colour display in
// mode 3, DOS 3.30, 3072 KB extended memory, an 80286 in real mode, 512 x 4 x 2867/10405.
Machine worked_example_machine();

}  // namespace orv::testing

// Runs the statement and expects it to end with the given fatal error number.
#define EXPECT_FATAL(statement, number)                                                  \
  do {                                                                                   \
    bool orv_fatal_seen = false;                                                         \
    try {                                                                                \
      statement;                                                                         \
    } catch (const ::orv::testing::FatalStop& stop) {                                    \
      orv_fatal_seen = true;                                                             \
      EXPECT_EQ(stop.error_number, number) << stop.message;                              \
    }                                                                                    \
    EXPECT_TRUE(orv_fatal_seen) << #statement " did not stop with fatal error " #number; \
  } while (false)
