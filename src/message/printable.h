#pragma once

#include <string>
#include <string_view>

namespace orv {

// The text as a message may show it: every byte that a terminal could take for a control
// (C0, DEL, C1 both as UTF-8 U+0080 to U+009F and as a raw byte), every byte of a Unicode
// format character (U+200E, U+202E, U+FEFF and the rest of category Cf, which are
// invisible or reorder the text) and every byte that is not part of valid UTF-8 is written
// as \xNN. What is left is printable UTF-8, so a path or a value echoed in a message stays
// one line of text that reads as it is and sends the terminal nothing else.
std::string printable(std::string_view text);

// printable(text) appended to shown, with no text of its own between.
void append_printable(std::string& shown, std::string_view text);

// The longest start of the text of at most max_bytes bytes that does not end inside a
// UTF-8 character.
std::string_view cut_between_characters(std::string_view text, std::size_t max_bytes);

}  // namespace orv
