#pragma once
// A canvas that records what is drawn, with the pen, brush and font in force,
// so that tests can assert coordinates without rendering anything.
#include <functional>
#include <string>
#include <vector>

#include "draw/canvas.h"

namespace kambrel {

enum class TRecOp { Line, Rectangle, Polygon, Ellipse, Text, FillRect };

struct TRecPen {
  TColor Color;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;
};

struct TRecBrush {
  TColor Color = kWhite;
  TBrushStyle Style = TBrushStyle::Solid;
};

struct TRecFont {
  std::string Name;
  int Height = 0;
  bool Bold = false;
  TColor Color;
};

// Pts: Line {from, to}; Rectangle, Ellipse and FillRect {(x1, y1), (x2, y2)};
// Polygon its points; Text {(x, y)} with Text the string.
struct TRecord {
  TRecOp Op = TRecOp::Line;
  std::vector<TPoint> Pts;
  std::string Text;
  TRecPen Pen;
  TRecBrush Brush;
  TRecFont Font;
};

class TRecordingCanvas : public TCanvas {
 public:
  // Width of a text in a font; by default every character (code point) is
  // (Height + 1) div 2 pixels wide.
  using TWidthFn = std::function<int(const std::string& text, const TRecFont& font)>;

  explicit TRecordingCanvas(TWidthFn widthFn = {});

  void SetPenColor(TColor color) override;
  void SetPenWidth(int width) override;
  void SetPenStyle(TPenStyle style) override;
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(TBrushStyle style) override;
  void SetFontName(const std::string& name) override;
  void SetFontHeight(int height) override;
  void SetFontBold(bool bold) override;
  void SetFontColor(TColor color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  void FillRect(const TRect& rect) override;

  const std::vector<TRecord>& Records() const { return records_; }
  // Every call of the canvas interface, state changes and TextWidth included.
  int CallCount() const { return calls_; }
  // The records of one operation, in drawing order.
  std::vector<TRecord> Of(TRecOp op) const;
  // The text records whose text equals `text`.
  std::vector<TRecord> Texts(const std::string& text) const;

  static int CodePoints(const std::string& text);

 private:
  void Add(TRecOp op, std::vector<TPoint> pts, std::string text = {});

  TWidthFn widthFn_;
  TRecPen pen_;
  TRecBrush brush_;
  TRecFont font_;
  TPoint pos_;
  std::vector<TRecord> records_;
  int calls_ = 0;
};

}  // namespace kambrel
