#pragma once
// The value labels of the curve figures, each at the first of its places that
// keeps clear of the texts already written: the span extremes, the shear
// forces at the span ends, the support moments, the construction stage's
// largest deflection.
#include <string>

#include "calc/results.h"
#include "draw/canvas.h"
#include "draw/curve_plot.h"

namespace kambrel {

// The legend of curve figure `figure` (2, 3, 4): the maximum's line, then the minimum's.
std::string CurveLegendText(int figure, bool isMax, const std::string& unit);
// The legend of the construction stage's deflection line w1.
std::string StageLegendText(const std::string& unit);
// The top row of legend line `line` (0, 1, 2) of a curve figure in R.
int LegendTop(const TRect& R, const TCurvePlot& P, int line);

// The value labels of figure 2, 3 or 4 plotted by P in R; they keep clear of
// the title and of the legend, which is written after them.
void DrawValueLabels(TCanvas& c, const TRect& R, const TCurvePlot& P, const TResults& results,
                     int figure, const std::string& unit);

}  // namespace kambrel
