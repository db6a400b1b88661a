#pragma once
// Figures 1 to 5, drawn over the length of the beam: the static system with its
// loads, the envelopes of moments and shear forces, the deflection lines and the
// support reactions.
#include "calc/results.h"
#include "draw/canvas.h"

namespace kambrel {

void DrawSystem(TCanvas& c, TRect R, const TResults& results);
void DrawMoments(TCanvas& c, TRect R, const TResults& results);
void DrawShear(TCanvas& c, TRect R, const TResults& results);
void DrawDeflections(TCanvas& c, TRect R, const TResults& results);
void DrawReactions(TCanvas& c, TRect R, const TResults& results);

}  // namespace kambrel
