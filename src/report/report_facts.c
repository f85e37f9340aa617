/*
 * Fills one ReportFacts by running the probes and passing their raw answers through the decoders
 * and text functions. The entry point opens and sets up a console of its own, lets three helpers
 * fill the equipment, service and date fields, and closes the console last. Some fields are
 * computed from ones just stored, so the order of assignments matters.
 */
#include "report/report_facts.h"

#include "console/number_forms.h"
#include "platform/platform.h"
#include "probes/cpu_class.h"
#include "probes/machine_facts.h"
#include "probes/service_probes.h"
#include "report/configuration.h"
#include "report/date_line.h"
#include "report/run_report.h"
#include "report/templates.h"

ORV_BEGIN

static void read_equipment(ReportFacts* facts) {
  const unsigned equipment_low = read_equipment_low();
  const unsigned equipment_high = read_equipment_high();
  facts->machine = model_text(single_from_count(read_model_byte()));
  facts->memory_kb = read_base_memory_kb();
  /* Needs memory_kb from the line above: 640 gives 655360 bytes. */
  facts->memory_bytes = memory_bytes(facts->memory_kb);
  facts->diskette_drives = diskette_drive_count(equipment_low);
  facts->hard_disks = read_hard_disk_count();
  facts->printer_ports = printer_port_count(equipment_high);
  facts->serial_ports = serial_port_count(equipment_high);
  facts->game_ports = game_port_count(equipment_high);
  facts->monochrome = display_is_monochrome(equipment_low);
  facts->ega = ega_present(read_ega_info());
}

static void read_services(ReportFacts* facts) {
  Text template_text;
  DiskFreeAnswer space;
  Text current_drive;
  template_text = text_of(DOS_VERSION_TEMPLATE);
  /* The probe's whole number is the version times 100, so 330 becomes 3.3 and shows as " 3.30". */
  facts->dos_version = format_using_single(
      &template_text,
      single_divide(single_from_integer(probe_dos_version()), single_from_integer(100)));
  facts->extended_memory_kb = probe_extended_memory();
  facts->cpu_class = probe_cpu_class();
  facts->cpu = cpu_text(facts->cpu_class);
  current_drive = text_of("");
  /* One answer serves both figures, so free and total space come from the same probe. */
  space = probe_disk_space(&current_drive);
  facts->disk_free_bytes = disk_free_bytes(&space);
  facts->disk_total_bytes = disk_total_bytes(&space);
}

static void read_date(ReportFacts* facts) {
  const DosDate today = dos_get_date();
  Text date_text;
  date_text = current_date_text();
  facts->date = today.date;
  facts->weekday = date_text_weekday(&date_text);
  facts->weekday_name = *weekday_name(facts->weekday);
}

void read_report_facts(ReportFacts* facts) {
  Console console;
  console_open(&console);
  set_up_console(&console);
  facts->display = choose_display_texts();
  /* Read after the set-up, which selects text mode and 80 columns; earlier it would give the mode
     found at start. */
  facts->video_mode = read_video_mode();
  facts->video_mode_text = video_mode_text(single_from_count(facts->video_mode));
  read_equipment(facts);
  read_services(facts);
  read_date(facts);
  console_close(&console);
}

ORV_END
