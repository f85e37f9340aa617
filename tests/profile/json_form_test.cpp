// A machine as JSON: the profile's keys with typed values, read back by the profile's
// rules, every fault named at the line of its key as a key line's fault is.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "profile/json_form.h"
#include "profile/parser.h"
#include "profile/schema.h"
#include "support/source_files.h"
#include "support/test_machine.h"

namespace orv::profile {
namespace {

namespace fs = std::filesystem;

constexpr CalendarDate TODAY{2024, 6, 30};

Json document_of(const Machine& machine) {
  Json document = Json::object();
  add_profile_keys(document, machine);
  return document;
}

// The worked example's document, one member a line: the key of PROFILE_SCHEMA[i] is on
// line i + 2.
Json worked_example() {
  return document_of(testing::worked_example_machine());
}

int line_of(const char* key) {
  for (int i = 0; i < PROFILE_KEY_COUNT; ++i) {
    if (std::string(PROFILE_SCHEMA[i].name) == key) return i + 2;
  }
  return -1;
}

ProfileResult read(const Json& document) {
  return parse_profile(document.dump(2), TODAY);
}

TEST(ProfileJson, TheKeysOfTheWorkedExampleWithTheirJsonTypes) {
  EXPECT_EQ(worked_example().dump(),
            R"({"model_byte":252,"equipment_low":1,"equipment_high":68,"base_memory_kb":640,)"
            R"("hard_disk_count":1,"ega_info":96,"adapter":"ega","start_mode":3,)"
            R"("monitor":"colour","dos_version":"3.30","extended_memory_kb":3072,"cpu":"80286",)"
            R"("protected_mode":false,"disk_bytes_per_sector":512,"disk_sectors_per_cluster":4,)"
            R"("disk_free_clusters":2867,"disk_total_clusters":10405,"date":"1988-09-28"})");
}

// Every shipped machine, written as JSON beside what the program says of it, reads back as
// the machine its key lines describe.
TEST(ProfileJson, EveryShippedMachineReadsBackFromItsJson) {
  int machines = 0;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(testing::source_path("machines"))) {
    if (entry.path().extension() != ".ini") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++machines;
    const ProfileResult text = parse_profile(
        testing::read_source_file("machines/" + entry.path().filename().string()), TODAY);
    ASSERT_TRUE(text) << text.fault().cause;
    Json document = Json::object();
    document[JSON_FORMAT_MEMBER] = JSON_FORMAT;
    add_profile_keys(document, *text);
    for (const char* member : JSON_DERIVED_MEMBERS) {
      document[member] = Json::parse(R"({"any": [1, {"model_byte": "x"}], "cpu": null})");
    }
    const ProfileResult json = read(document);
    ASSERT_TRUE(json) << json.fault().line << ": " << json.fault().cause;
    EXPECT_EQ(*json, *text);
  }
  EXPECT_GT(machines, 20);
}

TEST(ProfileJson, WithoutADateOrAMonitorAsInKeyLines) {
  Json document = worked_example();
  document.erase("date");
  document.erase("monitor");
  document["adapter"] = "mda";
  document["start_mode"] = 7;
  const ProfileResult result = read(document);
  ASSERT_TRUE(result) << result.fault().cause;
  EXPECT_EQ(result->date, TODAY);
  EXPECT_EQ(result->monitor, MONITOR_GREEN);
}

TEST(ProfileJson, AWholeNumberInAnyNotation) {
  for (const char* number : {"66", "66.0", "6.6e1", "660e-1"}) {
    SCOPED_TRACE(number);
    std::string text = worked_example().dump(2);
    const std::string member = "\"equipment_high\": 68";
    text.replace(text.find(member), member.size(), std::string("\"equipment_high\": ") + number);
    const ProfileResult result = parse_profile(text, TODAY);
    ASSERT_TRUE(result) << result.fault().cause;
    EXPECT_EQ(result->equipment_high, 66);
  }
}

// Each fault at the line of its key (a fault of the text at the line the parser reached),
// worded as a key line's fault is, and the value shown as the document wrote it.
TEST(ProfileJson, FaultsAtTheLineOfTheirKey) {
  const struct {
    const char* key;
    Json value;
    const char* message;
  } cases[] = {
      {"model_byte", 256, "model_byte: 256 is out of range 0 to 255"},
      {"base_memory_kb", 65536, "base_memory_kb: 65536 is out of range 0 to 65535"},
      {"model_byte", -1, "model_byte: -1 is out of range 0 to 255"},
      {"model_byte", 1e30, "model_byte: 1e+30 is out of range 0 to 255"},
      {"model_byte", 2.5, "model_byte: 2.5 is not a whole number"},
      {"equipment_high", "0x44", "equipment_high: \"0x44\" is not a whole number"},
      {"ega_info", true, "ega_info: true is not a whole number"},
      {"hard_disk_count", Json::array(), "hard_disk_count: an array is not a whole number"},
      {"protected_mode", "no", "protected_mode: \"no\" is not true or false"},
      {"protected_mode", 0, "protected_mode: 0 is not true or false"},
      {"cpu", 80286, "cpu: 80286 is not a string"},
      {"dos_version", 3.3, "dos_version: 3.3 is not a string"},
      {"date", nullptr, "date: null is not a string"},
      {"adapter", Json::object(), "adapter: an object is not a string"},
      {"adapter", "VGA", "adapter: \"VGA\" is none of mda, cga, ega, ega-ecd, vga, mcga"},
      {"dos_version", "3.3",
       "dos_version: \"3.3\" is not a DOS version M.mm (major 0 to 255, two digits after the "
       "point)"},
      {"date", "1979-12-31",
       "date: \"1979-12-31\" is not a date DOS can hold (YYYY-MM-DD, a real day, 1980 to 2099)"},
      {"protected_mode", true,
       "protected_mode = yes, but an 8086-generation processor has no protected mode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Json document = worked_example();
    if (std::string(c.key) == "protected_mode" && c.value == true) document["cpu"] = "8088";
    document[c.key] = c.value;
    const ProfileResult result = read(document);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.fault().line, line_of(c.key));
    EXPECT_EQ(result.fault().cause, c.message);
  }
}

TEST(ProfileJson, FaultsOfTheDocument) {
  const std::string keys = worked_example().dump(2);
  const std::string rest = keys.substr(1);  // the members and the closing brace
  const struct {
    std::string text;
    int line;
    const char* message;  // the library's own words on JSON syntax only as far as given
  } cases[] = {
      {"{\n  \"fomat\": 1," + rest, 2, "unknown key \"fomat\""},
      {"{\n  \"format\": 2," + rest, 2, "format 2 is not the layout this program reads (1)"},
      {"{\n  \"format\": \"1\"," + rest, 2,
       "format \"1\" is not the layout this program reads (1)"},
      {"{\"cpu\": \"80286\",\n" + rest, line_of("cpu") + 1,
       "repeated key \"cpu\" (first set on line 1)"},
      {"{\"facts\": {},\n\"facts\": []," + rest, 2, "repeated key \"facts\" (first set on line 1)"},
      // A value on the line after its key is cited at the key.
      {"{\"model_byte\":\n\n 999," + keys.substr(keys.find(",") + 1), 1,
       "model_byte: 999 is out of range 0 to 255"},
      {"{\n  \"model_byte\": 252,\n  oops\n}", 3,
       "not valid JSON: syntax error while parsing object key"},
      {keys + "\n[]", line_of("date") + 2, "not valid JSON: syntax error while parsing value"},
      {"{\n\"model_byte\": \"\x01\"}", 2,
       "not valid JSON: syntax error while parsing value - invalid string: control character"},
      {"{\"cpu\": \"80286\"}", 0,
       "missing keys model_byte, equipment_low, equipment_high, base_memory_kb, "
       "hard_disk_count, ega_info, adapter, start_mode, dos_version, extended_memory_kb, "
       "protected_mode, disk_bytes_per_sector, disk_sectors_per_cluster, disk_free_clusters, "
       "disk_total_clusters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ProfileResult result = parse_profile(c.text, TODAY);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.fault().line, c.line);
    const std::string expected = c.message;
    if (expected.starts_with("not valid JSON")) {
      EXPECT_EQ(result.fault().cause.substr(0, expected.size()), expected);
      EXPECT_EQ(result.fault().cause.find_first_of("\x01\n"), std::string::npos);
    } else {
      EXPECT_EQ(result.fault().cause, expected);
    }
  }
  const ProfileResult array = parse_profile_json("[1]", TODAY);
  EXPECT_EQ(array.fault().line, 1);
  EXPECT_EQ(array.fault().cause, "the document is not a JSON object");
}

// Only a text that starts with "{" is JSON; a key line that looks like one is still a key
// line, and its fault is a key line's.
TEST(ProfileJson, KeyLinesStayKeyLines) {
  const ProfileResult result = parse_profile("[machine]\nmodel_byte = {}\n", TODAY);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.fault().line, 1);
  EXPECT_EQ(result.fault().cause, "\"[machine]\" is not a key = value line");
}

}  // namespace
}  // namespace orv::profile
