// The final (composite) stage of a published worked example through the whole
// calculation: a simply supported primary beam carrying two secondary beams as
// point loads, compared to the printed digits where the methods coincide.
//
// Source: "Steel Buildings in Europe – Multi-Storey Steel Buildings, Part 4:
// Detailed Design", Appendix A.4 "Worked Example – Simply supported, primary
// composite beam" (also Access Steel SX015a-EN-EU, "Example: Simply supported
// primary composite beam"):
//   sheet 3 of 13 (p. 4-83): IPE 400 of S355; slab depth h = 140 mm on profiled
//   sheeting hp = 58 mm; studs d = 19 mm, hsc = 100 mm, fu = 450 MPa:
//       https://infosteel.eu/images/Steel-Buildings-in-Europe/MSB04/92
//   sheet 4 of 13 (p. 4-84): C25/30, Ecm = 31 000 MPa; final stage FG = 62,78 kN,
//   FQ = 45,0 kN per secondary beam, qG = 0,65 kN/m (the primary beam itself):
//       https://infosteel.be/images/Steel-Buildings-in-Europe/MSB04/93
//   sheet 5 of 13 (p. 4-85): expression (6.10), γG = 1,35, γQ = 1,50;
//   My,Ed = 465,6 kNm at mid-span, VEd = 156,20 kN at the supports:
//       https://infosteel.be/images/Steel-Buildings-in-Europe/MSB04/94
//   sheet 10 of 13 (p. 4-90): Nc,f = 2614 kN, PRd = 45,27 kN, 31 studs between
//   a support and the load, η = 1403/2614 = 0,537 ≥ ηmin = 0,520 (partial
//   connection), Npl,a = 8 446·355 = 2998 kN:
//       https://mail.infosteel.com/images/Steel-Buildings-in-Europe/MSB04/99
// and A.3 "Worked Example – Simply supported, secondary composite beam", sheet
// 6 of 10 (p. 4-76): the same stud in the same concrete before the reduction
// for the sheeting, PRd = min(81,66 kN; 73,73 kN):
//       https://infosteel.be/images/Steel-Buildings-in-Europe/MSB04/85
//
// Where the methods differ:
// - The example's slab lies on profiled sheeting; the program's slab is solid.
//   Its depth is the concrete above the ribs, hc = 140 − 58 = 82 mm, the depth
//   the example takes for Nc,f (the ribs' concrete is neglected in both). The
//   loads are the example's, so the self-weight is off (VlTezina) and g = qG.
// - The example reduces the stud resistance for the sheeting (kℓ, 45,27 kN);
//   a solid slab has no reduction, so PRd is compared with A.3's unreduced
//   values. A.3 takes Ecm = 31 000 MPa from EN 1992-1-1, Table 3.1, where the
//   table's value is rounded; the program takes the table's formula,
//   Ecm = 22 000·(33/10)^0,3 = 31 476 MPa, so PRd,2 is 73,73·√(31 476/31 000).
// - The example provides partial connection (31 studs, η = 0,537); the program
//   provides full connection between a support and the section of the largest
//   moment, so Nc,f is compared and the program's stud count exceeds 31.
// - The program models the steel by plates without the root fillets: Aa =
//   8 067,8 against 8 446 mm², Npl,a = 2 864 against 2 998 kN. Both exceed
//   Nc,f, so in both the whole slab depth is in compression and the plastic
//   neutral axis lies in the steel; Mpl,Rd differs by the fillets and is not
//   compared. The sheets found print neither the composite Mpl,Rd, Vpl,Rd nor
//   a deflection of the composite beam.
// - The example's beam is unpropped; here it is propped. Unpropped, the
//   program's construction stage carries the weight of the steel and of its
//   own solid slab (12,93 kN/m, self-weight on or off) and the ultimate limit
//   state adds it, where the example's slab weight reaches the primary beam
//   through the secondary beams, inside FG. Propped, the example's loads are
//   the whole load; the ultimate moment and shear of the plastic check of the
//   final stage are the same propped or not.
//
// A second case puts the slab on the example's sheeting (sheet 3: t = 0,75 mm, ribs of
// 62 mm at the bottom and 101 mm at the top, pitch 207 mm; slab depth h = 140 mm), whose
// ribs run along the primary beam, with the degree of connection designed:
// - Sheet 10 prints PRd = 45,27 kN: kℓ = 0,6·b0/hp·(hsc/hp − 1) = 0,6·82/58·(100/58 − 1)
//   = 0,6143 (EN 1994-1-1, 6.6.4.1), rounded to 0,614, times 73,73 kN. The program takes
//   kℓ unrounded, 0,61427·73,730 = 45,29 kN with Ecm = 31 000 MPa.
// - Sheet 10 prints ηmin = 1 − (355/355)·(0,75 − 0,03·9,0) = 0,520 (6.12): the ribs run
//   along the beam, so 6.6.1.2(3) does not apply.
// - The example's Nc,f = 2 614 kN neglects the ribs' concrete. The program counts the
//   ribs along the beam, spread over beff (2 250·82/207 = 891 mm wide, 58 deep): the slab
//   could then take 2 614 + 0,85·16,667·891·58 = 3 346 kN, more than the plates'
//   Npl,a = 2 864,07 kN, so the program's Nc,f is Npl,a.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

