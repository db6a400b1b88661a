#include <cmath>

#include "design/steel_concrete/steel_concrete.h"

namespace kambrel {

double SteelEps(double fy) { return std::sqrt(235 / fy); }

int FlangeClass(double ct, double eps) {
  if (ct <= 9 * eps) return 1;
  if (ct <= 10 * eps) return 2;
  if (ct <= 14 * eps) return 3;
  return 4;
}

int WebClass(double ct, double alpha, double eps) {
  if (alpha <= 0) return 1;
  double l1, l2;
  if (alpha > 0.5) {
    l1 = 396 * eps / (13 * alpha - 1);
    l2 = 456 * eps / (13 * alpha - 1);
  } else {
    l1 = 36 * eps / alpha;
    l2 = 41.5 * eps / alpha;
  }
  const double l3 = 124 * eps;
  if (ct <= l1) return 1;
  if (ct <= l2) return 2;
  if (ct <= l3) return 3;
  return 4;
}

}  // namespace kambrel
