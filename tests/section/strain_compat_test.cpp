#include "section/strain_compat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "core/decimal_separator.h"
#include "support/random_section.h"

using namespace kambrel;

namespace {

TMat Concrete(double fck) {
  TMat m;
  MakeConcrete(m, fck, 1.5, 1.0);
  return m;
}

TMat Rebar() {
  TMat m;
  MakeSteel(kReinforcement, m, 500, 1.15, 200000);
  return m;
}

// Concrete rectangle b × h of C30 with one bar row As at level yBar.
TSec ReinforcedRectangle(double b, double h, double As, double yBar) {
  TSec s;
  SecAddMat(s, Concrete(30));
  SecAddMat(s, Rebar());
  SecAddLayer(s, 0, kTagBeamBody, 0, h, b);
  SecAddBar(s, 1, yBar, As, 20);
  return s;
}

}  // namespace

TEST(StrainCompat, ParabolaRectangleLaw) {
  const TMat c = Concrete(30);  // fd = 20 MPa, epsC2 = 0.002, n = 2
  struct Case {
    double eps, stress;
  } cases[] = {
      {0.001, 15.0},              // 20·(1 − 0.5²)
      {0.002, 20.0},              // plateau begins
      {0.003, 20.0}, {0.0, 0.0},  // no strain, no stress
      {-0.001, 0.0},              // no tension in concrete
  };
  for (const auto& k : cases) EXPECT_NEAR(ConcreteStressPR(c, k.eps), k.stress, 1e-12) << k.eps;
}

TEST(StrainCompat, SteelIsElasticPerfectlyPlastic) {
  const TMat s = Rebar();  // fyd = 434.78 MPa, yield strain 0.00217
  EXPECT_NEAR(SteelStressEP(s, 0.001), 200.0, 1e-9);
  EXPECT_NEAR(SteelStressEP(s, -0.001), -200.0, 1e-9);
  EXPECT_NEAR(SteelStressEP(s, 0.05), 500 / 1.15, 1e-9);
  EXPECT_NEAR(SteelStressEP(s, -0.05), -500 / 1.15, 1e-9);
}

TEST(StrainCompat, UltimateStrainComesFromTheTopConcrete) {
  TSec s;
  SecAddMat(s, Concrete(30));
  SecAddMat(s, Concrete(70));
  SecAddLayer(s, 0, kTagBeamBody, 0, 400, 300);
  EXPECT_DOUBLE_EQ(SecEpsCu(s), 0.0035);
  SecAddLayer(s, 1, kTagSlab, 400, 550, 1000);
  // EN 1992-1-1, Table 3.1: εcu2 = 2.6 + 35·((90 − 70)/100)^4 ‰
  EXPECT_NEAR(SecEpsCu(s), (2.6 + 35 * std::pow(0.2, 4)) / 1000, 1e-15);

  TSec steelOnTop;
  TMat steel;
  MakeSteel(kStructuralSteel, steel, 355, 1.0, 210000);
  SecAddMat(steelOnTop, Concrete(70));
  SecAddMat(steelOnTop, steel);
  SecAddLayer(steelOnTop, 0, kTagSlab, 0, 100, 1000);
  SecAddLayer(steelOnTop, 1, kTagWeb, 100, 300, 10);
  EXPECT_DOUBLE_EQ(SecEpsCu(steelOnTop), 0.0035);
}

TEST(StrainCompat, RectangleMatchesTheParabolaRectangleBlock) {
  // b = 300, h = 500, one row As = 1000 mm² at d = 450 mm; C30 (fcd = 20 MPa), B500 (fyd =
  // 500/1.15). Hand calculation with the exact parabola-rectangle block, εcu = 3,5 ‰, εc2 = 2 ‰, n
  // = 2, ρ = εc2/εcu = 4/7:
  //   mean stress factor     α = 1 − ρ/3           = 17/21
  //   moment about the axis  ∫σu du = 1/2 − ρ²/12  = 139/294 (per fcd·x²·b)
  //   centroid from the top  β = 1 − (139/294)/(17/21) = 0.415966
  //   x = As·fyd / (α·fcd·b) = 434 782,6 / 4 857,14 = 89.514 mm
  //   εs = 3,5 ‰ · (450 − 89.51)/89.51 = 14.1 ‰ > fyd/Es = 2.17 ‰ (the bars yield)
  //   MRd = As·fyd·(d − β·x) = 434 782,6 · 412.765 = 179.46 kNm
  // The 60 midpoint strips integrate the parabola to about 10⁻⁴ of the block force, so x
  // and MRd are held to 2·10⁻⁴ and 10⁻⁴ of the exact values.
  const TSec s = ReinforcedRectangle(300, 500, 1000, 50);
  const double fyd = 500 / 1.15, alpha = 17.0 / 21.0, beta = 1 - (139.0 / 294.0) / alpha;
  const double x = 1000 * fyd / (alpha * 20 * 300);
  const double MRd = 1000 * fyd * (450 - beta * x);
  const TUltimateMoment r = UltimateMoment(s);
  EXPECT_NEAR(r.x, x, 2e-4 * x);
  EXPECT_NEAR(r.MRd, MRd, 1e-4 * MRd);
  EXPECT_NEAR(r.epsS1, 0.0035 * (450 - r.x) / r.x, 1e-12);
  EXPECT_GT(r.epsS1, fyd / 200000);
  // Equilibrium at the returned depth.
  EXPECT_NEAR(StrainForces(s, r.x, 0.0035).N, 0, 1e-6 * 1000 * fyd);
}