#include "support/printed_value.h"
#include "support/published_sheeting.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

constexpr double kFG = 62.78, kFQ = 45.0, kqG = 0.65;  // [kN], [kN/m]

// A.4 as the program's input: one span of 9,0 m, the secondary beams at the
// thirds, primary beams 6,0 m apart (the secondary beams' span).
CalcRun PrimaryBeam(int kombinacija, const std::function<void(TInput&)>& more = {}) {
  return CalculateDefaults(0, [&](TInput& in) {
    in.Rasponi = {9};
    in.ha = 400;
    in.bft = in.bfb = 180;
    in.tft = in.tfb = 13.5;
    in.tw = 8.6;
    in.fy = 355;
    in.B = 6000;
    in.hc = 140 - 58;
    in.fckP = 25;
    in.dStud = 19;
    in.hStud = 100;
    in.fuStud = 450;
    in.VlTezina = false;
    in.g = kqG;
    in.q = 0;
    in.gG = 1.35;
    in.gQ = 1.5;
    in.Sile = {{.Span = 1, .a = 3, .Gk = kFG, .Qk = kFQ},
               {.Span = 1, .a = 6, .Gk = kFG, .Qk = kFQ}};
    in.Kombinacija = kombinacija;
    in.Podupiranje = true;
    if (more) more(in);
  });
}

// The slab on the example's sheeting, the ribs along the beam, the degree designed.
CalcRun PrimaryBeamOnItsDeck() {
  return PrimaryBeam(kKombinacija610, [](TInput& in) {
    in.hc = 140;
    SetPublishedSheeting(in, kLimParallel);
    in.Spoj = kSpojDegree;
  });
}

}  // namespace

TEST(PublishedPrimaryBeam, UltimateMomentAndShearOfBothCombinations) {
  // (6.10), sheet 5: F = 1,35·62,78 + 1,5·45,0 = 152,25 kN, q = 1,35·0,65;
  // My,Ed = 3,0·F + q·9,0²/8 = 465,6 kNm, VEd = F + q·9,0/2 = 156,20 kN.
  // (6.10a)/(6.10b), which the example leaves to the National Annex, by hand
  // with ψ0 = 0,7 and ξ = 0,85 (the defaults): (6.10b) governs with
  // F = 0,85·1,35·62,78 + 1,5·45,0 = 139,540 kN, q = 0,85·1,35·0,65 =
  // 0,7459 kN/m: My,Ed = 426,17 kNm, VEd = 142,90 kN; (6.10a) gives
  // F = 1,35·62,78 + 1,5·0,7·45,0 = 132,003 kN, 404,89 kNm and 135,95 kN.
  struct Case {
    int Kombinacija;
    double MEd, VEd;  // [kNm], [kN]
    int MDecimals, VDecimals;
  };
  const Case cases[] = {{kKombinacija610, 465.6, 156.20, 1, 2},
                        {kKombinacija610ab, 426.17, 142.90, 2, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Kombinacija);
    const CalcRun run = PrimaryBeam(k.Kombinacija);
    ASSERT_TRUE(run.r.Ok) << run.r.Msg;
    const TResults& r = run.r;

    const auto top = std::max_element(r.MEdMax.begin(), r.MEdMax.end());
    ExpectPrinted(*top, k.MEd, k.MDecimals);
    // Between the point loads the moment varies by q only: its maximum lies
    // at mid-span, q·1,5²/2 = 1,0 kNm (6.10) above the moments at the loads.
    const double xTop = r.X[std::distance(r.MEdMax.begin(), top)];
    EXPECT_GE(xTop, 3.0);
    EXPECT_LE(xTop, 6.0);
    ExpectPrinted(r.VEdMax.front(), k.VEd, k.VDecimals);
    ExpectPrinted(-r.VEdMin.back(), k.VEd, k.VDecimals);

    // The design checks the same actions.
    const TSteelConcreteDesign& d = *r.Design.SteelConcrete;
    ExpectPrinted(d.Spans.at(0).MEd, k.MEd, k.MDecimals);
    ExpectPrinted(d.SpanShear.at(0).VEd, k.VEd, k.VDecimals);
  }
}

