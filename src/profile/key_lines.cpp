#include "profile/key_lines.h"

#include <string_view>

#include "base/text_digits.h"
#include "profile/schema.h"
#include "profile/words.h"

namespace orv::profile {

namespace {

void append_hex_byte(Text& text, std::uint8_t value) {
  append_hex(text.append('0').append('x'), value, 2);
}

void append_date(Text& text, const CalendarDate& date) {
  append_decimal(text, date.year, 4).append('-');
  append_decimal(text, date.month, 2).append('-');
  append_decimal(text, date.day, 2);
}

template <typename Choice, std::size_t N>
void append_word(Text& text, FieldValue value, const Words<Choice, N>& words) {
  for (const char c : word_for(static_cast<Choice>(value), words)) text.append(c);
}

void append_value(Text& text, const KeyRow& row, const Machine& machine) {
  const FieldValue value = row.get(machine);
  switch (row.form) {
    case ValueForm::hex_byte:
      return append_hex_byte(text, static_cast<std::uint8_t>(value));
    case ValueForm::number:
      append_decimal(text, value);
      return;
    case ValueForm::adapter:
      return append_word(text, value, ADAPTER_WORDS);
    case ValueForm::monitor:
      return append_word(text, value, MONITOR_WORDS);
    case ValueForm::cpu:
      return append_word(text, value, CPU_WORDS);
    case ValueForm::yes_no:
      return append_word(text, value, YES_NO_WORDS);
    case ValueForm::dos_version:
      text.append(dos_version_text(machine.dos_version));
      return;
    case ValueForm::date:
      return append_date(text, machine.date);
  }
}

}  // namespace

Text key_line(const Machine& machine, int key_index) {
  const KeyRow& row = PROFILE_SCHEMA[key_index];
  Text line;
  for (const char c : row.name) line.append(c);
  append_value(line.append(" = "), row, machine);
  return line;
}

Text dos_version_text(const DosVersion& version) {
  Text text;
  append_decimal(text, version.major).append('.');
  return append_decimal(text, version.minor, 2);
}

}  // namespace orv::profile
