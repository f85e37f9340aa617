#pragma once

// The keyboard, where a user sits at the console to press a key.
namespace orv::dos {

// Standard input and standard output are both the console: a user can see the screen and
// answer it. Redirected either way, nobody is there to press a key.
bool console_on_both_ends();

// One key press through the keyboard BIOS, so an extended key leaves nothing behind for
// the shell to read.
void await_key();

}  // namespace orv::dos
