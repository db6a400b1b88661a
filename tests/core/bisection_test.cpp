#include "core/bisection.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kambrel;

// The halvings end where 80 plain ones end, and stop testing once the
// midpoint repeats a decided end (lo and hi neighbouring numbers).
TEST(Bisect, SameEndsAsPlainHalvingsWithFewerTests) {
  for (const double root : {std::sqrt(2.0), 0.1, 299.9999, 1e-3}) {
    double lo = 0, hi = 300;
    for (int k = 0; k < 80; ++k) {
      const double mid = (lo + hi) / 2;
      (mid < root ? lo : hi) = mid;
    }
    int tests = 0;
    const TBracket b = Bisect(0, 300, 80, [&](double x) {
      ++tests;
      return x < root;
    });
    EXPECT_EQ(b.lo, lo) << root;
    EXPECT_EQ(b.hi, hi) << root;
    EXPECT_EQ(b.Mid(), (lo + hi) / 2) << root;
    EXPECT_LT(tests, 80) << root;
  }
}

// An end given as decided is never tested again; one not decided is.
TEST(Bisect, UndecidedEndIsTestedWhenTheMidpointReachesIt) {
  int testsAtLo = 0;
  Bisect(0, 1e-300, 80, [&](double x) {
    testsAtLo += x == 0;
    return true;
  });
  EXPECT_EQ(testsAtLo, 0);
  const TBracket b = Bisect(1, 1, 5, [](double) { return false; });
  EXPECT_EQ(b.lo, 1);
  EXPECT_EQ(b.hi, 1);
}
