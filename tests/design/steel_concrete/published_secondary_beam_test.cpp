// A published worked example of a secondary beam on profiled decking with partial shear
// connection through the whole calculation, compared to the printed digits where the
// methods coincide.
//
// Source: "Steel Buildings in Europe – Multi-Storey Steel Buildings, Part 4: Detailed
// Design", Appendix A.3 "Worked Example – Simply supported, secondary composite beam":
//   sheet 4 of 10 (p. 4-74): span 7,5 m, beams 3,0 m apart; IPE 270 of S355 (36,1 kg/m);
//   Gk = 0,354 + 7,2 + 0,75·3,0 = 9,80 kN/m, Qk = 2,5·3,0 = 7,50 kN/m; (6.10):
//   24,48 kN/m, My,Ed = 172,13 kNm, VEd = 91,80 kN; b = 135, tw = 6,6, tf = 10,2, r = 15:
//       https://infosteel.be/images/Steel-Buildings-in-Europe/MSB04/83
//   sheet 5 of 10 (p. 4-75): beff = 2·7,5/8 = 1,875 m; α = 1 (hsc/d = 100/19 = 5,26 > 4):
//       https://scoormetstaal.be/images/Steel-Buildings-in-Europe/MSB04/84
//   sheet 6 of 10 (p. 4-76): ribs across the beam, nr = 1, hp = 58, b0 = 82, hsc = 100 mm,
//   sheeting with holes: kt = 0,7/√1·82/58·(100/58 − 1) = 0,717 ≤ kt,max = 0,75;
//   PRd = 0,717·min(81,66; 73,73) = 52,86 kN (C25/30, Ecm = 31 000 MPa, fu = 450 MPa);
//   slab depth h = 120 mm, hc = h − hp = 62 mm, Ac = 1 875·62 = 116 250 mm²,
//   Nc,f = 0,85·(25/1,5)·116 250 = 1 647 kN; Nc = 0,5·36·52,86 = 952 kN, η = 0,578:
//       https://infosteel.be/images/Steel-Buildings-in-Europe/MSB04/85
// The sheeting is the one of A.4 in the same Appendix (sheet 3 of 13, p. 4-83):
// t = 0,75 mm, trapezoidal ribs 62 mm at the bottom and 101 mm at the top, pitch 207 mm:
//       https://infosteel.eu/images/Steel-Buildings-in-Europe/MSB04/92
// The sheets of A.3 with the least degree and the bending resistance were not at hand;
// those values are worked out by hand below from the clauses the example names.
//
// Where the methods differ:
// - Ecm: the example takes 31 000 MPa from EN 1992-1-1, Table 3.1, the program the
//   table's formula 22 000·(33/10)^0,3 = 31 476 MPa, so PRd,2 is compared scaled by
//   √(31 476/31 000) (as in the primary beam's test).
// - The example multiplies PRd,2 by kt rounded to 0,717: 0,717·73,73 = 52,86 kN; the
//   program by kt = 0,71665: 52,84 kN with Ecm = 31 000 MPa.
// - The loads are the example's, so the self-weight is off (VlTezina) and g = Gk, which
//   holds the beam, the slab (7,2 kN/m by the example's own formula) and 0,75 kN/m².
// - Nc,f: the example takes the slab's whole resistance above the ribs, 1 647 kN, but the
//   rolled steel's Npl,a = 4 595·355 = 1 631 kN is smaller, so with full connection the
//   slab carries Npl,a; the program takes Nc,f as that force. The program's steel is
//   plates without the root fillets: Aa = 2·135·10,2 + 249,6·6,6 = 4 401,4 mm²,
//   Npl,a = 1 562,48 kN = Nc,f. η therefore differs by the fillets and by the example's
//   Nc,f; it is compared by hand with the program's Nc,f.
// - The studs: the example counts one stud in each rib, 36 over the span; the program
//   counts the rows that surely fit in each half, ⌊3 750/207⌋ = 18, as the example does.
// - The beam is taken propped, as in the primary beam's test: the plastic check of the
//   final stage is the same either way.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "design/steel_concrete/partial_connection.h"
#include "support/check_records.h"
#include "support/printed_value.h"
#include "support/published_sheeting.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

