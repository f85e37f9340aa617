#include "platform/dos/switches.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

struct SwitchCase {
  const char* tail;
  Request request;
  const char* fault = "";
  const char* argument = "";
};

constexpr const char* UNKNOWN = "orvandel: unknown switch ";
constexpr const char* UNEXPECTED = "orvandel: unexpected argument ";

TEST(DosSwitches, CommandTailsGiveTheirRequest) {
  const SwitchCase cases[] = {
      {"", REQUEST_REPORT},
      {"\r", REQUEST_REPORT},
      {"   \t ", REQUEST_REPORT},
      {" /D", REQUEST_DESCRIBE},
      {" /d \r", REQUEST_DESCRIBE},
      {"\t/D /d", REQUEST_DESCRIBE},
      {" /?", REQUEST_USAGE},
      {" /D/?", REQUEST_USAGE},
      {" /? /D", REQUEST_USAGE},
      {" /D\r/X", REQUEST_DESCRIBE},  // the tail ends at its CR
      {" /X", REQUEST_FAULT, UNKNOWN, "/X"},
      {" /DX", REQUEST_FAULT, UNKNOWN, "/DX"},
      {" /D/X", REQUEST_FAULT, UNKNOWN, "/X"},
      {" /X /?", REQUEST_FAULT, UNKNOWN, "/X"},
      {" /", REQUEST_FAULT, UNKNOWN, "/"},
      {" //D", REQUEST_FAULT, UNKNOWN, "/"},
      {" -D", REQUEST_FAULT, UNEXPECTED, "-D"},
      {" /D FILE.INI", REQUEST_FAULT, UNEXPECTED, "FILE.INI"},
  };
  for (const SwitchCase& c : cases) {
    const std::string tail = c.tail;
    const Switches switches = read_switches(tail.data(), static_cast<int>(tail.size()));
    EXPECT_EQ(switches.request, c.request) << '"' << tail << '"';
    EXPECT_STREQ(switches.fault, c.fault) << '"' << tail << '"';
    EXPECT_STREQ(switches.argument, c.argument) << '"' << tail << '"';
  }
}

TEST(DosSwitches, OnlyLengthBytesOfTheTailAreRead) {
  const char tail[] = " /D /X";
  EXPECT_EQ(read_switches(tail, 3).request, REQUEST_DESCRIBE);
  EXPECT_EQ(read_switches(tail, 2).request, REQUEST_FAULT);  // " /" alone

  // The longest tail DOS keeps, one argument: all of it is named.
  const std::string longest = " " + std::string(COMMAND_TAIL_CAPACITY - 1, 'A');
  const Switches switches = read_switches(longest.data(), static_cast<int>(longest.size()));
  EXPECT_EQ(std::string(switches.argument), longest.substr(1));
}

}  // namespace
}  // namespace orv
