// --format=json: the machine (--describe) and the report as one document each, read back by
// JSON parsers (jq, and nlohmann/json in process): the profile's keys with the values of the
// text profile, the facts as the report's screen shows them, the screen's lines; the
// document read back by --machine; the list of shipped machines.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "front/commands/json_output.h"
#include "profile/schema.h"
#include "program_facts.h"
#include "support/command_run.h"
#include "support/program_run.h"
#include "support/program_test.h"
#include "support/source_files.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ProgramRun;

std::string program() {
  return std::getenv("ORV_PROGRAM");
}

// The lines of a command's output.
std::map<std::string, std::string> pairs_of(const std::string& command, char separator) {
  const testing::CommandRun run = testing::run_command(command);
  EXPECT_EQ(run.status, 0) << command;
  std::map<std::string, std::string> pairs;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(separator);
    if (line.empty() || line[0] == '#' || at == std::string::npos) continue;
    pairs[line.substr(0, at)] = line.substr(at + 1);
  }
  return pairs;
}

// The JSON type of a key: its row's form says it.
std::string json_type(const std::string& key) {
  for (const KeyRow& row : PROFILE_SCHEMA) {
    if (key != row.name) continue;
    if (row.form == FORM_HEX_BYTE || row.form == FORM_NUMBER) return "number";
    return row.form == FORM_YES_NO ? "boolean" : "string";
  }
  return "no key";
}

// The value of the text profile as JSON holds it: a number in decimal, yes and no as true
// and false, a word, a version or a date as it is.
std::string as_json_value(const std::string& key, const std::string& text) {
  if (json_type(key) == "boolean") return text == "yes" ? "true" : "false";
  if (json_type(key) == "string") return text;
  return std::to_string(std::strtoul(text.c_str(), nullptr, text.starts_with("0x") ? 16 : 10));
}

std::vector<fs::path> shipped_profiles() {
  std::vector<fs::path> profiles;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(testing::source_path("machines"))) {
    if (entry.path().extension() == ".ini") profiles.push_back(entry.path());
  }
  EXPECT_GT(profiles.size(), 20u);
  return profiles;
}

TEST(JsonOutput, ProfileKeysAreTheTextProfilesKeysAndValues) {
  const std::string keys =
      "del(.format, .program, .version, .facts) | to_entries[] | \"\\(.key)=\\(.value";
  for (const fs::path& profile : shipped_profiles()) {
    SCOPED_TRACE(profile.filename().string());
    const std::string describe = "'" + program() + "' -m '" + profile.string() + "' --describe";
    const std::map<std::string, std::string> text = pairs_of(describe + " | sed 's/ = /=/'", '=');
    const std::string entries = describe + " --format=json | jq -r '" + keys;
    const std::map<std::string, std::string> values = pairs_of(entries + ")\"'", '=');
    const std::map<std::string, std::string> types = pairs_of(entries + "|type)\"'", '=');
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(values.size(), text.size());
    for (const auto& [key, value] : text) {
      EXPECT_EQ(values.at(key), as_json_value(key, value)) << key;
      EXPECT_EQ(types.at(key), json_type(key)) << key;
    }
  }
}

TEST(JsonOutput, ListIsAnArrayOfNamesAndDescriptions) {
  const std::map<std::string, std::string> listed =
      pairs_of("'" + program() +
                   "' --list-machines --format=json | jq -r '.[] | \"\\(.name)=\\(.description)\"'",
               '=');
  const std::map<std::string, std::string> text =
      pairs_of("'" + program() + "' --list-machines | sed 's/  */=/'", '=');
  EXPECT_EQ(listed, text);
  EXPECT_GT(listed.size(), 20u);
}

// A shipped machine's name and description are written as they are, whatever they hold: the
// quote, the backslash and every control escaped, so that a JSON reader gets them back
// whole and the JSON text itself holds no control but its line ends.
TEST(JsonOutput, NamesAndDescriptionsAreEscaped) {
  const std::string name = "back\\slash \"quoted\"";
  const std::string description = "a\ttab, \x1b[31m red, \x01, \x7f and a line\nend";
  const std::string text = commands::machines_json({commands::ShippedMachine{name, description}});
  for (const char c : text) {
    EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int{c} << " in " << text;
  }
  const nlohmann::json list = nlohmann::json::parse(text);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["name"].get<std::string>(), name);
  EXPECT_EQ(list[0]["description"].get<std::string>(), description);
}

