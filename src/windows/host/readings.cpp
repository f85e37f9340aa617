#include "windows/host/readings.h"

#include <windows.h>
// After windows.h, whose types they use:
#include <mmsystem.h>
#include <winioctl.h>

#include <cwctype>
#include <string>
#include <string_view>
#include <vector>

#include "front/host/local_date.h"
#include "windows/host/rules.h"
#include "windows/library/system_library.h"

namespace orv::windows_host {

namespace {

// The device names of the DOS namespace (COM1, LPT1, PhysicalDrive0, C: ...): Windows
// answers only when the buffer holds all of them, so it grows until it does.
std::wstring dos_device_names() {
  std::wstring names(16 * 1024, L'\0');
  while (true) {
    const DWORD length = QueryDosDeviceW(nullptr, names.data(), static_cast<DWORD>(names.size()));
    if (length != 0) {
      names.resize(length);
      return names;
    }
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || names.size() >= 4 * 1024 * 1024) return {};
    names.resize(names.size() * 2);
  }
}

// The name is the prefix followed by a number, as COM3 or PhysicalDrive0.
bool is_numbered(std::wstring_view name, std::wstring_view prefix) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
  for (const wchar_t c : name.substr(prefix.size())) {
    if (!std::iswdigit(c)) return false;
  }
  return true;
}

bool has_fixed_media(std::wstring_view disk) {
  const std::wstring path = L"\\\\.\\" + std::wstring(disk);
  const HANDLE device = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  if (device == INVALID_HANDLE_VALUE) return false;
  DISK_GEOMETRY geometry{};
  DWORD returned = 0;
  const bool fixed = DeviceIoControl(device, IOCTL_DISK_GET_DRIVE_GEOMETRY, nullptr, 0, &geometry,
                                     sizeof geometry, &returned, nullptr) != 0 &&
                     geometry.MediaType == FixedMedia;
  CloseHandle(device);
  return fixed;
}

// The names of a list of names each ended by a NUL, the list by another.
std::vector<std::wstring_view> names_in(const std::wstring& names) {
  std::vector<std::wstring_view> each;
  for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
    each.emplace_back(names.data() + at);
    at += each.back().size() + 1;
  }
  return each;
}

void count_devices(const std::vector<std::wstring_view>& names, HostReadings& readings) {
  for (const std::wstring_view name : names) {
    if (is_numbered(name, L"COM")) ++readings.serial_ports;
    if (is_numbered(name, L"LPT")) ++readings.printer_ports;
    if (is_numbered(name, L"PhysicalDrive") && has_fixed_media(name)) ++readings.fixed_disks;
  }
}

int diskette_drives() {
  const DWORD letters = GetLogicalDrives();
  int drives = 0;
  for (const wchar_t letter : {L'A', L'B'}) {
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    if ((letters & (1u << (letter - L'A'))) != 0 && GetDriveTypeW(root) == DRIVE_REMOVABLE) {
      ++drives;
    }
  }
  return drives;
}

// The joysticks the multimedia library counts, loaded only for them (system_library.h).
int game_controllers() {
  const HMODULE winmm = windows_library::load_system_library(L"winmm.dll");
  decltype(&joyGetNumDevs) slot_count = nullptr;
  decltype(&joyGetPosEx) position_of = nullptr;
  if (winmm == nullptr || !windows_library::find_function(winmm, "joyGetNumDevs", slot_count) ||
      !windows_library::find_function(winmm, "joyGetPosEx", position_of)) {
    return 0;
  }
  int present = 0;
  const UINT slots = slot_count();
  for (UINT slot = 0; slot < slots; ++slot) {
    JOYINFOEX position{};
    position.dwSize = sizeof position;
    position.dwFlags = JOY_RETURNALL;
    if (position_of(slot, &position) == JOYERR_NOERROR) ++present;
  }
  return present;
}

std::optional<std::uint64_t> physical_memory() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (GlobalMemoryStatusEx(&status) == 0) return std::nullopt;
  return status.ullTotalPhys;
}

// RtlGetVersion tells the version Windows is, where GetVersionEx tells what the program's
// manifest lets it claim.
std::optional<WindowsVersion> windows_version() {
  using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  RtlGetVersion get_version = nullptr;
  if (ntdll == nullptr || !windows_library::find_function(ntdll, "RtlGetVersion", get_version)) {
    return std::nullopt;
  }
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (get_version(&info) != 0) return std::nullopt;
  return WindowsVersion{info.dwMajorVersion, info.dwMinorVersion};
}

std::optional<DiskFreeCounts> current_drive() {
  DWORD sectors_per_cluster = 0;
  DWORD bytes_per_sector = 0;
  DWORD free_clusters = 0;
  DWORD total_clusters = 0;
  if (GetDiskFreeSpaceW(nullptr, &sectors_per_cluster, &bytes_per_sector, &free_clusters,
                        &total_clusters) == 0) {
    return std::nullopt;
  }
  return DiskFreeCounts{sectors_per_cluster, bytes_per_sector, free_clusters, total_clusters};
}

}  // namespace

HostReadings read_host() {
  HostReadings readings;
  const std::wstring device_names = dos_device_names();
  const std::vector<std::wstring_view> devices = names_in(device_names);
  count_devices(devices, readings);
  readings.diskette_drives = diskette_drives();
  // Where the names cannot be read, the joysticks are counted all the same.
  if (devices.empty() || has_hid_device_but_keyboards_and_mice(devices)) {
    readings.game_controllers = game_controllers();
  }
  readings.physical_memory = physical_memory();
  readings.version = windows_version();
  readings.current_drive = current_drive();
  readings.date = host::read_local_date();
  return readings;
}

}  // namespace orv::windows_host