CalcRun SecondaryBeam(const std::function<void(TInput&)>& more = {}) {
  return CalculateDefaults(0, [&](TInput& in) {
    in.Rasponi = {7.5};
    in.ha = 270;
    in.bft = in.bfb = 135;
    in.tft = in.tfb = 10.2;
    in.tw = 6.6;
    in.fy = 355;
    in.B = 3000;
    in.hc = 120;
    in.fckP = 25;
    SetPublishedSheeting(in, kLimPerpendicular);
    in.LimZav = kLimHoles;
    in.dStud = 19;
    in.hStud = 100;
    in.fuStud = 450;
    in.nStud = 1;
    in.Spoj = kSpojGivenStuds;
    in.sSpoj = 207;  // a stud in every rib
    in.VlTezina = false;
    in.g = 9.80;
    in.q = 7.50;
    in.gG = 1.35;
    in.gQ = 1.5;
    in.Kombinacija = kKombinacija610;
    in.Podupiranje = true;
    if (more) more(in);
  });
}

const double kEcmScale = std::sqrt(22000 * std::pow(3.3, 0.3) / 31000);

}  // namespace

TEST(PublishedSecondaryBeam, ActionsAndEffectiveWidth) {
  const CalcRun run = SecondaryBeam();
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TSteelConcreteDesign& d = *run.r.Design.SteelConcrete;
  // 0,125·24,48·7,5² = 172,125 kNm, printed rounded up as 172,13.
  EXPECT_NEAR(d.Spans.at(0).MEd, 172.125, 1e-6);
  ExpectPrinted(d.SpanShear.at(0).VEd, 91.80, 2);
  EXPECT_DOUBLE_EQ(run.r.beff, 1875);
}

TEST(PublishedSecondaryBeam, StudInARibAcrossTheBeam) {
  const CalcRun run = SecondaryBeam();
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TStudConnection& c = run.r.Design.SteelConcrete->Connection;
  ASSERT_TRUE(c.Deck);
  const TDeckStudReduction& k = c.DeckReduction;
  EXPECT_FALSE(k.RibsParallel);
  EXPECT_EQ(k.StudsPerRib, 1);
  ExpectPrinted(k.kFormula, 0.717, 3);
  EXPECT_DOUBLE_EQ(k.kMax, 0.75);
  ExpectPrinted(k.k, 0.717, 3);
  EXPECT_DOUBLE_EQ(k.fuUsed, 450);
  EXPECT_DOUBLE_EQ(c.Alpha, 1);
  ExpectPrinted(c.PRd1, 81.66, 2);
  ExpectPrinted(c.PRd2 / kEcmScale, 73.73, 2);
  // The example's 52,86 kN is 0,717·73,73; with kt unrounded 0,71665·73,730 = 52,839.
  EXPECT_NEAR(c.PRd / kEcmScale, 52.839, 5e-4);
  EXPECT_NEAR(0.717 * c.PRd2 / kEcmScale, 52.86, 5e-3);
  // The rows step by whole rib pitches.
  EXPECT_DOUBLE_EQ(c.Pitch, 207);
}

TEST(PublishedSecondaryBeam, DegreeOfConnectionAndResistance) {
  // By hand, with the program's plates and Nc,f (see the head comment):
  //   ηmin = 1 − (355/355)·(0,75 − 0,03·7,5) = 0,475 (6.12; b0/hp = 1,41 < 2, so not
  //   6.6.1.2(3)); the example's η = 0,578 and the program's both exceed it.
  //   Nc,f = Npl,a = 1 562,48 kN (< 0,85·16,667·1 875·62 = 1 646,9 kN of the slab).
  //   Mpl,a,Rd = (135·10,2·259,8 + 6,6·249,6²/4)·355 = 163,492 kNm.
  //   Mpl,Rd: the slab's block 1 562 483/(0,85·16,667·1 875) = 58,823 mm deep (< 62),
  //   1 562,48·(390 − 29,411 − 135) = 352,478 kNm.
  //   The example's Nc = 952 kN by the stress blocks (6.2.1.3(3)): the slab's block
  //   952 000/26 562,5 = 35,84 mm; the steel's compression (1 562,48 − 952)/2 =
  //   305,24 kN < 488,84 kN of the top flange, its upper 305 241/(135·355) = 6,369 mm;
  //   about that axis (263,631 mm): 952·(390 − 17,92 − 263,631) + 305,24·6,369/2 +
  //   135·3,831·355·3,831/2 + 249,6·6,6·355·(263,631 − 135) + 488,84·(263,631 − 5,1)
  //   = 306,171 kNm ≥ MEd = 172,13 kNm.
  const CalcRun run = SecondaryBeam();
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TStudConnection& c = run.r.Design.SteelConcrete->Connection;
  ASSERT_EQ(c.Partial.size(), 1u);
  const TPartialConnection& p = c.Partial[0];
  EXPECT_FALSE(p.ElasticSection);
  EXPECT_TRUE(p.Ductile);
  EXPECT_EQ(p.EtaMinEquation, 12);
  EXPECT_NEAR(p.EtaMin, 0.475, 1e-9);
  EXPECT_FALSE(p.Interpolation);
  EXPECT_NEAR(p.Ncf, 1562.483, 1e-3);
  EXPECT_NEAR(p.MplaRd, 163.492, 1e-3);
  EXPECT_NEAR(p.MplRd, 352.478, 1e-3);
  // η = Nc/Nc,f of the studs the program counts, at least the example's degree.
  EXPECT_NEAR(p.Eta, p.Nc / p.Ncf, 1e-12);
  EXPECT_GE(p.Eta, 0.578);
  EXPECT_GE(p.Eta, p.EtaMin);
  EXPECT_GE(p.MRd, 172.13);
  // The example's Nc on the program's section by the stress blocks.
  EXPECT_NEAR(PartialConnectionMoment(run.ctx.SpanSec.at(0), 952e3) / 1e6, 306.171, 1e-3);
  const TCheckValues degree = ValuesOf(run.r.Checks, "Stupanj sprezanja polje 1");
  EXPECT_NEAR(degree.Ed, 0.475, 1e-9);
  EXPECT_NEAR(degree.Rd, p.Eta, 1e-12);
}

