#ifndef ORV_BASE_TYPES_H
#define ORV_BASE_TYPES_H

/* The fixed-width types of the core, and the marks that let one source be C for the 8086
   compiler and C++ for the hosted programs. Every core header includes this first. */

#ifdef __BCC__
/* bcc: int 16 bits, long 32 bits, char unsigned. */
typedef unsigned char orv_u8;
typedef unsigned int orv_u16;
typedef unsigned long orv_u32;
typedef int orv_i16;
typedef long orv_i32;
#else
#include <stdint.h>
typedef uint8_t orv_u8;
typedef uint16_t orv_u16;
typedef uint32_t orv_u32;
typedef int16_t orv_i16;
typedef int32_t orv_i32;
#endif

#ifdef __cplusplus
typedef bool orv_bool;
#define ORV_BEGIN namespace orv {
#define ORV_END }
#define ORV_NORETURN [[noreturn]]
#else
typedef int orv_bool;
#define true 1
#define false 0
#define ORV_BEGIN
#define ORV_END
#define ORV_NORETURN
#endif

#endif
