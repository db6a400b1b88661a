#pragma once
// Figure 6: the plan of the shear connection along the beam.
#include "calc/results.h"
#include "draw/canvas.h"

namespace kambrel {

// At most this many connector rows are marked in one zone.
inline constexpr int kMaxRowMarks = 400;

void DrawConnectionPlan(TCanvas& c, TRect R, const TResults& results);

}  // namespace kambrel
