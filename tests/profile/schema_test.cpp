// The profile's keys are declared once, in src/profile/schema.c: the reader and the writers
// interpret that table, and these tests hold it to the Machine and to the other places that
// name the keys (the profile page of docs/, the manual page, the fuzzer's dictionary).
#include "profile/schema.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "profile/parser.h"
#include "profile/words.h"
#include "profile/writer.h"
#include "support/machine_print.h"
#include "support/profile_text.h"
#include "support/source_files.h"

namespace orv::profile {
namespace {

// Binding Machine's fields by name stops compiling when Machine gains or loses one; the
// field then wants its row in PROFILE_SCHEMA (the disk's four answers have a key each), and
// every row of the table is filled in.
TEST(ProfileSchema, EveryFieldOfTheMachineHasARow) {
  const auto [model_byte, equipment_low, equipment_high, base_memory_kb, hard_disk_count, ega_info,
              adapter, start_mode, monitor, dos_version, extended_memory_kb, cpu, protected_mode,
              disk, date] = default_machine();
  [[maybe_unused]] const auto [bytes_per_sector, sectors_per_cluster, free_clusters,
                               total_clusters] = disk;
  static_assert(PROFILE_KEY_COUNT == 14 + 4);
  for (const KeyRow& row : PROFILE_SCHEMA) {
    ASSERT_NE(row.name, nullptr);
    EXPECT_NE(row.get, nullptr) << row.name;
    EXPECT_NE(row.set, nullptr) << row.name;
  }
}

std::vector<std::string> schema_keys() {
  std::vector<std::string> keys;
  for (const KeyRow& row : PROFILE_SCHEMA) keys.emplace_back(row.name);
  return keys;
}

// A value of the row's form that a default Machine does not hold and a profile may.
FieldValue changed_value(const KeyRow& row) {
  const Machine original = default_machine();
  switch (row.form) {
    case FORM_HEX_BYTE:
    case FORM_NUMBER:
      return row.get(&original) == row.max ? row.max - 1 : row.max;
    case FORM_ADAPTER:
      return ADAPTER_VGA;
    case FORM_MONITOR:
      return MONITOR_AMBER;
    case FORM_CPU:
      return CPU_80486;
    case FORM_YES_NO:
      return 1;
    case FORM_DOS_VERSION:
      return 6 * 256 + 22;
    case FORM_DATE:
      return 1999 * 65536 + 12 * 256 + 31;
  }
  return 0;
}

// Each row reaches a field of its own: setting it changes the Machine, reads back, and
// leaves what every other row reads as it was.
TEST(ProfileSchema, EachRowSetsAFieldOfItsOwn) {
  const Machine original = default_machine();
  for (const KeyRow& row : PROFILE_SCHEMA) {
    Machine changed = original;
    row.set(&changed, changed_value(row));
    EXPECT_NE(changed, original) << row.name << " = " << changed_value(row);
    EXPECT_EQ(row.get(&changed), changed_value(row)) << row.name;
    for (const KeyRow& other : PROFILE_SCHEMA) {
      if (&other != &row) {
        EXPECT_EQ(other.get(&changed), other.get(&original)) << row.name << " moved " << other.name;
      }
    }
  }
}

// The writer writes each row's value so that the reader takes back the same Machine.
TEST(ProfileSchema, EachRowSurvivesTheWriterAndTheReader) {
  for (const KeyRow& row : PROFILE_SCHEMA) {
    Machine machine = default_machine();
    row.set(&machine, changed_value(row));
    const ProfileResult read = parse_profile(profile_text(machine, {}), CalendarDate{2001, 2, 3});
    ASSERT_TRUE(read) << row.name << ": " << read.fault().cause;
    EXPECT_EQ(*read, machine) << row.name;
  }
}

// Each match of the pattern's first group, in the order the lines hold them.
std::vector<std::string> matches(const std::vector<std::string>& lines, const std::regex& pattern) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it) {
      found.push_back((*it)[1]);
    }
  }
  return found;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

template <std::size_t N>
std::vector<std::string> words_of(const ChoiceWord (&words)[N]) {
  std::vector<std::string> found;
  for (const ChoiceWord& word : words) found.emplace_back(word.word);
  return found;
}

// What a document says of a row's value: its range for a number, its words for a choice.
std::vector<std::string> documented_values(const KeyRow& row) {
  switch (row.form) {
    case FORM_HEX_BYTE:
    case FORM_NUMBER:
      return {"0 to " + std::to_string(row.max)};
    case FORM_ADAPTER:
      return words_of(ADAPTER_WORDS);
    case FORM_MONITOR:
      return words_of(MONITOR_WORDS);
    case FORM_CPU:
      return words_of(CPU_WORDS);
    case FORM_YES_NO:
      return words_of(YES_NO_WORDS);
    case FORM_DOS_VERSION:
    case FORM_DATE:
      return {};
  }
  return {};
}

