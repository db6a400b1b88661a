#include <gtest/gtest.h>

#include <cmath>

#include "core/check.h"

using namespace kambrel;

TEST(Utilisation, RatioOfMagnitudesAndNoResistance) {
  const struct {
    double Ed, Rd, eta;
  } cases[] = {
      {50, 100, 0.5},
      {-50, 100, 0.5},  // a hogging moment against its resistance
      {0, 100, 0},
      {1, 1.1e-12, 1 / 1.1e-12},  // just above the threshold: still divided by
      {1, 1e-12, 99},             // at the threshold: no resistance
      {0, 0, 99},                 // even without an effect
      {1, -5, 99},
      {1e300, -1e300, 99},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Utilisation(c.Ed, c.Rd), c.eta) << c.Ed << " " << c.Rd;
  EXPECT_TRUE(HasResistance(1.1e-12));
  EXPECT_FALSE(HasResistance(1e-12));
  // A NaN is no verdict: it stays NaN, for the number writer to stop the calculation.
  EXPECT_TRUE(std::isnan(Utilisation(1, NAN)));
}
