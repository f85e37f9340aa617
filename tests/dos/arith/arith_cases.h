#ifndef ORV_TESTS_ARITH_CASES_H
#define ORV_TESTS_ARITH_CASES_H

#include "base/types.h"

#include "report/templates.h"

/* The cases of the singles' arithmetic and of the number forms that every build must answer
   alike: the hosted tests try them against the host's own single unit and the forms'
   model, and ARITH.COM, the core compiled by bcc, prints its answers to them under an
   emulated 8086 for a test to compare with the hosted answers line for line. Values are
   the singles' bit patterns, the value in the comment. */

/* Zeros, subnormals, the ends of the normal range, infinities, quiet and signalling NaNs,
   and the neighbours of 1, 2^24 and 2^31. */
static const orv_u32 ARITH_SPECIAL_BITS[] = {
    0x00000000UL, 0x80000000UL, 0x00000001UL, 0x80000001UL, 0x007FFFFFUL, 0x00400000UL,
    0x00800000UL, 0x80800000UL, 0x00800001UL, 0x7F7FFFFFUL, 0xFF7FFFFFUL, 0x7F7FFFFEUL,
    0x7F800000UL, 0xFF800000UL, 0x7FC00000UL, 0xFFC00000UL, 0x7F800001UL, 0xFFBFFFFFUL,
    0x7FC12345UL, 0x3F800000UL, 0xBF800000UL, 0x3F800001UL, 0x3F7FFFFFUL, 0x40000000UL,
    0x3F000000UL, 0x4B800000UL, 0x4B800001UL, 0x4B7FFFFFUL, 0x4F000000UL, 0xCF000000UL,
    0x4EFFFFFFUL, 0x34000000UL,
};

/* Values the number forms and the conversions find hard: carries at the 7th digit, the
   switch to the exponent form, halves, the long range's ends. */
static const orv_u32 ARITH_VALUE_BITS[] = {
    0x40400000UL, /* 3 */
    0x3F000000UL, /* 0.5 */
    0x3F2AAAABUL, /* 2 / 3 */
    0x33D6BF95UL, /* 0.0000001 */
    0x3400D959UL, /* 0.00000012 */
    0x40533333UL, /* 3.3 */
    0xC0A00000UL, /* -5 */
    0xAEDBE6FFUL, /* -1E-10 */
    0x4B18967FUL, /* 9999999 */
    0x4B189680UL, /* 10000000, and 9999999.5 */
    0x4B3C614EUL, /* 12345678 */
    0x3F7FFFFFUL, /* 0.99999997 */
    0x4996B43CUL, /* 1234567.5 */
    0x322BCC77UL, /* 1E-08 */
    0x53800000UL, /* 1099511627776 */
    0xBF000000UL, /* -0.5 */
    0x411FEF9EUL, /* 9.996 */
    0x42C7FDF4UL, /* 99.996 */
    0xC1480000UL, /* -12.5 */
    0x3BA3D70AUL, /* 0.005 */
    0x3E000000UL, /* 0.125 */
    0xBB83126FUL, /* -0.004 */
    0xC7F12000UL, /* -123456 */
    0x47F12000UL, /* 123456 */
    0x7149F2CAUL, /* 1E+30 */
    0x4EFFFFFFUL, /* 2147483520 */
    0xCEFFFFFFUL, /* -2147483520 */
    0x3FC00000UL, /* 1.5 */
    0x40200000UL, /* 2.5 */
    0xC0200000UL, /* -2.5 */
    0xC0600000UL, /* -3.5 */
    0x3EFFFFFFUL, /* 0.49999997 */
    0x4AFFFFFFUL, /* 8388607.5 */
    0x4AFFFFFDUL, /* 8388606.5 */
    0x437F0000UL, /* 255 */
    0x40D00000UL, /* 6.5 */
    0x41FC0000UL, /* 31.5 */
    0x40EFFFFFUL, /* 7.4999995 */
    0x46FFFEFBUL, /* 32767.49 */
    0xC7000080UL, /* -32768.5 */
    0x4C1FFFFFUL, /* 41943036 */
    0x4CFFFFFFUL, /* 134217720 */
};

/* 16-bit integers and longs to convert and to print. */
static const int ARITH_INTEGERS[] = {
    -32767 - 1, -32767, -1000, -1, 0, 1, 7, 15, 100, 330, 622, 640, 1000, 3072, 15360, 32767,
};
static const orv_i32 ARITH_LONGS[] = {
    0L,          1L,          -1L,        16777216L,   16777217L,         16777219L,
    -16777217L,  33554434L,   33554435L,  2147483647L, -2147483647L - 1L, 2147483583L,
    2147483584L, 2147483520L, 655360L,    9999999L,    10000000L,         12345678L,
    21399552L,   1457664L,    134180864L, 123456789L,  -1234567L,
};

/* Masks the console's AND applies to a single. */
static const orv_i32 ARITH_MASKS[] = {15L, 0xFFL, 7L, -1L, 0x7FFFL};

/* The report's templates and further shapes: fraction-only fields, grouping with
   fractions, a comma before the field, the widest fields. */
static const char* const ARITH_TEMPLATES[] = {
    BAR_LABEL_TEMPLATE,
    MEMORY_TEMPLATE,
    DOS_VERSION_TEMPLATE,
    EXTENDED_MEMORY_TEMPLATE,
    FREE_BYTES_TEMPLATE,
    TOTAL_BYTES_TEMPLATE,
    ".##",
    "#.###",
    "###,###.##",
    "x #,### y",
    "#.#",
    ",###",
    "########################",
    "#,###,###,###,###.######",
    "###########.###########",
};

/* Random bit patterns beside the table: a xorshift generator from this seed. */
#define ARITH_RANDOM_SEED 0x2545F491UL
#define ARITH_RANDOM_PAIRS 5000
#define ARITH_RANDOM_VALUES 2000

#endif
