#pragma once
// A few independent values worked on side by side. Every lane does the scalar
// arithmetic of its own value, in the same order, so the digits are those of a
// plain loop over the values; the compiler may keep the lanes in one vector
// register. Plain C++: no compiler extension, the same digits on every target.
#include <array>
#include <cstring>

namespace kambrel {

template <int L>
struct TLanes {
  std::array<double, L> v{};

  static TLanes Load(const double* p) {
    TLanes r;
    std::memcpy(r.v.data(), p, sizeof r.v);
    return r;
  }
  void Store(double* p) const { std::memcpy(p, v.data(), sizeof v); }

  TLanes& operator+=(const TLanes& o) {
    for (int i = 0; i < L; ++i) v[i] += o.v[i];
    return *this;
  }
  TLanes& operator-=(const TLanes& o) {
    for (int i = 0; i < L; ++i) v[i] -= o.v[i];
    return *this;
  }
  friend TLanes operator*(double a, const TLanes& b) {
    TLanes r;
    for (int i = 0; i < L; ++i) r.v[i] = a * b.v[i];
    return r;
  }
  friend TLanes operator*(const TLanes& a, double b) {
    TLanes r;
    for (int i = 0; i < L; ++i) r.v[i] = a.v[i] * b;
    return r;
  }
  friend TLanes operator/(const TLanes& a, double b) {
    TLanes r;
    for (int i = 0; i < L; ++i) r.v[i] = a.v[i] / b;
    return r;
  }
};

// The lanes with f applied to each, lane by lane.
template <int L, typename F>
TLanes<L> EachLane(const TLanes<L>& a, F f) {
  TLanes<L> r;
  for (int i = 0; i < L; ++i) r.v[i] = f(a.v[i]);
  return r;
}

}  // namespace kambrel
