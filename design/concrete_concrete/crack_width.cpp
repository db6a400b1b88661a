#include "design/concrete_concrete/crack_width.h"

#include <algorithm>

namespace kambrel {

TCrackWidth CrackWidthCC(double sigmaS, double As, double phi, double c, double b, double h,
                         double d, double x, double fctEff, double Ecm) {
  constexpr double Es = 200000;
  // 7.3.2 (3): effective tension area
  const double hcEff = std::min(2.5 * (h - d), std::min((h - x) / 3, h / 2));
  const double rhoEff = As / (b * hcEff);
  const double alphaE = Es / Ecm;
  TCrackWidth r;
  // (7.11) with k1 = 0.8, k2 = 0.5, k3 = 3.4, k4 = 0.425
  r.srMax = 3.4 * c + 0.17 * phi / rhoEff;
  // (7.9) with kt = 0.4 (long-term loading)
  const double dEps =
      std::max((sigmaS - 0.4 * fctEff / rhoEff * (1 + alphaE * rhoEff)) / Es, 0.6 * sigmaS / Es);
  r.wk = r.srMax * dEps;
  return r;
}

}  // namespace kambrel
