#include <gtest/gtest.h>

#include <cmath>

#include "analysis/fem.h"
#include "core/calc_error.h"

using namespace kambrel;

namespace {

constexpr double kEI = 50000;  // kNm²
constexpr double kQ = 10;      // kN/m

TBeamResult Solve(const TDoubleArr& spans, const TDoubleArr& loads, bool cl = false,
                  bool cr = false) {
  TBeamResult r;
  SolveBeam(spans, TDoubleArr(spans.size(), kEI), loads, cl, cr, r);
  return r;
}

}  // namespace

TEST(SolveBeam, PinnedSpanMatchesClosedForms) {
  const double L = 8;
  const TBeamResult r = Solve({L}, {kQ});
  ASSERT_EQ(r.n, 80);
  ASSERT_EQ(r.R.size(), 2u);
  EXPECT_NEAR(r.R[0], kQ * L / 2, 1e-6);
  EXPECT_NEAR(r.R[1], kQ * L / 2, 1e-6);
  // Midspan: end of element 19 and start of element 20.
  EXPECT_NEAR(r.x[39], L / 2, 1e-12);
  EXPECT_NEAR(r.x[40], L / 2, 1e-12);
  EXPECT_NEAR(r.M[39], kQ * L * L / 8, 1e-6);
  EXPECT_NEAR(r.M[40], kQ * L * L / 8, 1e-6);
  EXPECT_NEAR(r.M[0], 0, 1e-6);
  EXPECT_NEAR(r.M[79], 0, 1e-6);
  EXPECT_NEAR(r.V[0], kQ * L / 2, 1e-6);
  EXPECT_NEAR(r.V[79], -kQ * L / 2, 1e-6);
  // 5qL⁴/384EI; the penalty supports settle by about 1e-8 of the stiffness scale.
  EXPECT_NEAR(r.w[40], 5 * kQ * std::pow(L, 4) / (384 * kEI), 1e-6);
  EXPECT_EQ(r.Mend[0], 0);
  EXPECT_EQ(r.Mend[1], 0);
}

TEST(SolveBeam, SpanClampedAtBothEnds) {
  const double L = 6;
  const TBeamResult r = Solve({L}, {kQ}, true, true);
  EXPECT_NEAR(r.M[0], -kQ * L * L / 12, 1e-5);
  EXPECT_NEAR(r.M[79], -kQ * L * L / 12, 1e-5);
  EXPECT_NEAR(r.M[40], kQ * L * L / 24, 1e-5);
  EXPECT_NEAR(r.Mend[0], kQ * L * L / 12, 1e-5);
  EXPECT_NEAR(r.Mend[1], -kQ * L * L / 12, 1e-5);
  // qL⁴/384EI, symmetric line
  EXPECT_NEAR(r.w[40], kQ * std::pow(L, 4) / (384 * kEI), 1e-6);
  for (int s = 0; s < 80; ++s) EXPECT_NEAR(r.w[s], r.w[79 - s], 1e-9);
}

TEST(SolveBeam, TwoEqualSpansLoadedOnBoth) {
  const double L = 5;
  const TBeamResult r = Solve({L, L}, {kQ, kQ});
  ASSERT_EQ(r.R.size(), 3u);
  EXPECT_NEAR(r.R[1], 1.25 * kQ * L, 1e-6);
  EXPECT_NEAR(r.R[0], 0.375 * kQ * L, 1e-6);
  EXPECT_NEAR(r.M[79], -kQ * L * L / 8, 1e-6);
  EXPECT_NEAR(r.M[80], -kQ * L * L / 8, 1e-6);
  // The shear jumps by the reaction at the interior support.
  EXPECT_NEAR(r.V[80] - r.V[79], r.R[1], 1e-6);
}

TEST(SolveBeam, LoadOnOneOfTwoSpansLiftsTheOther) {
  const double L = 5;
  const TBeamResult r = Solve({L, L}, {kQ, 0});
  // Middle support moment -qL²/16; the unloaded span rises.
  EXPECT_NEAR(r.M[80], -kQ * L * L / 16, 1e-6);
  double minW = 0;
  for (int s = 80; s < 160; ++s) minW = std::min(minW, r.w[s]);
  EXPECT_LT(minW, 0);
  EXPECT_NEAR(r.V[80] - r.V[79], r.R[1], 1e-6);
}

TEST(SolveBeam, StationsAndSpans) {
  const TBeamResult r = Solve({3, 4.5, 2}, {1, 1, 1});
  ASSERT_EQ(r.n, 240);
  EXPECT_EQ(r.span[79], 0);
  EXPECT_EQ(r.span[80], 1);
  EXPECT_NEAR(r.x[80], 3, 1e-12);
  EXPECT_NEAR(r.x[239], 9.5, 1e-12);
  // Equilibrium: the reactions carry the whole load.
  EXPECT_NEAR(r.R[0] + r.R[1] + r.R[2] + r.R[3], 9.5, 1e-6);
}

TEST(SolveBeam, ZeroStiffnessIsACalculationError) {
  TBeamResult r;
  EXPECT_THROW(SolveBeam({5}, {0}, {1}, false, false, r), CalcError);
  EXPECT_THROW(SolveBeam({5}, {NAN}, {1}, false, false, r), CalcError);
}

TEST(SumArr, SumsAndEmpty) {
  EXPECT_EQ(SumArr({}), 0);
  EXPECT_DOUBLE_EQ(SumArr({8, 10, 8}), 26);
}
