#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/simulated/simulated_pc.h"

namespace orv::terminal {

// Four cells of a row read as one 64-bit word, for the loops that go through a row four
// cells at a time: each 16-bit lane holds one cell, its glyph in the low byte and its
// attribute in the high byte.
static_assert(sizeof(simulated::Cell) == 2 && std::endian::native == std::endian::little,
              "four cells are read as one little-endian 64-bit word");

inline constexpr std::uint64_t EACH_LANE = 0x0001000100010001u;
inline constexpr std::uint64_t GLYPH_BYTES = 0xFF * EACH_LANE;

// The four cells from cells on.
inline std::uint64_t four_cells(const simulated::Cell* cells) {
  std::uint64_t four;
  std::memcpy(&four, cells, sizeof four);
  return four;
}

// Four cells of this glyph and attribute.
constexpr std::uint64_t four_of(std::uint8_t glyph, std::uint8_t attribute) {
  return EACH_LANE * (static_cast<std::uint64_t>(attribute) << 8 | glyph);
}

// Whether every glyph of the four is a space or printable ASCII (0x20 to 0x7E), which
// is itself in every locale. A lane's bit 8 is set after adding 0x100 - n where its glyph
// is at least n; no lane carries into the next.
inline bool four_glyphs_ascii(std::uint64_t four) {
  const std::uint64_t glyphs = four & GLYPH_BYTES;
  const std::uint64_t from_space = glyphs + (0x100 - 0x20) * EACH_LANE;
  const std::uint64_t past_tilde = glyphs + (0x100 - 0x7F) * EACH_LANE;
  return (from_space & ~past_tilde & 0x100 * EACH_LANE) == 0x100 * EACH_LANE;
}

// Writes the four glyphs as four bytes at out; the byte after them.
inline char* put_four_glyphs(std::uint64_t four, char* out) {
  std::uint64_t glyphs = four & GLYPH_BYTES;
  glyphs = (glyphs | glyphs >> 8) & 0x0000FFFF0000FFFFu;
  const auto bytes = static_cast<std::uint32_t>(glyphs | glyphs >> 16);
  std::memcpy(out, &bytes, sizeof bytes);
  return out + sizeof bytes;
}

// Sixteen cells at a time for the longer stretches of a row: their glyphs gathered into one
// 16-byte vector (the even bytes of the cells), which the compiler works on whole.
inline constexpr int SIXTEEN = 16;
using SixteenGlyphs = std::uint8_t __attribute__((vector_size(SIXTEEN)));

// Writes the glyphs of the sixteen cells from cells on as sixteen bytes at out when every
// one is printable ASCII (0x20 to 0x7E), which is itself in every locale; whether it did.
inline bool put_sixteen_ascii_glyphs(const simulated::Cell* cells, char* out) {
  SixteenGlyphs low;
  SixteenGlyphs high;
  std::memcpy(&low, cells, sizeof low);
  std::memcpy(&high, cells + SIXTEEN / 2, sizeof high);
  const SixteenGlyphs glyphs =
      __builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  // Below 0x20 wraps round past 0x5E, so one unsigned comparison tests both ends.
  const auto printable = (glyphs - 0x20) < 0x5F;  // each byte all ones where printable
  std::uint64_t halves[2];
  std::memcpy(halves, &printable, sizeof halves);
  if ((halves[0] & halves[1]) != ~std::uint64_t{0}) return false;
  std::memcpy(out, &glyphs, sizeof glyphs);
  return true;
}

}  // namespace orv::terminal
