#include "draw/qt/qpainter_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kambrel {

namespace {

QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }

// Where the requested family is missing, a metric-compatible one keeps the
// text widths the figures were laid out for (Liberation Sans and Arimo share
// Arial's advance widths).
QStringList FamiliesFor(const std::string& name) {
  QStringList families{QString::fromStdString(name)};
  if (name == "Arial")
    families << "Liberation Sans"
             << "Arimo";
  return families;
}

constexpr int kDefaultFontHeight = 13;

}  // namespace

TQPainterCanvas::TQPainterCanvas(QPainter& painter) : painter_(painter) {
  font_.setFamilies(FamiliesFor("Arial"));
  font_.setStyleHint(QFont::SansSerif);
  font_.setPixelSize(kDefaultFontHeight);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

void TQPainterCanvas::SetPenColor(TColor color) { penColor_ = ToQColor(color); }
void TQPainterCanvas::SetPenWidth(int width) { penWidth_ = std::max(1, width); }
void TQPainterCanvas::SetPenStyle(TPenStyle style) { penStyle_ = style; }
void TQPainterCanvas::SetBrushColor(TColor color) { brushColor_ = ToQColor(color); }
void TQPainterCanvas::SetBrushStyle(TBrushStyle style) { brushStyle_ = style; }

void TQPainterCanvas::SetFontName(const std::string& name) { font_.setFamilies(FamiliesFor(name)); }

void TQPainterCanvas::SetFontHeight(int height) {
  // Qt's pixel size is the em height, which is the character height without
  // internal leading.
  font_.setPixelSize(std::max(1, height));
}

void TQPainterCanvas::SetFontBold(bool bold) { font_.setBold(bold); }
void TQPainterCanvas::SetFontColor(TColor color) { fontColor_ = ToQColor(color); }

QPen TQPainterCanvas::MakePen() const {
  QPen pen(penColor_);
  pen.setWidth(penWidth_);
  pen.setJoinStyle(Qt::MiterJoin);
  switch (penStyle_) {
    case TPenStyle::Solid:
      pen.setStyle(Qt::SolidLine);
      pen.setCapStyle(Qt::RoundCap);
      break;
    case TPenStyle::Dash:
      pen.setStyle(Qt::DashLine);
      pen.setCapStyle(Qt::FlatCap);
      break;
    case TPenStyle::Dot:
      pen.setStyle(Qt::DotLine);
      pen.setCapStyle(Qt::FlatCap);
      break;
  }
  return pen;
}

QBrush TQPainterCanvas::MakeBrush() const {
  switch (brushStyle_) {
    case TBrushStyle::Solid: return QBrush(brushColor_, Qt::SolidPattern);
    case TBrushStyle::BackDiagonal: return QBrush(brushColor_, Qt::BDiagPattern);
    case TBrushStyle::None: break;
  }
  return QBrush(Qt::NoBrush);
}

void TQPainterCanvas::FillArea(double x, double y, double w, double h) {
  if (brushStyle_ == TBrushStyle::None || w <= 0 || h <= 0) return;
  painter_.fillRect(QRectF(x, y, w, h), MakeBrush());
}

void TQPainterCanvas::MoveTo(int x, int y) { pos_ = QPointF(x + 0.5, y + 0.5); }

void TQPainterCanvas::LineTo(int x, int y) {
  const QPointF to(x + 0.5, y + 0.5);
  painter_.setPen(MakePen());
  painter_.drawLine(pos_, to);
  pos_ = to;
}

void TQPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const int l = std::min(x1, x2), r = std::max(x1, x2);
  const int t = std::min(y1, y2), b = std::max(y1, y2);
  FillArea(l, t, r - l, b - t);
  if (r - l < 1 || b - t < 1) return;
  painter_.setPen(MakePen());
  painter_.setBrush(Qt::NoBrush);
  // Axis-aligned on pixel centres: antialiasing adds nothing here, and Qt's
  // antialiased one-pixel outline leaves the corner pixels partly uncovered.
  const bool aa = painter_.testRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
  painter_.setRenderHint(QPainter::Antialiasing, aa);
}

void TQPainterCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) poly << QPointF(p.x + 0.5, p.y + 0.5);
  painter_.setPen(MakePen());
  painter_.setBrush(MakeBrush());
  painter_.drawPolygon(poly);
  painter_.setBrush(Qt::NoBrush);
}

void TQPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const int l = std::min(x1, x2), r = std::max(x1, x2);
  const int t = std::min(y1, y2), b = std::max(y1, y2);
  if (r - l < 1 || b - t < 1) return;
  painter_.setPen(MakePen());
  painter_.setBrush(MakeBrush());
  painter_.drawEllipse(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
  painter_.setBrush(Qt::NoBrush);
}

void TQPainterCanvas::TextOut(int x, int y, const std::string& text) {
  const QString s = QString::fromStdString(text);
  const QFontMetricsF fm(font_, painter_.device());
  // A solid brush gives the text an opaque background, as the canvas defines.
  FillArea(x, y, fm.horizontalAdvance(s), fm.ascent() + fm.descent());
  painter_.setFont(font_);
  painter_.setPen(fontColor_);
  painter_.drawText(QPointF(x, y + fm.ascent()), s);
}

int TQPainterCanvas::TextWidth(const std::string& text) {
  const QFontMetricsF fm(font_, painter_.device());
  return static_cast<int>(std::lround(fm.horizontalAdvance(QString::fromStdString(text))));
}

void TQPainterCanvas::FillRect(const TRect& rect) {
  FillArea(rect.Left, rect.Top, rect.Width(), rect.Height());
}

}  // namespace kambrel
