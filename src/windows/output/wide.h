#pragma once

#include <string>
#include <string_view>

// Windows names files and writes consoles in UTF-16; the program's texts are UTF-8.
namespace orv::windows_output {

// Bytes that are not UTF-8 become U+FFFD, as MultiByteToWideChar replaces them.
std::wstring to_wide(std::string_view utf8);
std::string to_utf8(std::wstring_view wide);

}  // namespace orv::windows_output
