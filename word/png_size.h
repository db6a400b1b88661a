#pragma once
// The pixel size a PNG declares in its header.
#include <string_view>

namespace kambrel {

struct TPixelSize {
  int width = 0;
  int height = 0;
};

// False when the bytes do not begin with a PNG signature and an IHDR chunk
// of a non-empty image.
bool ReadPngSize(std::string_view png, TPixelSize& size);

}  // namespace kambrel
