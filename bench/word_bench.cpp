// Writing the Word report of a default steel-concrete beam.
//   BM_WriteReportDocx/file     : the .docx written to a file, figures given
//                                 as PNG bytes drawn beforehand (the writer's own time)
//   BM_BuildReportDocx/memory   : the same package kept in memory
//   BM_WordExportWithDrawing    : the whole export, the seven figures drawn
//                                 by the QPainter renderer inside each run
// The figures are the real ones when the Qt renderer is linked; otherwise a
// 1x1 stand-in PNG (and the third benchmark then measures no drawing).
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "core/decimal_separator.h"
#include "core/input.h"
#include "word/docx_report.h"

#if __has_include(<QtGui/QGuiApplication>)
#include "draw/qt/figure_image.h"
#define KAMBREL_BENCH_REAL_FIGURES 1
#endif

namespace {

using namespace kambrel;

struct TReport {
  TResults results;
  std::vector<std::string> lines;
  std::array<std::string, 7> png;
};

#ifndef KAMBREL_BENCH_REAL_FIGURES
// A 1x1 grey PNG; the document then takes the aspect ratio 1:1, which does not
// change the writer's work.
const std::string kStandInPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
    "\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00"
    "\x0c\x49\x44\x41\x54\x78\x9c\x63\x78\xf0\xe0\x01\x00\x05\x44\x02\xa1\x2e"
    "\x61\xe9\x02\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    69);
#endif

std::string DrawPng(const TResults& results, int index) {
#ifdef KAMBREL_BENCH_REAL_FIGURES
  return RenderFigurePng(results, index);
#else
  (void)results, (void)index;
  return kStandInPng;
#endif
}

const TReport& DefaultReport() {
  static const TReport report = [] {
    SetDecimalSeparator(',');
    TReport r;
    TInput input;
    SetDefaults(input, BeamKind::SteelConcrete);
    RunCalculation(input, r.results, r.lines);
    for (int i = 0; i < 7; ++i) r.png[i] = DrawPng(r.results, i);
    return r;
  }();
  return report;
}

void BM_WriteReportDocx(benchmark::State& state) {
  const TReport& report = DefaultReport();
  const FigurePngFn figures = [&](int i) { return report.png[static_cast<std::size_t>(i)]; };
  const std::string path =
      (std::filesystem::temp_directory_path() / "kambrel_word_bench.docx").string();
  std::string error;
  for (auto _ : state) {
    if (!WriteReportDocx(path, report.lines, report.results, figures, "1. 2. 2025.", error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.SetLabel(std::to_string(std::filesystem::file_size(path) / 1024) + " KiB");
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteReportDocx)->Name("BM_WriteReportDocx/file")->Unit(benchmark::kMillisecond);

void BM_BuildReportDocx(benchmark::State& state) {
  const TReport& report = DefaultReport();
  const FigurePngFn figures = [&](int i) { return report.png[static_cast<std::size_t>(i)]; };
  std::string bytes, error;
  for (auto _ : state) {
    BuildReportDocx(report.lines, report.results, figures, "1. 2. 2025.", bytes, error);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_BuildReportDocx)->Name("BM_BuildReportDocx/memory")->Unit(benchmark::kMillisecond);

void BM_WordExportWithDrawing(benchmark::State& state) {
  const TReport& report = DefaultReport();
  const FigurePngFn figures = [&](int i) { return DrawPng(report.results, i); };
  std::string bytes, error;
  for (auto _ : state) {
    BuildReportDocx(report.lines, report.results, figures, "1. 2. 2025.", bytes, error);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_WordExportWithDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
