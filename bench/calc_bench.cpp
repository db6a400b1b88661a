// Benchmarks of the beam solver and of the whole calculation.
#include <benchmark/benchmark.h>

#include "analysis/fem.h"
#include "calc/driver.h"
#include "core/decimal_separator.h"
#include "design/context.h"

using namespace kambrel;

static void BM_SolveBeam(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const TDoubleArr spans(n, 8.0), EI(n, 150000.0), loads(n, 10.0);
  TBeamResult r;
  for (auto _ : state) {
    SolveBeam(spans, EI, loads, false, false, r);
    benchmark::DoNotOptimize(r.M.data());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SolveBeam)->Arg(1)->Arg(3)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

static void RunInput(benchmark::State& state, const TInput& in) {
  SetDecimalSeparator(',');
  TResults r;
  std::vector<std::string> lines;
  for (auto _ : state) {
    RunCalculation(in, r, lines);
    benchmark::DoNotOptimize(lines.data());
  }
}

// The same in a working state kept from one calculation to the next, as a
// caller that calculates many beams keeps it.
static void RunInputKeptState(benchmark::State& state, const TInput& in) {
  SetDecimalSeparator(',');
  TCalcContext c;
  TResults r;
  std::vector<std::string> lines;
  for (auto _ : state) {
    RunCalculation(in, c, r, lines);
    benchmark::DoNotOptimize(lines.data());
  }
}

static void BM_DefaultBeam(benchmark::State& state) {
  TInput in;
  SetDefaults(in, kBeamKinds[static_cast<std::size_t>(state.range(0))]);
  RunInput(state, in);
}
BENCHMARK(BM_DefaultBeam)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Built unpropped: the construction stage on the bare beam, then the
// composite beam; compare with BM_DefaultBeam of the same kind in the same run.
static void BM_DefaultBeamUnpropped(benchmark::State& state) {
  TInput in;
  SetDefaults(in, kBeamKinds[static_cast<std::size_t>(state.range(0))]);
  in.Podupiranje = false;
  RunInput(state, in);
}
BENCHMARK(BM_DefaultBeamUnpropped)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

static void BM_SteelBeamSpans(benchmark::State& state) {
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.Rasponi.assign(state.range(0), 8.0);
  RunInput(state, in);
}
BENCHMARK(BM_SteelBeamSpans)
    ->ArgName("spans")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

static void BM_DefaultBeamKeptState(benchmark::State& state) {
  TInput in;
  SetDefaults(in, kBeamKinds[static_cast<std::size_t>(state.range(0))]);
  RunInputKeptState(state, in);
}
BENCHMARK(BM_DefaultBeamKeptState)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

static void BM_SteelBeamSpansKeptState(benchmark::State& state) {
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.Rasponi.assign(state.range(0), 8.0);
  RunInputKeptState(state, in);
}
BENCHMARK(BM_SteelBeamSpansKeptState)
    ->ArgName("spans")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
