#pragma once

#include <string>

#include "front/picture/screen_picture.h"

namespace orv::windows_picture {

// The picture as a PNG file's bytes, written by the Windows Imaging Component; "" when it
// fails.
std::string encode_png(const picture::ScreenPicture& picture);

}  // namespace orv::windows_picture
