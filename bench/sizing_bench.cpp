// Benchmarks of the sizing search: a whole search of each default beam, the
// same calculations run one by one (what the search may cost at most, times
// 1,2, on one thread), and the steel search over all four series.
#include <benchmark/benchmark.h>

#include "calc/driver.h"
#include "core/decimal_separator.h"
#include "sizing/sizing.h"

using namespace kambrel;

namespace {

TSizingRequest DefaultRequest(int kind, std::vector<std::string> series, int threads) {
  TSizingRequest request;
  SetDefaults(request.Input, kBeamKinds[static_cast<std::size_t>(kind)]);
  request.Series = std::move(series);
  request.Threads = threads;
  return request;
}

void Search(benchmark::State& state, const TSizingRequest& request) {
  SetDecimalSeparator(',');
  std::size_t candidates = 0;
  for (auto _ : state) {
    const TSizingResult r = SizeBeam(request);
    candidates = r.Candidates.size();
    benchmark::DoNotOptimize(r.Chosen);
  }
  state.counters["candidates"] = static_cast<double>(candidates);
}

}  // namespace

// range(0): kind; range(1): threads (0: all cores).
static void BM_Search(benchmark::State& state) {
  Search(state, DefaultRequest(static_cast<int>(state.range(0)), {"IPE"},
                               static_cast<int>(state.range(1))));
}
BENCHMARK(BM_Search)
    ->ArgNames({"kind", "threads"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The candidates of the one-thread search, calculated one after the other.
static void BM_SumOfCalculations(benchmark::State& state) {
  SetDecimalSeparator(',');
  const TSizingResult r = SizeBeam(DefaultRequest(static_cast<int>(state.range(0)), {"IPE"}, 1));
  TResults results;
  std::vector<std::string> lines;
  for (auto _ : state)
    for (const auto& c : r.Candidates) {
      RunCalculation(c.Input, results, lines);
      benchmark::DoNotOptimize(lines.data());
    }
  state.counters["candidates"] = static_cast<double>(r.Candidates.size());
}
BENCHMARK(BM_SumOfCalculations)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

static void BM_SteelAllFourSeries(benchmark::State& state) {
  Search(state, DefaultRequest(0, {"IPE", "HEA", "HEB", "HEM"}, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SteelAllFourSeries)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The steel search over all four series for a beam on a deck across it with partial
// shear connection designed for what MEd needs: within the same budget as above.
static void BM_SteelDeckPartialAllFourSeries(benchmark::State& state) {
  TSizingRequest request = DefaultRequest(0, {"IPE", "HEA", "HEB", "HEM"}, 0);
  request.Input.Lim = kLimTrapezoidal;
  request.Input.hc = 140;
  request.Input.nStud = 1;
  request.Input.hStud = 125;
  request.Input.Spoj = kSpojDegree;
  Search(state, request);
}
BENCHMARK(BM_SteelDeckPartialAllFourSeries)->Unit(benchmark::kMillisecond);
