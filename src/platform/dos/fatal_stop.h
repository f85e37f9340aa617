#pragma once

// The fatal stop gives the cursor back as the program found it, so it keeps the shape
// seen at start.
namespace orv::dos {

void note_start_cursor();

}  // namespace orv::dos
