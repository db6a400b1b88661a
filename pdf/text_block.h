#pragma once
// A paragraph of one font broken into lines of a given width, for the PDF.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QTextLayout>
#include <memory>
#include <string>

class QPaintDevice;
class QPainter;

namespace kambrel {

class TTextBlock {
 public:
  // `text` is UTF-8 document text; lines break at blanks (never at a
  // non-breaking space), a word longer than the width anywhere; tabs stop
  // every 1,25 cm as in the Word report. Lengths in the device's units.
  TTextBlock(const std::string& text, const QFont& font, QPaintDevice* device, double width,
             bool centred = false);

  int LineCount() const { return layout_->lineCount(); }
  double LineHeight(int line) const { return layout_->lineAt(line).height(); }
  double Height() const;

  // Draws line `line` with its top at `topLeft` (the left of the block), in `color`.
  void DrawLine(QPainter& painter, int line, QPointF topLeft, QColor color) const;
  // Draws every line, the first with its top at `topLeft`.
  void Draw(QPainter& painter, QPointF topLeft, QColor color) const;

 private:
  std::unique_ptr<QTextLayout> layout_;
};

}  // namespace kambrel
