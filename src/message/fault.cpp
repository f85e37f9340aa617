/*
 * Words a fault as one line, skipping empty parts.
 */
#include "message/fault.h"

#include <cstring>

namespace orv {

std::string fault_line(const Fault& fault) {
  std::string place = fault.action;
  if (!place.empty() && !fault.name.empty()) place += ' ';
  place += fault.name;
  if (fault.line > 0) place += ":" + std::to_string(fault.line);
  return "orvandelmuir: " + (place.empty() ? fault.cause : place + ": " + fault.cause);
}

Fault errno_fault(int error) {
  // The text is copied at once, since a later strerror may reuse its buffer.
  return because(std::strerror(error));
}

}  // namespace orv
