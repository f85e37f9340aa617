// What Win32 answers to the questions the Windows host's readings ask, asked here in ways
// of this program's own, one "name value..." line each, for the Windows tests to hold the
// program's --describe against.

#include <windows.h>
// After windows.h, whose types they use:
#include <mmsystem.h>
#include <winioctl.h>

#include <cstdio>
#include <initializer_list>

namespace {

int removable_diskettes() {
  int count = 0;
  for (const char* root : {"A:\\", "B:\\"}) {
    if (GetDriveTypeA(root) == DRIVE_REMOVABLE) ++count;
  }
  return count;
}

// Each name asked for by itself, COM1 to COM256.
int devices_named(const char* prefix) {
  int count = 0;
  for (int number = 1; number <= 256; ++number) {
    char name[16];
    char target[512];
    std::snprintf(name, sizeof name, "%s%d", prefix, number);
    if (QueryDosDeviceA(name, target, sizeof target) != 0) ++count;
  }
  return count;
}

// The physical disks whose device says its media cannot be removed.
int fixed_disks() {
  int count = 0;
  for (int number = 0; number < 64; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "\\\\.\\PhysicalDrive%d", number);
    const HANDLE disk = CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (disk == INVALID_HANDLE_VALUE) continue;
    STORAGE_PROPERTY_QUERY query{};
    query.PropertyId = StorageDeviceProperty;
    query.QueryType = PropertyStandardQuery;
    STORAGE_DEVICE_DESCRIPTOR descriptor{};
    DWORD returned = 0;
    if (DeviceIoControl(disk, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &descriptor,
                        sizeof descriptor, &returned, nullptr) != 0 &&
        !descriptor.RemovableMedia) {
      ++count;
    }
    CloseHandle(disk);
  }
  return count;
}

int game_controllers() {
  int count = 0;
  for (UINT slot = 0; slot < joyGetNumDevs(); ++slot) {
    JOYINFO position{};
    if (joyGetPos(slot, &position) == JOYERR_NOERROR) ++count;
  }
  return count;
}

}  // namespace

int main() {
  std::printf("diskettes %d\n", removable_diskettes());
  std::printf("serial %d\n", devices_named("COM"));
  std::printf("printers %d\n", devices_named("LPT"));
  std::printf("fixed_disks %d\n", fixed_disks());
  std::printf("game_controllers %d\n", game_controllers());
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  if (GlobalMemoryStatusEx(&memory) != 0) std::printf("memory %llu\n", memory.ullTotalPhys);
  using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto get_version = reinterpret_cast<RtlGetVersion>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll"), "RtlGetVersion")));
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (get_version != nullptr && get_version(&version) == 0) {
    std::printf("version %lu %lu\n", version.dwMajorVersion, version.dwMinorVersion);
  }
  DWORD sectors = 0, bytes = 0, free_clusters = 0, clusters = 0;
  if (GetDiskFreeSpaceA(nullptr, &sectors, &bytes, &free_clusters, &clusters) != 0) {
    std::printf("disk %lu %lu %lu %lu\n", sectors, bytes, free_clusters, clusters);
  }
  SYSTEMTIME today{};
  GetLocalTime(&today);
  std::printf("date %u %u %u\n", today.wYear, today.wMonth, today.wDay);
  return 0;
}
