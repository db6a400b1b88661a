// Partial shear connection of steel-concrete beams through the whole calculation
// (EN 1994-1-1, 6.2.1.3, 6.6.1.2): a simple span on profiled decking with its studs
// given, worked out by hand, and a continuous beam designed for the degree its moments
// need against the same beam with full connection.
#include <algorithm>
#include <cmath>
#include <utility>
#include <gtest/gtest.h>
#include <string>

#include "design/steel_concrete/steel_concrete.h"
#include "support/check_records.h"
#include "support/published_sheeting.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

// A simple span of 8 m with the defaults' IPE 400 plates (180 × 13,5 flanges, 373 × 8,6
// web, S355) under a C30/37 slab hc = 130 mm on a trapezoidal deck across the beam:
// hp = 60, b0 = 110, 100 at the bottom, pitch 200, t = 0,88 mm; one Ø19/100 stud
// (fu = 450) per row welded through the sheet, the rows sSpoj apart. The slab has no
// bottom bars: the studs' heads would stand too close above them.
CalcRun DeckSpan(double sSpoj, double b0 = 110, double L = 8) {
  return CalculateDefaults(0, [&](TInput& in) {
    in.Rasponi = {L};
    in.AsBot = 0;
    in.hc = 130;
    in.Lim = kLimTrapezoidal;
    in.hpLim = 60;
    in.b0Lim = b0;
    in.bDnoLim = 100;
    in.sLim = 200;
    in.tLim = 0.88;
    in.LimSmjer = kLimPerpendicular;
    in.LimZav = kLimWeldedThrough;
    in.nStud = 1;
    in.Spoj = kSpojGivenStuds;
    in.sSpoj = sSpoj;
  });
}

// By hand for DeckSpan (lengths in mm, forces in kN):
//   beff = 2·Le/8 = 2 000 (the slab is 2 500 wide); the ribs across are neglected, so the
//   slab above them is 130 − 60 = 70 deep: Nc,f = 0,85·20·2 000·70 = 2 380 kN, less than
//   Npl,a = (2·180·13,5 + 373·8,6)·355 = 8 067,8·355 = 2 864,07 kN.
//   kt = 0,7·110/60·(100/60 − 1) = 0,8556 > kt,max = 0,85 (t ≤ 1, welded through);
//   PRd = 0,85·min(0,8·450·π·19²/4/1,25 = 81,656; 0,29·19²·√(30·32 837)/1,25 = 83,126)
//       = 69,408 kN.
//   Mpl,a,Rd = (180·13,5·386,5 + 8,6·373²/4)·355 = 439,604 kNm.
//   Mpl,Rd: steel in compression (2 864,07 − 2 380)/2 = 242,03 kN, in the top flange
//   3,788 deep: 797,997 kNm.
constexpr double kBeff = 2000, kNcf = 2380, kPRd = 69.408;
constexpr double kMplaRd = 439.604, kMplRd = 797.997;

}  // namespace

