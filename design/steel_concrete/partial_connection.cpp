#include "design/steel_concrete/partial_connection.h"

#include <algorithm>
#include <cmath>

#include "section/resistance.h"

namespace kambrel {

namespace {

// η ≥ 1 − (355/fy)·(a − b·Le), never below 0,4.
double Degree(double fy, double a, double b, double Le) {
  return std::max(0.4, 1 - 355 / fy * (a - b * Le));
}

// 6.6.1.2(3): a stud of 19 mm, at least 76 mm long, one per rib of a deck whose ribs
// cross the beam (b0/hp ≥ 2, hp ≤ 60 mm), on a beam of equal flanges.
bool WiderRangeWithDeck(const TInput& in, double flangeRatio) {
  return HasDeck(in) && in.LimSmjer == kLimPerpendicular && in.nStud == 1 && in.dStud == 19 &&
         in.hStud >= 76 && in.hpLim <= 60 && in.b0Lim >= 2 * in.hpLim &&
         std::fabs(flangeRatio - 1) <= 0.01;
}

}  // namespace

TMinimumDegree MinimumDegree(const TInput& in, double Le) {
  TMinimumDegree m;
  // 6.6.1.2(1): headed studs of 16 to 25 mm, at least 4d long after welding.
  m.Ductile = in.dStud >= 16 && in.dStud <= 25 && in.hStud >= 4 * in.dStud;
  const double ratio = in.bfb * in.tfb / (in.bft * in.tft);
  m.FlangeRatio = ratio;
  if (!m.Ductile || ratio > 3) {
    m.Ductile = false;
    m.EtaMin = 1;
    return m;
  }
  const double fy = in.fy;
  if (WiderRangeWithDeck(in, ratio)) {
    m.Interpolation = true;
    m.Equation = Le <= 25 ? 16 : 17;
    m.EtaMin = Le <= 25 ? Degree(fy, 1.0, 0.04, Le) : 1;
    return m;
  }
  const double equal = Le <= 25 ? Degree(fy, 0.75, 0.03, Le) : 1;    // (6.12), (6.13)
  const double unequal = Le <= 20 ? Degree(fy, 0.30, 0.015, Le) : 1;  // (6.14), (6.15)
  if (ratio <= 1) {
    m.Equation = Le <= 25 ? 12 : 13;
    m.EtaMin = equal;
  } else {
    // Between one and three times the top flange's area: interpolated linearly.
    m.Equation = Le <= 20 ? 14 : 15;
    m.EtaMin = equal + (unequal - equal) * (ratio - 1) / 2;
  }
  return m;
}

double PartialConnectionMoment(const TSec& spanSection, double Nc) {
  TSec s;
  s.Mats = spanSection.Mats;
  s.H = spanSection.H;
  for (const TLayer& l : spanSection.Layers)
    if (s.Mats[l.Mat].Kind != kConcrete) s.Layers.push_back(l);
  // The compression Nc from the slab's top down, layer by layer at 0,85·fcd.
  std::vector<TLayer> concrete;
  for (const TLayer& l : spanSection.Layers)
    if (s.Mats[l.Mat].Kind == kConcrete) concrete.push_back(l);
  std::sort(concrete.begin(), concrete.end(),
            [](const TLayer& a, const TLayer& b) { return a.y1 > b.y1; });
  double remaining = Nc;
  for (const TLayer& l : concrete) {
    if (!(remaining > 0)) break;
    const double stress = 0.85 * s.Mats[l.Mat].fd * l.b;  // [N/mm]
    const double depth = std::min(l.y1 - l.y0, remaining / stress);
    TLayer block = l;
    block.y0 = l.y1 - depth;
    s.Layers.push_back(block);
    remaining -= depth * stress;
  }
  return PlasticMoment(s);
}

double DegreeForMoment(double MEd, double MplaRd, double MplRd) {
  if (!(MplRd > MplaRd)) return 1;
  return std::clamp((MEd - MplaRd) / (MplRd - MplaRd), 0.0, 1.0);
}

}  // namespace kambrel
