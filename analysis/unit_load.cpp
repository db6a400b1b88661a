#include "analysis/unit_load.h"

#include <algorithm>

#include "analysis/first_mode.h"
#include "core/types.h"

namespace kambrel {

namespace {

// The deflection under 1 kN at node `node`.
double UnderUnitLoad(const TBeamSystem& sys, int node, TDoubleArr& F, TDoubleArr& d) {
  std::fill(F.begin(), F.end(), 0.0);
  F[2 * node] = -1;
  SolveNodalForces(sys, F, d);
  return -d[2 * node];
}

}  // namespace

TUnitLoadDeflection WorstUnitLoadDeflection(const TBeamSystem& sys) {
  constexpr int kCoarse = 4;  // nodes between the first tries
  TDoubleArr F(sys.N), d;
  TUnitLoadDeflection worst;
  int worstNode = 0;
  for (int s = 0; s < sys.nSpans; ++s) {
    const int first = s * kElemsPerSpan;
    int best = first + kCoarse;
    double bestW = -1;
    for (int j = kCoarse; j < kElemsPerSpan; j += kCoarse) {
      const double w = UnderUnitLoad(sys, first + j, F, d);
      if (w > bestW) {
        bestW = w;
        best = first + j;
      }
    }
    const int around = best;
    for (int node = std::max(first + 1, around - kCoarse + 1);
         node <= std::min(first + kElemsPerSpan - 1, around + kCoarse - 1); ++node) {
      if (node == around) continue;
      const double w = UnderUnitLoad(sys, node, F, d);
      if (w > bestW) {
        bestW = w;
        best = node;
      }
    }
    if (bestW > worst.w) {
      worst.w = bestW;
      worst.span = s;
      worstNode = best;
    }
  }
  worst.x = sys.x[std::min<std::size_t>(2 * static_cast<std::size_t>(worstNode), sys.x.size() - 1)];
  return worst;
}

}  // namespace kambrel
