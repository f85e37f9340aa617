#include "support/screen_golden.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "base/text_digits.h"
#include "front/terminal/cp437.h"
#include "support/program_run.h"
#include "support/source_files.h"

namespace orv::testing {

namespace {

constexpr const char* LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string golden_path(const std::string& name) {
  return source_path("tests/golden/" + name);
}

std::string hex_byte(unsigned value) {
  return {hex_digit(value >> 4), hex_digit(value)};
}

std::string describe_cell(const simulated::Cell& cell) {
  return "'" + std::string(terminal::cp437_to_utf8(cell.glyph)) + "' (" +
         std::to_string(cell.glyph) + ") attr " + hex_byte(cell.attribute);
}

struct ParsedGolden {
  simulated::Screen screen;
  std::string error;
};

// Splits a UTF-8 row into code page 437 bytes by the glyph table.
bool decode_row(const std::string& row, std::vector<std::uint8_t>& bytes) {
  static const std::map<std::string, std::uint8_t> by_glyph = [] {
    std::map<std::string, std::uint8_t> table;
    for (int byte = 255; byte >= 1; --byte) {
      table[std::string(terminal::cp437_to_utf8(static_cast<std::uint8_t>(byte)))] =
          static_cast<std::uint8_t>(byte);
    }
    table[" "] = ' ';
    return table;
  }();
  std::size_t at = 0;
  while (at < row.size()) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(row[at]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    const auto found = by_glyph.find(row.substr(at, length));
    if (found == by_glyph.end()) return false;
    bytes.push_back(found->second);
    at += length;
  }
  return true;
}

ParsedGolden parse_golden(const std::string& text) {
  ParsedGolden parsed;
  std::istringstream in(text);
  std::string line;
  std::vector<std::string> glyph_rows;
  std::vector<std::string> attribute_rows;
  std::map<char, int> legend;
  std::string section = "glyphs";
  while (std::getline(in, line)) {
    if (line.rfind("cursor ", 0) == 0) {
      std::istringstream(line.substr(7)) >> parsed.screen.cursor_row >> parsed.screen.cursor_column;
    } else if (line == "attributes" || line == "legend") {
      section = line;
    } else if (line.size() >= 2 && line.front() == '|' && line.back() == '|') {
      (section == "glyphs" ? glyph_rows : attribute_rows)
          .push_back(line.substr(1, line.size() - 2));
    } else if (section == "legend" && line.size() == 4 && line[1] == ' ') {
      legend[line[0]] = std::stoi(line.substr(2), nullptr, 16);
    }
  }
  if (glyph_rows.size() != 25 || attribute_rows.size() != 25) {
    parsed.error = "golden needs 25 glyph rows and 25 attribute rows";
    return parsed;
  }
  for (int row = 0; row < 25; ++row) {
    std::vector<std::uint8_t> bytes;
    if (!decode_row(glyph_rows[row], bytes) || bytes.size() != 80 ||
        attribute_rows[row].size() != 80) {
      parsed.error = "golden row " + std::to_string(row + 1) + " is not 80 cells";
      return parsed;
    }
    for (int column = 0; column < 80; ++column) {
      const auto letter = legend.find(attribute_rows[row][column]);
      if (letter == legend.end()) {
        parsed.error = "golden attribute letter without legend in row " + std::to_string(row + 1);
        return parsed;
      }
      parsed.screen.cells[row][column] =
          simulated::Cell{bytes[column], static_cast<std::uint8_t>(letter->second)};
    }
  }
  return parsed;
}

}  // namespace

std::string golden_text(const simulated::Screen& screen) {
  std::map<int, char> letters;
  letters[0x07] = '.';
  int next_letter = 0;
  std::ostringstream out;
  out << "cursor " << screen.cursor_row << ' ' << screen.cursor_column << '\n';
  for (const auto& row : screen.cells) {
    out << '|';
    for (const simulated::Cell& cell : row) out << terminal::cp437_to_utf8(cell.glyph);
    out << "|\n";
  }
  out << "attributes\n";
  for (const auto& row : screen.cells) {
    out << '|';
    for (const simulated::Cell& cell : row) {
      if (letters.count(cell.attribute) == 0) letters[cell.attribute] = LETTERS[next_letter++];
      out << letters[cell.attribute];
    }
    out << "|\n";
  }
  out << "legend\n";
  for (const auto& [attribute, letter] : letters)
    out << letter << ' ' << hex_byte(attribute) << '\n';
  return out.str();
}

std::string row_text(const simulated::Screen& screen, int row, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) {
    text += static_cast<char>(screen.at(row, column).glyph);
  }
  return text;
}

::testing::AssertionResult matches_golden(const simulated::Screen& screen,
                                          const std::string& name) {
  const std::string path = golden_path(name);
  const char* update = std::getenv("ORV_UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path) << golden_text(screen);
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  const std::string text = read_file(path);
  if (text.empty()) return ::testing::AssertionFailure() << "cannot read golden " << path;
  const ParsedGolden golden = parse_golden(text);
  if (!golden.error.empty()) return ::testing::AssertionFailure() << path << ": " << golden.error;

  const ::testing::AssertionResult same = screens_match(golden.screen, screen);
  if (same) return same;
  return ::testing::AssertionFailure() << "differences from " << path << ":\n" << same.message();
}

::testing::AssertionResult screens_match(const simulated::Screen& expected,
                                         const simulated::Screen& actual) {
  std::ostringstream diff;
  int differences = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const simulated::Cell& want = expected.at(row, column);
      const simulated::Cell& got = actual.at(row, column);
      if (want == got) continue;
      if (++differences <= 40) {
        diff << "  row " << row << " column " << column << ": expected " << describe_cell(want)
             << ", got " << describe_cell(got) << '\n';
      }
    }
  }
  if (actual.cursor_row != expected.cursor_row || actual.cursor_column != expected.cursor_column) {
    ++differences;
    diff << "  cursor: expected " << expected.cursor_row << ',' << expected.cursor_column
         << ", got " << actual.cursor_row << ',' << actual.cursor_column << '\n';
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences << " differences:\n"
                                       << diff.str() << "actual screen:\n"
                                       << golden_text(actual);
}

}  // namespace orv::testing
