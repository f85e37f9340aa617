/*
 * Builds the JSON texts for a machine, a report and the list of shipped machines. The first two
 * share one document of profile keys and facts, to which the report adds its screen rows. The
 * facts come from running the report's own reading on the simulated PC, which is shared state, so
 * they must be gathered before the report paints there. Each document passes through one
 * serializer, which ends it with a newline.
 */
#include "front/commands/json_output.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

#include "front/terminal/cp437.h"
#include "profile/json_form.h"
#include "profile/key_lines.h"
#include "program_facts.h"

namespace orv::commands {

namespace {

using profile::Json;

// A single as the number it is: the report's counts and byte totals are whole.
Json number_of(Single value) {
  const float number = std::bit_cast<float>(single_bits(value));
  // Beyond the range of unsigned long long the cast would be undefined, so 2^64 and above,
  // infinities, NaN, negatives and fractions stay doubles. 655360.0 takes the cast and prints as
  // 655360, not 655360.0.
  if (number >= 0 && number == std::floor(number) && number < 0x1p64f) {
    return static_cast<unsigned long long>(number);
  }
  return static_cast<double>(number);
}

std::string string_of(const Text& text) {
  return std::string(text_view(text));
}

// The report's words without the blanks its number templates put in front.
std::string without_leading_blanks(const Text& text) {
  const std::string_view view = text_view(text);
  // For a text of blanks alone the search gives npos, which substr would reject by throwing; the
  // size gives an empty string instead.
  return std::string(view.substr(std::min(view.find_first_not_of(' '), view.size())));
}

Json facts_json(const ReportFacts& facts) {
  Json json = Json::object();
  json["machine"] = string_of(facts.machine);
  json["memory_bytes"] = number_of(facts.memory_bytes);
  json["memory_kb"] = facts.memory_kb;
  json["diskette_drives"] = facts.diskette_drives;
  json["hard_disks"] = facts.hard_disks;
  json["printer_ports"] = number_of(facts.printer_ports);
  json["serial_ports"] = number_of(facts.serial_ports);
  json["game_ports"] = number_of(facts.game_ports);
  json["display"] = string_of(facts.display.display_text) + string_of(facts.display.adapter_suffix);
  json["monochrome_display"] = facts.monochrome;
  json["ega"] = facts.ega;
  json["video_mode"] = facts.video_mode;
  json["video_mode_text"] = string_of(facts.video_mode_text);
  json["dos_version"] = without_leading_blanks(facts.dos_version);
  // Zero stands for not applicable here, as it does for the weekday below, and becomes null rather
  // than a number.
  json["extended_memory_kb"] =
      facts.extended_memory_kb == 0 ? Json(nullptr) : Json(facts.extended_memory_kb);
  json["processor"] = string_of(facts.cpu);
  json["processor_class"] = facts.cpu_class;
  json["disk_free_bytes"] = number_of(facts.disk_free_bytes);
  json["disk_total_bytes"] = number_of(facts.disk_total_bytes);
  json["date"] = string_of(iso_date_text(&facts.date));
  json["weekday"] = facts.weekday == 0 ? Json(nullptr) : Json(string_of(facts.weekday_name));
  return json;
}

Json machine_document(const Machine& machine, const ReportFacts& facts) {
  Json document = Json::object();
  document[profile::JSON_FORMAT_MEMBER] = profile::JSON_FORMAT;
  document["program"] = "orvandelmuir";
  document["version"] = PROGRAM_VERSION;
  profile::add_profile_keys(document, machine);
  // The facts sit in their own object, so a key such as "machine" cannot overwrite a profile key.
  document["facts"] = facts_json(facts);
  return document;
}

// A row of the screen as text: its glyphs in Unicode, without the trailing blanks.
std::string row_text(const simulated::Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= simulated::SCREEN_COLUMNS; ++column) {
    text += terminal::cp437_to_utf8(screen.at(row, column).glyph);
  }
  // On a blank row npos + 1 wraps to 0, which leaves an empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Any invalid UTF-8 (a file's name) is written as U+FFFD: a JSON text is UTF-8.
std::string dumped(const Json& document) {
  // The default error handler would throw on invalid bytes; the false keeps glyphs beyond ASCII as
  // UTF-8 instead of escapes.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

ReportFacts facts_of(const Machine& machine) {
  // This replaces whatever the simulated PC held, so a caller that goes on to run the report
  // installs the machine again.
  simulated::install_machine(machine);
  ReportFacts facts;
  read_report_facts(&facts);
  return facts;
}

std::string machine_json(const Machine& machine, const ReportFacts& facts) {
  return dumped(machine_document(machine, facts));
}

std::string report_json(const Machine& machine, const ReportFacts& facts,
                        const simulated::Screen& screen) {
  Json document = machine_document(machine, facts);
  // The reference points into the document, so the rows land there directly; rows count from 1.
  Json& lines = document["screen"] = Json::array();
  for (int row = 1; row <= simulated::SCREEN_ROWS; ++row) lines.push_back(row_text(screen, row));
  return dumped(document);
}

std::string machines_json(const std::vector<ShippedMachine>& machines) {
  Json list = Json::array();
  for (const ShippedMachine& machine : machines) {
    // Two pairs that each start with a string make an object, not an array.
    list.push_back(Json{{"name", machine.name}, {"description", machine.description}});
  }
  return dumped(list);
}

}  // namespace orv::commands
