#include "section/strain_compat.h"

#include <algorithm>
#include <cmath>

#include "core/bisection.h"
#include "core/lanes.h"

namespace kambrel {

namespace {

// Fixed counts: the result must not depend on a tolerance.
constexpr int kStrips = 60;  // even: the strips are worked out in pairs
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
    if (sec.Mats[l.Mat].Kind == kConcrete && l.y1 >= sec.H - 1e-6) epsCu = sec.Mats[l.Mat].epsCu2;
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
      if (m.nPar == 2.0) {
        // The strip forces first, free of each other (the law written
        // without branches), then summed in order.
        alignas(16) double F[kStrips];
        const double e2 = m.epsC2, fd = m.fd, b = l.b;
        const auto force = [&](double y) {
          const double eps = curvature * (y - yn);
          const double u = 1 - eps / e2;
          const double parabola = fd * (1 - u * u);
          const double rising = eps >= e2 ? fd : parabola;
          const double sigma = eps <= 0 ? 0.0 : rising;
          return sigma * w * b;
        };
        for (int k = 0; k < kStrips; k += 2) {
          // Two strips side by side, each with the scalar arithmetic of its own.
          EachLane<2>({lower + (k + 0.5) * w, lower + (k + 1.5) * w}, force, F + k);
        }
        for (int k = 0; k < kStrips; ++k) {
          f.N += F[k];
          if constexpr (kWithMoment) f.M += F[k] * (lower + (k + 0.5) * w - yn);
        }
        continue;
      }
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

// The strips' strain, computed exactly as the strip sum computes it.
double StripStrain(double lower, double w, int k, double c, double yn) {
  const double y = lower + (k + 0.5) * w;
  return c * (y - yn);
}

// The concrete layer's strip sum in closed form (parabola-rectangle law,
// n = 2): the strips are split where the strip sum's own strains cross 0 and
// εc2, the parabola part is summed as a quadratic in the strip number, the
// plateau part counted. Adds its force to N and its rounding bound to bound.
void ConcreteStripsClosedForm(const TMat& m, double b, double lower, double upper, double c,
                              double yn, double& N, double& bound) {
  constexpr double kEps = 0x1p-52;
  const double w = (upper - lower) / kStrips;
  const double e2 = m.epsC2;
  const auto strain = [&](int k) { return StripStrain(lower, w, k, c, yn); };
  // Strains rise with k: the zero-stress strips first, the plateau last.
  int kPos = 0;
  while (kPos < kStrips && !(strain(kPos) > 0)) ++kPos;
  // A first guess from the exact strain; the loops below settle it on the strips' own strains.
  const double ce2 = c / e2;  // u = ε/εc2 per mm
  const double guess = std::ceil((1 - ce2 * (lower - yn)) / (ce2 * w) - 0.5);
  int kPlat = kPos;
  if (guess >= kStrips)
    kPlat = kStrips;
  else if (guess > kPos)
    kPlat = static_cast<int>(guess);
  while (kPlat > kPos && strain(kPlat - 1) >= e2) --kPlat;
  while (kPlat < kStrips && strain(kPlat) < e2) ++kPlat;
  // Parabola strips kPos ≤ k < kPlat: σ/fd = 2u − u² with u = A + B·j, j = k − kPos.
  const double n = kPlat - kPos;
  const double A = ce2 * (lower + (kPos + 0.5) * w - yn);
  const double B = ce2 * w;
  const double sumJ = n * (n - 1) / 2;
  const double sumJ2 = (n - 1) * n * (2 * n - 1) / 6;
  const double S1 = n * A + B * sumJ;
  const double S2 = n * A * A + 2 * A * B * sumJ + B * B * sumJ2;
  const double plateau = kStrips - kPlat;
  N += m.fd * w * b * ((2 * S1 - S2) + plateau);
  // Rounding: of each strip's strain u = ε/εc2 (which moves its stress by at
  // most 2·fd per unit of u), of each stress and product, of the 60 sums and
  // of the closed form; a factor of 4 over the estimate.
  const double uError = 8 * kEps * ce2 * (std::fabs(lower) + (upper - lower) + std::fabs(yn));
  const double magnitude = std::fabs(m.fd) * b * (upper - lower);
  bound += 4 * (std::fabs(m.fd) * b * w * n * 2 * uError + 300 * kEps * magnitude);
}

// The sign of the strip sum's axial force, decided from the closed form of the
// concrete strips where its rounding bound allows. 0 when the bound does not
// decide, or for what the closed form does not cover (n ≠ 2 and steel layers).
int AxialForceSign(const TSec& sec, double x, double epsCu) {
  constexpr double kEps = 0x1p-52;
  const double yn = sec.H - x;
  const double c = epsCu / x;  // strain per mm
  double N = 0, bound = 0;
  for (const auto& l : sec.Layers) {
    const TMat& m = sec.Mats[l.Mat];
    if (m.Kind == kStructuralSteel) return 0;
    if (m.Kind != kConcrete) continue;
    const double lower = std::max(yn, l.y0);
    if (!(l.y1 > lower)) continue;
    if (m.nPar != 2.0 || !(m.epsC2 > 0) || !(c > 0)) return 0;
    ConcreteStripsClosedForm(m, l.b, lower, l.y1, c, yn, N, bound);
  }
  double barMagnitude = 0;
  for (const auto& b : sec.Bars) {
    const double F = SteelStressEP(sec.Mats[b.Mat], c * (b.y - yn)) * b.As;
    N += F;
    barMagnitude += std::fabs(F);
  }
  bound += 256 * kEps * barMagnitude;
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
  // Too much compression raises the axis: the depth is below the root where
  // the tension still wins.
  const TBracket depth = Bisect(0.1, 3 * sec.H, kBisections, [&](double x) {
    return !CompressionExceedsTension(sec, x, epsCu);
  });
  TUltimateMoment r;
  r.x = depth.Mid();
  r.MRd = StrainForces(sec, r.x, epsCu).M;
  double yLow = sec.H;
  for (const auto& b : sec.Bars) yLow = std::min(yLow, b.y);
  r.epsS1 = epsCu * (sec.H - r.x - yLow) / r.x;
  return r;
}

TUltimateMoment UltimateMoment(const TSec& sec, TUltimateMomentMemo& memo) {
  const auto same = [&](const TSec& known) { return SecIdentical(known, sec); };
  if (const TUltimateMoment* known = memo.Find(same)) return *known;
  const TUltimateMoment result = UltimateMoment(sec);
  memo.Keep(sec, result);
  return result;
}

}  // namespace kambrel
