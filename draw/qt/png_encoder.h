#pragma once
// PNG files of the figures: 24-bit RGB, every row with the "Sub" filter and a
// fast zlib level. Line drawings on white compress well that way, and the
// encoder does not spend its time trying every filter on every row.
#include <string>

class QImage;

namespace kambrel {

// The image's pixels (alpha dropped) with its dots per metre; throws
// std::runtime_error when zlib fails.
std::string EncodePng(const QImage& image);

}  // namespace kambrel
