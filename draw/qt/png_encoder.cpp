#include "draw/qt/png_encoder.h"

#include <zlib.h>

#include <QImage>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kambrel {

namespace {

void PutU32(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>(v >> 16));
  out.push_back(static_cast<char>(v >> 8));
  out.push_back(static_cast<char>(v));
}

// One chunk: length, type, data, and the CRC-32 of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
  PutU32(out, static_cast<std::uint32_t>(
                  crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(out.size() - start))));
}

// The scanlines, each with filter byte 1 (Sub: a byte minus the same byte of
// the pixel to its left), RGB order.
std::vector<unsigned char> FilteredRows(const QImage& rgb) {
  const int w = rgb.width(), h = rgb.height();
  const std::size_t stride = 1 + 3 * static_cast<std::size_t>(w);
  std::vector<unsigned char> rows(stride * h);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    unsigned char* out = &rows[stride * y];
    *out++ = 1;
    int pr = 0, pg = 0, pb = 0;
    for (int x = 0; x < w; ++x) {
      const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
      *out++ = static_cast<unsigned char>(r - pr);
      *out++ = static_cast<unsigned char>(g - pg);
      *out++ = static_cast<unsigned char>(b - pb);
      pr = r;
      pg = g;
      pb = b;
    }
  }
  return rows;
}

std::string Deflate(const std::vector<unsigned char>& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  // Level 1: flat colours on white gain little from more effort.
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, data.data(),
                static_cast<uLong>(data.size()), 1) != Z_OK)
    throw std::runtime_error("slika se ne može sažeti u obliku PNG");
  out.resize(size);
  return out;
}

}  // namespace

std::string EncodePng(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::string header;
  PutU32(header, static_cast<std::uint32_t>(rgb.width()));
  PutU32(header, static_cast<std::uint32_t>(rgb.height()));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filters, no interlace
  std::string density;
  PutU32(density, static_cast<std::uint32_t>(rgb.dotsPerMeterX()));
  PutU32(density, static_cast<std::uint32_t>(rgb.dotsPerMeterY()));
  density.push_back('\x01');  // unit: metre

  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "pHYs", density);
  PutChunk(png, "IDAT", Deflate(FilteredRows(rgb)));
  PutChunk(png, "IEND", std::string());
  return png;
}

}  // namespace kambrel
