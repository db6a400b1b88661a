#pragma once
// A few independent values worked on side by side. Every lane does the scalar
// arithmetic of its own value, in the same order, so the digits are those of a
// plain loop over the values. With GCC or Clang the lanes live in one vector
// (their vector extension; the width follows the build's instruction set),
// elsewhere in an array worked lane by lane: the same digits either way.
// Lanes pass by reference: a vector this wide passed by value would depend on
// the instruction set the program is built for.
#include <array>
#include <cstring>

namespace kambrel {

namespace lanes_detail {

#if defined(__GNUC__)
template <int L>
struct TStorage {
  typedef double Type __attribute__((vector_size(L * sizeof(double))));
};
template <>
struct TStorage<1> {
  using Type = double;
};
#else
template <int L>
struct TStorage {
  using Type = std::array<double, L>;
};
#endif

}  // namespace lanes_detail

template <int L>
struct TLanes {
  typename lanes_detail::TStorage<L>::Type v{};

  void LoadFrom(const double* p) { std::memcpy(&v, p, sizeof v); }
  void Store(double* p) const { std::memcpy(p, &v, sizeof v); }
  std::array<double, L> Values() const {
    std::array<double, L> r;
    std::memcpy(r.data(), &v, sizeof v);
    return r;
  }

#if defined(__GNUC__)
  // this -= a·b and this += a·b, each product rounded on its own: the digits
  // of the two-step form.
  void SubtractScaled(double a, const TLanes& b) { v -= a * b.v; }
  void AddScaled(double a, const TLanes& b) { v += a * b.v; }
  void DivideBy(double a) { v /= a; }
#else
  void SubtractScaled(double a, const TLanes& b) {
    for (int i = 0; i < L; ++i) v[i] -= a * b.v[i];
  }
  void AddScaled(double a, const TLanes& b) {
    for (int i = 0; i < L; ++i) v[i] += a * b.v[i];
  }
  void DivideBy(double a) {
    for (int i = 0; i < L; ++i) v[i] /= a;
  }
#endif
};

// The values of f at each of the L arguments, written to out[0 .. L-1]. The
// lanes are independent, so the compiler may work them side by side.
template <int L, typename F>
void EachLane(const std::array<double, L>& args, F f, double* out) {
  for (int i = 0; i < L; ++i) out[i] = f(args[i]);
}

}  // namespace kambrel
