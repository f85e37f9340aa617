#include "profile/key_lines.h"

#include "base/text_digits.h"
#include "profile/schema.h"
#include "profile/words.h"

ORV_BEGIN

static void append_text_of(Text* text, const char* chars) {
  Text part = text_of(chars);
  text_append(text, &part);
}

static void append_value(Text* text, const KeyRow* row, const Machine* machine) {
  FieldValue value = row->get(machine);
  const ChoiceWord* words;
  int count;
  Text part;
  switch (row->form) {
    case FORM_HEX_BYTE:
      append_text_of(text, "0x");
      append_hex(text, (unsigned)value, 2);
      break;
    case FORM_NUMBER:
      append_decimal(text, (unsigned)value, 1);
      break;
    case FORM_ADAPTER:
    case FORM_MONITOR:
    case FORM_CPU:
    case FORM_YES_NO:
      words = form_words(row->form, &count);
      append_text_of(text, word_for((int)value, words, count));
      break;
    case FORM_DOS_VERSION:
      part = dos_version_text(&machine->dos_version);
      text_append(text, &part);
      break;
    case FORM_DATE:
      part = iso_date_text(&machine->date);
      text_append(text, &part);
      break;
  }
}

Text key_line(const Machine* machine, int key_index) {
  const KeyRow* row = &PROFILE_SCHEMA[key_index];
  Text line = text_of(row->name);
  append_text_of(&line, " = ");
  append_value(&line, row, machine);
  return line;
}

Text iso_date_text(const CalendarDate* date) {
  Text text;
  text.length = 0;
  append_decimal(&text, date->year, 4);
  text_append_char(&text, '-');
  append_decimal(&text, date->month, 2);
  text_append_char(&text, '-');
  append_decimal(&text, date->day, 2);
  return text;
}

Text dos_version_text(const DosVersion* version) {
  Text text;
  text.length = 0;
  append_decimal(&text, version->major, 1);
  text_append_char(&text, '.');
  append_decimal(&text, version->minor, 2);
  return text;
}

ORV_END
