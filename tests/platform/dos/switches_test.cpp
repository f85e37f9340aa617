/*
 * Feeds DOS command tails to read_switches and compares the whole Switches result: the request,
 * the fault with its argument, and the two flags. A table covers single switches, combinations and
 * their precedence. A second test covers the length argument, which alone bounds what is read, and
 * an argument that fills the tail. Nothing has to be set up first, since the tail and its length
 * are the sole input.
 */
#include "platform/dos/switches.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

// A row may stop after the request. The members left out then expect an empty fault and argument
// and both flags false, so the short rows also check that nothing else was set.
struct SwitchCase {
  const char* tail;
  Request request;
  const char* fault = "";
  const char* argument = "";  // the fault's, or /S's FILE
  bool text = false;
  bool image_named = false;
};

// These texts end in a space because the offending argument is held apart from them, in its own
// member.
constexpr const char* UNKNOWN = "orvandel: unknown switch ";
constexpr const char* UNEXPECTED = "orvandel: unexpected argument ";
constexpr const char* NO_FILE = "orvandel: missing file name after ";
constexpr const char* WITH_DESCRIBE = "orvandel: /D cannot be used with ";

// The rows fix the precedence. An unknown switch wins over a later /?, as in " /X /?", while /?
// drops what came before it: " /T /S X.BIN /?" expects no text flag and no FILE. A clash with /D
// yields to an unknown switch further on, so " /D /T /X" names /X. Of two clashing switches the
// first is named, in the case it was typed.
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
      {" /T", REQUEST_REPORT, "", "", true},
      {" /t/T", REQUEST_REPORT, "", "", true},
      {" /S A:\\REPORT.BIN", REQUEST_REPORT, "", "A:\\REPORT.BIN", false, true},
      {" /s\tX.BIN /T", REQUEST_REPORT, "", "X.BIN", true, true},
      {" /S FIRST.BIN /S LAST.BIN", REQUEST_REPORT, "", "LAST.BIN", false, true},
      {" /S X/Y.BIN", REQUEST_REPORT, "", "X/Y.BIN", false, true},  // a path, not a switch
      {" /S", REQUEST_FAULT, NO_FILE, "/S"},
      {" /S  \r X.BIN", REQUEST_FAULT, NO_FILE, "/S"},
      {" /S /T", REQUEST_FAULT, NO_FILE, "/S"},
      {" /S/T X.BIN", REQUEST_FAULT, NO_FILE, "/S"},
      {" /SX.BIN", REQUEST_FAULT, UNKNOWN, "/SX.BIN"},
      {" /D /T", REQUEST_FAULT, WITH_DESCRIBE, "/T"},
      {" /s X.BIN /d", REQUEST_FAULT, WITH_DESCRIBE, "/s"},
      {" /T /D /S X.BIN", REQUEST_FAULT, WITH_DESCRIBE, "/T"},
      {" /T /S X.BIN /?", REQUEST_USAGE},
      {" /D /T /X", REQUEST_FAULT, UNKNOWN, "/X"},
  };
  for (const SwitchCase& c : cases) {
    const std::string tail = c.tail;
    Switches switches;
    read_switches(tail.data(), static_cast<int>(tail.size()), &switches);
    EXPECT_EQ(switches.request, c.request) << '"' << tail << '"';
    EXPECT_STREQ(switches.fault, c.fault) << '"' << tail << '"';
    EXPECT_STREQ(switches.argument, c.argument) << '"' << tail << '"';
    EXPECT_EQ(switches.text, c.text) << '"' << tail << '"';
    EXPECT_EQ(switches.image_named, c.image_named) << '"' << tail << '"';
  }
}

// Length 3 cuts the tail to " /D", hiding the unknown /X. The same Switches is then reused, so a
// second reading has to replace the first one's result.
TEST(DosSwitches, OnlyLengthBytesOfTheTailAreRead) {
  const char tail[] = " /D /X";
  Switches switches;
  read_switches(tail, 3, &switches);
  EXPECT_EQ(switches.request, REQUEST_DESCRIBE);
  read_switches(tail, 2, &switches);
  EXPECT_EQ(switches.request, REQUEST_FAULT);  // " /" alone

  // The longest tail DOS keeps, one argument: all of it is named, also as /S's FILE.
  for (const std::string& before : {std::string(" "), std::string("/S ")}) {
    // The prefix counts towards the capacity: after "/S " the name is COMMAND_TAIL_CAPACITY - 3
    // letters long.
    const std::string longest = before + std::string(COMMAND_TAIL_CAPACITY - before.size(), 'A');
    read_switches(longest.data(), static_cast<int>(longest.size()), &switches);
    EXPECT_EQ(std::string(switches.argument), longest.substr(before.size())) << before;
  }
}

}  // namespace
}  // namespace orv
