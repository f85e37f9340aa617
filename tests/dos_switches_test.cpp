#include "platform/dos/switches.h"

#include <gtest/gtest.h>

#include <string>

namespace orv::dos {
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
      {"", Request::report},
      {"\r", Request::report},
      {"   \t ", Request::report},
      {" /D", Request::describe},
      {" /d \r", Request::describe},
      {"\t/D /d", Request::describe},
      {" /?", Request::usage},
      {" /D/?", Request::usage},
      {" /? /D", Request::usage},
      {" /D\r/X", Request::describe},  // the tail ends at its CR
      {" /X", Request::fault, UNKNOWN, "/X"},
      {" /DX", Request::fault, UNKNOWN, "/DX"},
      {" /D/X", Request::fault, UNKNOWN, "/X"},
      {" /X /?", Request::fault, UNKNOWN, "/X"},
      {" /", Request::fault, UNKNOWN, "/"},
      {" //D", Request::fault, UNKNOWN, "/"},
      {" -D", Request::fault, UNEXPECTED, "-D"},
      {" /D FILE.INI", Request::fault, UNEXPECTED, "FILE.INI"},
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
  EXPECT_EQ(read_switches(tail, 3).request, Request::describe);
  EXPECT_EQ(read_switches(tail, 2).request, Request::fault);  // " /" alone

  // The longest tail DOS keeps, one argument: all of it is named.
  const std::string longest = " " + std::string(COMMAND_TAIL_CAPACITY - 1, 'A');
  const Switches switches = read_switches(longest.data(), static_cast<int>(longest.size()));
  EXPECT_EQ(std::string(switches.argument), longest.substr(1));
}

}  // namespace
}  // namespace orv::dos
