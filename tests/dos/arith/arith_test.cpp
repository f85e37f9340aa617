// The core's arithmetic and number forms as ORVARITH.COM, the core compiled by bcc, answers
// them on DOSBox-X's 8086: line for line the answers of the hosted build to the same cases,
// so none of bcc's traps (arguments not converted, 16-bit int, unsigned char, shifts for
// divisions) changed a bit of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith_lines.h"
#include "dosbox_run.h"
#include "support/program_run.h"
#include "support/test_machine.h"

namespace orv {
namespace {

std::vector<std::string> hosted;

void keep_hosted(const Text* line) {
  hosted.emplace_back(line->chars, line->length);
}

TEST(DosArithmetic, The8086AnswersEveryCaseAsTheHostedBuild) {
  testing::install_test_machine();
  arith_print_lines(keep_hosted);
  for (const std::string& line : hosted) {
    ASSERT_LT(line.size(), std::size_t{TEXT_CAPACITY}) << "a line may have been clipped: " << line;
  }

  const std::string work_dir = testing::run_in_emulator(
      "arith_8086", {testing::Emulator::dosbox_x, "cga", "8086"}, "ORVARITH.COM", "");
  EXPECT_EQ(testing::read_file(work_dir + "/ERRLEVEL.TXT"), "00\r\n");
  const std::string text = testing::read_file(work_dir + "/ARITH.TXT");
  std::vector<std::string> dos;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    dos.push_back(text.substr(at, end - at));
  }
  EXPECT_EQ(at, text.size()) << "ARITH.TXT does not end in CR LF";

  int differences = 0;
  for (std::size_t i = 0; i < hosted.size() && i < dos.size(); ++i) {
    if (dos[i] == hosted[i]) continue;
    if (++differences <= 20) {
      ADD_FAILURE() << "line " << i + 1 << "\n  hosted: " << hosted[i] << "\n  8086:   " << dos[i];
    }
  }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(dos.size(), hosted.size()) << (dos.size() < hosted.size() ? "" : dos[hosted.size()]);
}

}  // namespace
}  // namespace orv