TEST(StrainCompat, ConcreteBelowTheNeutralAxisCarriesNothing) {
  // A second concrete layer entirely below the axis changes neither N nor M.
  const TSec one = ReinforcedRectangle(300, 500, 1000, 50);
  TSec two;
  SecAddMat(two, Concrete(30));
  SecAddMat(two, Rebar());
  SecAddLayer(two, 0, kTagBeamBody, 0, 300, 300);
  SecAddLayer(two, 0, kTagSlab, 300, 500, 300);
  SecAddBar(two, 1, 50, 1000, 20);
  for (double x : {50.0, 150.0, 200.0}) {  // axis inside the upper layer or on the joint
    const TStrainForces a = StrainForces(one, x, 0.0035), b = StrainForces(two, x, 0.0035);
    EXPECT_NEAR(a.N, b.N, 1e-6 * std::fabs(a.N)) << x;
    EXPECT_NEAR(a.M, b.M, 1e-6 * std::fabs(a.M)) << x;
  }
}

TEST(StrainCompat, LowerConcreteUsesItsOwnMaterial) {
  // The compression zone reaches 100 mm into the lower layer, whose concrete is
  // twice as strong: with the axis 200 mm below the top the lower band, at strains
  // 0 … 1,75 ‰, carries more than the same band of the weaker slab concrete would.
  TSec weak, strong;
  for (TSec* s : {&weak, &strong}) {
    SecAddMat(*s, Concrete(s == &weak ? 30 : 60));
    SecAddMat(*s, Concrete(30));
    SecAddLayer(*s, 0, kTagBeamBody, 0, 400, 300);
    SecAddLayer(*s, 1, kTagSlab, 400, 500, 300);
  }
  const TStrainForces a = StrainForces(weak, 200, 0.0035), b = StrainForces(strong, 200, 0.0035);
  EXPECT_GT(b.N, a.N);
  EXPECT_DOUBLE_EQ(SecEpsCu(strong), 0.0035);  // still the top concrete's strain
}

TEST(StrainCompat, BarInTheCompressionZoneIsCompressed) {
  // A top row 50 mm below the top fibre with the axis 100 mm deep: ε = 1,75 ‰ compression.
  TSec s = ReinforcedRectangle(300, 500, 1000, 50);
  const TStrainForces without = StrainForces(s, 100, 0.0035);
  SecAddBar(s, 1, 450, 500, 16);
  const TStrainForces with = StrainForces(s, 100, 0.0035);
  EXPECT_NEAR(with.N - without.N, 500 * 200000 * 0.00175, 1e-6);
  EXPECT_NEAR(with.M - without.M, 500 * 200000 * 0.00175 * 50, 1e-3);
}

TEST(StrainCompat, SectionWithoutBarsEndsAtTheLowerBound) {
  TSec s;
  SecAddMat(s, Concrete(30));
  SecAddLayer(s, 0, kTagBeamBody, 0, 500, 300);
  const TUltimateMoment r = UltimateMoment(s);
  EXPECT_NEAR(r.x, 0.1, 1e-9);
  EXPECT_NEAR(r.epsS1, -0.0035, 1e-12);
}

// The bisection's quick sign test decides only where its rounding bound is
// certain: it always agrees with the sign of the strip sum, and the bisection
// ends on the very depth a bisection on the strip sum alone reaches.
TEST(StrainCompatibility, QuickSignAgreesWithTheStripSum) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 400; ++k) {
    // Every tenth section above C50/60, where the quick test stands aside.
    TSec s = testing_support::RandomPrecastSection(rng, 50, k % 10 == 9 ? 90 : 50);
    if (k % 2 == 1) {  // hogging: the slab in tension at the bottom
      TSec flipped;
      SecFlip(s, flipped);
      s = flipped;
    }
    const double epsCu = SecEpsCu(s);
    for (int j = 0; j < 50; ++j) {
      const double x = 0.1 + 3 * s.H * u(rng) * u(rng);
      EXPECT_EQ(CompressionExceedsTension(s, x, epsCu), StrainForces(s, x, epsCu).N > 0) << x;
    }
    // The same 80 halvings deciding on the strip sum alone.
    double lo = 0.1, hi = 3 * s.H;
    for (int step = 0; step < 80; ++step) {
      const double x = (lo + hi) / 2;
      (StrainForces(s, x, epsCu).N > 0 ? hi : lo) = x;
    }
    const TUltimateMoment r = UltimateMoment(s);
    EXPECT_EQ(r.x, (lo + hi) / 2) << "section " << k;
    // Near the root, where the strips decide.
    for (double dx : {-1e-3, -1e-9, -1e-11, -1e-13, 0.0, 1e-13, 1e-11, 1e-9, 1e-3})
      EXPECT_EQ(CompressionExceedsTension(s, r.x + dx, epsCu),
                StrainForces(s, r.x + dx, epsCu).N > 0);
  }
}
