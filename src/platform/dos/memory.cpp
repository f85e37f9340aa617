#include "platform/dos/interrupt.h"
#include "platform/platform.h"

namespace orv::platform {

std::uint8_t peek_byte(std::uint16_t segment, std::uint16_t offset) {
  return dos::far_peek(segment, offset);
}

}  // namespace orv::platform
