// Point loads on the beam: a node under every load, so moment, shear and
// deflection are those of the closed forms at every station.
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

#include "analysis/fem.h"
#include "core/calc_error.h"

using namespace kambrel;

namespace {

constexpr double kEI = 50000;  // kNm²
constexpr double kP = 30;      // kN

// The first of the two stations at x (end of one element, start of the next).
int StationsAt(const TBeamResult& r, double x) {
  for (int i = 0; i + 1 < r.n; ++i)
    if (r.x[i] == x && r.x[i + 1] == x) return i;
  ADD_FAILURE() << "no node at x = " << x;
  return 0;
}

TBeamResult Solve(const TDoubleArr& spans, const TLoadCase& load, bool cl = false,
                  bool cr = false) {
  TBeamResult r;
  SolveBeam(spans, TDoubleArr(spans.size(), kEI), load, cl, cr, r);
  return r;
}

}  // namespace

// Simply supported span L, P at a, b = L − a: R0 = Pb/L, R1 = Pa/L,
// M(x) = Pbx/L left of the load, Pa(L − x)/L right of it (Pab/L under it);
// w(x) = Pbx(L² − b² − x²)/(6EIL) left of the load, mirrored right of it,
// Pa²b²/(3EIL) under it (PL³/48EI for a = L/2).
TEST(PointLoad, SimpleSpanMatchesClosedFormsAtEveryStation) {
  const double L = 8;
  for (const double a : {4.0, 2.9, 0.37, 7.9}) {
    SCOPED_TRACE(a);
    const double b = L - a;
    const TBeamResult r = Solve({L}, {{0}, {{0, a, kP}}});
    ASSERT_EQ(r.n, kStationsPerSpan);
    EXPECT_EQ(r.x[0], 0);
    EXPECT_EQ(r.x[79], L);
    const int i = StationsAt(r, a);
    EXPECT_NEAR(r.M[i], kP * a * b / L, 1e-6);
    EXPECT_NEAR(r.M[i + 1], kP * a * b / L, 1e-6);
    // Shear jumps by P across the load.
    EXPECT_NEAR(r.V[i], kP * b / L, 1e-6);
    EXPECT_NEAR(r.V[i + 1], -kP * a / L, 1e-6);
    EXPECT_NEAR(r.w[i], kP * a * a * b * b / (3 * kEI * L), 1e-8);
    EXPECT_NEAR(r.R[0], kP * b / L, 1e-6);
    EXPECT_NEAR(r.R[1], kP * a / L, 1e-6);
    for (int s = 0; s < r.n; ++s) {
      const double x = r.x[s];
      const bool left = s <= i;
      const double M = left ? kP * b * x / L : kP * a * (L - x) / L;
      const double u = left ? x : L - x, c = left ? b : a;  // mirrored right of the load
      const double w = kP * c * u * (L * L - c * c - u * u) / (6 * kEI * L);
      EXPECT_NEAR(r.M[s], M, 1e-6) << s;
      EXPECT_NEAR(r.w[s], w, 1e-8) << s;
    }
  }
  // Central load: PL/4, PL³/48EI.
  const TBeamResult r = Solve({L}, {{0}, {{0, L / 2, kP}}});
  const int i = StationsAt(r, L / 2);
  EXPECT_NEAR(r.M[i], kP * L / 4, 1e-6);
  EXPECT_NEAR(r.w[i], kP * L * L * L / (48 * kEI), 1e-8);
}

// Two equal spans, P at the middle of span 1. Three-moment equation with
// a = b = L/2: M1 = −Pab(L + a)/(4L²) = −3PL/32; R0 = P/2 − 3P/32 = 13P/32,
// R1 = P/2 + 2·3P/32 = 11P/16, R2 = −3P/32; under the load 13P/32·L/2.
TEST(PointLoad, TwoSpansSupportMomentByThreeMoments) {
  const double L = 6;
  const TBeamResult r = Solve({L, L}, {{0, 0}, {{0, L / 2, kP}}});
  ASSERT_EQ(r.n, 2 * kStationsPerSpan);
  EXPECT_EQ(r.x[80], L);
  EXPECT_NEAR(r.M[79], -3 * kP * L / 32, 1e-6);
  EXPECT_NEAR(r.M[80], -3 * kP * L / 32, 1e-6);
  EXPECT_NEAR(r.R[0], 13 * kP / 32, 1e-6);
  EXPECT_NEAR(r.R[1], 11 * kP / 16, 1e-6);
  EXPECT_NEAR(r.R[2], -3 * kP / 32, 1e-6);
  const int i = StationsAt(r, L / 2);
  EXPECT_NEAR(r.M[i], 13 * kP * L / 64, 1e-6);
  EXPECT_NEAR(r.V[i] - r.V[i + 1], kP, 1e-6);
}

