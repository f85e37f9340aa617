#pragma once

#include <string_view>
#include <vector>

#include "machine/machine.h"
#include "windows/host/readings.h"

// How the Windows host's readings become the PC it would be: each fact in the encoding the
// report reads, answered as a modern PC's BIOS and DOS answer where that encoding cannot
// hold the truth.
namespace orv::windows_host {

// Get Disk Free Space of DOS: GetDiskFreeSpace's own four counts where each fits in 16
// bits, otherwise the drive's size counted as DOS counts a large drive.
DiskFreeAnswer dos_disk_space(const DiskFreeCounts& counts);

// The Windows version as a DOS version: 10.0 is 10.00, 6.1 is 6.01; a minor number above
// 99 is 99; 0.00 when Windows did not say.
DosVersion dos_version_of(const std::optional<WindowsVersion>& version);

// Whether the device names (QueryDosDevice's) show a HID device that is neither a keyboard
// nor a mouse. Windows reaches every game controller (a joystick, a game pad, a game port's
// stick) as such a device, so where there is none no joystick is there to count.
bool has_hid_device_but_keyboards_and_mice(const std::vector<std::wstring_view>& names);

// The PC of the readings: a VGA in colour text mode 3, whatever the console.
Machine machine_of(const HostReadings& readings);

}  // namespace orv::windows_host