TEST(PartialConnection, GivenStudsOnADeckByTheStressBlocks) {
  // Rows at 200 mm, one per rib: 4 000/200 = 20 studs in each half of the span, so
  // Nc = 20·69,408 = 1 388,16 kN and η = 1 388,16/2 380 = 0,58326 ≥ ηmin = 1 − (0,75 −
  // 0,03·8) = 0,49 (6.12: b0/hp = 1,83 < 2 keeps 6.6.1.2(3) out).
  // Stress blocks (6.2.1.3(3)): the slab's block Nc/(0,85·fcd·beff) = 1 388 160/34 000 =
  // 40,828 mm deep; the steel's compression (2 864,07 − 1 388,16)/2 = 737,96 kN <
  // 862,65 kN of the top flange, whose upper 737 956/(180·355) = 11,549 mm it takes.
  // About that axis (388,451 mm above the steel's bottom):
  //   1 388,16·(530 − 20,414 − 388,451) + 737,96·11,549/2
  //   + 180·1,951·355·1,951/2 + 373·8,6·355·(388,451 − 200) + 862,65·(388,451 − 6,75)
  //   = 716,414 kNm.
  // Interpolation (6.2.1.3(5)): 439,604 + 0,58326·(797,997 − 439,604) = 648,640 kNm.
  const CalcRun run = DeckSpan(200);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  EXPECT_DOUBLE_EQ(run.r.beff, kBeff);
  const TSteelConcreteDesign& d = *run.r.Design.SteelConcrete;
  EXPECT_NEAR(d.Connection.DeckReduction.k, 0.85, 1e-12);
  EXPECT_NEAR(d.Connection.PRd, kPRd, 5e-4);
  ASSERT_EQ(d.Connection.Parts.size(), 2u);
  EXPECT_EQ(d.Connection.Parts[0].nProvided, 20);
  EXPECT_EQ(d.Connection.Parts[1].nProvided, 20);

  ASSERT_EQ(d.Connection.Partial.size(), 1u);
  const TPartialConnection& p = d.Connection.Partial[0];
  EXPECT_NEAR(p.Le, 8, 1e-9);
  EXPECT_EQ(p.EtaMinEquation, 12);
  EXPECT_NEAR(p.EtaMin, 0.49, 1e-9);
  EXPECT_FALSE(p.Interpolation);
  EXPECT_NEAR(p.Ncf, kNcf, 1e-3);
  EXPECT_NEAR(p.Nc, 20 * kPRd, 0.01);
  EXPECT_NEAR(p.Eta, 0.58326, 5e-5);
  EXPECT_NEAR(p.MplaRd, kMplaRd, 1e-3);
  EXPECT_NEAR(p.MplRd, kMplRd, 1e-3);
  EXPECT_NEAR(p.MRdStressBlock, 716.414, 0.01);
  EXPECT_NEAR(p.MRdInterpolation, 648.640, 0.01);
  // The span's bending resistance is the partial one.
  EXPECT_NEAR(p.MRd, 716.414, 0.01);
  EXPECT_NEAR(d.Spans[0].MRd, 716.414, 0.01);
  EXPECT_NEAR(d.Spans[0].Eta, d.Spans[0].MEd / 716.414, 1e-4);
  EXPECT_TRUE(std::all_of(run.r.Checks.begin(), run.r.Checks.end(),
                          [](const TCheck& c) { return c.Satisfied; }));
  const TCheckValues degree = ValuesOf(run.r.Checks, "Stupanj sprezanja polje 1");
  EXPECT_NEAR(degree.Ed, 0.49, 1e-9);
  EXPECT_NEAR(degree.Rd, 0.58326, 5e-5);
}

TEST(PartialConnection, OneStudPerRibOfAWideRibTakesTheInterpolation) {
  // b0 = 120: b0/hp = 2, hp = 60, one Ø19 stud of 100 ≥ 76 mm per rib: 6.6.1.2(3),
  // ηmin = 1 − (1,0 − 0,04·8) = 0,32 → 0,4 (6.16), and MRd by (6.2.1.3(5)). kt is still
  // 0,85 (0,7·2·0,667 = 0,933 above the limit), so Nc and η are as with b0 = 110 and
  // MRd = 439,604 + 0,58326·358,393 = 648,640 kNm.
  const CalcRun run = DeckSpan(200, 120);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TSteelConcreteDesign& d = *run.r.Design.SteelConcrete;
  ASSERT_EQ(d.Connection.Partial.size(), 1u);
  const TPartialConnection& p = d.Connection.Partial[0];
  EXPECT_TRUE(p.Interpolation);
  EXPECT_EQ(p.EtaMinEquation, 16);
  EXPECT_NEAR(p.EtaMin, 0.4, 1e-9);
  EXPECT_NEAR(p.Eta, 0.58326, 5e-5);
  EXPECT_NEAR(p.MRd, 648.640, 0.01);
  EXPECT_NEAR(d.Spans[0].MRd, 648.640, 0.01);
}

namespace {

// A span of 12 m with rows at 600 mm (every third rib): 6 000/600 = 10 studs in each half,
// Nc = 10·69,408 = 694,08 kN. beff = 2·12/8 = 3,0 m is more than the slab's 2,5 m: the
// slab could take 0,85·20·2 500·70 = 2 975 kN, more than Npl,a = 2 864,07 kN, so
// Nc,f = 2 864,07 kN and η = 0,24234 < ηmin = 1 − (0,75 − 0,03·12) = 0,61.
CalcRun SparseStuds() { return DeckSpan(600, 110, 12); }

}  // namespace

TEST(PartialConnection, TooFewStudsFallBelowTheLeastDegree) {
  const CalcRun run = SparseStuds();
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TPartialConnection& p = run.r.Design.SteelConcrete->Connection.Partial.at(0);
  EXPECT_NEAR(p.Ncf, 2864.069, 1e-3);
  EXPECT_NEAR(p.Nc, 10 * kPRd, 0.01);
  EXPECT_NEAR(p.Eta, 10 * kPRd / 2864.069, 1e-5);
  EXPECT_NEAR(p.EtaMin, 0.61, 1e-9);
  EXPECT_LT(p.Eta, p.EtaMin);
}

