// The window: from a click on "Proračunaj" to the report, figures and verdict
// shown, and painting the six diagrams. Runs offscreen.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "core/input.h"
#include "ui/main_window.h"

using namespace kambrel;

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "window_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace

static void BM_CalcClickToShown(benchmark::State& state) {
  App();
  TfrmMain w;
  w.resize(1120, 780);
  w.show();
  static const char* kExamples[] = {"celik-beton.kmb", "beton-beton.kmb", "drvo-beton.kmb"};
  if (!w.OpenProject(QString(KAMBREL_SOURCE_DIR) + "/examples/" + kExamples[state.range(0)])) {
    state.SkipWithError("example not loaded");
    return;
  }
  QApplication::processEvents();
  for (auto _ : state) {
    w.CalcClick();
    QApplication::processEvents();  // the report, the verdict and the visible figures paint
  }
}
BENCHMARK(BM_CalcClickToShown)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

static void BM_PaintSixDiagrams(benchmark::State& state) {
  App();
  TfrmMain w;
  w.resize(1120, 780);
  w.show();
  w.CalcClick();
  QApplication::processEvents();
  QWidget* diagrams = w.findChild<QWidget*>("pbDiagrams");
  if (!diagrams) {
    state.SkipWithError("no pbDiagrams");
    return;
  }
  QImage image(diagrams->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&image);
    diagrams->render(&p);
  }
}
BENCHMARK(BM_PaintSixDiagrams)->Unit(benchmark::kMillisecond);
