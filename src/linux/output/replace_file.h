#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "message/fault.h"

namespace orv::linux_output {

// Puts a new file holding the bytes at path, in place of whatever entry is there (a
// regular file or a symbolic link; the file a link points to is left as it was), and
// returns nothing or the cause. The new file is complete on the disk before it takes the name,
// so the old one stays whole until then. It is written unnamed where the file system
// allows and has a temporary name (.orvandelmuir-XXXXXXXXXXXX.tmp) only from its last
// flush to its rename, or for the whole write on a file system without unnamed files; it
// is locked by its run all that time, so that a temporary file a kill left is known by
// its lock gone and removed by a later run that writes into its folder. It keeps the
// owner, group and permissions of the regular file it replaces (old_file) as far as this
// user can give them, without set-user-ID, set-group-ID and sticky bits, which a file
// written by another user must not inherit; a file the user may not write is refused, as
// cp refuses it. Nothing is made or replaced in /dev or /proc, below them, or on a file
// system mounted there, wherever it is mounted again.
std::optional<Fault> replace_file(const std::string& path, std::string_view bytes,
                                  const std::optional<struct stat>& old_file);

}  // namespace orv::linux_output
