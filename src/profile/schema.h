#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "machine/machine.h"

// The profile's keys, declared once: in the order a written profile lists them, each with
// the form of its value, its range, whether a profile must hold it, and the field of the
// Machine it sets. The reader and both writers (the Linux program's and the DOS program's)
// interpret this table. Freestanding, so the DOS program shares it.
namespace orv::profile {

enum class ValueForm : std::uint8_t {
  hex_byte,     // a byte of the data area or ROM, written 0x and two upper-case hex digits
  number,       // written in decimal
  adapter,      // a word of ADAPTER_WORDS
  monitor,      // a word of MONITOR_WORDS
  cpu,          // a word of CPU_WORDS
  yes_no,       // a word of YES_NO_WORDS
  dos_version,  // M.mm
  date,         // YYYY-MM-DD, a day the DOS clock can hold
};

// A field's value as one number: an enumeration by its value, a DOS version as major * 256
// + minor, a date as year * 65536 + month * 256 + day.
using FieldValue = std::uint32_t;

struct KeyRow {
  std::string_view name;
  ValueForm form;
  FieldValue max;  // the largest number a number or byte may be
  bool required;
  FieldValue (*get)(const Machine& machine);
  void (*set)(Machine& machine, FieldValue value);
};

namespace field {

template <auto Member>
constexpr FieldValue get(const Machine& machine) {
  return static_cast<FieldValue>(machine.*Member);
}
template <auto Member>
constexpr void set(Machine& machine, FieldValue value) {
  machine.*Member = static_cast<std::remove_reference_t<decltype(machine.*Member)>>(value);
}
template <auto Member>
constexpr FieldValue get_disk(const Machine& machine) {
  return machine.disk.*Member;
}
template <auto Member>
constexpr void set_disk(Machine& machine, FieldValue value) {
  machine.disk.*Member = static_cast<std::uint16_t>(value);
}
constexpr FieldValue get_dos_version(const Machine& machine) {
  return machine.dos_version.major * 256u + machine.dos_version.minor;
}
constexpr void set_dos_version(Machine& machine, FieldValue value) {
  machine.dos_version = {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}
constexpr FieldValue get_date(const Machine& machine) {
  return machine.date.year * 65536u + machine.date.month * 256u + machine.date.day;
}
constexpr void set_date(Machine& machine, FieldValue value) {
  machine.date = {static_cast<std::uint16_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value)};
}

}  // namespace field

constexpr FieldValue BYTE_MAX = 0xFF;
constexpr FieldValue WORD_MAX = 0xFFFF;
constexpr bool REQUIRED = true;
constexpr bool OPTIONAL = false;

inline constexpr KeyRow PROFILE_SCHEMA[] = {
    {"model_byte", ValueForm::hex_byte, BYTE_MAX, REQUIRED, field::get<&Machine::model_byte>,
     field::set<&Machine::model_byte>},
    {"equipment_low", ValueForm::hex_byte, BYTE_MAX, REQUIRED, field::get<&Machine::equipment_low>,
     field::set<&Machine::equipment_low>},
    {"equipment_high", ValueForm::hex_byte, BYTE_MAX, REQUIRED,
     field::get<&Machine::equipment_high>, field::set<&Machine::equipment_high>},
    {"base_memory_kb", ValueForm::number, WORD_MAX, REQUIRED, field::get<&Machine::base_memory_kb>,
     field::set<&Machine::base_memory_kb>},
    {"hard_disk_count", ValueForm::number, BYTE_MAX, REQUIRED,
     field::get<&Machine::hard_disk_count>, field::set<&Machine::hard_disk_count>},
    {"ega_info", ValueForm::hex_byte, BYTE_MAX, REQUIRED, field::get<&Machine::ega_info>,
     field::set<&Machine::ega_info>},
    {"adapter", ValueForm::adapter, 0, REQUIRED, field::get<&Machine::adapter>,
     field::set<&Machine::adapter>},
    {"start_mode", ValueForm::number, BYTE_MAX, REQUIRED, field::get<&Machine::start_mode>,
     field::set<&Machine::start_mode>},
    // Left out, the monitor an adapter comes with (default_monitor).
    {"monitor", ValueForm::monitor, 0, OPTIONAL, field::get<&Machine::monitor>,
     field::set<&Machine::monitor>},
    {"dos_version", ValueForm::dos_version, 0, REQUIRED, field::get_dos_version,
     field::set_dos_version},
    {"extended_memory_kb", ValueForm::number, WORD_MAX, REQUIRED,
     field::get<&Machine::extended_memory_kb>, field::set<&Machine::extended_memory_kb>},
    {"cpu", ValueForm::cpu, 0, REQUIRED, field::get<&Machine::cpu>, field::set<&Machine::cpu>},
    {"protected_mode", ValueForm::yes_no, 0, REQUIRED, field::get<&Machine::protected_mode>,
     field::set<&Machine::protected_mode>},
    {"disk_bytes_per_sector", ValueForm::number, WORD_MAX, REQUIRED,
     field::get_disk<&DiskFreeAnswer::bytes_per_sector>,
     field::set_disk<&DiskFreeAnswer::bytes_per_sector>},
    {"disk_sectors_per_cluster", ValueForm::number, WORD_MAX, REQUIRED,
     field::get_disk<&DiskFreeAnswer::sectors_per_cluster>,
     field::set_disk<&DiskFreeAnswer::sectors_per_cluster>},
    {"disk_free_clusters", ValueForm::number, WORD_MAX, REQUIRED,
     field::get_disk<&DiskFreeAnswer::free_clusters>,
     field::set_disk<&DiskFreeAnswer::free_clusters>},
    {"disk_total_clusters", ValueForm::number, WORD_MAX, REQUIRED,
     field::get_disk<&DiskFreeAnswer::total_clusters>,
     field::set_disk<&DiskFreeAnswer::total_clusters>},
    {"date", ValueForm::date, 0, OPTIONAL, field::get_date, field::set_date},
};
inline constexpr int PROFILE_KEY_COUNT = sizeof(PROFILE_SCHEMA) / sizeof(PROFILE_SCHEMA[0]);

// Binding Machine's fields by name stops compiling when Machine gains or loses one; the
// field then wants its row here (the disk's four answers have a key each).
constexpr bool every_field_has_a_row() {
  const auto [model_byte, equipment_low, equipment_high, base_memory_kb, hard_disk_count, ega_info,
              adapter, start_mode, monitor, dos_version, extended_memory_kb, cpu, protected_mode,
              disk, date] = Machine{};
  [[maybe_unused]] const auto [bytes_per_sector, sectors_per_cluster, free_clusters,
                               total_clusters] = disk;
  return PROFILE_KEY_COUNT == 14 + 4;
}
static_assert(every_field_has_a_row(), "every field of Machine has its row in PROFILE_SCHEMA");

}  // namespace orv::profile
