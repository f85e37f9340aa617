#pragma once

#include <cstdint>

namespace orv::linux_host {

// The Unicode glyph (as UTF-8) that code page 437 shows for a byte; byte 0 shows blank.
const char* cp437_to_utf8(std::uint8_t byte);

}  // namespace orv::linux_host
