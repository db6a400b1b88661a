#include <cmath>
#include <gtest/gtest.h>

#include "design/steel_concrete/steel_concrete.h"

using namespace kambrel;

namespace {

class Classification : public ::testing::Test {
 protected:
  const double eps = std::sqrt(235.0 / 355.0);  // S355
};

}  // namespace

TEST_F(Classification, SteelEpsOfS355) {
  EXPECT_NEAR(SteelEps(355), 0.8136, 1e-4);
  EXPECT_DOUBLE_EQ(SteelEps(235), 1.0);
}

TEST_F(Classification, FlangeLimits) {
  // EN 1993-1-1, Table 5.2, outstand flange: 9ε, 10ε, 14ε
  EXPECT_EQ(FlangeClass(6.35, eps), 1);
  EXPECT_EQ(FlangeClass(9 * eps, eps), 1);
  EXPECT_EQ(FlangeClass(9 * eps * 1.000001, eps), 2);
  EXPECT_EQ(FlangeClass(10 * eps, eps), 2);
  EXPECT_EQ(FlangeClass(14 * eps, eps), 3);
  EXPECT_EQ(FlangeClass(14 * eps * 1.000001, eps), 4);
}

TEST_F(Classification, WebLimits) {
  // A web in tension is class 1 whatever its slenderness.
  EXPECT_EQ(WebClass(500, 0, eps), 1);
  EXPECT_EQ(WebClass(500, -0.2, eps), 1);
  // α = 0,5: 36ε/α = 72ε and 41,5ε/α = 83ε; always 124ε for class 3.
  EXPECT_EQ(WebClass(72 * eps, 0.5, eps), 1);
  EXPECT_EQ(WebClass(72 * eps * 1.000001, 0.5, eps), 2);
  EXPECT_EQ(WebClass(83 * eps, 0.5, eps), 2);
  EXPECT_EQ(WebClass(83 * eps * 1.000001, 0.5, eps), 3);
  EXPECT_EQ(WebClass(124 * eps, 0.5, eps), 3);
  EXPECT_EQ(WebClass(124 * eps * 1.000001, 0.5, eps), 4);
  // α = 1 (pure compression): 396ε/12 = 33ε and 456ε/12 = 38ε.
  EXPECT_EQ(WebClass(33 * eps * 0.999999, 1.0, eps), 1);
  EXPECT_EQ(WebClass(33 * eps * 1.000001, 1.0, eps), 2);
  EXPECT_EQ(WebClass(38 * eps * 0.999999, 1.0, eps), 2);
  EXPECT_EQ(WebClass(38 * eps * 1.000001, 1.0, eps), 3);
  // α = 0,25 uses the α ≤ 0,5 branch: 36ε/0,25 = 144ε lies beyond 124ε, so class 1 up to 144ε.
  EXPECT_EQ(WebClass(140 * eps, 0.25, eps), 1);
}

TEST(CrackStressLimit, TableAndInterpolation) {
  // EN 1994-1-1, Table 7.1 for wk = 0,3 mm, interpolated on the diameter.
  const struct {
    double ds, sigma;
  } cases[] = {
      {4, 450},  {5, 450},  {12, 280}, {14, 260}, {16, 240}, {20, 200 + 40.0 * 5 / 9},
      {25, 200}, {32, 160}, {40, 160},
  };
  for (const auto& c : cases) EXPECT_NEAR(CrackStressLimit(c.ds), c.sigma, 1e-9) << "ds " << c.ds;
}
