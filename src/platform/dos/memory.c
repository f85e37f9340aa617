/*
 * Answers the platform's byte read with far_peek, passing segment and offset on unchanged.
 */
#include "platform/dos/interrupt.h"
#include "platform/platform.h"

unsigned platform_peek_byte(unsigned segment, unsigned offset) {
  return far_peek(segment, offset);
}
