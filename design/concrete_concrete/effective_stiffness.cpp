#include <cmath>

#include "design/concrete_concrete/concrete_concrete.h"
#include "design/context.h"
#include "section/elastic.h"
#include "section/section.h"

namespace kambrel {

// EN 1992-1-1, 7.4.3 (7.18) and (7.19), applied to the curvature: the
// flexibilities of state I and state II are weighted by ζ.
double CcEffectiveEI(const TCalcContext& c, int i, double M, double creepFactor, double beta) {
  constexpr double Eref = 200000;
  TSec s;
  SecCopy(c.SpanSec[i], s);
  SecSetCreep(s, creepFactor);
  TSecProps pI, pII;
  ElasticProps(s, false, pI, Eref);
  ElasticProps(s, true, pII, Eref, &c.CrackedAxes);
  const double EI1 = Eref * pI.I, EI2 = Eref * pII.I;  // [N·mm²]
  // Cracking moment at the bottom fibre of the precast beam (material 0).
  const double Eb = s.Mats[0].E;
  const double Mcr = ConcreteFctm(c.Inp.fckG) * (Eref / Eb) * pI.I / pI.z;
  const double Ma = std::fabs(M) * 1e6;
  const double zeta = Ma > Mcr ? 1 - beta * (Mcr / Ma) * (Mcr / Ma) : 0.0;
  return 1 / (zeta / EI2 + (1 - zeta) / EI1) * 1e-9;
}

}  // namespace kambrel
