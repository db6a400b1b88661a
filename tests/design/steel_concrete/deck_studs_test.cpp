// Headed studs in a slab on profiled decking (EN 1994-1-1, 6.6.4) and the least degree of
// shear connection (6.6.1.2), each expected value worked out by hand from the clauses.
#include "design/steel_concrete/deck_studs.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>

#include "design/steel_concrete/partial_connection.h"
#include "support/published_sheeting.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

// The published examples' sheeting (b0 = 82 mm, hp = 58 mm), ribs across; studs Ø19 of
// fu = 450 MPa, 100 mm high, in a C25/30 slab; an S355 beam of equal flanges.
TInput DeckBeam() {
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.hc = 120;
  SetPublishedSheeting(in, kLimPerpendicular);
  in.LimZav = kLimWeldedThrough;
  in.dStud = 19;
  in.hStud = 100;
  in.fuStud = 450;
  in.nStud = 1;
  in.fckP = 25;
  in.fy = 355;
  return in;
}

}  // namespace

TEST(DeckStudReduction, RibsAcrossTheFormulaOrTheLimitOfTable62) {
  // kt = 0,7/√nr · b0/hp · (hsc/hp − 1)  (6.23), at most kt,max of Table 6.2:
  //   nr = 1, t ≤ 1 welded through 0,85; t > 1 welded through 1,00; holes 0,75;
  //   nr = 2, t ≤ 1 welded through 0,70; t > 1 welded through 0,80; holes 0,60.
  // b0 = 82, hp = 58, hsc = 100: b0/hp·(hsc/hp − 1) = 1,41379·0,72414 = 1,02378,
  //   nr = 1: 0,71665; nr = 2: 0,50675 — below every limit.
  // b0 = 120, hp = 58, hsc = 125: 2,06897·1,15517 = 2,39001,
  //   nr = 1: 1,67301; nr = 2: 1,18300 — above every limit.
  struct Case {
    double b0, hsc;
    int nr;
    double t;
    int welding;
    double kFormula, kMax, k;
  };
  const Case cases[] = {
      {82, 100, 1, 0.75, kLimWeldedThrough, 0.71665, 0.85, 0.71665},
      {82, 100, 1, 0.75, kLimHoles, 0.71665, 0.75, 0.71665},
      {82, 100, 2, 1.25, kLimWeldedThrough, 0.50675, 0.80, 0.50675},
      {82, 100, 2, 0.75, kLimHoles, 0.50675, 0.60, 0.50675},
      {120, 125, 1, 0.75, kLimWeldedThrough, 1.67301, 0.85, 0.85},
      {120, 125, 1, 1.25, kLimWeldedThrough, 1.67301, 1.00, 1.00},
      {120, 125, 1, 1.25, kLimHoles, 1.67301, 0.75, 0.75},
      {120, 125, 2, 0.75, kLimWeldedThrough, 1.18300, 0.70, 0.70},
      {120, 125, 2, 1.25, kLimWeldedThrough, 1.18300, 0.80, 0.80},
      {120, 125, 2, 1.25, kLimHoles, 1.18300, 0.60, 0.60},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "b0 " << k.b0 << " nr " << k.nr << " t " << k.t
                                    << " welding " << k.welding);
    TInput in = DeckBeam();
    in.b0Lim = k.b0;
    in.hStud = k.hsc;
    in.nStud = k.nr;
    in.tLim = k.t;
    in.LimZav = k.welding;
    const TDeckStudReduction r = DeckStudReduction(in, 31000);
    EXPECT_FALSE(r.RibsParallel);
    EXPECT_EQ(r.StudsPerRib, k.nr);
    EXPECT_DOUBLE_EQ(r.hscUsed, k.hsc);
    EXPECT_NEAR(r.kFormula, k.kFormula, 5e-6);
    EXPECT_DOUBLE_EQ(r.kMax, k.kMax);
    EXPECT_NEAR(r.k, k.k, 5e-6);
  }
}

