#include "section/strain_compat.h"

#include <algorithm>
#include <cmath>

namespace kambrel {

namespace {

// Fixed counts: the result must not depend on a tolerance.
constexpr int kStrips = 60;
constexpr int kBisections = 80;
constexpr double kDefaultEpsCu = 0.0035;

}  // namespace

double ConcreteStressPR(const TMat& mat, double eps) {
  if (eps <= 0) return 0;
  if (eps >= mat.epsC2) return mat.fd;
  const double u = 1 - eps / mat.epsC2;
  // n = 2 up to C50/60; the square is exact and far cheaper than pow in the strip loop.
  return mat.fd * (1 - (mat.nPar == 2.0 ? u * u : std::pow(u, mat.nPar)));
}

double SteelStressEP(const TMat& mat, double eps) {
  return std::clamp(mat.E * eps, -mat.fd, mat.fd);
}

double SecEpsCu(const TSec& sec) {
  double epsCu = kDefaultEpsCu;
  for (const auto& l : sec.Layers)
    if (sec.Mats[l.Mat].Kind == kConcrete && l.y1 >= sec.H - 1e-6)
      epsCu = sec.Mats[l.Mat].epsCu2;
  return epsCu;
}

namespace {

// The strip sums; the bisection needs only the axial force, so the moment is
// summed only when asked for (the force comes out the same either way).
template <bool kWithMoment>
TStrainForces StripSums(const TSec& sec, double x, double epsCu) {
  TStrainForces f;
  const double yn = sec.H - x;
  const double curvature = epsCu / x;
  const auto strain = [&](double y) { return curvature * (y - yn); };
  for (const auto& l : sec.Layers) {
    const TMat& m = sec.Mats[l.Mat];
    if (m.Kind == kConcrete) {
      // Concrete carries no tension: only the band above the axis is integrated.
      const double lower = std::max(yn, l.y0);
      if (!(l.y1 > lower)) continue;
      const double w = (l.y1 - lower) / kStrips;
      for (int k = 0; k < kStrips; ++k) {
        const double y = lower + (k + 0.5) * w;
        const double F = ConcreteStressPR(m, strain(y)) * w * l.b;
        f.N += F;
        if constexpr (kWithMoment) f.M += F * (y - yn);
      }
    } else if (m.Kind == kStructuralSteel) {
      const double w = (l.y1 - l.y0) / kStrips;
      for (int k = 0; k < kStrips; ++k) {
        const double y = l.y0 + (k + 0.5) * w;
        const double F = SteelStressEP(m, strain(y)) * l.Fac * w * l.b;
        f.N += F;
        if constexpr (kWithMoment) f.M += F * (y - yn);
      }
    }
  }
  for (const auto& b : sec.Bars) {
    const double F = SteelStressEP(sec.Mats[b.Mat], strain(b.y)) * b.As;
    f.N += F;
    if constexpr (kWithMoment) f.M += F * (b.y - yn);
  }
  return f;
}

}  // namespace

TStrainForces StrainForces(const TSec& sec, double x, double epsCu) {
  return StripSums<true>(sec, x, epsCu);
}

TUltimateMoment UltimateMoment(const TSec& sec) {
  const double epsCu = SecEpsCu(sec);
  double lo = 0.1, hi = 3 * sec.H;
  for (int k = 0; k < kBisections; ++k) {
    const double x = (lo + hi) / 2;
    if (StripSums<false>(sec, x, epsCu).N > 0)
      hi = x;  // too much compression: raise the axis
    else
      lo = x;
  }
  TUltimateMoment r;
  r.x = (lo + hi) / 2;
  r.MRd = StrainForces(sec, r.x, epsCu).M;
  double yLow = sec.H;
  for (const auto& b : sec.Bars) yLow = std::min(yLow, b.y);
  r.epsS1 = epsCu * (sec.H - r.x - yLow) / r.x;
  return r;
}

}  // namespace kambrel
