#include "section/resistance.h"

#include <algorithm>
#include <cmath>

#include "core/bisection.h"
#include "section/elastic.h"

namespace kambrel {

namespace {

// Design stresses of a layer in the plastic analysis: concrete takes 0,85·fd in
// compression and nothing in tension (EN 1994-1-1, 6.2.1.2); any other
// material fd·Fac both ways, Fac reducing the web for shear.
struct TBlockStress {
  double compression;
  double tension;
};

TBlockStress BlockStress(const TSec& s, const TLayer& l) {
  const TMat& m = s.Mats[l.Mat];
  if (m.Kind == kConcrete) return {0.85 * m.fd, 0.0};
  return {m.fd * l.Fac, m.fd * l.Fac};
}

}  // namespace

TPlasticForces PlasticForces(const TSec& s, double level) {
  TPlasticForces f;
  for (const auto& l : s.Layers) {
    const TBlockStress st = BlockStress(s, l);
    const double above = std::max(l.y1 - std::max(l.y0, level), 0.0);
    const double below = std::max(std::min(l.y1, level) - l.y0, 0.0);
    f.C += above * l.b * st.compression;
    f.T += below * l.b * st.tension;
  }
  // Reinforcement in compression is neglected.
  for (const auto& b : s.Bars)
    if (b.y < level) f.T += b.As * s.Mats[b.Mat].fd;
  return f;
}

double PlasticMoment(const TSec& s, double& x, double& Nc, double& Ns) {
  x = Bisect(0, s.H, 80, [&](double level) {
        const TPlasticForces f = PlasticForces(s, level);
        return f.C > f.T;
      }).Mid();

  double Mpl = 0;
  Nc = Ns = 0;
  for (const auto& l : s.Layers) {
    const TBlockStress st = BlockStress(s, l);
    const double ylo = std::max(l.y0, x);
    const double h = std::max(l.y1 - ylo, 0.0);
    if (h > 0) {
      Mpl += h * l.b * st.compression * ((ylo + l.y1) / 2 - x);
      if (s.Mats[l.Mat].Kind == kConcrete) Nc += st.compression * h * l.b;
    }
    const double yhi = std::min(l.y1, x);
    const double g = std::max(yhi - l.y0, 0.0);
    if (g > 0) Mpl += g * l.b * st.tension * (x - (yhi + l.y0) / 2);
  }
  for (const auto& b : s.Bars) {
    if (!(b.y < x)) continue;
    const double F = b.As * s.Mats[b.Mat].fd;
    Ns += F;
    Mpl += F * (x - b.y);
  }
  return Mpl;
}

double PlasticMoment(const TSec& s) {
  double x, Nc, Ns;
  return PlasticMoment(s, x, Nc, Ns);
}

double ElasticMoment(const TSec& s, bool cracked) { return ElasticMoment(s, cracked, {}); }

double ElasticMoment(const TSec& s, bool cracked, const TLockedInStress& locked) {
  TSecProps p;
  ElasticProps(s, cracked, p, 210000);
  double mMin = 1e30;
  // The moment at which a fibre at y of material `mat` reaches fd (less what
  // is locked in it); a fibre on the axis takes none.
  const auto fibreLimit = [&](int mat, double y, double fd) {
    if (std::fabs(y - p.z) < 1e-6) return;
    const double unit = StressAt(s, p, mat, 1, y);
    const double pre = mat == locked.Mat ? locked.s0 + locked.slope * y : 0;
    double mr = (fd - (unit > 0 ? pre : -pre)) / std::fabs(unit);
    if (s.Mats[mat].Kind == kConcrete) mr *= 0.85;
    mMin = std::min(mMin, mr);
  };
  for (const auto& l : s.Layers) {
    const TMat& m = s.Mats[l.Mat];
    if (m.Kind == kConcrete) {
      if (!(l.y1 < p.z)) fibreLimit(l.Mat, l.y1, m.fd);  // concrete in tension is not checked
    } else if (l.Mat == locked.Mat) {
      fibreLimit(l.Mat, l.y0, m.fd);
      fibreLimit(l.Mat, l.y1, m.fd);
    } else {
      fibreLimit(l.Mat, std::fabs(l.y0 - p.z) > std::fabs(l.y1 - p.z) ? l.y0 : l.y1, m.fd);
    }
  }
  for (const auto& b : s.Bars)
    if (b.y < p.z) fibreLimit(b.Mat, b.y, s.Mats[b.Mat].fd);
  return std::max(mMin, 0.0);
}

}  // namespace kambrel
