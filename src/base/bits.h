#ifndef ORV_BASE_BITS_H
#define ORV_BASE_BITS_H

#include "base/types.h"

ORV_BEGIN

/* The zero bits above the highest one, and below the lowest one, of a non-zero value. */
int leading_zeros(orv_u32 value);
int trailing_zeros(orv_u32 value);

ORV_END

#endif
