#include "section/section.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace kambrel {

void SecClear(TSec& s) {
  s.Layers.clear();
  s.Bars.clear();
  s.Mats.clear();
  s.H = 0;
}

// A composite section has a few materials, layers and bars: room for them at
// once spares a section built afresh its reallocations while it grows.
constexpr std::size_t kUsualMats = 4, kUsualLayers = 8, kUsualBars = 4;

int SecAddMat(TSec& s, const TMat& m) {
  if (s.Mats.capacity() == 0) s.Mats.reserve(kUsualMats);
  s.Mats.push_back(m);
  return static_cast<int>(s.Mats.size()) - 1;
}

void SecAddLayer(TSec& s, int mat, int tag, double y0, double y1, double b) {
  if (s.Layers.capacity() == 0) s.Layers.reserve(kUsualLayers);
  s.Layers.push_back(TLayer{y0, y1, b, mat, 1.0, tag});
  if (y1 > s.H) s.H = y1;
}

void SecAddBar(TSec& s, int mat, double y, double As, double d) {
  if (!(As > 0)) return;
  if (s.Bars.capacity() == 0) s.Bars.reserve(kUsualBars);
  s.Bars.push_back(TBar{y, As, d, mat});
}

void SecCopy(const TSec& src, TSec& dst) { dst = src; }

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

namespace {

bool Same(double a, double b) { return SameBits(a, b); }

bool Same(const TMat& a, const TMat& b) {
  return a.Kind == b.Kind && Same(a.fk, b.fk) && Same(a.fd, b.fd) && Same(a.E, b.E) &&
         Same(a.E0, b.E0) && Same(a.fctm, b.fctm) && Same(a.epsC2, b.epsC2) &&
         Same(a.epsCu2, b.epsCu2) && Same(a.nPar, b.nPar);
}

bool Same(const TLayer& a, const TLayer& b) {
  return Same(a.y0, b.y0) && Same(a.y1, b.y1) && Same(a.b, b.b) && a.Mat == b.Mat &&
         Same(a.Fac, b.Fac) && a.Tag == b.Tag;
}

bool Same(const TBar& a, const TBar& b) {
  return Same(a.y, b.y) && Same(a.As, b.As) && Same(a.d, b.d) && a.Mat == b.Mat;
}

template <typename T>
bool SameAll(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}

}  // namespace

bool SecIdentical(const TSec& a, const TSec& b) {
  return Same(a.H, b.H) && SameAll(a.Mats, b.Mats) && SameAll(a.Layers, b.Layers) &&
         SameAll(a.Bars, b.Bars);
}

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
