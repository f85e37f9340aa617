#pragma once

#include <sys/stat.h>

namespace orv::linux_output {

// Two statuses of one file: the same device and inode, whatever names led to them.
inline bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace orv::linux_output
