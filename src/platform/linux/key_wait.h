#pragma once

namespace orv::linux_host {

// Waits for one key press on the terminal: read without echo and without waiting for a
// line end. The terminal's modes are given back afterwards (the rest of a key that sends
// several bytes is dropped), also when SIGINT, SIGTERM, SIGHUP or SIGQUIT ends the
// wait. No wait when the terminal cannot be switched.
void wait_for_key(int terminal);

}  // namespace orv::linux_host
