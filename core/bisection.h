#pragma once
// Bisection with a fixed number of halvings: a design value must not depend
// on a tolerance.

namespace kambrel {

struct TBracket {
  double lo = 0;
  double hi = 0;
  double Mid() const { return (lo + hi) / 2; }
};

// Halves [lo, hi] up to `steps` times: the midpoint replaces lo where
// below(mid) holds, hi where it does not. Once the midpoint repeats an end a
// test has already decided (lo and hi are neighbouring numbers), the
// remaining halvings could change nothing, so they are not carried out.
// loDecided: lo already counts as tested and found below.
template <typename Below>
TBracket Bisect(double lo, double hi, int steps, Below below, bool loDecided = false) {
  bool hiDecided = false;
  for (int k = 0; k < steps; ++k) {
    const double mid = (lo + hi) / 2;
    if ((mid == lo && loDecided) || (mid == hi && hiDecided)) break;
    if (below(mid)) {
      lo = mid;
      loDecided = true;
    } else {
      hi = mid;
      hiDecided = true;
    }
  }
  return {lo, hi};
}

}  // namespace kambrel