// η below ηmin leaves the connection outside 6.6.1.2(1): the plastic resistance of
// 6.2.1.3 does not hold, and the beam must not pass, though its bending check (502 kNm
// against 623,5 kNm) does.
TEST(PartialConnection, TooFewStudsFailTheDegreeCheck) {
  const CalcRun run = SparseStuds();
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  EXPECT_LE(run.r.Design.SteelConcrete->Spans[0].Eta, 1);
  const TCheck degree = CheckNamed(run.r.Checks, "Stupanj sprezanja polje 1");
  EXPECT_FALSE(degree.Satisfied);
  ASSERT_TRUE(degree.Values.has_value());
  EXPECT_NEAR(degree.Values->Ed, 0.61, 1e-9);
  EXPECT_NEAR(degree.Values->Rd, 10 * kPRd / 2864.069, 1e-5);
  EXPECT_GT(run.r.EtaMax, 1);
}

TEST(PartialConnection, SlabWeightOnADeckIsItsConcreteAndTheSheet) {
  // The primary beam of "Steel Buildings in Europe – Multi-Storey Steel Buildings,
  // Part 4", A.4 sheet 4 of 13 (p. 4-84), takes the slab h = 140 mm on 58 mm ribs of
  // 62/101 mm at 207 mm, 3,0 m wide, as 25·3,0·(0,14 − 0,058·(0,106 + 0,145)/2/0,207) =
  // 7,86 kN/m (https://infosteel.be/images/Steel-Buildings-in-Europe/MSB04/93): the same
  // concrete as 140 − 58 + 58·81,5/207 = 104,836 mm over the width, 7,8627 kN/m.
  // The sheet (t = 0,75): crest 207 − 101, bottom 62, sides √(58² + 19,5²) = 61,190 each:
  // 290,381 mm a pitch, 0,75·290,381/207·1 000 = 1 052,10 mm²/m, 3,0·1 052,10·78,5e-6 =
  // 0,24777 kN/m. Together 8,1105 kN/m.
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.B = 3000;
  in.hc = 140;
  SetPublishedSheeting(in, kLimPerpendicular);
  in.b0Lim = (62 + 101) / 2.0;  // the ribs' mean width, not the examples' rounded 82
  EXPECT_NEAR(SlabWeight(in), 8.1105, 5e-5);
  // Ribs along the beam hold the same concrete and sheet.
  in.LimSmjer = kLimParallel;
  EXPECT_NEAR(SlabWeight(in), 8.1105, 5e-5);
  in.Lim = kLimNone;  // a solid slab 140 mm deep: 25·3,0·0,14
  EXPECT_NEAR(SlabWeight(in), 10.5, 1e-9);

  // A re-entrant deck, its concrete ribs 100 mm wide at the top (the least, b0) and
  // 140 mm at the bottom, hp = 51, pitch 152, t = 0,9 mm, under a slab hc = 130 mm 2,0 m
  // wide: concrete 130 − 51 + 51·120/152 = 119,263 mm, 2,0·0,119263·25 = 5,9632 kN/m;
  // sheet: crest 152 − 100, bottom 140, sides √(51² + 20²) = 54,781 each: 301,563 mm a
  // pitch, 0,9·301,563/152·1 000 = 1 785,57 mm²/m, 2,0·1 785,57·78,5e-6 = 0,28033 kN/m.
  in.Lim = kLimReEntrant;
  in.B = 2000;
  in.hc = 130;
  in.hpLim = 51;
  in.b0Lim = 100;
  in.bDnoLim = 140;
  in.sLim = 152;
  in.tLim = 0.9;
  EXPECT_NEAR(SlabWeight(in), 5.9632 + 0.28033, 5e-5);
}

namespace {

CalcRun ShortLongShort(int spoj) {
  return CalculateDefaults(0, [&](TInput& in) {
    in.Rasponi = {4, 12, 4};
    in.Spoj = spoj;
  });
}

}  // namespace

