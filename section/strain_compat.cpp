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

// Integral of the parabola-rectangle law (n = 2) from 0 to eps, per unit strain.
double ParabolaRectangleIntegral(const TMat& m, double eps) {
  const double e2 = m.epsC2;
  if (eps <= e2) return m.fd * (eps * eps / e2 - eps * eps * eps / (3 * e2 * e2));
  return m.fd * (2 * e2 / 3 + (eps - e2));
}

// The sign of the strip sum's axial force when a closed-form integral decides
// it: the concrete band integrated exactly, with the rigorous error bound of
// the midpoint rule of the 60 strips, (length)·h²·max|f''|/24, and a margin for
// rounding. 0 when the bound does not decide, or for laws it does not cover
// (n ≠ 2, whose second derivative is unbounded at εc2, and steel layers).
int AxialForceSign(const TSec& sec, double x, double epsCu) {
  const double yn = sec.H - x;
  const double c = epsCu / x;  // strain per mm
  double N = 0, bound = 0, magnitude = 0;
  for (const auto& l : sec.Layers) {
    const TMat& m = sec.Mats[l.Mat];
    if (m.Kind == kStructuralSteel) return 0;
    if (m.Kind != kConcrete) continue;
    const double lower = std::max(yn, l.y0);
    if (!(l.y1 > lower)) continue;
    if (m.nPar != 2.0 || !(m.epsC2 > 0)) return 0;
    const double length = l.y1 - lower;
    const double F = l.b *
                     (ParabolaRectangleIntegral(m, c * (l.y1 - yn)) -
                      ParabolaRectangleIntegral(m, c * (lower - yn))) /
                     c;
    N += F;
    magnitude += std::fabs(m.fd) * l.b * length;
    const double h = length / kStrips;
    bound += l.b * length * h * h * (2 * std::fabs(m.fd) / (m.epsC2 * m.epsC2)) * c * c / 24;
  }
  for (const auto& b : sec.Bars) {
    const double F = SteelStressEP(sec.Mats[b.Mat], c * (b.y - yn)) * b.As;
    N += F;
    magnitude += std::fabs(F);
  }
  bound += 1e-10 * magnitude;
  if (!std::isfinite(N) || !std::isfinite(bound)) return 0;
  if (N > bound) return 1;
  if (N < -bound) return -1;
  return 0;
}

}  // namespace

TStrainForces StrainForces(const TSec& sec, double x, double epsCu) {
  return StripSums<true>(sec, x, epsCu);
}

bool CompressionExceedsTension(const TSec& sec, double x, double epsCu) {
  const int sign = AxialForceSign(sec, x, epsCu);
  if (sign != 0) return sign > 0;
  return StripSums<false>(sec, x, epsCu).N > 0;
}

TUltimateMoment UltimateMoment(const TSec& sec) {
  const double epsCu = SecEpsCu(sec);
  double lo = 0.1, hi = 3 * sec.H;
  // Past about 50 halvings lo and hi are neighbouring doubles and the midpoint
  // repeats one of them: the answers for the last two depths are kept.
  double seenX[2] = {NAN, NAN};
  bool seenAnswer[2] = {false, false};
  for (int k = 0; k < kBisections; ++k) {
    const double x = (lo + hi) / 2;
    bool compression;
    if (x == seenX[0]) {
      compression = seenAnswer[0];
    } else if (x == seenX[1]) {
      compression = seenAnswer[1];
    } else {
      compression = CompressionExceedsTension(sec, x, epsCu);
      seenX[1] = seenX[0];
      seenAnswer[1] = seenAnswer[0];
      seenX[0] = x;
      seenAnswer[0] = compression;
    }
    if (compression)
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
