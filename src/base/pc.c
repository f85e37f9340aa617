/*
 * Does the integer arithmetic of the PC's encodings: addresses, masked fields and cursor shapes.
 */
#include "base/pc.h"

ORV_BEGIN

orv_u32 pc_absolute_address(unsigned segment, unsigned offset) {
  return ((orv_u32)segment << 4) + offset;
}

unsigned bit_field_unit(unsigned mask) {
  return mask & (~mask + 1u);
}

unsigned bit_field_decode(unsigned mask, unsigned byte) {
  return (byte & mask) / bit_field_unit(mask);
}

unsigned bit_field_encode(unsigned mask, unsigned value) {
  unsigned unit = bit_field_unit(mask);
  /* Mask C0h has unit 40h and top 3, so 5 encodes as C0h; the mask must not be zero. */
  unsigned top = mask / unit;
  return (value < top ? value : top) * unit;
}

unsigned cursor_shape_of_mode(unsigned mode) {
  return mode == PC_MONOCHROME_TEXT_MODE ? PC_MONOCHROME_CURSOR_SHAPE : PC_COLOUR_CURSOR_SHAPE;
}

ORV_END
