#include "core/bar_spacing.h"

#include <algorithm>
#include <cmath>

namespace kambrel {

namespace {
constexpr double kK1 = 1;        // EN 1992-1-1, 8.2(2), recommended
constexpr double kK2 = 5;        // [mm], recommended
constexpr double kClearMin = 20;  // [mm]
// A row that keeps the least distance to the last digit of its input is kept
// whole, not lost to the rounding of the division.
constexpr double kRounding = 1e-9;
}  // namespace

double BarClearDistanceMin(double dBar, double dg) {
  return std::max({kK1 * dBar, dg + kK2, kClearMin});
}

double BarRowWidth(const TInput& in) { return in.bw - 2 * (in.cBot + in.dSw); }

double BarClearDistance(const TInput& in) {
  return (BarRowWidth(in) - in.nBar * in.dBar) / (in.nBar - 1);
}

// n bars fit when n·Ø + (n − 1)·s,min ≤ width, i.e. n ≤ (width + s,min)/(Ø + s,min).
int BarsFittingOneRow(const TInput& in) {
  const double sMin = BarClearDistanceMin(in.dBar, in.dg);
  const double n = std::floor((BarRowWidth(in) + sMin) / (in.dBar + sMin) + kRounding);
  if (!std::isfinite(n) || n < 0) return 0;
  return n > 1e6 ? 1000000 : static_cast<int>(n);
}

}  // namespace kambrel