// A load over a support, end or internal, goes into its reaction alone: the
// forces and the deflection in the spans stay those of the uniform load.
TEST(PointLoad, LoadOverASupportGoesIntoItsReactionAlone) {
  const TDoubleArr spans{5, 7, 4};
  const TDoubleArr q{10, 10, 10};
  TBeamResult uniform;
  SolveBeam(spans, TDoubleArr(3, kEI), q, true, false, uniform);
  const TPointLoad overSupport[] = {{0, 0, kP}, {0, 5, kP}, {1, 0, kP}, {1, 7, kP}, {2, 4, kP}};
  const int support[] = {0, 1, 1, 2, 3};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const TBeamResult r = Solve(spans, {q, {overSupport[k]}}, true, false);
    EXPECT_EQ(r.x, uniform.x);
    EXPECT_EQ(r.M, uniform.M);
    EXPECT_EQ(r.V, uniform.V);
    EXPECT_EQ(r.w, uniform.w);
    EXPECT_EQ(r.Mend, uniform.Mend);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.R[i], uniform.R[i] + (i == support[k] ? kP : 0.0)) << i;
  }
}

// One factorisation for all cases of an analysis: a node under the loads of
// every case; a uniform load and point loads superpose. Span 8, q = 10, P at
// 3: M = qa(L − a)/2 + Pab/L under the load.
TEST(PointLoad, CasesShareTheMeshAndSuperpose) {
  const TDoubleArr spans{8, 5}, EI{kEI, kEI};
  const std::vector<TLoadCase> cases{{{10, 10}, {}},
                                     {{0, 0}, {{0, 3, kP}, {1, 1.25, 2 * kP}}},
                                     {{10, 10}, {{0, 3, kP}, {1, 1.25, 2 * kP}}},
                                     {{0, 0}, {{1, 1.3, kP}}},
                                     {{0, 4}, {{0, 8, kP}}}};
  TBeamSystem sys;
  FactorBeam(spans, EI, false, false, cases, sys);
  SolveCases(sys, cases);
  TBeamResult r[5];
  for (int c = 0; c < 5; ++c) CaseResult(sys, c, r[c]);
  TDoubleArr x;
  TIntArr span;
  StationPositions(spans, cases, x, span);
  EXPECT_EQ(x, r[0].x);
  for (const double at : {3.0, 8 + 1.25, 8 + 1.3}) StationsAt(r[0], at);
  for (int s = 0; s < r[2].n; ++s) {
    EXPECT_NEAR(r[2].M[s], r[0].M[s] + r[1].M[s], 1e-9) << s;
    EXPECT_NEAR(r[2].V[s], r[0].V[s] + r[1].V[s], 1e-9) << s;
    EXPECT_NEAR(r[2].w[s], r[0].w[s] + r[1].w[s], 1e-12) << s;
  }
  // On its own the point load of case 3 gives what a beam factored for it
  // alone gives.
  TBeamResult alone;
  SolveBeam(spans, EI, cases[3], false, false, alone);
  const int i = StationsAt(alone, 8 + 1.3);
  EXPECT_NEAR(r[3].M[StationsAt(r[3], 8 + 1.3)], alone.M[i], 1e-9);
  EXPECT_NEAR(r[3].R[2], alone.R[2], 1e-9);
  EXPECT_NEAR(r[0].R[0] + r[0].R[1] + r[0].R[2], 10 * 13, 1e-6);
  EXPECT_NEAR(r[4].R[0] + r[4].R[1] + r[4].R[2], 4 * 5 + kP, 1e-6);
}

