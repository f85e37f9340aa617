// The Linux output rules on what no script can hand the program: a block device behind one
// of its descriptors.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "linux/output/safe_file.h"

namespace orv::linux_output {
namespace {

namespace fs = std::filesystem;

// Why one byte is not written to the output, or "written".
std::string refusal(const std::string& path) {
  const std::optional<Fault> fault = write_file_safely(path, "x", {});
  return fault ? fault->cause : "written";
}

// A block device's node: one of /dev's, else one made (by root) for a loop device.
std::string block_device(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/dev", error)) {
    if (entry.is_block_file(error)) return entry.path().string();
  }
  const std::string made = (folder / "block").string();
  return mknod(made.c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0 ? made : "";
}

// Held through a descriptor that only names it (O_PATH), as no shell can open it, it is
// refused by its kind, and so it is by its name: nothing is written to a disk.
TEST(LinuxOutputRules, BlockDeviceIsRefusedBehindADescriptorAndByName) {
  const fs::path folder = fs::temp_directory_path() / ("orv_block_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string device = block_device(folder);
  if (device.empty()) {
    fs::remove_all(folder);
    GTEST_SKIP() << "no block device here, and none can be made";
  }
  const int descriptor = open(device.c_str(), O_PATH | O_CLOEXEC);
  ASSERT_GE(descriptor, 0) << device;
  EXPECT_EQ(refusal("/dev/fd/" + std::to_string(descriptor)), "is a block device, not a file");
  EXPECT_EQ(refusal(device), "is a block device, not a file");
  close(descriptor);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace orv::linux_output