TEST(PartialConnection, DegreeDesignOfAShortLongShortBeam) {
  // Full connection asks the short end spans' few studs to carry Nc,f over their short
  // sagging parts: in the 0,6 m next to the support of span 3 it needs rows at 35 mm,
  // below 5d = 95 mm. Designed for the degree each sagging region's MEd needs (at least
  // ηmin), the rows stay at 5d or more and every bending check still passes.
  const CalcRun full = ShortLongShort(kSpojFull);
  const CalcRun degree = ShortLongShort(kSpojDegree);
  ASSERT_TRUE(full.r.Ok) << full.r.Msg;
  ASSERT_TRUE(degree.r.Ok) << degree.r.Msg;
  const TStudConnection& cf = full.r.Design.SteelConcrete->Connection;
  const TStudConnection& cd = degree.r.Design.SteelConcrete->Connection;
  EXPECT_LT(cf.sMinProvided, cf.sMin);
  EXPECT_TRUE(cf.Partial.empty());

  EXPECT_DOUBLE_EQ(cd.sMin, 5 * 19.0);
  for (const TStudZone& z : cd.Zones) {
    SCOPED_TRACE(testing::Message() << "span " << z.Span + 1 << " at " << z.x0);
    EXPECT_GE(z.sProvided, cd.sMin);
  }
  EXPECT_GE(cd.sMinProvided, cd.sMin);
  EXPECT_LT(cd.Total, cf.Total);

  const TSteelConcreteDesign& d = *degree.r.Design.SteelConcrete;
  ASSERT_EQ(cd.Partial.size(), 3u);
  for (const TPartialConnection& p : cd.Partial) {
    SCOPED_TRACE(p.Span + 1);
    EXPECT_GE(p.Eta, p.EtaMin - 1e-9);
    EXPECT_LE(p.Eta, 1);
    // What the studs provide covers the compression the span's moment was designed for.
    EXPECT_GE(p.Nc, p.NcRequired - 1e-6);
    const TSteelBendingSection& span = d.Spans[p.Span];
    EXPECT_LE(span.Eta, 1);
    EXPECT_LE(span.MRd, p.MplRd + 1e-9);
    EXPECT_TRUE(
        CheckNamed(degree.r.Checks, "Stupanj sprezanja polje " + std::to_string(p.Span + 1))
            .Satisfied);
  }
  // The end span: its MEd by the interpolation of 6.2.1.3(5) asks η ≥ (MEd − Mpl,a,Rd)/
  // (Mpl,Rd − Mpl,a,Rd), and its resistance with the provided Nc covers MEd.
  const TPartialConnection& end = cd.Partial[0];
  const double MEd = d.Spans[0].MEd;
  EXPECT_GE(end.Eta, (MEd - end.MplaRd) / (end.MplRd - end.MplaRd) - 1e-9);
  EXPECT_GE(end.MRd, MEd);
  EXPECT_GE(end.Nc, end.NcRequired - 1e-6);
  // With full connection the spans resist Mpl,Rd, with the degree design less (η < 1).
  EXPECT_LT(end.Eta, 1);
  EXPECT_LT(d.Spans[0].MRd, full.r.Design.SteelConcrete->Spans[0].MRd);
}

// The rules of a stud in a deck's rib at their limits (EN 1994-1-1, 6.6.5.8): the rib at
// least 50 mm wide (ribs along the beam, where b0 < hp is allowed), and the rows across
// the beam no closer than the rib pitch. One side passes, the other fails.
TEST(PartialConnection, DeckDetailingRulesAtTheirLimits) {
  for (const auto& [b0, passes] : {std::pair{50.0, true}, std::pair{49.0, false}}) {
    const CalcRun run = CalculateDefaults(0, [&](TInput& in) {
      in.Rasponi = {8};
      in.hc = 130;
      in.Lim = kLimTrapezoidal;
      in.LimSmjer = kLimParallel;
      in.hpLim = 40;
      in.b0Lim = b0;
      in.bDnoLim = 40;
      in.sLim = 150;
    });
    ASSERT_TRUE(run.r.Ok) << run.r.Msg;
    const TCheck c = CheckNamed(run.r.Checks, "Širina rebra lima");
    EXPECT_EQ(c.Satisfied, passes) << b0;
    ASSERT_TRUE(c.Values.has_value());
    EXPECT_EQ(c.Values->Ed, 50);
    EXPECT_EQ(c.Values->Rd, b0);
  }
  // The default three spans with one stud per rib: full connection needs rows closer
  // than the 200 mm pitch and fails; designed "prema MEd" the closest rows stand exactly
  // one pitch apart and pass. Spacings of a pitch or more are whole pitches.
  for (const int spoj : {kSpojFull, kSpojDegree}) {
    const CalcRun run = CalculateDefaults(0, [&](TInput& in) {
      in.hc = 130;
      in.AsBot = 0;
      in.Lim = kLimTrapezoidal;
      in.nStud = 1;
      in.Spoj = spoj;
    });
    ASSERT_TRUE(run.r.Ok) << run.r.Msg;
    const TCheck rows = CheckNamed(run.r.Checks, "Redovi moždanika u rebrima lima");
    ASSERT_TRUE(rows.Values.has_value());
    EXPECT_EQ(rows.Values->Ed, 200);
    if (spoj == kSpojFull) {
      EXPECT_LT(rows.Values->Rd, 200);
      EXPECT_FALSE(rows.Satisfied);
    } else {
      EXPECT_EQ(rows.Values->Rd, 200);
      EXPECT_TRUE(rows.Satisfied);
    }
    for (const auto& z : run.r.Design.SteelConcrete->Connection.Zones)
      if (z.sProvided >= 200) {
        EXPECT_EQ(std::fmod(z.sProvided, 200.0), 0.0) << z.sProvided;
      }
  }
}