TEST(DeckStudReduction, StudResistanceInTheRibsAcross) {
  // Solid slab, 6.6.3.1: hsc/d = 5,26 > 4, α = 1;
  //   PRd,1 = 0,8·450·π·19²/4/1,25 = 81,656 kN,
  //   PRd,2 = 0,29·19²·√(25·31 000)/1,25 = 73,730 kN, which governs.
  // With kt = 0,71665 (holes, one stud): PRd = 0,71665·73,730 = 52,839 kN.
  TInput in = DeckBeam();
  in.LimZav = kLimHoles;
  const TDeckStudReduction r = DeckStudReduction(in, 31000);
  EXPECT_DOUBLE_EQ(r.fuUsed, 450);
  EXPECT_NEAR(r.PRdSolid, 73.730, 5e-4);
  EXPECT_NEAR(r.k * r.PRdSolid, 52.839, 5e-4);

  // 6.6.4.2(1): with ribs across fu is taken at most 450 MPa, so a stud of fu = 500 keeps
  // PRd,1 = 81,656 kN; with a strong concrete (C50/60, Ecm = 37 278 MPa) PRd,1 governs:
  // PRd,2 = 0,29·19²·√(50·37 278)/1,25 = 114,34 kN.
  in.fuStud = 500;
  in.fckP = 50;
  const TDeckStudReduction capped = DeckStudReduction(in, 37278);
  EXPECT_DOUBLE_EQ(capped.fuUsed, 450);
  EXPECT_NEAR(capped.PRdSolid, 81.656, 5e-4);
  // Ribs along the beam keep fu = 500: PRd,1 = 0,8·500·π·19²/4/1,25 = 90,729 kN.
  in.LimSmjer = kLimParallel;
  const TDeckStudReduction along = DeckStudReduction(in, 37278);
  EXPECT_DOUBLE_EQ(along.fuUsed, 500);
  EXPECT_NEAR(along.PRdSolid, 90.729, 5e-4);
}

TEST(DeckStudReduction, RibsAlongTheBeamWithTheStudHeightCapped) {
  // kl = 0,6·b0/hp·(hsc/hp − 1) ≤ 1  (6.22), hsc at most hp + 75.
  // hp = 80, b0 = 60, hsc = 175 > 155: kl = 0,6·0,75·(155/80 − 1) = 0,421875
  //   (with the whole stud it would be 0,6·0,75·(175/80 − 1) = 0,534375).
  // hp = 58, b0 = 82, hsc = 150 > 133: 0,6·1,41379·(133/58 − 1) = 1,09691, capped at 1.
  struct Case {
    double hp, b0, hsc, hscUsed, kFormula, k;
  };
  const Case cases[] = {{80, 60, 175, 155, 0.421875, 0.421875},
                        {58, 82, 150, 133, 1.09691, 1.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hp);
    TInput in = DeckBeam();
    in.LimSmjer = kLimParallel;
    in.hc = 200;
    in.hpLim = k.hp;
    in.b0Lim = k.b0;
    in.bDnoLim = k.b0 - 10;
    in.hStud = k.hsc;
    in.nStud = 2;  // not reduced further along the ribs
    const TDeckStudReduction r = DeckStudReduction(in, 31000);
    EXPECT_TRUE(r.RibsParallel);
    EXPECT_DOUBLE_EQ(r.hscUsed, k.hscUsed);
    EXPECT_NEAR(r.kFormula, k.kFormula, 5e-6);
    EXPECT_DOUBLE_EQ(r.kMax, 1.0);
    EXPECT_NEAR(r.k, k.k, 5e-6);
  }
}

TEST(MinimumDegree, EqualFlangesBySpanAndSteel) {
  // (6.12): η ≥ 1 − (355/fy)·(0,75 − 0,03·Le), at least 0,4; (6.13): 1 for Le > 25 m.
  //   S355, Le = 7,5: 1 − 0,525 = 0,475;  Le = 15: 1 − 0,30 = 0,70;
  //   S235, Le = 7,5: 1 − 1,51064·0,525 = 0,207 → 0,4;  Le = 15: 1 − 1,51064·0,30 = 0,54681;
  //   Le = 26: 1.
  struct Case {
    double fy, Le, eta;
    int equation;
  };
  const Case cases[] = {{355, 7.5, 0.475, 12}, {355, 15, 0.70, 12}, {235, 7.5, 0.4, 12},
                        {235, 15, 0.54681, 12}, {355, 26, 1, 13},   {235, 26, 1, 13}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "fy " << k.fy << " Le " << k.Le);
    TInput in = DeckBeam();
    in.Lim = kLimNone;
    in.fy = k.fy;
    const TMinimumDegree m = MinimumDegree(in, k.Le);
    EXPECT_TRUE(m.Ductile);
    EXPECT_FALSE(m.Interpolation);
    EXPECT_EQ(m.Equation, k.equation);
    EXPECT_NEAR(m.EtaMin, k.eta, 5e-6);
  }
}

