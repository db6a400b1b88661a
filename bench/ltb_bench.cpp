// Benchmark of the lateral-torsional buckling check of one segment: the
// finite-element critical moment dominates it.
#include <benchmark/benchmark.h>

#include <vector>

#include "design/steel_concrete/elastic_critical_moment.h"
#include "design/steel_concrete/lateral_torsional_buckling.h"

using namespace kambrel;

namespace {

// A welded girder with a wide top flange, as under a slab.
constexpr TSteelIPlates kGirder{.h = 450, .bft = 220, .tft = 15, .bfb = 180, .tfb = 12, .tw = 8};

// End moments −120 and +40 kNm on 6 m with 20 kN/m on the top flange, the top
// flange held at `bays` − 1 equally spaced points.
TLtbSegment Segment(int bays) {
  TLtbSegment seg = SegmentOfEndMoments(0, 6, -120e6, 40e6, 20, 200);
  for (int i = 1; i < bays; ++i) seg.TopRestraints.push_back(6.0 * i / bays);
  return seg;
}

}  // namespace

static void BM_LtbSegment(benchmark::State& state) {
  const TLtbSegment seg = Segment(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const TLtbResult r = CheckLateralTorsionalBuckling(kGirder, {.fy = 355}, seg);
    benchmark::DoNotOptimize(r.MbRd);
  }
}
// No restraint inside the segment, and the top flange held every 1,5 m and 0,5 m.
BENCHMARK(BM_LtbSegment)->Arg(1)->Arg(4)->Arg(12);

// The critical factor alone, the section's properties and the segment given:
// mostly hogging (the bottom flange buckles), and sagging under a uniform load
// on the top flange with that flange held at midspan.
static void BM_CriticalMomentFactor(benchmark::State& state) {
  const bool sagging = state.range(0) != 0;
  const TLtbSegment seg = sagging ? SegmentOfEndMoments(0, 6, 0, 0, 20, 200) : Segment(1);
  const std::vector<double> restraints = {3000};
  TCriticalMomentInput in;
  in.Sec = SteelIProps(kGirder);
  in.L = 6000;
  in.M = seg.M;
  in.q = seg.q;
  in.zg = seg.zg;
  if (sagging) in.TopRestraints = restraints;
  for (auto _ : state) benchmark::DoNotOptimize(CriticalMomentFactor(in));
}
BENCHMARK(BM_CriticalMomentFactor)->Arg(0)->Arg(1);
