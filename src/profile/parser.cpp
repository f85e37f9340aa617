#include "profile/parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

#include "base/calendar.h"
#include "base/pc.h"
#include "base/text_digits.h"
#include "message/printable.h"
#include "profile/json_form.h"
#include "profile/key_reader.h"
#include "profile/schema.h"
#include "profile/words.h"

namespace orv::profile {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::size_t QUOTED_TEXT_LIMIT = 40;

// A value's fault, its cause said of the value as a message shows it (" is not a number"),
// or nothing when the value was taken.
using ValueFault = std::optional<Fault>;

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decimal, or hexadecimal after 0x; values beyond any range saturate rather than wrap.
std::optional<std::uint32_t> number_of(std::string_view text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (hex) text.remove_prefix(2);
  if (text.empty()) return std::nullopt;
  const std::uint32_t base = hex ? 16 : 10;
  std::uint64_t value = 0;
  for (char c : text) {
    const int digit = hex ? hex_value(c) : (is_digit(c) ? c - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = std::min<std::uint64_t>(value * base + static_cast<std::uint64_t>(digit), UINT32_MAX);
  }
  return static_cast<std::uint32_t>(value);
}

// A number of the row's range, or its fault.
ValueFault take_number(FieldValue& taken, std::string_view value, FieldValue max) {
  const std::optional<std::uint32_t> number = number_of(value);
  if (!number) return because(" is not a number");
  if (*number > max) return because(out_of_range(max));
  taken = *number;
  return std::nullopt;
}

ValueFault take_word(FieldValue& taken, std::string_view value, ValueForm form) {
  int count = 0;
  const ChoiceWord* const words = form_words(form, &count);
  std::string expected;
  for (const ChoiceWord& word : std::span(words, static_cast<std::size_t>(count))) {
    if (value == word.word) {
      taken = static_cast<FieldValue>(word.choice);
      return std::nullopt;
    }
    expected += expected.empty() ? "" : ", ";
    expected += word.word;
  }
  return because(" is none of " + expected);
}

bool all_digits(std::string_view text) {
  for (char c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}

ValueFault take_dos_version(FieldValue& taken, std::string_view value) {
  const std::size_t point = value.find('.');
  const std::string_view major = value.substr(0, point);
  const std::string_view minor = point == std::string_view::npos ? "" : value.substr(point + 1);
  if (major.empty() || major.size() > 3 || !all_digits(major) || minor.size() != 2 ||
      !all_digits(minor) || std::stoi(std::string(major)) > 255) {
    return because(" is not a DOS version M.mm (major 0 to 255, two digits after the point)");
  }
  taken =
      static_cast<FieldValue>(std::stoi(std::string(major)) * 256 + std::stoi(std::string(minor)));
  return std::nullopt;
}

ValueFault take_date(FieldValue& taken, std::string_view value) {
  const bool shaped = value.size() == 10 && value[4] == '-' && value[7] == '-' &&
                      all_digits(value.substr(0, 4)) && all_digits(value.substr(5, 2)) &&
                      all_digits(value.substr(8, 2));
  if (shaped) {
    const auto year = static_cast<std::uint16_t>(std::stoi(std::string(value.substr(0, 4))));
    const auto month = static_cast<std::uint8_t>(std::stoi(std::string(value.substr(5, 2))));
    const auto day = static_cast<std::uint8_t>(std::stoi(std::string(value.substr(8, 2))));
    if (is_dos_date(year, month, day)) {
      taken = year * 65536u + month * 256u + day;
      return std::nullopt;
    }
  }
  return because(" is not a date DOS can hold (YYYY-MM-DD, a real day, 1980 to 2099)");
}

// The value of a key as its row's form takes it, or its fault.
ValueFault take_value(FieldValue& taken, const KeyRow& row, std::string_view value) {
  switch (row.form) {
    case FORM_HEX_BYTE:
    case FORM_NUMBER:
      return take_number(taken, value, row.max);
    case FORM_ADAPTER:
    case FORM_MONITOR:
    case FORM_CPU:
    case FORM_YES_NO:
      return take_word(taken, value, row.form);
    case FORM_DOS_VERSION:
      return take_dos_version(taken, value);
    case FORM_DATE:
      return take_date(taken, value);
  }
  return because(" has a form this reader does not know");
}

constexpr std::size_t KEY_COUNT = PROFILE_KEY_COUNT;

std::optional<std::size_t> key_index(std::string_view name) {
  for (std::size_t i = 0; i < KEY_COUNT; ++i) {
    if (PROFILE_SCHEMA[i].name == name) return i;
  }
  return std::nullopt;
}

std::size_t index_of(std::string_view name) {
  return *key_index(name);
}

bool is_control(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

std::string hex_digits(unsigned char byte) {
  return {orv::hex_digit(byte >> 4u), orv::hex_digit(byte)};
}

// Control bytes other than tab mark a file that is not text (LF ends a line, and a CR is
// taken only just before it).
std::optional<Fault> binary_fault(std::string_view line, int number) {
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (is_control(byte) && c != '\t') {
      return at_line(number, "binary byte 0x" + hex_digits(byte) + (byte == 0 ? " (NUL)" : "") +
                                 ": not a text file");
    }
  }
  return std::nullopt;
}

// Combinations no real machine could have: a monochrome adapter knows only mode 7 and
// drives only a monochrome monitor, the CGA and MCGA have no mode 7, and the 8086
// generation has no protected mode.
std::optional<Fault> hardware_fault(const Machine& machine, const int (&lines)[KEY_COUNT]) {
  if (machine.protected_mode && is_8086_generation(machine.cpu)) {
    return at_line(lines[index_of("protected_mode")],
                   "protected_mode = yes, but an 8086-generation processor has no protected mode");
  }
  const bool mda = machine.adapter == ADAPTER_MDA;
  const bool without_mode_7 = machine.adapter == ADAPTER_CGA || machine.adapter == ADAPTER_MCGA;
  if ((mda && machine.start_mode != PC_MONOCHROME_TEXT_MODE) ||
      (without_mode_7 && machine.start_mode == PC_MONOCHROME_TEXT_MODE)) {
    return at_line(lines[index_of("start_mode")],
                   "start_mode " + std::to_string(machine.start_mode) +
                       (mda ? " on an mda adapter, which has only mode 7"
                            : " on a cga or mcga adapter, which has no mode 7"));
  }
  if (mda && machine.monitor == MONITOR_COLOUR) {
    return at_line(lines[index_of("monitor")],
                   "monitor = colour on an mda adapter, which drives only a monochrome monitor");
  }
  return std::nullopt;
}

// Reads the key lines of a profile into the key reader.
class LineReader {
 public:
  explicit LineReader(const CalendarDate& today) : keys_(today) {}

  // The fault of one line, if it has one.
  std::optional<Fault> read_line(std::string_view line, int number) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > MAX_LINE_BYTES) {
      // Appended, as missing_keys_fault builds its message, for the same wrong warning.
      std::string fault = "line longer than ";
      fault += std::to_string(MAX_LINE_BYTES);
      fault += " bytes";
      return at_line(number, std::move(fault));
    }
    if (auto fault = binary_fault(line, number)) return fault;
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      return at_line(number, quoted(line) + " is not a key = value line");
    }
    const std::string_view name = trimmed(line.substr(0, equals));
    if (name.empty()) return at_line(number, "no key before \"=\"");
    const std::string_view value = trimmed(line.substr(equals + 1));
    return keys_.take(name, value, number, [value] { return quoted(value); });
  }

