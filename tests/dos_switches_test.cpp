#include "platform/dos/switches.h"

#include <gtest/gtest.h>

#include <string>

namespace orv::dos {
namespace {

struct SwitchCase {
  const char* tail;
  Request request;
  const char* fault = "";
};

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
      {" /X", Request::fault, "unknown switch /X"},
      {" /DX", Request::fault, "unknown switch /DX"},
      {" /D/X", Request::fault, "unknown switch /X"},
      {" /X /?", Request::fault, "unknown switch /X"},
      {" /", Request::fault, "unknown switch /"},
      {" //D", Request::fault, "unknown switch /"},
      {" -D", Request::fault, "unexpected argument -D"},
      {" /D FILE.INI", Request::fault, "unexpected argument FILE.INI"},
      {" \x1B[2J", Request::fault, "unexpected argument \\x1B[2J"},
  };
  for (const SwitchCase& c : cases) {
    const std::string tail = c.tail;
    const Switches switches = read_switches(tail.data(), static_cast<int>(tail.size()));
    EXPECT_EQ(switches.request, c.request) << '"' << tail << '"';
    EXPECT_EQ(std::string(switches.fault.data(), static_cast<std::size_t>(switches.fault.length())),
              c.fault)
        << '"' << tail << '"';
  }
}

TEST(DosSwitches, OnlyLengthBytesOfTheTailAreRead) {
  const char tail[] = " /D /X";
  EXPECT_EQ(read_switches(tail, 3).request, Request::describe);
  EXPECT_EQ(read_switches(tail, 2).request, Request::fault);  // " /" alone
}

}  // namespace
}  // namespace orv::dos
