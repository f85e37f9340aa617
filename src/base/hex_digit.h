#pragma once

namespace orv {

// The upper-case hexadecimal digit of the low four bits of the value.
constexpr char hex_digit(unsigned value) {
  return "0123456789ABCDEF"[value & 15];
}

}  // namespace orv