  ProfileResult finish() const {
    if (!keys_.any_key()) return at_line(0, "empty file: no key = value lines");
    return keys_.finish();
  }

 private:
  KeyReader keys_;
};

// A JSON document starts with its object: the first byte that is not blank is "{", which
// no key line can start with.
bool is_json(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && text[start] == '{';
}

}  // namespace

std::string quoted(std::string_view text) {
  if (text.size() <= QUOTED_TEXT_LIMIT) return "\"" + printable(text) + "\"";
  return "\"" + printable(cut_between_characters(text, QUOTED_TEXT_LIMIT)) + "...\"";
}

const KeyRow* key_row(std::string_view name) {
  const std::optional<std::size_t> index = key_index(name);
  return index ? &PROFILE_SCHEMA[*index] : nullptr;
}

KeyReader::KeyReader(const CalendarDate& today) : machine_(default_machine()) {
  machine_.date = today;
}

std::string out_of_range(FieldValue max) {
  return " is out of range 0 to " + std::to_string(max);
}

std::optional<Fault> KeyReader::take(std::string_view name, std::string_view value, int line,
                                     const std::function<std::string()>& shown) {
  const std::optional<std::size_t> index = key_index(name);
  if (!index) return at_line(line, "unknown key " + quoted(name));
  if (lines_[*index] != 0) {
    return at_line(line, "repeated key " + quoted(name) + " (first set on line " +
                             std::to_string(lines_[*index]) + ")");
  }
  lines_[*index] = line;
  any_key_ = true;
  const KeyRow& row = PROFILE_SCHEMA[*index];
  FieldValue taken = 0;
  if (auto fault = take_value(taken, row, value)) {
    return at_line(line, std::string(name) + ": " + shown() + fault->cause);
  }
  row.set(&machine_, taken);
  return std::nullopt;
}

ProfileResult KeyReader::finish() const {
  if (auto fault = missing_keys_fault()) return *fault;
  Machine machine = machine_;
  if (lines_[index_of("monitor")] == 0) machine.monitor = default_monitor(machine.adapter);
  if (auto fault = hardware_fault(machine, lines_)) return *fault;
  return machine;
}

// Every required key the file lacks, named at once and cited for the file as a whole.
// Built by appending: g++ 12 under whole-program optimisation wrongly warns that
// `literal + std::string` here copies more than any object can hold.
std::optional<Fault> KeyReader::missing_keys_fault() const {
  std::string missing;
  int count = 0;
  for (std::size_t i = 0; i < KEY_COUNT; ++i) {
    if (!PROFILE_SCHEMA[i].required || lines_[i] != 0) continue;
    if (count++ > 0) missing += ", ";
    missing += PROFILE_SCHEMA[i].name;
  }
  if (count == 0) return std::nullopt;
  std::string message = count == 1 ? "missing key " : "missing keys ";
  message += missing;
  return at_line(0, message);
}

ProfileResult parse_profile(std::string_view text, const CalendarDate& today) {
  if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) {
    text.remove_prefix(BYTE_ORDER_MARK.size());
  }
  if (is_json(text)) return parse_profile_json(text, today);
  LineReader reader(today);
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (auto fault = reader.read_line(line, number)) return *fault;
  }
  return reader.finish();
}

}  // namespace orv::profile