TEST(MinimumDegree, BottomFlangeTwiceTheTopInterpolates) {
  // Abot/Atop = 2 (bottom flange 360 × 13,5, top 180 × 13,5), S355, Le = 10 m:
  // (6.12) 1 − (0,75 − 0,30) = 0,55; (6.14) 1 − (0,30 − 0,15) = 0,85; halfway between
  // the ratios 1 and 3: 0,70.
  TInput in = DeckBeam();
  in.Lim = kLimNone;
  in.bft = 180;
  in.bfb = 360;
  in.tft = in.tfb = 13.5;
  const TMinimumDegree m = MinimumDegree(in, 10);
  EXPECT_TRUE(m.Ductile);
  EXPECT_DOUBLE_EQ(m.FlangeRatio, 2);
  EXPECT_EQ(m.Equation, 14);
  EXPECT_NEAR(m.EtaMin, 0.70, 1e-12);
}

TEST(MinimumDegree, StudsNotDuctileNeedFullConnection) {
  // 6.6.1.2(1): ductile only for 16 ≤ d ≤ 25 mm and hsc ≥ 4d.
  struct Case {
    double d, hsc;
  };
  const Case cases[] = {{13, 100}, {19, 75}};  // d below 16; 75 < 4·19 = 76
  for (const Case& k : cases) {
    SCOPED_TRACE(k.d);
    TInput in = DeckBeam();
    in.Lim = kLimNone;
    in.dStud = k.d;
    in.hStud = k.hsc;
    const TMinimumDegree m = MinimumDegree(in, 7.5);
    EXPECT_FALSE(m.Ductile);
    EXPECT_EQ(m.EtaMin, 1);
  }
}

TEST(MinimumDegree, DeckWithOneStudPerRibUsesEquation616) {
  // 6.6.1.2(3): ribs across, one Ø19 stud per rib, hsc ≥ 76, hp ≤ 60, b0/hp ≥ 2:
  // η ≥ 1 − (355/fy)·(1,0 − 0,04·Le), at least 0,4, with Nc by interpolation (6.2.1.3(5)).
  //   hp = 58, b0 = 120 (b0/hp = 2,07); S355, Le = 15: 1 − 0,40 = 0,60;
  //   Le = 7,5: 1 − 0,70 = 0,30 → 0,4;  S235, Le = 20: 1 − 1,51064·0,20 = 0,69787.
  struct Case {
    double fy, Le, eta;
  };
  const Case cases[] = {{355, 15, 0.60}, {355, 7.5, 0.4}, {235, 20, 0.69787}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "fy " << k.fy << " Le " << k.Le);
    TInput in = DeckBeam();
    in.b0Lim = 120;
    in.bDnoLim = 100;
    in.fy = k.fy;
    const TMinimumDegree m = MinimumDegree(in, k.Le);
    EXPECT_TRUE(m.Ductile);
    EXPECT_TRUE(m.Interpolation);
    EXPECT_EQ(m.Equation, 16);
    EXPECT_NEAR(m.EtaMin, k.eta, 5e-6);
  }
  // Each condition broken alone leaves (6.12): S355, Le = 15 gives 0,70.
  const std::function<void(TInput&)> broken[] = {
      [](TInput& in) { in.b0Lim = 110; },                       // b0/hp = 1,90 < 2
      [](TInput& in) { in.hpLim = 62; },                        // hp > 60
      [](TInput& in) { in.nStud = 2; },                         // two studs per rib
      [](TInput& in) { in.dStud = 16; },                        // not Ø19
      [](TInput& in) { in.LimSmjer = kLimParallel; },           // ribs along the beam
      [](TInput& in) { in.Lim = kLimNone; },                    // a solid slab
  };
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    SCOPED_TRACE(i);
    TInput in = DeckBeam();
    in.b0Lim = 124;
    in.bDnoLim = 100;
    broken[i](in);
    const TMinimumDegree m = MinimumDegree(in, 15);
    EXPECT_FALSE(m.Interpolation);
    EXPECT_EQ(m.Equation, 12);
    EXPECT_NEAR(m.EtaMin, 0.70, 1e-12);
  }
}
