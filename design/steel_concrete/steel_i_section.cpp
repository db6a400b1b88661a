#include "design/steel_concrete/steel_i_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/bisection.h"

namespace kambrel {

namespace {

// A plate (y symmetric about the web axis) or a pair of root fillets (the
// spandrels either side of the web at one flange).
struct TPart {
  double z0 = 0, z1 = 0, b = 0;  // plate: levels [mm] and width [mm]; fillets: b = 0
  double a = 0;                  // fillet pair: area [mm²]
  double zc = 0, yc = 0;         // fillet pair: centroid level, distance from the web axis
  double IyOwn = 0, IzOwn = 0;   // fillet pair: second moments about its own centroid
  bool Plate() const { return b > 0; }
  double Area() const { return Plate() ? b * (z1 - z0) : a; }
  double Level() const { return Plate() ? (z0 + z1) / 2 : zc; }
};

// The spandrel between a right-angled corner and a quarter circle of radius r
// tangent to both legs: area (1 − π/4)r², centroid r(10 − 3π)/(12 − 3π) from
// each leg, second moment about a leg r⁴(1 − 5π/16).
TPart FilletPair(double r, double tw, double corner, double towardsWeb) {
  const double pi = std::numbers::pi;
  const double a = (1 - pi / 4) * r * r;
  const double c = r * (10 - 3 * pi) / (12 - 3 * pi);
  const double own = std::pow(r, 4) * (1 - 5 * pi / 16) - a * c * c;
  TPart f;
  f.a = 2 * a;
  f.zc = corner + towardsWeb * c;
  f.yc = tw / 2 + c;
  f.IyOwn = 2 * own;
  f.IzOwn = 2 * own;
  return f;
}

// ∫|z − p|·dz over [z0, z1].
double AbsMoment(double z0, double z1, double p) {
  if (p <= z0) return ((z1 - p) * (z1 - p) - (z0 - p) * (z0 - p)) / 2;
  if (p >= z1) return ((p - z0) * (p - z0) - (p - z1) * (p - z1)) / 2;
  return ((p - z0) * (p - z0) + (z1 - p) * (z1 - p)) / 2;
}

double AreaBelow(const TPart& part, double level) {
  if (!part.Plate()) return part.zc < level ? part.a : 0;
  return part.b * std::clamp(level - part.z0, 0.0, part.z1 - part.z0);
}

// Torsion constant of one flange with its half of the junction: El Darwish and
// Johnston, (b − 0,63·tf)·tf³/3 + (tw/tf)(0,145 + 0,1·r/tf)·D⁴, D the diameter
// of the circle inscribed in the junction.
double RolledFlangeIt(double b, double tf, double tw, double r) {
  const double D = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
  return (b - 0.63 * tf) * tf * tf * tf / 3 + tw / tf * (0.145 + 0.1 * r / tf) * std::pow(D, 4);
}

}  // namespace

TSteelIProps SteelIProps(const TSteelIPlates& p) {
  const double hw = p.h - p.tft - p.tfb;
  std::array<TPart, 5> parts{};
  parts[0] = TPart{.z0 = 0, .z1 = p.tfb, .b = p.bfb};
  parts[1] = TPart{.z0 = p.tfb, .z1 = p.h - p.tft, .b = p.tw};
  parts[2] = TPart{.z0 = p.h - p.tft, .z1 = p.h, .b = p.bft};
  int n = 3;
  if (p.r > 0) {
    parts[n++] = FilletPair(p.r, p.tw, p.tfb, +1);
    parts[n++] = FilletPair(p.r, p.tw, p.h - p.tft, -1);
  }
  TSteelIProps s;
  s.h = p.h;
  s.zTop = p.h - p.tft / 2;
  double Sz = 0;
  for (int i = 0; i < n; ++i) {
    s.A += parts[i].Area();
    Sz += parts[i].Area() * parts[i].Level();
  }
  s.zc = Sz / s.A;
  double zyy = 0, zzz = 0;  // ∫z·y²dA and ∫z³dA about the centroid
  for (int i = 0; i < n; ++i) {
    const TPart& t = parts[i];
    if (t.Plate()) {
      const double z0 = t.z0 - s.zc, z1 = t.z1 - s.zc;
      s.Iy += t.b * (z1 * z1 * z1 - z0 * z0 * z0) / 3;
      s.Iz += (z1 - z0) * t.b * t.b * t.b / 12;
      zyy += t.b * t.b * t.b / 12 * (z1 * z1 - z0 * z0) / 2;
      zzz += t.b * (std::pow(z1, 4) - std::pow(z0, 4)) / 4;
    } else {
      // The third central moments of the fillets themselves are left out: they
      // cancel in a doubly symmetric profile and are minute beside the plates.
      const double z = t.zc - s.zc;
      s.Iy += t.IyOwn + t.a * z * z;
      s.Iz += t.IzOwn + t.a * t.yc * t.yc;
      zyy += z * (t.IzOwn + t.a * t.yc * t.yc);
      zzz += t.a * z * z * z + 3 * z * t.IyOwn;
    }
  }
  s.WelY = s.Iy / std::max(s.zc, p.h - s.zc);

  const TBracket pna = Bisect(0, p.h, 200, [&](double level) {
    double below = 0;
    for (int i = 0; i < n; ++i) below += AreaBelow(parts[i], level);
    return below < s.A / 2;
  });
  const double zpl = pna.Mid();
  s.zpl = zpl;
  for (int i = 0; i < n; ++i) {
    const TPart& t = parts[i];
    s.WplY += t.Plate() ? t.b * AbsMoment(t.z0, t.z1, zpl) : t.a * std::abs(t.zc - zpl);
  }

  if (p.r > 0) {
    s.It = RolledFlangeIt(p.bft, p.tft, p.tw, p.r) + RolledFlangeIt(p.bfb, p.tfb, p.tw, p.r) +
           hw * p.tw * p.tw * p.tw / 3;
  } else {
    s.It = (p.bft * std::pow(p.tft, 3) + p.bfb * std::pow(p.tfb, 3) + hw * std::pow(p.tw, 3)) / 3;
  }
  // Shear centre and warping of the two flanges about the web axis (the web's
  // own lateral stiffness is negligible): zs = (Ift·zt + Ifb·zb)/(Ift + Ifb).
  const double Ift = p.tft * std::pow(p.bft, 3) / 12;
  const double Ifb = p.tfb * std::pow(p.bfb, 3) / 12;
  const double zt = p.h - p.tft / 2, zb = p.tfb / 2;
  const double hs = zt - zb;
  s.zs = (Ift * zt + Ifb * zb) / (Ift + Ifb);
  s.Iw = Ift * Ifb / (Ift + Ifb) * hs * hs;
  s.zj = (s.zs - s.zc) - (zyy + zzz) / (2 * s.Iy);
  return s;
}

}  // namespace kambrel
