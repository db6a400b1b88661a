#include "analysis/fem.h"

#include <cmath>
#include <gtest/gtest.h>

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

// A factored beam solved for several load cases gives exactly the digits of a
// full elimination per case, and so does the deflection line alone.
TEST(SolveBeam, FactoredCasesAreBitwiseEqualToFullSolves) {
  const TDoubleArr spans{6, 9.5, 4, 7}, EI{42000, 61000, 38000, 55000};
  TBeamSystem sys;
  FactorBeam(spans, EI, true, false, sys);
  const TDoubleArr cases[] = {{5, 5, 5, 5}, {7.5, 0, 0, 0}, {0, 0, 7.5, 0}, {0, 0, 0, 0}};
  for (const auto& loads : cases) {
    TBeamResult a, b;
    SolveFactored(sys, loads, a);
    // Reference: the plain band elimination, written out here once more.
    const int nE = 160, N = 2 * (nE + 1);
    std::vector<double> K(N * 4, 0.0), F(N, 0.0), d(N, 0.0);
    for (int e = 0; e < nE; ++e) {
      const int s = e / 40;
      const double Le = spans[s] / 40, c = EI[s] / (Le * Le * Le), q = loads[s];
      const double k[4][4] = {{12 * c, 6 * Le * c, -12 * c, 6 * Le * c},
                              {6 * Le * c, 4 * Le * Le * c, -6 * Le * c, 2 * Le * Le * c},
                              {-12 * c, -6 * Le * c, 12 * c, -6 * Le * c},
                              {6 * Le * c, 2 * Le * Le * c, -6 * Le * c, 4 * Le * Le * c}};
      const double f[4] = {-q * Le / 2, -q * Le * Le / 12, -q * Le / 2, q * Le * Le / 12};
      for (int i = 0; i < 4; ++i) {
        F[2 * e + i] += f[i];
        for (int j = i; j < 4; ++j) K[(2 * e + i) * 4 + j - i] += k[i][j];
      }
    }
    double mx = 0;
    for (int i = 0; i < N; ++i) mx = std::max(mx, K[i * 4]);
    for (int node = 0; node <= nE; node += 40) K[2 * node * 4] += 1e8 * mx, F[2 * node] = 0;
    K[4] += 1e8 * mx;
    F[1] = 0;
    for (int i = 0; i < N; ++i)
      for (int j = 1; j < 4 && i + j < N; ++j) {
        if (K[i * 4 + j] == 0) continue;
        const double f = K[i * 4 + j] / K[i * 4];
        for (int k = j; k < 4; ++k) K[(i + j) * 4 + k - j] -= f * K[i * 4 + k];
        F[i + j] -= f * F[i];
      }
    for (int i = N - 1; i >= 0; --i) {
      double s = F[i];
      for (int j = 1; j < 4 && i + j < N; ++j) s -= K[i * 4 + j] * d[i + j];
      d[i] = s / K[i * 4];
    }
    for (int k = 0; k <= nE; ++k) EXPECT_EQ(-d[2 * k], a.w[k == nE ? 2 * k - 1 : 2 * k]) << k;
    TDoubleArr w;
    CaseDeflection(sys, 0, w);
    EXPECT_EQ(w, a.w);
    SolveBeam(spans, EI, loads, true, false, b);
    EXPECT_EQ(a.M, b.M);
    EXPECT_EQ(a.V, b.V);
    EXPECT_EQ(a.R, b.R);
  }
  // All cases side by side, in two groups (the second one half empty), give
  // each case's own digits.
  const std::vector<TDoubleArr> all{cases[0], cases[1],     cases[2],
                                    cases[3], {1, 2, 3, 4}, {0, 9, 0, 0}};
  SolveCases(sys, all);
  for (int c = 0; c < static_cast<int>(all.size()); ++c) {
    TBeamResult together, alone;
    CaseResult(sys, c, together);
    SolveBeam(spans, EI, all[c], true, false, alone);
    EXPECT_EQ(together.M, alone.M) << c;
    EXPECT_EQ(together.V, alone.V) << c;
    EXPECT_EQ(together.w, alone.w) << c;
    EXPECT_EQ(together.R, alone.R) << c;
    EXPECT_EQ(together.Mend, alone.Mend) << c;
  }
}
