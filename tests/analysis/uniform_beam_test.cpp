// The three-moment solution of a beam of one stiffness against closed forms
// and against the finite elements, which are exact at their nodes for it.
#include "analysis/uniform_beam.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace kambrel;

namespace {

double MaxAbs(const TDoubleArr& a) {
  double m = 0;
  for (double v : a) m = std::max(m, std::fabs(v));
  return m;
}

}  // namespace

TEST(UniformBeam, ClosedFormsOfOneAndTwoSpans) {
  TUniformBeam b;
  TBeamResult r;
  const double q = 10, L = 6, EI = 20000;
  // Two equal spans loaded: −qL²/8 over the middle support, reactions 3qL/8, 10qL/8.
  SetUniformBeam(b, {L, L}, EI, false, false);
  const double both[] = {q, q};
  UniformBeamCase(b, both, true, r);
  EXPECT_NEAR(r.M[2 * kElemsPerSpan - 1], -q * L * L / 8, 1e-9);
  EXPECT_NEAR(r.R[0], 3 * q * L / 8, 1e-9);
  EXPECT_NEAR(r.R[1], 10 * q * L / 8, 1e-9);
  // One span clamped at both ends: −qL²/12 at the ends, qL²/24 and qL⁴/384EI at midspan.
  SetUniformBeam(b, {L}, EI, true, true);
  UniformBeamCase(b, &q, true, r);
  EXPECT_NEAR(r.M[0], -q * L * L / 12, 1e-9);
  EXPECT_NEAR(r.Mend[0], q * L * L / 12, 1e-9);
  EXPECT_NEAR(r.M[kElemsPerSpan], q * L * L / 24, 1e-9);
  EXPECT_NEAR(r.w[kElemsPerSpan], q * std::pow(L, 4) / (384 * EI), 1e-12);
}

TEST(UniformBeam, AgreesWithTheFiniteElements) {
  struct Case {
    TDoubleArr spans, loads;
    bool clampL, clampR;
  };
  const Case cases[] = {{{8}, {12}, false, false},
                        {{8, 10, 8}, {0, 7, 0}, false, false},
                        {{5, 9, 4, 7}, {3, 1, 6, 2}, true, false},
                        {{6, 6}, {0, 5}, false, true},
                        {{3, 11, 6}, {4, 4, 4}, true, true}};
  for (const Case& c : cases) {
    const double EI = 35000;
    TBeamResult fe, three;
    SolveBeam(c.spans, TDoubleArr(c.spans.size(), EI), c.loads, c.clampL, c.clampR, fe);
    TUniformBeam b;
    SetUniformBeam(b, c.spans, EI, c.clampL, c.clampR);
    UniformBeamCase(b, c.loads.data(), true, three);
    ASSERT_EQ(three.n, fe.n);
    const double m = MaxAbs(fe.M), v = MaxAbs(fe.V), w = MaxAbs(fe.w);
    for (int k = 0; k < fe.n; ++k) {
      EXPECT_EQ(three.x[k], fe.x[k]);
      EXPECT_EQ(three.span[k], fe.span[k]);
      EXPECT_NEAR(three.M[k], fe.M[k], 1e-9 * m) << k;
      EXPECT_NEAR(three.V[k], fe.V[k], 1e-9 * v) << k;
      EXPECT_NEAR(three.w[k], fe.w[k], 1e-9 * w) << k;
    }
    for (std::size_t i = 0; i < fe.R.size(); ++i) EXPECT_NEAR(three.R[i], fe.R[i], 1e-9 * v);
    for (int e = 0; e < 2; ++e) EXPECT_NEAR(three.Mend[e], fe.Mend[e], 1e-9 * m);
  }
}
