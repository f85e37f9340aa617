// The picture as a PNG file's bytes (libpng).
#include <png.h>

#include <memory>

#include "front/picture/screen_picture.h"

namespace orv::picture {

std::string encode_png(const ScreenPicture& picture) {
  static_assert(sizeof(monitor::Rgb) == 3, "the palette is handed to libpng as packed RGB bytes");
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = PICTURE_WIDTH;
  image.height = PICTURE_HEIGHT;
  // A palette image of 16 entries, which libpng writes with 4 bits a pixel and no
  // filtering: a screen's few shades compress small and fast.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(picture.palette.size());
  image.flags = PNG_IMAGE_FLAG_FAST;
  // Room for the largest PNG of the image, so that it is compressed once; left as it comes,
  // since only the start of it is written.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const std::unique_ptr<char[]> room(new char[size]);
  if (png_image_write_to_memory(&image, room.get(), &size, 0, picture.shades.data(), 0,
                                picture.palette.data()) == 0) {
    png_image_free(&image);
    return "";
  }
  return std::string(room.get(), size);
}

}  // namespace orv::picture
