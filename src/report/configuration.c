#include "report/configuration.h"

#include "probes/cpu_class.h"
#include "probes/machine_facts.h"
#include "probes/service_probes.h"
#include "report/templates.h"

ORV_BEGIN

#define HEADING_ROW 6
#define HEADING_COLUMN 40
#define FIRST_LINE_ROW 8
#define TEXT_COLUMN 42
#define NUMBER_COLUMN 41 /* the plain form's sign space */
#define MONITOR_COLUMN 38

/* Each count is printed in its own plain form: an integer's or a single's. */
static void print_integer_count_line(Console* console, int count, const char* label) {
  console_locate_column(console, NUMBER_COLUMN);
  console_print_integer(console, count, PRINT_SEMICOLON);
  console_print_chars(console, label, PRINT_NEWLINE);
}

static void print_single_count_line(Console* console, Single count, const char* label) {
  console_locate_column(console, NUMBER_COLUMN);
  console_print_single(console, count, PRINT_SEMICOLON);
  console_print_chars(console, label, PRINT_NEWLINE);
}

static void print_labelled(Console* console, const char* label, const Text* value) {
  console_print_chars(console, label, PRINT_SEMICOLON);
  console_print_text(console, value, PRINT_NEWLINE);
}

static void print_form_line(Console* console, const char* template_chars, Single value) {
  Text template_text;
  template_text = text_of(template_chars);
  console_print_using_single(console, &template_text, value, PRINT_NEWLINE);
}

static void show_model(Console* console) {
  Text text;
  console_locate(console, FIRST_LINE_ROW, TEXT_COLUMN);
  text = model_text(single_from_count(read_model_byte()));
  print_labelled(console, "Computer is ", &text);
}

static void show_memory(Console* console) {
  unsigned base_memory_kb;
  console_locate_column(console, NUMBER_COLUMN);
  base_memory_kb = read_base_memory_kb();
  console_print_single(console, memory_bytes(base_memory_kb), PRINT_SEMICOLON);
  print_form_line(console, MEMORY_TEMPLATE, single_from_count(base_memory_kb));
}

static void show_drives_and_ports(Console* console) {
  print_integer_count_line(console, diskette_drive_count(read_equipment_low()),
                           " Diskette drive(s).");
  print_integer_count_line(console, (int)read_hard_disk_count(), " Hard Disk drive(s).");
  print_single_count_line(console, printer_port_count(read_equipment_high()), " Printer port(s).");
  print_single_count_line(console, serial_port_count(read_equipment_high()), " RS232 port(s).");
  print_single_count_line(console, game_port_count(read_equipment_high()), " Game Port(s).");
}

static void show_monitor(Console* console, const DisplayTexts* display_texts) {
  console_locate_column(console, MONITOR_COLUMN);
  console_print_chars(console, "    Monitor is a ", PRINT_SEMICOLON);
  console_print_text(console, &display_texts->display_text, PRINT_SEMICOLON);
  console_print_text(console, &display_texts->adapter_suffix, PRINT_NEWLINE);
}

static void show_video_mode(Console* console) {
  Text text;
  console_locate_column(console, TEXT_COLUMN);
  text = video_mode_text(single_from_count(read_video_mode()));
  print_labelled(console, "Video Mode is ", &text);
}

static void show_dos_version(Console* console) {
  const int version = probe_dos_version();
  console_locate_column(console, TEXT_COLUMN);
  console_print_chars(console, "DOS Version is ", PRINT_SEMICOLON);
  print_form_line(console, DOS_VERSION_TEMPLATE,
                  single_divide(single_from_integer(version), single_from_integer(100)));
}

static void show_extended_memory(Console* console) {
  const unsigned kilobytes = probe_extended_memory();
  console_locate_column(console, TEXT_COLUMN);
  console_print_chars(console, "Extended Memory is ", PRINT_SEMICOLON);
  if (kilobytes > 0) {
    /* A single holds every 16-bit count exactly, and "#####K" shows them all. */
    print_form_line(console, EXTENDED_MEMORY_TEMPLATE, single_from_count(kilobytes));
  } else {
    console_print_chars(console, "Not Applicable", PRINT_NEWLINE);
  }
}

static void show_cpu(Console* console) {
  int cpu_class;
  Text text;
  console_locate_column(console, TEXT_COLUMN);
  cpu_class = probe_cpu_class();
  text = cpu_text(cpu_class);
  text_append_char(&text, '.');
  print_labelled(console, "CPU is an ", &text);
}

static void show_disk_space(Console* console) {
  DiskFreeAnswer space;
  Text current_drive;
  current_drive = text_of("");
  space = probe_disk_space(&current_drive);
  console_locate_column(console, TEXT_COLUMN);
  print_form_line(console, FREE_BYTES_TEMPLATE, disk_free_bytes(&space));
  console_locate_column(console, TEXT_COLUMN);
  print_form_line(console, TOTAL_BYTES_TEMPLATE, disk_total_bytes(&space));
}

DisplayTexts choose_display_texts(void) {
  const orv_bool monochrome = display_is_monochrome(read_equipment_low());
  return display_texts_for(monochrome, ega_present(read_ega_info()));
}

void show_configuration(Console* console, const DisplayTexts* display_texts) {
  console_locate(console, HEADING_ROW, HEADING_COLUMN);
  console_print_chars(console, CONFIGURATION_HEADING, PRINT_NEWLINE);
  show_model(console);
  show_memory(console);
  show_drives_and_ports(console);
  show_monitor(console, display_texts);
  show_video_mode(console);
  show_dos_version(console);
  show_extended_memory(console);
  show_cpu(console);
  show_disk_space(console);
  console_print_chars(console, "", PRINT_NEWLINE);
}

ORV_END
