#include "section/section.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

#include "calc/beam_kinds.h"
#include "core/input.h"
#include "design/context.h"
#include "section/elastic.h"
#include "support/random_section.h"

using namespace kambrel;

TEST(Materials, ConcreteLawsAtFourStrengths) {
  EXPECT_NEAR(ConcreteEcm(30), 22000 * std::pow(3.8, 0.3), 1e-9);
  EXPECT_NEAR(ConcreteFctm(30), 0.3 * std::pow(30.0, 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(ConcreteFctm(60), 2.12 * std::log(7.8), 1e-12);
  EXPECT_NEAR(ConcreteFctk05(30), 0.7 * ConcreteFctm(30), 1e-12);
  struct Case {
    double fck, epsC2, epsCu2, n;
  };
  const Case cases[] = {
      {30, 0.002, 0.0035, 2.0},
      {50, 0.002, 0.0035, 2.0},
      {60, (2 + 0.085 * std::pow(10.0, 0.53)) / 1000, (2.6 + 35 * std::pow(0.3, 4)) / 1000,
       1.4 + 23.4 * std::pow(0.3, 4)},
      {90, (2 + 0.085 * std::pow(40.0, 0.53)) / 1000, 2.6 / 1000, 1.4},
  };
  for (const auto& c : cases) {
    TMat m;
    MakeConcrete(m, c.fck, 1.5, 1.0);
    EXPECT_EQ(m.Kind, kConcrete);
    EXPECT_NEAR(m.fd, c.fck / 1.5, 1e-12);
    EXPECT_EQ(m.E, m.E0);
    EXPECT_NEAR(m.epsC2, c.epsC2, 1e-15) << c.fck;
    EXPECT_NEAR(m.epsCu2, c.epsCu2, 1e-15) << c.fck;
    EXPECT_NEAR(m.nPar, c.n, 1e-12) << c.fck;
  }
}

class BuildSectionTest : public ::testing::Test {
 protected:
  TSec Build(int tip, double beff) {
    SetDefaults(in, kBeamKinds[tip]);
    TSec s;
    DesignOf(in).BuildSection(s, in, beff);
    return s;
  }
  TInput in;
};

TEST_F(BuildSectionTest, SteelConcreteLevelsAndAreas) {
  const TSec s = Build(0, 1700);
  ASSERT_EQ(s.Mats.size(), 3u);
  EXPECT_EQ(s.Mats[0].Kind, kStructuralSteel);
  EXPECT_EQ(s.Mats[1].Kind, kConcrete);
  EXPECT_EQ(s.Mats[2].Kind, kReinforcement);
  EXPECT_NEAR(s.Mats[2].fd, 500 / 1.15, 1e-12);
  EXPECT_EQ(s.Mats[2].E, 210000);
  EXPECT_EQ(s.H, 520);
  ASSERT_EQ(s.Layers.size(), 4u);
  EXPECT_EQ(s.Layers[1].y0, 13.5);
  EXPECT_EQ(s.Layers[1].y1, 386.5);
  EXPECT_EQ(s.Layers[3].Tag, kTagSlab);
  // Steel: 2·180·13.5 + 373·8.6 mm²
  EXPECT_NEAR(AreaOfKind(s, kStructuralSteel), 2 * 180 * 13.5 + 373 * 8.6, 1e-9);
  EXPECT_NEAR(AreaOfKind(s, kConcrete), 120 * 1700, 1e-9);
  ASSERT_EQ(s.Bars.size(), 2u);
  EXPECT_NEAR(s.Bars[0].y, 520 - 25 - 6, 1e-12);
  EXPECT_NEAR(s.Bars[0].As, 565 * 1.7, 1e-9);
  EXPECT_NEAR(s.Bars[1].y, 400 + 25 + 6, 1e-12);
  EXPECT_NEAR(s.Bars[1].As, 393 * 1.7, 1e-9);
}

TEST_F(BuildSectionTest, ConcreteConcreteBarsAndModuli) {
  const TSec s = Build(1, 1930);
  EXPECT_EQ(s.H, 600);
  EXPECT_EQ(s.Mats[0].Kind, kConcrete);
  EXPECT_NEAR(s.Mats[0].E, ConcreteEcm(40), 1e-9);
  EXPECT_EQ(s.Mats[2].E, 200000);
  ASSERT_EQ(s.Bars.size(), 3u);
  EXPECT_NEAR(s.Bars[0].y, 30 + 8 + 10, 1e-12);
  EXPECT_NEAR(s.Bars[0].As, 4 * std::numbers::pi * 100, 1e-9);
  EXPECT_NEAR(s.Bars[1].y, 600 - 25 - 6, 1e-12);
  EXPECT_NEAR(s.Bars[2].y, 450 + 25 + 6, 1e-12);
}

TEST_F(BuildSectionTest, TimberConcreteWithInterlayerGapAndNoBottomBars) {
  SetDefaults(in, BeamKind::TimberConcrete);
  in.tInter = 20;
  TSec s;
  DesignOf(in).BuildSection(s, in, 800);
  EXPECT_EQ(s.H, 360 + 20 + 80);
  EXPECT_EQ(s.Mats[0].Kind, kTimber);
  EXPECT_NEAR(s.Mats[0].fd, 0.8 * 24 / 1.25, 1e-12);
  EXPECT_EQ(s.Mats[0].E, 11500);
  EXPECT_EQ(s.Layers[1].y0, 380);
  ASSERT_EQ(s.Bars.size(), 1u);  // AsBot = 0 gives no bottom row
  in.AsTop = 0;
  DesignOf(in).BuildSection(s, in, 800);
  EXPECT_TRUE(s.Bars.empty());
}

TEST_F(BuildSectionTest, FlipMirrorsAndTwiceIsIdentity) {
  const TSec s = Build(0, 1700);
  TSec f, ff;
  SecFlip(s, f);
  EXPECT_EQ(f.H, s.H);
  EXPECT_EQ(f.Layers[3].y0, 0);
  EXPECT_EQ(f.Layers[3].y1, 120);
  EXPECT_EQ(f.Layers[0].y0, 520 - 13.5);
  EXPECT_EQ(f.Layers[0].y1, 520);
  SecFlip(f, ff);
  for (std::size_t i = 0; i < s.Layers.size(); ++i) {
    EXPECT_DOUBLE_EQ(ff.Layers[i].y0, s.Layers[i].y0);
    EXPECT_DOUBLE_EQ(ff.Layers[i].y1, s.Layers[i].y1);
  }
  for (std::size_t i = 0; i < s.Bars.size(); ++i) EXPECT_DOUBLE_EQ(ff.Bars[i].y, s.Bars[i].y);
}

TEST_F(BuildSectionTest, CopiesAreIndependentAndCreepTouchesOnlyConcrete) {
  const TSec s = Build(0, 1700);
  TSec c;
  SecCopy(s, c);
  SecSetCreep(c, 3.75);
  SecSetWebFactor(c, 0.5);
  EXPECT_NEAR(c.Mats[1].E, s.Mats[1].E0 / 3.75, 1e-9);
  EXPECT_EQ(c.Mats[0].E, 210000);
  EXPECT_EQ(c.Mats[2].E, 210000);
  EXPECT_EQ(c.Layers[1].Fac, 0.5);
  EXPECT_EQ(c.Layers[0].Fac, 1.0);
  EXPECT_EQ(s.Mats[1].E, s.Mats[1].E0);
  EXPECT_EQ(s.Layers[1].Fac, 1.0);
}

TEST(SectionOps, BarsOfNoAreaAreSkippedAndHeightFollowsLayers) {
  TSec s;
  TMat m;
  MakeSteel(kStructuralSteel, m, 235, 1.0, 210000);
  SecAddMat(s, m);
  SecAddLayer(s, 0, 0, 0, 100, 10);
  SecAddLayer(s, 0, 0, 20, 50, 10);
  SecAddBar(s, 0, 200, 0, 10);
  SecAddBar(s, 0, 200, -1, 10);
  EXPECT_EQ(s.H, 100);
  EXPECT_TRUE(s.Bars.empty());
  SecClear(s);
  EXPECT_EQ(s.H, 0);
  EXPECT_TRUE(s.Layers.empty() && s.Mats.empty());
}

namespace {
TSec Rectangle(int kind, double b, double h) {
  TSec s;
  TMat m;
  if (kind == kConcrete)
    MakeConcrete(m, 30, 1.5, 1.0);
  else
    MakeSteel(kind, m, 235, 1.0, 210000);
  SecAddMat(s, m);
  SecAddLayer(s, 0, 0, 0, h, b);
  return s;
}
}  // namespace

TEST(Elastic, UncrackedRectangle) {
  const TSec s = Rectangle(kStructuralSteel, 300, 500);
  TSecProps p;
  ElasticProps(s, false, p, 210000);
  EXPECT_NEAR(p.z, 250, 1e-9);
  EXPECT_NEAR(p.A, 300 * 500, 1e-6);
  EXPECT_NEAR(p.I, 300 * std::pow(500.0, 3) / 12, 1e-3);
  EXPECT_NEAR(StressAt(s, p, 0, 1e6, 250), 0, 1e-12);
  EXPECT_GT(StressAt(s, p, 0, 1e6, 400), 0);
}

TEST(Elastic, CrackedPlainConcreteDrivesTheAxisToTheTop) {
  const TSec s = Rectangle(kConcrete, 300, 500);
  TSecProps p;
  ElasticProps(s, true, p, 200000);
  EXPECT_NEAR(p.z, 500, 1e-9);
  EXPECT_NEAR(p.I, 0, 1e-6);
}

// Cracked rectangle with one bar row, by hand: the compression depth x from
// b·x²/2 = n·As·(d − x), I = b·x³/3 + n·As·(d − x)².
TEST(Elastic, CrackedReinforcedRectangleByHand) {
  TSec s = Rectangle(kConcrete, 300, 500);
  TMat rebar;
  MakeSteel(kReinforcement, rebar, 500, 1.15, 200000);
  SecAddMat(s, rebar);
  SecAddBar(s, 1, 50, 1500, 20);
  const double Ec = s.Mats[0].E, n = 200000 / Ec, b = 300, d = 450, As = 1500;
  const double x = (-n * As + std::sqrt(n * As * n * As + 2 * b * n * As * d)) / b;
  TSecProps p;
  ElasticProps(s, true, p, Ec);
  EXPECT_NEAR(p.z, 500 - x, 1e-9);
  EXPECT_NEAR(p.I, b * x * x * x / 3 + n * As * (d - x) * (d - x), 1e-3);
}

// The cracked axis is the one 80 plain halvings on the first moment reach,
// to the bit, although the halvings stop once they no longer move it.
TEST(Elastic, CrackedAxisEqualsThePlainBisection) {
  std::mt19937 rng(5);
  for (int k = 0; k < 300; ++k) {
    const TSec s = testing_support::RandomPrecastSection(rng, 80, 80);
    const double Eref = k % 2 ? 200000 : s.Mats[0].E;
    double lo = 0, hi = s.H;
    for (int step = 0; step < 80; ++step) {
      const double mid = (lo + hi) / 2;
      (ElasticSums(s, true, mid, Eref).Sy > 0 ? lo : hi) = mid;
    }
    TSecProps p;
    ElasticProps(s, true, p, Eref);
    EXPECT_EQ(p.z, (lo + hi) / 2) << "section " << k;
  }
}

TEST(Elastic, FirstMomentExcludesARowAtTheLevel) {
  TSec s = Rectangle(kStructuralSteel, 10, 100);
  SecAddBar(s, 0, 80, 100, 10);
  TSecProps p;
  ElasticProps(s, false, p, 210000);
  const double withRow = FirstMomentAbove(s, p, false, 80 - 1e-9);
  const double atRow = FirstMomentAbove(s, p, false, 80);
  EXPECT_NEAR(withRow - atRow, 100 * (80 - p.z), 1e-3);
  EXPECT_NEAR(FirstMomentAbove(s, p, false, 100), 0,
              1e-12);  // a layer top at the level adds nothing
}

TEST_F(BuildSectionTest, LongTermAnalysisLowersTheAxisAndStiffness) {
  const TSec s = Build(0, 1700);
  TSec lt;
  SecCopy(s, lt);
  SecSetCreep(lt, 1 + 1.1 * 2.5);
  TSecProps p0, p1;
  ElasticProps(s, false, p0, 210000);
  ElasticProps(lt, false, p1, 210000);
  EXPECT_LT(p1.z, p0.z);
  EXPECT_LT(p1.I, p0.I);
  double Aslab = -1;
  EXPECT_NEAR(SlabCentroid(s, Aslab), 460, 1e-9);
  EXPECT_NEAR(Aslab, 120 * 1700, 1e-9);
  const TSec steel = Rectangle(kStructuralSteel, 10, 100);
  EXPECT_EQ(SlabCentroid(steel, Aslab), 0);
  EXPECT_EQ(Aslab, 0);
}

TEST_F(BuildSectionTest, IdenticalSectionsToTheBit) {
  const TSec s = Build(1, 1930);
  TSec copy;
  SecCopy(s, copy);
  EXPECT_TRUE(SecIdentical(s, copy));
  TSec other = copy;
  other.Bars.back().As = std::nextafter(other.Bars.back().As, 1e9);
  EXPECT_FALSE(SecIdentical(s, other));
  other = copy;
  other.Layers[0].Tag = kTagFlange;
  EXPECT_FALSE(SecIdentical(s, other));
  other = copy;
  other.Mats[0].E0 = -other.Mats[0].E0;
  EXPECT_FALSE(SecIdentical(s, other));
  other = copy;
  other.Bars.pop_back();
  EXPECT_FALSE(SecIdentical(s, other));
  // A signed zero is a different number here: it can change the sign of a result.
  TSec zero = copy, negativeZero = copy;
  zero.Layers[0].y0 = 0.0;
  negativeZero.Layers[0].y0 = -0.0;
  EXPECT_FALSE(SecIdentical(zero, negativeZero));
}
