#include "profile/schema.h"

#define BYTE_MAX 0xFFUL
#define WORD_MAX 0xFFFFUL
#define KEY_REQUIRED true
#define KEY_OPTIONAL false

ORV_BEGIN

static FieldValue get_model_byte(const Machine* machine) {
  return machine->model_byte;
}
static void set_model_byte(Machine* machine, FieldValue value) {
  machine->model_byte = (orv_u8)value;
}
static FieldValue get_equipment_low(const Machine* machine) {
  return machine->equipment_low;
}
static void set_equipment_low(Machine* machine, FieldValue value) {
  machine->equipment_low = (orv_u8)value;
}
static FieldValue get_equipment_high(const Machine* machine) {
  return machine->equipment_high;
}
static void set_equipment_high(Machine* machine, FieldValue value) {
  machine->equipment_high = (orv_u8)value;
}
static FieldValue get_base_memory_kb(const Machine* machine) {
  return machine->base_memory_kb;
}
static void set_base_memory_kb(Machine* machine, FieldValue value) {
  machine->base_memory_kb = (orv_u16)value;
}
static FieldValue get_hard_disk_count(const Machine* machine) {
  return machine->hard_disk_count;
}
static void set_hard_disk_count(Machine* machine, FieldValue value) {
  machine->hard_disk_count = (orv_u8)value;
}
static FieldValue get_ega_info(const Machine* machine) {
  return machine->ega_info;
}
static void set_ega_info(Machine* machine, FieldValue value) {
  machine->ega_info = (orv_u8)value;
}
static FieldValue get_adapter(const Machine* machine) {
  return (FieldValue)machine->adapter;
}
static void set_adapter(Machine* machine, FieldValue value) {
  machine->adapter = (Adapter)value;
}
static FieldValue get_start_mode(const Machine* machine) {
  return machine->start_mode;
}
static void set_start_mode(Machine* machine, FieldValue value) {
  machine->start_mode = (orv_u8)value;
}
static FieldValue get_monitor(const Machine* machine) {
  return (FieldValue)machine->monitor;
}
static void set_monitor(Machine* machine, FieldValue value) {
  machine->monitor = (MonitorKind)value;
}
static FieldValue get_dos_version(const Machine* machine) {
  return (FieldValue)machine->dos_version.major * 256UL + machine->dos_version.minor;
}
static void set_dos_version(Machine* machine, FieldValue value) {
  machine->dos_version.major = (orv_u8)(value >> 8);
  machine->dos_version.minor = (orv_u8)value;
}
static FieldValue get_extended_memory_kb(const Machine* machine) {
  return machine->extended_memory_kb;
}
static void set_extended_memory_kb(Machine* machine, FieldValue value) {
  machine->extended_memory_kb = (orv_u16)value;
}
static FieldValue get_cpu(const Machine* machine) {
  return (FieldValue)machine->cpu;
}
static void set_cpu(Machine* machine, FieldValue value) {
  machine->cpu = (Cpu)value;
}
static FieldValue get_protected_mode(const Machine* machine) {
  return machine->protected_mode ? 1UL : 0UL;
}
static void set_protected_mode(Machine* machine, FieldValue value) {
  machine->protected_mode = value != 0;
}
static FieldValue get_bytes_per_sector(const Machine* machine) {
  return machine->disk.bytes_per_sector;
}
static void set_bytes_per_sector(Machine* machine, FieldValue value) {
  machine->disk.bytes_per_sector = (orv_u16)value;
}
static FieldValue get_sectors_per_cluster(const Machine* machine) {
  return machine->disk.sectors_per_cluster;
}
static void set_sectors_per_cluster(Machine* machine, FieldValue value) {
  machine->disk.sectors_per_cluster = (orv_u16)value;
}
static FieldValue get_free_clusters(const Machine* machine) {
  return machine->disk.free_clusters;
}
static void set_free_clusters(Machine* machine, FieldValue value) {
  machine->disk.free_clusters = (orv_u16)value;
}
static FieldValue get_total_clusters(const Machine* machine) {
  return machine->disk.total_clusters;
}
static void set_total_clusters(Machine* machine, FieldValue value) {
  machine->disk.total_clusters = (orv_u16)value;
}
static FieldValue get_date(const Machine* machine) {
  return (FieldValue)machine->date.year * 65536UL + machine->date.month * 256UL + machine->date.day;
}
static void set_date(Machine* machine, FieldValue value) {
  machine->date.year = (orv_u16)(value >> 16);
  machine->date.month = (orv_u8)(value >> 8);
  machine->date.day = (orv_u8)value;
}

const KeyRow PROFILE_SCHEMA[PROFILE_KEY_COUNT] = {
    {"model_byte", FORM_HEX_BYTE, BYTE_MAX, KEY_REQUIRED, get_model_byte, set_model_byte},
    {"equipment_low", FORM_HEX_BYTE, BYTE_MAX, KEY_REQUIRED, get_equipment_low, set_equipment_low},
    {"equipment_high", FORM_HEX_BYTE, BYTE_MAX, KEY_REQUIRED, get_equipment_high,
     set_equipment_high},
    {"base_memory_kb", FORM_NUMBER, WORD_MAX, KEY_REQUIRED, get_base_memory_kb, set_base_memory_kb},
    {"hard_disk_count", FORM_NUMBER, BYTE_MAX, KEY_REQUIRED, get_hard_disk_count,
     set_hard_disk_count},
    {"ega_info", FORM_HEX_BYTE, BYTE_MAX, KEY_REQUIRED, get_ega_info, set_ega_info},
    {"adapter", FORM_ADAPTER, 0, KEY_REQUIRED, get_adapter, set_adapter},
    {"start_mode", FORM_NUMBER, BYTE_MAX, KEY_REQUIRED, get_start_mode, set_start_mode},
    /* Left out, the monitor an adapter comes with (default_monitor). */
    {"monitor", FORM_MONITOR, 0, KEY_OPTIONAL, get_monitor, set_monitor},
    {"dos_version", FORM_DOS_VERSION, 0, KEY_REQUIRED, get_dos_version, set_dos_version},
    {"extended_memory_kb", FORM_NUMBER, WORD_MAX, KEY_REQUIRED, get_extended_memory_kb,
     set_extended_memory_kb},
    {"cpu", FORM_CPU, 0, KEY_REQUIRED, get_cpu, set_cpu},
    {"protected_mode", FORM_YES_NO, 0, KEY_REQUIRED, get_protected_mode, set_protected_mode},
    {"disk_bytes_per_sector", FORM_NUMBER, WORD_MAX, KEY_REQUIRED, get_bytes_per_sector,
     set_bytes_per_sector},
    {"disk_sectors_per_cluster", FORM_NUMBER, WORD_MAX, KEY_REQUIRED, get_sectors_per_cluster,
     set_sectors_per_cluster},
    {"disk_free_clusters", FORM_NUMBER, WORD_MAX, KEY_REQUIRED, get_free_clusters,
     set_free_clusters},
    {"disk_total_clusters", FORM_NUMBER, WORD_MAX, KEY_REQUIRED, get_total_clusters,
     set_total_clusters},
    /* Left out, the date of the day the profile is read. */
    {"date", FORM_DATE, 0, KEY_OPTIONAL, get_date, set_date},
};

ORV_END
