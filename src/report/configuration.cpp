#include "report/configuration.h"

#include "probes/cpu_class.h"
#include "probes/machine_facts.h"
#include "probes/service_probes.h"
#include "report/templates.h"

namespace orv {

namespace {

constexpr std::int16_t HEADING_ROW = 6;
constexpr std::int16_t HEADING_COLUMN = 40;
constexpr std::int16_t FIRST_LINE_ROW = 8;
constexpr std::int16_t TEXT_COLUMN = 42;
constexpr std::int16_t NUMBER_COLUMN = 41;  // the plain form's sign space
constexpr std::int16_t MONITOR_COLUMN = 38;

// Count is an integer or a single, each printed in its own plain form.
template <typename Count>
void print_count_line(Console& console, Count count, const Text& label) {
  console.locate_column(NUMBER_COLUMN);
  console.print_number(count, PrintEnd::semicolon);
  console.print_text(label, PrintEnd::newline);
}

void print_labelled(Console& console, const Text& label, const Text& value) {
  console.print_text(label, PrintEnd::semicolon);
  console.print_text(value, PrintEnd::newline);
}

void show_model(Console& console) {
  console.locate(FIRST_LINE_ROW, TEXT_COLUMN);
  const Text text = model_text(single_from_count(read_model_byte()));
  print_labelled(console, "Computer is ", text);
}

void show_memory(Console& console) {
  console.locate_column(NUMBER_COLUMN);
  const std::uint16_t base_memory_kb = read_base_memory_kb();
  console.print_number(memory_bytes(base_memory_kb), PrintEnd::semicolon);
  console.print_using(MEMORY_TEMPLATE, single_from_count(base_memory_kb), PrintEnd::newline);
}

void show_drives_and_ports(Console& console) {
  print_count_line(console, diskette_drive_count(read_equipment_low()), " Diskette drive(s).");
  print_count_line(console, static_cast<std::int16_t>(read_hard_disk_count()),
                   " Hard Disk drive(s).");
  print_count_line(console, printer_port_count(read_equipment_high()), " Printer port(s).");
  print_count_line(console, serial_port_count(read_equipment_high()), " RS232 port(s).");
  print_count_line(console, game_port_count(read_equipment_high()), " Game Port(s).");
}

void show_monitor(Console& console, const DisplayTexts& display_texts) {
  console.locate_column(MONITOR_COLUMN);
  console.print_text("    Monitor is a ", PrintEnd::semicolon);
  console.print_text(display_texts.display_text, PrintEnd::semicolon);
  console.print_text(display_texts.adapter_suffix, PrintEnd::newline);
}

void show_video_mode(Console& console) {
  console.locate_column(TEXT_COLUMN);
  print_labelled(console, "Video Mode is ", video_mode_text(single_from_count(read_video_mode())));
}

void show_dos_version(Console& console) {
  const std::int16_t version = probe_dos_version();
  console.locate_column(TEXT_COLUMN);
  console.print_text("DOS Version is ", PrintEnd::semicolon);
  console.print_using(DOS_VERSION_TEMPLATE, single_from_integer(version) / single_from_integer(100),
                      PrintEnd::newline);
}

void show_extended_memory(Console& console) {
  const std::uint16_t kilobytes = probe_extended_memory();
  console.locate_column(TEXT_COLUMN);
  console.print_text("Extended Memory is ", PrintEnd::semicolon);
  if (kilobytes > 0) {
    // A single holds every 16-bit count exactly, and "#####K" shows them all.
    console.print_using(EXTENDED_MEMORY_TEMPLATE, single_from_count(kilobytes), PrintEnd::newline);
  } else {
    console.print_text("Not Applicable", PrintEnd::newline);
  }
}

void show_cpu(Console& console) {
  console.locate_column(TEXT_COLUMN);
  const std::int16_t cpu_class = probe_cpu_class();
  print_labelled(console, "CPU is an ", cpu_text(cpu_class) + ".");
}

void show_disk_space(Console& console) {
  const DiskFreeAnswer space = probe_disk_space(Text{});
  console.locate_column(TEXT_COLUMN);
  console.print_using(FREE_BYTES_TEMPLATE, disk_free_bytes(space), PrintEnd::newline);
  console.locate_column(TEXT_COLUMN);
  console.print_using(TOTAL_BYTES_TEMPLATE, disk_total_bytes(space), PrintEnd::newline);
}

}  // namespace

DisplayTexts choose_display_texts() {
  const bool monochrome = display_is_monochrome(read_equipment_low());
  return display_texts_for(monochrome, ega_present(read_ega_info()));
}

void show_configuration(Console& console, const DisplayTexts& display_texts) {
  console.locate(HEADING_ROW, HEADING_COLUMN);
  console.print_text(CONFIGURATION_HEADING, PrintEnd::newline);
  show_model(console);
  show_memory(console);
  show_drives_and_ports(console);
  show_monitor(console, display_texts);
  show_video_mode(console);
  show_dos_version(console);
  show_extended_memory(console);
  show_cpu(console);
  show_disk_space(console);
  console.print_text(Text{}, PrintEnd::newline);
}

}  // namespace orv
