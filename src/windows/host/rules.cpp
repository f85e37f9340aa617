#include "windows/host/rules.h"

#include <algorithm>
#include <limits>

#include "base/pc.h"
#include "front/host/bios_answers.h"
#include "front/host/local_date.h"

namespace orv::windows_host {

namespace {

constexpr std::uint32_t WORD_MAX = std::numeric_limits<std::uint16_t>::max();

// The interfaces of a HID device, as the end of their names: the HID class's, and the
// keyboard's and the mouse's where the device is one.
constexpr std::wstring_view HID_INTERFACE = L"#{4d1e55b2-f16f-11cf-88cb-001111000030}";
constexpr std::wstring_view KEYBOARD_INTERFACE = L"#{884b96c3-56ef-11d1-bc8c-00a0c91405dd}";
constexpr std::wstring_view MOUSE_INTERFACE = L"#{378de44c-56ef-11d1-bc8c-00a0c91405dd}";

// Compared as Windows compares these names: letters in any case (Wine writes them in small
// letters, Windows the device's part in capitals).
bool same_in_any_case(std::wstring_view a, std::wstring_view b) {
  const auto small = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](wchar_t x, wchar_t y) { return small(x) == small(y); });
}

// The HID device that offers the interface by this name ("HID#VID_045E&PID_028E#...#{...}"
// gives "HID#VID_045E&PID_028E#..."), "" when the name is not that interface of a HID device.
std::wstring_view hid_device_of(std::wstring_view name, std::wstring_view interface) {
  if (name.size() <= interface.size() || !same_in_any_case(name.substr(0, 4), L"HID#") ||
      !same_in_any_case(name.substr(name.size() - interface.size()), interface)) {
    return {};
  }
  return name.substr(0, name.size() - interface.size());
}

bool fits_a_word(const DiskFreeCounts& counts) {
  return counts.bytes_per_sector <= WORD_MAX && counts.sectors_per_cluster <= WORD_MAX &&
         counts.free_clusters <= WORD_MAX && counts.total_clusters <= WORD_MAX;
}

}  // namespace

DiskFreeAnswer dos_disk_space(const DiskFreeCounts& counts) {
  if (fits_a_word(counts)) {
    return DiskFreeAnswer{
        .bytes_per_sector = static_cast<std::uint16_t>(counts.bytes_per_sector),
        .sectors_per_cluster = static_cast<std::uint16_t>(counts.sectors_per_cluster),
        .free_clusters = static_cast<std::uint16_t>(counts.free_clusters),
        .total_clusters = static_cast<std::uint16_t>(counts.total_clusters)};
  }
  const std::uint64_t cluster_bytes =
      static_cast<std::uint64_t>(counts.sectors_per_cluster) * counts.bytes_per_sector;
  return host::dos_disk_space(host::DriveSize{.total_bytes = cluster_bytes * counts.total_clusters,
                                              .free_bytes = cluster_bytes * counts.free_clusters});
}

bool has_hid_device_but_keyboards_and_mice(const std::vector<std::wstring_view>& names) {
  const auto offers = [&](std::wstring_view device, std::wstring_view interface) {
    return std::any_of(names.begin(), names.end(), [&](std::wstring_view name) {
      return same_in_any_case(hid_device_of(name, interface), device);
    });
  };
  return std::any_of(names.begin(), names.end(), [&](std::wstring_view name) {
    const std::wstring_view device = hid_device_of(name, HID_INTERFACE);
    return !device.empty() && !offers(device, KEYBOARD_INTERFACE) &&
           !offers(device, MOUSE_INTERFACE);
  });
}

DosVersion dos_version_of(const std::optional<WindowsVersion>& version) {
  if (!version) return DosVersion{};
  return DosVersion{static_cast<std::uint8_t>(std::min<std::uint32_t>(version->major, 255)),
                    static_cast<std::uint8_t>(std::min<std::uint32_t>(version->minor, 99))};
}

Machine machine_of(const HostReadings& readings) {
  Machine machine = default_machine();
  machine.model_byte = PC_MODEL_AT;  // Windows lets no program read the ROM
  machine.equipment_low = host::equipment_low(readings.diskette_drives);
  machine.equipment_high = host::equipment_high(readings.serial_ports, readings.printer_ports,
                                                readings.game_controllers > 0);
  machine.base_memory_kb = host::CONVENTIONAL_MEMORY_KB;
  machine.hard_disk_count = static_cast<std::uint8_t>(std::min(readings.fixed_disks, 255));
  machine.ega_info = host::VGA_INFO;
  machine.adapter = ADAPTER_VGA;
  machine.start_mode = PC_COLOUR_TEXT_80_MODE;
  machine.dos_version = dos_version_of(readings.version);
  machine.extended_memory_kb = readings.physical_memory
                                   ? host::extended_memory_kb(*readings.physical_memory)
                                   : host::EXTENDED_MEMORY_ABOVE_64MB;
  // A Windows program runs with protection enabled on a 386 or later.
  machine.cpu = CPU_80386;
  machine.protected_mode = true;
  machine.disk = readings.current_drive ? dos_disk_space(*readings.current_drive) : no_such_drive();
  machine.date = host::clock_date_of(readings.date);
  return machine;
}

}  // namespace orv::windows_host
