#include "design/effective_width.h"

#include <algorithm>

namespace kambrel {

double TBeamEffectiveWidth(double B, double b, double LeMm) {
  const double b1 = std::max((B - b) / 2, 0.0);
  const double beff1 = std::min({b1, 0.2 * b1 + 0.1 * LeMm, 0.2 * LeMm});
  return std::min(b + 2 * beff1, B);
}

}  // namespace kambrel
