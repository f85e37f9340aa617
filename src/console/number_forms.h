#pragma once

#include <cstdint>

#include "base/single.h"
#include "base/text.h"

namespace orv {

// The plain text of a number: sign character ('-' or a space), then the digits in fixed
// or exponent form. No trailing space.
Text format_number(std::int16_t value);
Text format_number(Single value);

// The text of a template ("Color  ## ", "##,###,### Total bytes free", ...) with its field
// filled from the value. A template without a field, or with a field of 25 places or
// more, is the fatal error Illegal function call.
Text format_using(const Text& template_text, std::int16_t value);
Text format_using(const Text& template_text, Single value);

}  // namespace orv
