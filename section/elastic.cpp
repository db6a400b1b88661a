#include "section/elastic.h"

#include <algorithm>
#include <vector>

#include "core/bisection.h"

namespace kambrel {

TElasticSums ElasticSums(const TSec& s, bool cracked, double level, double Eref) {
  TElasticSums r;
  for (const auto& l : s.Layers) {
    const TMat& m = s.Mats[l.Mat];
    const double n = m.E / Eref;
    const double ylo = (cracked && m.Kind == kConcrete) ? std::max(level, l.y0) : l.y0;
    const double h = l.y1 - ylo;
    if (h <= 0) continue;
    const double c = (ylo + l.y1) / 2 - level;
    r.A += n * l.b * h;
    r.Sy += n * l.b * h * c;
    r.I += n * l.b * (h * h * h / 12 + h * c * c);
  }
  for (const auto& b : s.Bars) {
    const double n = s.Mats[b.Mat].E / Eref;
    const double d = b.y - level;
    r.A += n * b.As;
    r.Sy += n * b.As * d;
    r.I += n * b.As * d * d;
  }
  return r;
}

namespace {

// The cracked section's first moment about a level, summed exactly as
// ElasticSums sums it; the modular ratios are worked out once.
class TCrackedFirstMoment {
 public:
  TCrackedFirstMoment(const TSec& s, double Eref) : s_(s) {
    ratios_.reserve(s.Layers.size() + s.Bars.size());
    for (const auto& l : s.Layers) ratios_.push_back(s.Mats[l.Mat].E / Eref);
    for (const auto& b : s.Bars) ratios_.push_back(s.Mats[b.Mat].E / Eref);
  }

  double operator()(double level) const {
    double Sy = 0;
    std::size_t r = 0;
    for (const auto& l : s_.Layers) {
      const double n = ratios_[r++];
      const double ylo = s_.Mats[l.Mat].Kind == kConcrete ? std::max(level, l.y0) : l.y0;
      const double h = l.y1 - ylo;
      if (h <= 0) continue;
      const double c = (ylo + l.y1) / 2 - level;
      Sy += n * l.b * h * c;
    }
    for (const auto& b : s_.Bars) Sy += ratios_[r++] * b.As * (b.y - level);
    return Sy;
  }

 private:
  const TSec& s_;
  std::vector<double> ratios_;
};

// The axis where the first moment of the cracked section vanishes: 80
// halvings of the depth.
double BisectCrackedAxis(const TSec& s, double Eref) {
  const TCrackedFirstMoment firstMoment(s, Eref);
  return Bisect(0, s.H, 80, [&](double level) { return firstMoment(level) > 0; }).Mid();
}

// A section met before keeps its axis; a handful are kept.
double CrackedNeutralAxis(const TSec& s, double Eref, TCrackedAxes* store) {
  if (!store) return BisectCrackedAxis(s, Eref);
  const auto sameSection = [&](const TCrackedAxisKey& known) {
    return SameBits(known.Eref, Eref) && SecIdentical(known.Sec, s);
  };
  if (const double* z = store->Find(sameSection)) return *z;
  const double z = BisectCrackedAxis(s, Eref);
  store->Keep({s, Eref}, z);
  return z;
}

}  // namespace

void ElasticProps(const TSec& s, bool cracked, TSecProps& p, double Eref, TCrackedAxes* known) {
  p.Eref = Eref;
  if (!cracked) {
    const TElasticSums t = ElasticSums(s, false, 0, Eref);
    p.z = t.Sy / t.A;
  } else {
    p.z = CrackedNeutralAxis(s, Eref, known);
  }
  const TElasticSums t = ElasticSums(s, cracked, p.z, Eref);
  p.A = t.A;
  p.I = t.I;
}

double StressAt(const TSec& s, const TSecProps& p, int mat, double M, double y) {
  return (y - p.z) * M / p.I * s.Mats[mat].E / p.Eref;
}

double FirstMomentAbove(const TSec& s, const TSecProps& p, bool cracked, double level) {
  double S = 0;
  for (const auto& l : s.Layers) {
    const TMat& m = s.Mats[l.Mat];
    const double n = m.E / p.Eref;
    double ylo = std::max(level, l.y0);
    if (cracked && m.Kind == kConcrete) ylo = std::max(p.z, ylo);
    const double h = l.y1 - ylo;
    if (h > 0) S += n * l.b * h * ((ylo + l.y1) / 2 - p.z);
  }
  for (const auto& b : s.Bars)
    if (b.y > level) S += s.Mats[b.Mat].E / p.Eref * b.As * (b.y - p.z);
  return S;
}

double SlabCentroid(const TSec& s, double& Aslab) {
  Aslab = 0;
  double moment = 0;
  for (const auto& l : s.Layers) {
    if (s.Mats[l.Mat].Kind != kConcrete || l.Tag != kTagSlab) continue;
    const double a = (l.y1 - l.y0) * l.b;
    Aslab += a;
    moment += a * (l.y0 + l.y1) / 2;
  }
  if (!(Aslab > 0)) {
    Aslab = 0;
    return 0;
  }
  return moment / Aslab;
}

}  // namespace kambrel
