#include "word/png_size.h"

#include <cstdint>

namespace kambrel {

namespace {

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

}  // namespace

bool ReadPngSize(std::string_view png, TPixelSize& size) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.size() < 24 || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR")
    return false;
  const std::uint32_t w = BigEndian32(png, 16);
  const std::uint32_t h = BigEndian32(png, 20);
  // The PNG format limits both to 2^31 - 1.
  if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
  size.width = static_cast<int>(w);
  size.height = static_cast<int>(h);
  return true;
}

}  // namespace kambrel
