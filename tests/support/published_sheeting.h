#pragma once
// The trapezoidal sheeting of the worked examples of "Steel Buildings in Europe –
// Multi-Storey Steel Buildings, Part 4: Detailed Design", Appendix A.3 and A.4
// (A.4 sheet 3 of 13, p. 4-83): ribs hp = 58 mm high, 62 mm wide at the bottom and
// 101 mm at the top at a pitch of 207 mm, t = 0,75 mm; the examples take b0 = 82 mm.
#include "core/input.h"

namespace kambrel::testing_support {

// The sheeting under the input's slab, its ribs across or along the beam.
inline void SetPublishedSheeting(TInput& in, int ribs) {
  in.Lim = kLimTrapezoidal;
  in.hpLim = 58;
  in.b0Lim = 82;
  in.bDnoLim = 62;
  in.sLim = 207;
  in.tLim = 0.75;
  in.LimSmjer = ribs;
}

}  // namespace kambrel::testing_support
