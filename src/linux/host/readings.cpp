/*
 * Gathers what is learnt about the host into one HostReadings, each value read so that a failure
 * leaves the others to be filled in. On the running system sysinfo() and uname() stand in for
 * files of /proc, while below another root those files are read. The current directory and the
 * date are asked for without root, so a fixture tree does not supply them through it.
 */
#include "linux/host/readings.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "linux/host/devices.h"
#include "linux/host/memory_map.h"
#include "linux/host/zone_file.h"

namespace orv::linux_host {

namespace {

constexpr std::uint64_t FOUR_GB = std::uint64_t{1} << 32;
// The byte at F000:FFFE in real-mode terms, the last but one below 1 MB.
constexpr off_t MODEL_BYTE_ADDRESS = 0xFFFFE;

// The bytes of memory the kernel manages: /proc/meminfo's MemTotal, which is sysinfo()'s
// total RAM.
std::optional<std::uint64_t> read_managed_memory(const char* root) {
  if (is_running_system(root)) {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return std::nullopt;
    // totalram counts units of mem_unit bytes. It is widened first so that the product is worked
    // out in 64 bits even where unsigned long has 32.
    return std::uint64_t{info.totalram} * info.mem_unit;
  }
  const std::optional<FileText> meminfo = read_file_text(HostPath(root, "/proc/meminfo"));
  constexpr std::string_view TOTAL = "MemTotal:";
  // Only the start of the file is held, so the total is accepted just where it opens the file, as
  // it does on Linux.
  if (!meminfo || meminfo->view().substr(0, TOTAL.size()) != TOTAL) return std::nullopt;
  const std::optional<std::uint64_t> kilobytes = parse_number(meminfo->view().substr(TOTAL.size()));
  if (!kilobytes || *kilobytes > UINT64_MAX / 1024) return std::nullopt;
  return *kilobytes * 1024;
}

std::optional<std::uint64_t> read_memory_below_4g(const char* root) {
  const std::optional<std::uint64_t> bytes = read_managed_memory(root);
  if (!bytes) return std::nullopt;
  // Larger totals are capped, not refused: 16 GB gives exactly 4 GB.
  return *bytes >= FOUR_GB ? FOUR_GB : *bytes;
}

// /proc/sys/kernel/osrelease, which is uname()'s release.
FileText read_kernel_release(const char* root) {
  // A fixture tree without the file falls through to uname(), and the release is then that of the
  // running kernel.
  if (!is_running_system(root)) {
    if (std::optional<FileText> release =
            read_file_text(HostPath(root, "/proc/sys/kernel/osrelease"))) {
      return *release;
    }
  }
  FileText release;
  utsname names{};
  if (uname(&names) != 0) return release;
  for (const char* c = names.release; *c != '\0' && release.length < FileText::CAPACITY; ++c) {
    release.chars[release.length++] = *c;
  }
  return release;
}

std::optional<host::DriveSize> read_current_directory() {
  struct statvfs sizes {};
  if (statvfs(".", &sizes) != 0) return std::nullopt;
  // Block counts are in units of f_frsize, with f_bsize used where that is 0. f_bavail is the room
  // open to unprivileged users, which can be less than all the free blocks.
  const std::uint64_t unit = sizes.f_frsize != 0 ? sizes.f_frsize : sizes.f_bsize;
  return host::DriveSize{sizes.f_blocks * unit, sizes.f_bavail * unit};
}

// The ROM's model byte through /dev/mem, which only a privileged process may read.
std::optional<std::uint8_t> read_rom_model_byte(const char* root) {
  const int fd = open_host_file(HostPath(root, "/dev/mem"), true);
  if (fd < 0) return std::nullopt;
  std::uint8_t byte = 0;
  // An offset in /dev/mem is a physical address. A regular file in a fixture tree has to reach
  // past this offset, or the read returns 0 bytes and there is no model byte.
  const ssize_t count = pread(fd, &byte, 1, MODEL_BYTE_ADDRESS);
  close(fd);
  if (count != 1) return std::nullopt;
  return byte;
}

}  // namespace

HostReadings read_host(const char* root) {
  HostReadings readings;
  const BlockDevices block_devices = count_block_devices(root);
  readings.floppy_drives = block_devices.floppy_drives;
  readings.hard_disks = block_devices.hard_disks;
  // The ports are read before the printers are counted, as the parallel ports found here are part
  // of that count.
  const IoPorts io_ports = read_io_ports(root);
  readings.serial_ports = io_ports.serial_ports;
  readings.printer_ports = count_printer_ports(root, io_ports.parallel_ports);
  readings.joystick = has_joystick(root);
  readings.low_memory_end = read_low_memory_end(root);
  readings.memory_below_4g = read_memory_below_4g(root);
  readings.kernel_release = read_kernel_release(root);
  readings.current_directory = read_current_directory();
  readings.rom_model_byte = read_rom_model_byte(root);
  readings.date = read_local_date();
  return readings;
}

}  // namespace orv::linux_host
