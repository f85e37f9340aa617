// TEMPORARY placeholder until the exact number forms land.
#include "console/number_forms.h"

namespace orv {
Text format_number(std::int16_t) { return " 0"; }
Text format_number(Single) { return " 0"; }
Text format_using(const Text& t, std::int16_t) { return t; }
Text format_using(const Text& t, Single) { return t; }
}  // namespace orv