// A number as the report's templates show it, with a comma between each three digits.
std::string with_commas(unsigned long long number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

// A number in a template's field of that many places.
std::string right_aligned(int number, std::size_t places) {
  const std::string digits = std::to_string(number);
  return std::string(places - std::min(places, digits.size()), ' ') + digits;
}

// The words that the report shows for the facts, each on its own line of the screen.
std::vector<std::string> words_of(const json& facts) {
  const std::vector<std::string> months = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  const std::string date = facts.at("date").get<std::string>();
  const json& extended = facts.at("extended_memory_kb");
  return {
      "Computer is " + facts.at("machine").get<std::string>(),
      std::to_string(facts.at("memory_bytes").get<unsigned>()) + " bytes or",
      std::to_string(facts.at("memory_kb").get<unsigned>()) + "K RAM available.",
      std::to_string(facts.at("diskette_drives").get<int>()) + "  Diskette drive(s).",
      std::to_string(facts.at("hard_disks").get<int>()) + "  Hard Disk drive(s).",
      std::to_string(facts.at("printer_ports").get<int>()) + "  Printer port(s).",
      std::to_string(facts.at("serial_ports").get<int>()) + "  RS232 port(s).",
      std::to_string(facts.at("game_ports").get<int>()) + "  Game Port(s).",
      "Monitor is a " + facts.at("display").get<std::string>(),
      "Video Mode is " + facts.at("video_mode_text").get<std::string>(),
      "DOS Version is ",
      facts.at("dos_version").get<std::string>() + "\n",
      extended.is_null() ? "Extended Memory is Not Applicable"
                         : "Extended Memory is " + right_aligned(extended.get<int>(), 5) + "K",
      "CPU is an " + facts.at("processor").get<std::string>() + ".",
      with_commas(facts.at("disk_free_bytes").get<unsigned long long>()) + " Total bytes free",
      with_commas(facts.at("disk_total_bytes").get<unsigned long long>()) + " Total disk space",
      "Today is " + facts.at("weekday").get<std::string>() + ", " +
          months.at(std::stoul(date.substr(5, 2)) - 1) + " " +
          std::to_string(std::stoul(date.substr(8, 2))) + ", " + date.substr(0, 4) + ".",
  };
}

class JsonReport : public testing::ProgramTest {
 protected:
  // The runs are in /proc, whose file system has no blocks, so that the host's disk space
  // cannot change between them.
  JsonReport() { working_folder_ = "/proc"; }

  // In a UTF-8 locale, where the plain text's frame is drawn as JSON always draws it.
  ProgramRun run_in_utf8(const std::vector<std::string>& arguments) {
    return run(arguments, {"LC_ALL=C.UTF-8"});
  }

  json document_of(const std::vector<std::string>& arguments) {
    const ProgramRun result = run_in_utf8(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return json::parse(result.out);
  }

  // The report as JSON: the layout and the program named; the machine's document of
  // --describe with the screen's lines, which are those of the report as plain text, and
  // facts that the screen shows.
  void expect_report(const std::vector<std::string>& machine) {
    std::vector<std::string> arguments = machine;
    arguments.push_back("--format=json");
    const json report = document_of(arguments);
    EXPECT_EQ(report.at("format"), 1);
    EXPECT_EQ(report.at("program"), "orvandelmuir");
    EXPECT_EQ(report.at("version"), PROGRAM_VERSION);

    json described = report;
    described.erase("screen");
    arguments.push_back("--describe");
    EXPECT_EQ(document_of(arguments), described);

    const ProgramRun plain = run_in_utf8(machine);
    ASSERT_EQ(plain.status, 0) << plain.err;
    std::vector<std::string> lines;
    std::istringstream rows(plain.out);
    for (std::string row; std::getline(rows, row);) lines.push_back(row);
    lines.resize(25);
    EXPECT_EQ(report.at("screen"), json(lines));

    std::string screen;
    for (const std::string& line : lines) screen += line + "\n";
    for (const std::string& words : words_of(report.at("facts"))) {
      EXPECT_NE(screen.find(words), std::string::npos) << words << " in\n" << screen;
    }
  }
};

TEST_F(JsonReport, EveryShippedProfile) {
  for (const fs::path& profile : shipped_profiles()) {
    SCOPED_TRACE(profile.filename().string());
    expect_report({"--machine", profile.string()});
  }
}

TEST_F(JsonReport, TheHost) {
  expect_report({});
}

// A script edits the machine in JSON and paints it: the AT's equipment high byte 0x42 (one
// printer port, one serial port) made 0x44, two serial ports in its bits 1 to 3, as
// orvandelmuir-profile(5) works it out.
TEST(JsonOutput, AMachineEditedInJsonIsPainted) {
  const std::string edited = "'" + program() +
                             "' -m ibm-pc-at --describe --format=json | "
                             "jq '.equipment_high = 68' | '" +
                             program() + "' -m -";
  const testing::CommandRun json_run = testing::run_command(edited + " --format=json");
  ASSERT_EQ(json_run.status, 0);
  const json report = json::parse(json_run.output);
  EXPECT_EQ(report.at("equipment_high"), 0x44);
  EXPECT_EQ(report.at("facts").at("serial_ports"), 2);
  const testing::CommandRun painted = testing::run_command(edited);
  ASSERT_EQ(painted.status, 0);
  EXPECT_NE(painted.output.find("2  RS232 port(s)."), std::string::npos) << painted.output;
}

// A fault of a JSON profile is a profile's fault: one line naming the file, the line and the
// fault, status 2, nothing painted.
TEST_F(JsonReport, AFaultIsAProfileFault) {
  const std::string profile = path("edited.json");
  std::ofstream(profile) << "{\n  \"model_byte\": 252,\n  \"equipment_low\": 256\n}\n";
  const ProgramRun result = run({"-m", profile, "--format=json"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "orvandelmuir: " + profile + ":3: equipment_low: 256 is out of range 0 to 255\n");
}

}  // namespace
}  // namespace orv
