#pragma once

namespace orv {

// The whole report, once, in screen order: set-up, frame and header, colour bars,
// configuration panel, date line, then the display state found at start is given back.
void run_report();

}  // namespace orv
