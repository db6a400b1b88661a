#pragma once
// The figures' canvas on a QPainter: the window's paint boxes, PNG and SVG.
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <string>
#include <vector>

#include "draw/canvas.h"

class QPainter;

namespace kambrel {

// Coordinates are the painter's logical pixels. Outlines and lines run through
// pixel centres, so that a one-pixel line covers exactly one pixel column or row
// on an unscaled device; right and bottom bounds are exclusive as on the canvas.
// The painter must stay active for the lifetime of the canvas; the canvas turns
// on its antialiasing of shapes and text. Until told otherwise the canvas draws
// with a black pen one pixel wide, a solid white brush and Arial 13 px.
class TQPainterCanvas : public TCanvas {
 public:
  explicit TQPainterCanvas(QPainter& painter);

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

  // The font in force, as Qt resolves it (for checks of the font fallback).
  QFont CurrentFont() const { return font_; }

 private:
  QPen MakePen() const;
  QBrush MakeBrush() const;
  void FillArea(double x, double y, double w, double h);

  QPainter& painter_;
  QColor penColor_{Qt::black};
  int penWidth_ = 1;
  TPenStyle penStyle_ = TPenStyle::Solid;
  QColor brushColor_{Qt::white};
  TBrushStyle brushStyle_ = TBrushStyle::Solid;
  QFont font_;
  QColor fontColor_{Qt::black};
  QPointF pos_;
};

}  // namespace kambrel
