#include "core/check.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

using namespace kambrel;

TEST(Utilisation, RatioOfMagnitudesAndNoResistance) {
  const struct {
    double Ed, Rd, eta;
  } cases[] = {
      {50, 100, 0.5}, {-50, 100, 0.5},            // a hogging moment against its resistance
      {0, 100, 0},    {1, 1.1e-12, 1 / 1.1e-12},  // just above the threshold: still divided by
      {1, 1e-12, 99},                             // at the threshold: no resistance
      {0, 0, 99},                                 // even without an effect
      {1, -5, 99},    {1e300, -1e300, 99},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Utilisation(c.Ed, c.Rd), c.eta) << c.Ed << " " << c.Rd;
  EXPECT_TRUE(HasResistance(1.1e-12));
  EXPECT_FALSE(HasResistance(1e-12));
  // A NaN is no verdict: it stays NaN, for the number writer to stop the calculation.
  EXPECT_TRUE(std::isnan(Utilisation(1, NAN)));
}

TEST(Utilisation, LargestAndGoverningCheck) {
  const auto checks = [](std::initializer_list<double> etas) {
    std::vector<TCheck> v;
    for (double eta : etas) v.push_back(TCheck{"", std::nullopt, eta, Satisfied(eta), false, {}});
    return v;
  };
  const struct {
    std::vector<TCheck> checks;
    double etaMax;
    int governing;
  } cases[] = {
      {checks({}), 0, -1},
      {checks({0.4}), 0.4, 0},
      {checks({0.2, 0.9, 0.9, 0.5}), 0.9, 1},  // the first on a tie
      {checks({0.2, 99, 1.2}), 99, 1},
      {checks({-0.3, -0.1}), 0, 1},  // η below 0 (a signed interaction) never lowers EtaMax
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EtaMax(c.checks), c.etaMax) << c.checks.size();
    EXPECT_EQ(GoverningCheck(c.checks), c.governing) << c.checks.size();
  }
}
