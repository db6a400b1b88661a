// Benchmark of the lateral-torsional buckling check of one segment: the
// finite-element critical moment dominates it.
#include <benchmark/benchmark.h>

#include "design/steel_concrete/lateral_torsional_buckling.h"

using namespace kambrel;

static void BM_LtbSegment(benchmark::State& state) {
  const TSteelIPlates ipe{.h = 300,
                          .bft = 150,
                          .tft = 10.7,
                          .bfb = 150,
                          .tfb = 10.7,
                          .tw = 7.1,
                          .r = 15,
                          .Rolled = true};
  TLtbSegment seg = SegmentOfEndMoments(0, 6, -60e6, 20e6, 10, 150);
  for (int i = 1; i < state.range(0); ++i) seg.TopRestraints.push_back(6.0 * i / state.range(0));
  for (auto _ : state) {
    const TLtbResult r = CheckLateralTorsionalBuckling(ipe, {.fy = 235}, seg);
    benchmark::DoNotOptimize(r.MbRd);
  }
}
// No restraint inside the segment, and the top flange held every 1,5 m and 0,5 m.
BENCHMARK(BM_LtbSegment)->Arg(1)->Arg(4)->Arg(12);
