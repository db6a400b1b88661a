// The window: from a click on "Proračunaj" to the report, figures and verdict
// shown, painting the six diagrams, and the live calculation. Runs offscreen.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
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
  // The user's own settings stay untouched: the window's remembered choices
  // live in a temporary folder for the run.
  static const QTemporaryDir settings;
  static const bool pathSet = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return true;
  }();
  (void)pathSet;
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

// "Računaj odmah": from the end of the pause after the last keystroke to the
// new verdict, report and visible diagrams, for the default beam of each kind.
// The calculation runs on the window's worker thread, so the time is wall time.
static void BM_LivePauseToShown(benchmark::State& state) {
  App();
  TfrmMain w;
  w.resize(1120, 780);
  w.show();
  w.findChild<QRadioButton*>(QString("rbKind%1").arg(state.range(0)))->setChecked(true);
  w.DefaultsClick();
  w.findChild<QCheckBox*>("chkLive")->setChecked(true);
  w.findChild<QTabWidget*>("pcMain")->setCurrentIndex(4);
  bool shown = false;
  QObject::connect(&w, &TfrmMain::LiveShown, [&shown] { shown = true; });
  QApplication::processEvents();
  for (auto _ : state) {
    shown = false;
    w.RecalculateNow();
    while (!shown) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();  // the verdict, the report and the visible diagrams paint
  }
  if (!w.Results().Ok || !w.ResultsCurrent()) state.SkipWithError("no live results");
}
BENCHMARK(BM_LivePauseToShown)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
