#ifndef ORV_BASE_SINGLE_H
#define ORV_BASE_SINGLE_H

#include "base/types.h"

ORV_BEGIN

/* An IEEE 754 single-precision number carried as its bit pattern. All arithmetic on it is
   done in software with round to nearest, ties to even, so every build (the DOS program on
   a machine without a maths coprocessor too) gives the same bits. In C it is the bit
   pattern itself, so it passes to a function as a number; in C++ a record of it, so the
   hosted code cannot take it for an integer. The core makes and reads it only through
   single_of_bits and single_bits. */
#ifdef __cplusplus
typedef struct Single {
  orv_u32 bits;
} Single;
#define single_bits(value) ((value).bits)
#else
typedef orv_u32 Single;
#define single_bits(value) (value)
#endif

Single single_of_bits(orv_u32 bits);

/* Exact conversion of a 16-bit integer. */
Single single_from_integer(int value);
/* The nearest single to a 32-bit integer (ties to even). */
Single single_from_long(orv_i32 value);

Single single_add(Single a, Single b);
Single single_subtract(Single a, Single b);
Single single_multiply(Single a, Single b);
Single single_divide(Single a, Single b);

/* Comparison by exact value: +0 equals -0; a NaN is unordered, so every comparison with
   it is false. */
orv_bool single_equal(Single a, Single b);
orv_bool single_less(Single a, Single b);

/* The nearest 32-bit integer, a value exactly halfway going to the even one; fits is
   false for a value outside the long range. */
typedef struct LongValue {
  orv_i32 value;
  orv_bool fits;
} LongValue;
LongValue single_to_long(Single value);

ORV_END

#ifdef __cplusplus
namespace orv {
/* The hosted programs and the tests write the arithmetic of singles as operators. */
inline Single operator+(Single a, Single b) {
  return single_add(a, b);
}
inline Single operator-(Single a, Single b) {
  return single_subtract(a, b);
}
inline Single operator*(Single a, Single b) {
  return single_multiply(a, b);
}
inline Single operator/(Single a, Single b) {
  return single_divide(a, b);
}
inline bool operator==(Single a, Single b) {
  return single_equal(a, b);
}
inline bool operator!=(Single a, Single b) {
  return !single_equal(a, b);
}
inline bool operator<(Single a, Single b) {
  return single_less(a, b);
}
inline bool operator>(Single a, Single b) {
  return single_less(b, a);
}
inline bool operator<=(Single a, Single b) {
  return single_less(a, b) || single_equal(a, b);
}
inline bool operator>=(Single a, Single b) {
  return single_less(b, a) || single_equal(a, b);
}
}  // namespace orv
#endif

#endif
