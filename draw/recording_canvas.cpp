#include "draw/recording_canvas.h"

#include <utility>

namespace kambrel {

TRecordingCanvas::TRecordingCanvas(TWidthFn widthFn) : widthFn_(std::move(widthFn)) {}

int TRecordingCanvas::CodePoints(const std::string& text) {
  int n = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++n;  // count lead bytes, skip UTF-8 continuation bytes
  return n;
}

void TRecordingCanvas::SetPenColor(TColor color) {
  ++calls_;
  pen_.Color = color;
}
void TRecordingCanvas::SetPenWidth(int width) {
  ++calls_;
  pen_.Width = width;
}
void TRecordingCanvas::SetPenStyle(TPenStyle style) {
  ++calls_;
  pen_.Style = style;
}
void TRecordingCanvas::SetBrushColor(TColor color) {
  ++calls_;
  brush_.Color = color;
}
void TRecordingCanvas::SetBrushStyle(TBrushStyle style) {
  ++calls_;
  brush_.Style = style;
}
void TRecordingCanvas::SetFontName(const std::string& name) {
  ++calls_;
  font_.Name = name;
}
void TRecordingCanvas::SetFontHeight(int height) {
  ++calls_;
  font_.Height = height;
}
void TRecordingCanvas::SetFontBold(bool bold) {
  ++calls_;
  font_.Bold = bold;
}
void TRecordingCanvas::SetFontColor(TColor color) {
  ++calls_;
  font_.Color = color;
}

void TRecordingCanvas::MoveTo(int x, int y) {
  ++calls_;
  pos_ = {x, y};
}

void TRecordingCanvas::LineTo(int x, int y) {
  Add(TRecOp::Line, {pos_, {x, y}});
  pos_ = {x, y};
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Add(TRecOp::Rectangle, {{x1, y1}, {x2, y2}});
}

void TRecordingCanvas::Polygon(const std::vector<TPoint>& points) { Add(TRecOp::Polygon, points); }

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Add(TRecOp::Ellipse, {{x1, y1}, {x2, y2}});
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text) {
  Add(TRecOp::Text, {{x, y}}, text);
}

int TRecordingCanvas::TextWidth(const std::string& text) {
  ++calls_;
  if (widthFn_) return widthFn_(text, font_);
  return CodePoints(text) * ((font_.Height + 1) / 2);
}

void TRecordingCanvas::FillRect(const TRect& rect) {
  Add(TRecOp::FillRect, {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}});
}

std::vector<TRecord> TRecordingCanvas::Of(TRecOp op) const {
  std::vector<TRecord> out;
  for (const auto& r : records_)
    if (r.Op == op) out.push_back(r);
  return out;
}

std::vector<TRecord> TRecordingCanvas::Texts(const std::string& text) const {
  std::vector<TRecord> out;
  for (const auto& r : records_)
    if (r.Op == TRecOp::Text && r.Text == text) out.push_back(r);
  return out;
}

void TRecordingCanvas::Add(TRecOp op, std::vector<TPoint> pts, std::string text) {
  ++calls_;
  records_.push_back(TRecord{op, std::move(pts), std::move(text), pen_, brush_, font_});
}

}  // namespace kambrel