// Without point loads the new cases give the digits of the uniform ones,
// and a span without point loads keeps its equal division.
TEST(PointLoad, CasesWithoutPointLoadsKeepTheirDigits) {
  const TDoubleArr spans{6, 9.5, 4}, EI{42000, 61000, 38000};
  const std::vector<TDoubleArr> loads{{5, 5, 5}, {7.5, 0, 0}, {0, 0, 7.5}, {0, 7.5, 0}, {1, 2, 3}};
  std::vector<TLoadCase> cases;
  for (const auto& q : loads) cases.push_back({q, {}});
  TBeamSystem before, after;
  FactorBeam(spans, EI, true, false, before);
  SolveCases(before, loads);
  FactorBeam(spans, EI, true, false, cases, after);
  SolveCases(after, cases);
  for (int c = 0; c < 5; ++c) {
    TBeamResult a, b;
    CaseResult(before, c, a);
    CaseResult(after, c, b);
    EXPECT_EQ(a.x, b.x) << c;
    EXPECT_EQ(a.M, b.M) << c;
    EXPECT_EQ(a.V, b.V) << c;
    EXPECT_EQ(a.w, b.w) << c;
    EXPECT_EQ(a.R, b.R) << c;
    EXPECT_EQ(a.Mend, b.Mend) << c;
  }
  // A point load in span 1 moves the stations of span 1 alone.
  TDoubleArr x0, x1;
  TIntArr span0, span1;
  StationPositions(spans, x0, span0);
  StationPositions(spans, {{{0, 0, 0}, {{1, 2.2, kP}}}}, x1, span1);
  EXPECT_EQ(span0, span1);
  for (int s = 0; s < 240; ++s)
    if (s < 80 || s >= 160) {
      EXPECT_EQ(x0[s], x1[s]) << s;
    }
  EXPECT_EQ(x1[80], 6);
  EXPECT_EQ(x1[159], 15.5);
}

// Each span still has kElemsPerSpan elements, at least one between
// neighbouring loads, even for loads close together or crowded in a span.
TEST(PointLoad, MeshKeepsItsElementsAndRejectsWhatItCannotPlace) {
  const TDoubleArr spans{10};
  std::vector<TLoadCase> cases{{{0}, {}}};
  for (int k = 1; k <= 39; ++k) cases[0].points.push_back({0, 0.1 * k * k / 16, kP});
  cases[0].points.push_back({0, 0.1 * 4 * 4 / 16, kP});  // again at a place already taken
  TDoubleArr x;
  TIntArr span;
  StationPositions(spans, cases, x, span);
  ASSERT_EQ(x.size(), 80u);
  for (int e = 0; e < 40; ++e) EXPECT_LT(x[2 * e], x[2 * e + 1]) << e;
  for (int e = 0; e + 1 < 40; ++e) EXPECT_EQ(x[2 * e + 1], x[2 * e + 2]) << e;
  TBeamResult r;
  SolveBeam(spans, {kEI}, cases[0], false, false, r);
  EXPECT_NEAR(r.R[0] + r.R[1], 40 * kP, 1e-6);

  cases[0].points.push_back({0, 9.99, kP});  // a 40th place
  EXPECT_THROW(StationPositions(spans, cases, x, span), CalcError);
  for (const TPointLoad off : {TPointLoad{0, -0.1, kP}, TPointLoad{0, 10.01, kP},
                               TPointLoad{1, 1, kP}, TPointLoad{0, NAN, kP}}) {
    TBeamSystem sys;
    EXPECT_THROW(FactorBeam(spans, {kEI}, false, false, {{{0}, {off}}}, sys), CalcError);
  }
  // A load where the factored beam has no node.
  TBeamSystem sys;
  FactorBeam(spans, {kEI}, false, false, {{{0}, {{0, 3, kP}}}}, sys);
  EXPECT_THROW(SolveCases(sys, std::vector<TLoadCase>{{{0}, {{0, 5.1, kP}}}}),
               std::invalid_argument);
  // A case without the uniform load of every span.
  EXPECT_THROW(SolveCases(sys, std::vector<TLoadCase>{{{}, {{0, 3, kP}}}}), std::invalid_argument);
}
