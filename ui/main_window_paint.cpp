// The cross-section and the six diagrams on their paint boxes.
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <algorithm>
#include <exception>

#include "draw/frame.h"
#include "draw/qt/qpainter_canvas.h"
#include "ui/main_window.h"

namespace kambrel {

namespace {

constexpr int kBandPitch = 280;   // [px] from one diagram band to the next
constexpr int kBandHeight = 276;  // [px]; the 4 px between bands stay white
constexpr int kDiagramCount = 6;
constexpr int kMinDiagramsWidth = 600;
constexpr int kDiagramsHeight = 1680;

// A figure that cannot be drawn says so in its place; an exception must not
// leave a paint event.
void DrawOrSay(QPainter& painter, const TRect& r, const TResults& results, int index) {
  try {
    TQPainterCanvas canvas(painter);
    DrawFigure(canvas, r, results, index);
  } catch (const std::exception& e) {
    painter.fillRect(r.Left, r.Top, r.Width(), r.Height(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QRect(r.Left + 20, r.Top + 20, r.Width() - 40, r.Height() - 40),
                     Qt::TextWordWrap,
                     QString::fromStdString(std::string("Slika se ne može nacrtati: ") + e.what()));
  }
}

}  // namespace

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    if (watched == pbSection) {
      SectionPaint();
      return true;
    }
    if (watched == pbDiagrams) {
      DiagramsPaint(static_cast<QPaintEvent*>(event)->rect());
      return true;
    }
  } else if (event->type() == QEvent::Resize) {
    if (sbDiagrams && watched == sbDiagrams->viewport()) DiagramsResize();
    if (watched == pnlTop && lblVerdict) LayoutVerdict();
    if (watched == memReport && lblReportStale) PlaceReportNote();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::PaintPrompt(QPainter& painter, QWidget* box) {
  painter.fillRect(box->rect(), Qt::white);
  painter.setFont(box->font());
  painter.setPen(Qt::black);
  painter.drawText(20, 20 + painter.fontMetrics().ascent(),
                   "Pokrenite proračun (gumb \"Proračunaj\").");
}

void TfrmMain::SectionPaint() {
  QPainter painter(pbSection);
  if (!FResults.Ok) {
    PaintPrompt(painter, pbSection);
    return;
  }
  DrawOrSay(painter, TRect{0, 0, pbSection->width(), pbSection->height()}, FResults, 0);
  if (FResultsStale) PaintStaleVeil(painter, pbSection->rect());
}

void TfrmMain::DiagramsPaint(const QRect& exposed) {
  QPainter painter(pbDiagrams);
  if (!FResults.Ok) {
    PaintPrompt(painter, pbDiagrams);
    return;
  }
  for (int i = 0; i < kDiagramCount; ++i) {
    const TRect band{0, kBandPitch * i, pbDiagrams->width(), kBandPitch * i + kBandHeight};
    // Scrolling exposes a strip at a time; bands outside it keep their pixels.
    if (band.Bottom <= exposed.top() || band.Top > exposed.bottom()) continue;
    DrawOrSay(painter, band, FResults, i + 1);
    if (FResultsStale)
      PaintStaleVeil(painter, QRect(band.Left, band.Top, band.Width(), band.Height()));
  }
}

void TfrmMain::DiagramsResize() {
  pbDiagrams->resize(std::max(kMinDiagramsWidth, sbDiagrams->viewport()->width()), kDiagramsHeight);
}

}  // namespace kambrel
