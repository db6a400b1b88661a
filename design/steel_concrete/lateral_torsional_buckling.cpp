#include "design/steel_concrete/lateral_torsional_buckling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/steel_concrete/elastic_critical_moment.h"

namespace kambrel {

TLtbSegment SegmentOfEndMoments(double x0, double x1, double M0, double M1, double q, double zg) {
  const double L = (x1 - x0) * 1000;
  TLtbSegment s;
  s.x0 = x0;
  s.x1 = x1;
  s.M = {M0, (M0 + M1) / 2 + q * L * L / 8, M1};
  s.q = q;
  s.zg = zg;
  return s;
}

double TopFlangeLoadHeight(const TSteelIProps& s) { return s.h - s.zs; }

TLtbCurve LtbCurve(LtbMethod method, bool rolled, double hOverB) {
  const bool deep = hOverB > 2;
  char name;
  if (method == LtbMethod::General)
    name = rolled ? (deep ? 'b' : 'a') : (deep ? 'd' : 'c');  // Table 6.4
  else
    name = rolled ? (deep ? 'c' : 'b') : (deep ? 'd' : 'c');  // Table 6.5
  constexpr double kAlpha[] = {0.21, 0.34, 0.49, 0.76};       // Table 6.3
  return TLtbCurve{name, kAlpha[name - 'a']};
}

double LtbPlateau(LtbMethod method) { return method == LtbMethod::General ? 0.2 : 0.4; }

double LtbReduction(LtbMethod method, double alphaLT, double lambdaLT) {
  const double beta = method == LtbMethod::General ? 1.0 : 0.75;
  const double l2 = lambdaLT * lambdaLT;
  const double phi = 0.5 * (1 + alphaLT * (lambdaLT - LtbPlateau(method)) + beta * l2);
  double chi = 1 / (phi + std::sqrt(phi * phi - beta * l2));
  if (method == LtbMethod::RolledOrEquivalentWelded && l2 > 0) chi = std::min(chi, 1 / l2);
  return std::min(chi, 1.0);
}

TLtbResult CheckLateralTorsionalBuckling(const TSteelIPlates& plates, const TLtbSteel& steel,
                                         const TLtbSegment& segment) {
  const TSteelIProps sec = SteelIProps(plates);
  TLtbResult r;
  r.x0 = segment.x0;
  r.x1 = segment.x1;
  double mSigned = 0;
  for (double m : segment.M)
    if (std::abs(m) > std::abs(mSigned)) mSigned = m;
  r.MEd = std::abs(mSigned);
  r.Compressed = mSigned < 0 ? LtbFlange::Bottom : LtbFlange::Top;

  std::vector<double> restraints;
  restraints.reserve(segment.TopRestraints.size());
  for (double x : segment.TopRestraints) restraints.push_back((x - segment.x0) * 1000);
  TCriticalMomentInput in;
  in.Sec = sec;
  in.E = steel.E;
  in.G = steel.G;
  in.L = (segment.x1 - segment.x0) * 1000;
  in.M = segment.M;
  in.q = segment.q;
  in.zg = segment.zg;
  in.TopRestraints = restraints;
  in.TopContinuous = segment.TopContinuous;
  const double alphaCr = CriticalMomentFactor(in);
  r.Mcr = std::isinf(alphaCr) ? alphaCr : alphaCr * r.MEd;

  r.Wy = steel.Class <= 2 ? sec.WplY : sec.WelY;
  r.LambdaLT = std::isinf(r.Mcr) ? 0.0 : std::sqrt(r.Wy * steel.fy / r.Mcr);
  r.Method = plates.Rolled ? LtbMethod::RolledOrEquivalentWelded : LtbMethod::General;
  r.Curve = LtbCurve(r.Method, plates.Rolled, plates.h / std::min(plates.bft, plates.bfb));
  const double l0 = LtbPlateau(r.Method);
  // 6.3.2.2(4), with the λLT,0 of the method's own curve.
  r.Reduced = r.LambdaLT > l0 && r.MEd > l0 * l0 * r.Mcr;
  r.ChiLT = r.Reduced ? LtbReduction(r.Method, r.Curve.Alpha, r.LambdaLT) : 1.0;
  r.MbRd = r.ChiLT * r.Wy * steel.fy / steel.GammaM1;
  r.Eta = r.MEd / r.MbRd;
  return r;
}

}  // namespace kambrel