TEST(PublishedPrimaryBeam, EffectiveWidthStudResistanceAndFullConnection) {
  const CalcRun run = PrimaryBeam(kKombinacija610);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;

  // EN 1994-1-1, 5.4.1.2: Le = 9,0 m, be = Le/8 = 1 125 mm each side of the
  // web (less than half of the 6,0 m spacing): beff = 2,25 m.
  EXPECT_DOUBLE_EQ(run.r.beff, 2250);

  // A.3 sheet 6: PRd,1 = 0,8·450·π·19²/4/1,25 = 81,66 kN; hsc/d = 5,26 > 4, so
  // α = 1; PRd,2 = 73,73 kN with Ecm = 31 000 MPa, scaled to the program's
  // Ecm, which then governs.
  const TStudConnection& c = run.r.Design.SteelConcrete->Connection;
  ExpectPrinted(c.PRd1, 81.66, 2);
  EXPECT_DOUBLE_EQ(c.Alpha, 1);
  const double EcmScale = std::sqrt(22000 * std::pow(3.3, 0.3) / 31000);
  EXPECT_NEAR(c.PRd2, 73.73 * EcmScale, 0.005 * EcmScale);
  EXPECT_DOUBLE_EQ(c.PRd, c.PRd2);

  // Sheet 10: Nc,f = 2614 kN, which is 0,85·(25/1,5)·2 250·82, the effective
  // width above over the concrete above the ribs. Full connection between each
  // support and mid-span needs 2614/74,29 = 35,2 studs, where the example's
  // partial connection has 31 studs of its reduced 45,27 kN.
  ASSERT_EQ(c.Parts.size(), 2u);
  for (const TStudConnectionPart& p : c.Parts) {
    SCOPED_TRACE(p.x0);
    ExpectPrinted(p.Ncf, 2614, 0);
    EXPECT_NEAR(p.nRequired, 2614 / (73.73 * EcmScale), 0.5 / 73.73 + 0.005);
    EXPECT_GE(p.nProvided, p.nRequired);
  }
  EXPECT_DOUBLE_EQ(c.Parts[0].x0, 0);
  EXPECT_DOUBLE_EQ(c.Parts[1].x1, 9);

  // Npl,a > Nc,f in both (2 864 and 2 998 kN): the neutral axis lies in the
  // steel, in its top flange here, (2 864 − 2 614)/2 of compression over
  // 180·355: 1,96 mm below its top face.
  const TSteelBendingSection& s = run.r.Design.SteelConcrete->Spans.at(0);
  EXPECT_EQ(s.Class, 1);
  EXPECT_NEAR(s.NeutralAxis, 400 - (2864.069 - 2613.75) / 2 * 1000 / (180 * 355), 0.01);
}

TEST(PublishedPrimaryBeam, DeckAlongTheBeamReducesTheStudAndLetsPartialConnection) {
  const CalcRun run = PrimaryBeamOnItsDeck();
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TStudConnection& c = run.r.Design.SteelConcrete->Connection;
  ASSERT_TRUE(c.Deck);
  const TDeckStudReduction& k = c.DeckReduction;
  EXPECT_TRUE(k.RibsParallel);
  EXPECT_DOUBLE_EQ(k.hscUsed, 100);
  ExpectPrinted(k.k, 0.614, 3);
  const double EcmScale = std::sqrt(22000 * std::pow(3.3, 0.3) / 31000);
  ExpectPrinted(0.614 * c.PRd2 / EcmScale, 45.27, 2);
  EXPECT_NEAR(c.PRd / EcmScale, 45.29, 0.005);
  EXPECT_DOUBLE_EQ(c.Pitch, 0);  // ribs along the beam do not hold the rows

  ASSERT_EQ(c.Partial.size(), 1u);
  const TPartialConnection& p = c.Partial[0];
  EXPECT_NEAR(p.Le, 9, 1e-9);
  EXPECT_EQ(p.EtaMinEquation, 12);
  ExpectPrinted(p.EtaMin, 0.520, 3);
  EXPECT_NEAR(p.Ncf, 2864.069, 1e-3);
  EXPECT_GE(p.Eta, p.EtaMin);
  EXPECT_GE(p.Nc, p.NcRequired - 1e-6);
  EXPECT_LE(run.r.Design.SteelConcrete->Spans.at(0).Eta, 1);
}
