// The picture as a PNG file's bytes (libpng).
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>

#include "front/picture/screen_picture.h"

namespace orv::picture {

namespace {

// 80 cells of 8 or 9 pixels: a row is an even count of pixels, at most 720.
constexpr int WIDEST_PICTURE = simulated::SCREEN_COLUMNS * 9;

// Where libpng writes the file: room for the largest PNG of the image, taken unfilled, since
// only the start of it is written.
struct Room {
  char* bytes;
  std::size_t size;
  std::size_t used = 0;
};

void write_into_room(png_structp png, png_bytep data, png_size_t length) {
  Room& room = *static_cast<Room*>(png_get_io_ptr(png));
  if (length > room.size - room.used) png_error(png, "no room for the PNG");
  std::memcpy(room.bytes + room.used, data, length);
  room.used += length;
}

void flush_nothing(png_structp) {}

// A failure says nothing of its own: the run that asked for the picture reports it once.
[[noreturn]] void fail_quietly(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void warn_quietly(png_structp, png_const_charp) {}

// A palette image of 16 entries, 4 bits a pixel, with no filtering and zlib's fast level:
// a screen's few shades compress small and fast. The pixels are packed two to a byte here,
// where they are read anyway, rather than by libpng in a pass of its own. libpng reports a
// failure (memory) by a jump back to the setjmp, so this holds nothing that would need
// destroying; false then.
bool write_png(png_structp png, png_infop info, const ScreenPicture& picture, Room& room) {
  png_color palette[16];
  for (std::size_t entry = 0; entry < picture.palette.size(); ++entry) {
    palette[entry] = png_color{picture.palette[entry].red, picture.palette[entry].green,
                               picture.palette[entry].blue};
  }
  png_byte row[WIDEST_PICTURE / 2];
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_write_fn(png, &room, write_into_room, flush_nothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_set_PLTE(png, info, palette, static_cast<int>(picture.palette.size()));
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_NO_FILTERS);
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  const std::uint8_t* shade = picture.shades.data();
  for (int y = 0; y < picture.height; ++y) {
    for (int pair = 0; pair < picture.width / 2; ++pair) {
      row[pair] = static_cast<png_byte>(shade[0] << 4 | shade[1]);
      shade += 2;
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::string encode_png(const ScreenPicture& picture) {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(picture.palette.size());
  const std::size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const std::unique_ptr<char[]> bytes(new char[size]);
  Room room{bytes.get(), size};
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail_quietly, warn_quietly);
  // With room for the largest PNG and a picture of valid sizes, memory is all libpng can
  // run out of.
  if (png == nullptr) throw std::bad_alloc();
  png_infop info = png_create_info_struct(png);
  const bool written = info != nullptr && write_png(png, info, picture, room);
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::bad_alloc();
  return std::string(room.bytes, room.used);
}

}  // namespace orv::picture
