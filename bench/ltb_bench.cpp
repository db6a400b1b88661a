// Benchmark of the lateral-torsional buckling check of one segment: the
// finite-element critical moment dominates it.
#include <benchmark/benchmark.h>

#include "design/steel_concrete/lateral_torsional_buckling.h"

using namespace kambrel;

static void BM_LtbSegment(benchmark::State& state) {
  // A welded girder with a wide top flange, as under a slab.
  const TSteelIPlates girder{.h = 450, .bft = 220, .tft = 15, .bfb = 180, .tfb = 12, .tw = 8};
  TLtbSegment seg = SegmentOfEndMoments(0, 6, -120e6, 40e6, 20, 200);
  for (int i = 1; i < state.range(0); ++i) seg.TopRestraints.push_back(6.0 * i / state.range(0));
  for (auto _ : state) {
    const TLtbResult r = CheckLateralTorsionalBuckling(girder, {.fy = 355}, seg);
    benchmark::DoNotOptimize(r.MbRd);
  }
}
// No restraint inside the segment, and the top flange held every 1,5 m and 0,5 m.
BENCHMARK(BM_LtbSegment)->Arg(1)->Arg(4)->Arg(12);
