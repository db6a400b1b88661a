// Whole calculations of timber-concrete beams: three analyses, two fastener sizings and the
// design, report included.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "calc/results.h"
#include "core/decimal_separator.h"
#include "core/input.h"

namespace {

void RunTimberBeam(benchmark::State& state, const kambrel::TDoubleArr& spans) {
  kambrel::SetDecimalSeparator(',');
  kambrel::TInput in;
  kambrel::SetDefaults(in, kambrel::BeamKind::TimberConcrete);
  if (!spans.empty()) in.Rasponi = spans;
  kambrel::TResults res;
  std::vector<std::string> lines;
  for (auto _ : state) {
    kambrel::RunCalculation(in, res, lines);
    benchmark::DoNotOptimize(res.EtaMax);
  }
  if (!res.Ok) state.SkipWithError("calculation failed");
  state.counters["lines"] = static_cast<double>(lines.size());
}

void BM_TimberDefaultBeam(benchmark::State& state) { RunTimberBeam(state, {}); }

void BM_Timber30Spans(benchmark::State& state) {
  RunTimberBeam(state, kambrel::TDoubleArr(30, 5.5));
}

}  // namespace

BENCHMARK(BM_TimberDefaultBeam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Timber30Spans)->Unit(benchmark::kMillisecond);
