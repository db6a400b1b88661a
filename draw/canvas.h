#pragma once
// The 2-D canvas the figures draw on: exactly the operations they need, so that
// any backend (a QPainter, a recorder for tests) can serve them.
#include <cstdint>
#include <string>
#include <vector>

namespace kambrel {

struct TColor {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const TColor&) const = default;
};

inline constexpr TColor Rgb(int r, int g, int b) {
  return TColor{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b)};
}

inline constexpr TColor kWhite = Rgb(255, 255, 255);
inline constexpr TColor kBlack = Rgb(0, 0, 0);

struct TPoint {
  int x = 0, y = 0;
  bool operator==(const TPoint&) const = default;
};

// Integer pixel rectangle; Right and Bottom are exclusive.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

enum class TPenStyle { Solid, Dash, Dot };
// None: shapes are not filled and text is written without background.
enum class TBrushStyle { Solid, None, BackDiagonal };

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual void SetPenColor(TColor color) = 0;
  virtual void SetPenWidth(int width) = 0;  // [px]
  virtual void SetPenStyle(TPenStyle style) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual void SetBrushStyle(TBrushStyle style) = 0;
  virtual void SetFontName(const std::string& name) = 0;
  // Character height in pixels: the height of the characters without internal leading.
  virtual void SetFontHeight(int height) = 0;
  virtual void SetFontBold(bool bold) = 0;
  virtual void SetFontColor(TColor color) = 0;

  // A line from the current position to (x, y), which becomes the current position.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Filled with the brush, outlined with the pen; right and bottom bounds exclusive.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Polygon(const std::vector<TPoint>& points) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Text (UTF-8) with its top-left corner at (x, y).
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  // Fill with the brush, no outline.
  virtual void FillRect(const TRect& rect) = 0;
};

}  // namespace kambrel
