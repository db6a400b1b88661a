#include "section/section.h"

namespace kambrel {

void SecClear(TSec& s) {
  s.Layers.clear();
  s.Bars.clear();
  s.Mats.clear();
  s.H = 0;
}

int SecAddMat(TSec& s, const TMat& m) {
  s.Mats.push_back(m);
  return static_cast<int>(s.Mats.size()) - 1;
}

void SecAddLayer(TSec& s, int mat, int tag, double y0, double y1, double b) {
  s.Layers.push_back(TLayer{y0, y1, b, mat, 1.0, tag});
  if (y1 > s.H) s.H = y1;
}

void SecAddBar(TSec& s, int mat, double y, double As, double d) {
  if (As > 0) s.Bars.push_back(TBar{y, As, d, mat});
}

void SecCopy(const TSec& src, TSec& dst) { dst = src; }

void SecFlip(const TSec& src, TSec& dst) {
  dst = src;
  const double H = src.H;
  for (auto& l : dst.Layers) {
    const double y0 = l.y0;
    l.y0 = H - l.y1;
    l.y1 = H - y0;
  }
  for (auto& b : dst.Bars) b.y = H - b.y;
}

void SecSetCreep(TSec& s, double f) {
  for (auto& m : s.Mats)
    if (m.Kind == kConcrete) m.E = m.E0 / f;
}

void SecSetWebFactor(TSec& s, double f) {
  for (auto& l : s.Layers)
    if (l.Tag == kTagWeb) l.Fac = f;
}

double AreaOfKind(const TSec& s, int kind) {
  double a = 0;
  for (const auto& l : s.Layers)
    if (s.Mats[l.Mat].Kind == kind) a += (l.y1 - l.y0) * l.b;
  for (const auto& b : s.Bars)
    if (s.Mats[b.Mat].Kind == kind) a += b.As;
  return a;
}

}  // namespace kambrel
