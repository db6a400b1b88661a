#include "design/steel_concrete/deck_studs.h"

#include <algorithm>
#include <cmath>

#include "design/steel_concrete/studs.h"

namespace kambrel {

double KtMax(int nr, double t, bool weldedThrough) {
  // EN 1994-1-1, Table 6.2: studs of at most 20 mm welded through the sheet, or of 19 and
  // 22 mm in pre-punched holes.
  const bool thin = t <= 1.0;
  if (nr <= 1) return weldedThrough ? (thin ? 0.85 : 1.0) : 0.75;
  return weldedThrough ? (thin ? 0.70 : 0.80) : 0.60;
}

TDeckStudReduction DeckStudReduction(const TInput& in, double Ecm) {
  TDeckStudReduction r;
  r.RibsParallel = in.LimSmjer == kLimParallel;
  const double hp = in.hpLim;
  r.hscUsed = std::min(in.hStud, hp + 75);
  const double shape = in.b0Lim / hp * (r.hscUsed / hp - 1);
  if (r.RibsParallel) {
    r.kFormula = 0.6 * shape;  // Eq. (6.22)
    r.kMax = 1.0;
    r.fuUsed = in.fuStud;
  } else {
    r.StudsPerRib = in.nStud;
    r.kFormula = 0.7 / std::sqrt(static_cast<double>(std::max(1, in.nStud))) * shape;  // (6.23)
    r.kMax = KtMax(in.nStud, in.tLim, in.LimZav == kLimWeldedThrough);
    r.fuUsed = std::min(in.fuStud, 450.0);  // 6.6.4.2(1)
  }
  r.k = std::max(0.0, std::min(r.kFormula, r.kMax));
  r.PRdSolid = StudResistance(in.dStud, in.hStud, r.fuUsed, in.fckP, Ecm).PRd / 1000;
  return r;
}

}  // namespace kambrel
