#pragma once
// Figure 0: the cross-section of span 1 to scale.
#include "calc/results.h"
#include "draw/canvas.h"

namespace kambrel {

void DrawSection(TCanvas& c, TRect R, const TResults& results);

}  // namespace kambrel