TEST(PublishedSecondaryBeam, DegreeDesignedForTheLeastOrTheWantedDegree) {
  // MEd = 172,125 kNm needs by interpolation (172,125 − 163,492)/(352,478 − 163,492) =
  // 0,0457 only, so ηmin = 0,475 governs: Nc = 0,475·1 562,483 = 742,18 kN. A wanted
  // η = 0,6 governs over both: 0,6·1 562,483 = 937,49 kN, 17,6 studs of 53,24 kN in a
  // half span, rows 3 750/17,6 = 213 mm apart, a stud in every rib.
  struct Case {
    double etaSpoj, NcRequired;
  };
  const Case cases[] = {{0, 742.18}, {0.6, 937.49}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.etaSpoj);
    const CalcRun run = SecondaryBeam([&](TInput& in) {
      in.Spoj = kSpojDegree;
      in.etaSpoj = k.etaSpoj;
    });
    ASSERT_TRUE(run.r.Ok) << run.r.Msg;
    const TStudConnection& c = run.r.Design.SteelConcrete->Connection;
    const TPartialConnection& p = c.Partial.at(0);
    EXPECT_NEAR(p.NcRequired, k.NcRequired, 0.01);
    EXPECT_GE(p.Nc, p.NcRequired);
    // The rows stand in the ribs: whole pitches apart.
    for (const TStudZone& z : c.Zones)
      EXPECT_NEAR(std::remainder(z.sProvided, 207.0), 0, 1e-9) << z.sProvided;
    EXPECT_TRUE(CheckNamed(run.r.Checks, "Redovi moždanika u rebrima lima").Satisfied);
  }
  // η = 0,8 asks 0,8·1 562,483/53,24 = 23,5 studs in a half span, more than its 18 ribs
  // hold with one stud each: the rows come closer than the pitch and their check fails.
  const CalcRun dense = SecondaryBeam([](TInput& in) {
    in.Spoj = kSpojDegree;
    in.etaSpoj = 0.8;
  });
  ASSERT_TRUE(dense.r.Ok) << dense.r.Msg;
  EXPECT_LT(dense.r.Design.SteelConcrete->Connection.sMinProvided, 207);
  EXPECT_FALSE(CheckNamed(dense.r.Checks, "Redovi moždanika u rebrima lima").Satisfied);
}

// The example's beam holds 36 studs, one in each rib (Nc = 0,5·36·PRd); at 207 mm a half
// span of 3 750 mm holds at most ⌊3 750/207⌋ + 1 = 19 rows. Counting each of its five
// zones of 750 mm as ⌈750/207⌉ = 4 rows would give 20, an overcount on the unsafe side
// where the count is the resistance.
TEST(PublishedSecondaryBeam, GivenStudsAreCountedAsTheRibsHoldThem) {
  const CalcRun run = SecondaryBeam();
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TStudConnection& c = run.r.Design.SteelConcrete->Connection;
  ASSERT_EQ(c.Parts.size(), 2u);
  EXPECT_LE(c.Parts[0].nProvided, 19);
  EXPECT_LE(c.Parts[1].nProvided, 19);
  EXPECT_LE(c.Total, 37);  // ⌊7 500/207⌋ + 1
  EXPECT_LE(c.Partial.at(0).Nc, 19 * c.PRd + 1e-6);
}