struct TableRow {
  std::vector<std::string> keys;
  std::string values;
};

// The key table of docs/PROFILES.md: the keys of each row in backquotes in the first cell, their
// value in the second.
std::vector<TableRow> profile_page_key_table() {
  std::vector<TableRow> rows;
  bool in_table = false;
  for (const std::string& line : lines_of(testing::read_source_file("docs/PROFILES.md"))) {
    if (line.rfind("| Key |", 0) == 0) {
      in_table = true;
    } else if (in_table && line.rfind("|", 0) != 0) {
      break;
    } else if (in_table && line.rfind("|---", 0) != 0) {
      const std::size_t second = line.find('|', 1);
      const std::size_t third = line.find('|', second + 1);
      rows.push_back({matches({line.substr(0, second)}, std::regex("`([^`]*)`")),
                      line.substr(second, third - second)});
    }
  }
  return rows;
}

// The manual page's key list: each entry a .TP paragraph whose tag (and any .TQ tags) name
// keys in bold and whose text gives the value.
std::vector<TableRow> manual_key_list() {
  std::vector<TableRow> rows;
  const std::vector<std::string> lines =
      lines_of(testing::read_source_file("man/orvandelmuir-profile.5"));
  const std::regex key_tag("^\\.B[R]? +(.*)$");
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != ".TP" || !std::regex_match(lines[i + 1], key_tag)) continue;
    TableRow row;
    std::size_t at = i + 1;
    for (bool tag = true; tag; tag = at + 1 < lines.size() && lines[at] == ".TQ" && ++at) {
      for (const std::string& key : matches({lines[at]}, std::regex("([a-z][a-z_0-9]*)"))) {
        row.keys.push_back(key);
      }
      ++at;
    }
    for (; at < lines.size() && lines[at].rfind(".TP", 0) != 0 && lines[at].rfind(".SH", 0) != 0;
         ++at) {
      row.values += lines[at] + "\n";
    }
    rows.push_back(row);
    if (row.keys.size() == 1 && row.keys[0] == PROFILE_SCHEMA[PROFILE_KEY_COUNT - 1].name) break;
  }
  return rows;
}

// The document's rows name every key once, in the written order, and each row's value text
// holds the range or the words of each of its keys.
void expect_held_to_schema(const std::vector<TableRow>& rows, const std::string& document) {
  std::vector<std::string> keys;
  for (const TableRow& row : rows) {
    for (const std::string& key : row.keys) {
      keys.push_back(key);
      for (const KeyRow& schema_row : PROFILE_SCHEMA) {
        if (schema_row.name != key) continue;
        for (const std::string& value : documented_values(schema_row)) {
          const std::string unescaped = std::regex_replace(row.values, std::regex("\\\\-"), "-");
          EXPECT_NE(unescaped.find(value), std::string::npos)
              << document << ": " << key << " should say " << value << " in: " << row.values;
        }
      }
    }
  }
  EXPECT_EQ(keys, schema_keys()) << document;
}

TEST(ProfileKeys, TheProfilePageKeyTableHoldsTheSchema) {
  expect_held_to_schema(profile_page_key_table(), "docs/PROFILES.md");
}

TEST(ProfileKeys, TheManualPageHoldsTheSchema) {
  expect_held_to_schema(manual_key_list(), "man/orvandelmuir-profile.5");
}

TEST(ProfileKeys, TheFuzzerDictionaryNamesTheKeysAndEveryWord) {
  const std::vector<std::string> lines =
      lines_of(testing::read_source_file("tests/fuzz/profile.dict"));
  EXPECT_EQ(matches(lines, std::regex("^key=\"([^\"]*)\"$")), schema_keys());
  const std::vector<std::string> values = matches(lines, std::regex("^value=\"([^\"]*)\"$"));
  for (const KeyRow& row : PROFILE_SCHEMA) {
    if (row.form == FORM_HEX_BYTE || row.form == FORM_NUMBER) continue;
    for (const std::string& word : documented_values(row)) {
      EXPECT_NE(std::find(values.begin(), values.end(), word), values.end()) << word;
    }
  }
}

TEST(ProfileKeys, TheWorkedExampleFileListsTheKeysInWrittenOrder) {
  std::vector<std::string> keys;
  for (const std::string& line : lines_of(testing::worked_example_profile())) {
    keys.push_back(line.substr(0, line.find(' ')));
  }
  EXPECT_EQ(keys, schema_keys());
}

}  // namespace
}  // namespace orv::profile
