#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

#include "cc_run.h"
#include "core/report.h"
#include "design/concrete_concrete/concrete_concrete.h"
#include "design/concrete_concrete/crack_width.h"
#include "design/stations.h"
#include "section/elastic.h"
#include "section/section.h"
#include "support/calc_error_text.h"
#include "support/check_records.h"

using namespace kambrel;
using namespace kambrel::testing_support;
using kambrel::test::RunCc;

namespace {

const double kAs4d20 = 4 * std::numbers::pi * 20 * 20 / 4;  // 1256,64 mm²

// The message of the calculation error of the changed defaults; "" when there is none.
std::string ErrorOf(const std::function<void(TInput&)>& change) {
  return CalcErrorText([&] { RunCc(change); });
}

}  // namespace

TEST(CcCrackWidth, CaseWorkedByHand) {
  // σs = 250 MPa, 4Ø20, c = 38, b = 300, h = 570, d = 522, x = 150, C40 (fctm = 3,5088 MPa,
  // Ecm = 35 220 MPa), EN 1992-1-1, 7.3.4:
  //   hc,ef = min(2,5·48; 420/3; 285) = 120 mm;  ρp,eff = 1256,64/(300·120) = 0,034907
  //   αe = 200 000/35 220 = 5,6785
  //   sr,max = 3,4·38 + 0,17·20/0,034907 = 129,2 + 97,40 = 226,60 mm
  //   Δε = (250 − 0,4·3,5088/0,034907·(1 + 5,6785·0,034907))/200 000 = 1,00911·10⁻³
  //        (above 0,6·250/200 000 = 0,75·10⁻³)
  //   wk = 226,60 · 1,00911·10⁻³ = 0,22867 mm
  const TCrackWidth w =
      CrackWidthCC(250, kAs4d20, 20, 38, 300, 570, 522, 150, ConcreteFctm(40), ConcreteEcm(40));
  EXPECT_NEAR(w.srMax, 226.603, 1e-3);
  EXPECT_NEAR(w.wk, 0.228667, 1e-5);
}

TEST(CcCrackWidth, EffectiveTensionDepthBranches) {
  // sr,max = 3,4·c + 0,17·φ·b·hc,ef/As reveals hc,ef (c = 0 here).
  struct Case {
    double h, d, x, hcEff;
  } cases[] = {
      {600, 560, 100, 100.0},  // 2,5·(h − d) for a shallow cover
      {600, 450, 420, 60.0},   // (h − x)/3 for a deep compression zone
      {600, 552, 300, 100.0},  // 2,5·48 = 120 against (600 − 300)/3 = 100
      {600, 540, 150, 150.0},  // 2,5·60 = (600 − 150)/3 = 150: equal candidates
  };
  for (const auto& k : cases) {
    const TCrackWidth w = CrackWidthCC(200, 1000, 20, 0, 300, k.h, k.d, k.x, 3, 33000);
    EXPECT_NEAR(w.srMax, 0.17 * 20 * 300 * k.hcEff / 1000, 1e-9) << k.h << " " << k.d;
  }
  // Below the minimum strain term: Δε = 0,6·σs/Es.
  const TCrackWidth low = CrackWidthCC(20, 1000, 20, 0, 300, 600, 560, 100, 3, 33000);
  EXPECT_NEAR(low.wk, low.srMax * 0.6 * 20 / 200000, 1e-12);
}

TEST(CcServiceability, EachStressCheckTakesItsOwnWorseModulus) {
  const auto run = RunCc();
  ASSERT_TRUE(run.results.Ok);
  const auto& c = run.ctx;
  const int st = c.SpanMaxSt[0];
  const double Mk = c.MkMax[st] * 1e6;
  double sigmaS[2], sigmaC[2];
  for (int k = 0; k < 2; ++k) {
    TSec s = c.SpanSec[0];
    SecSetCreep(s, k == 0 ? 1.0 : 1 + c.Inp.phi);
    TSecProps p;
    ElasticProps(s, true, p, 200000);
    sigmaS[k] = -StressAt(s, p, s.Bars[0].Mat, Mk, s.Bars[0].y);
    sigmaC[k] = StressAt(s, p, 1, Mk, s.H);
  }
  // The long-term section cracks deeper: more steel stress, less concrete stress.
  ASSERT_GT(sigmaS[1], sigmaS[0]);
  ASSERT_GT(sigmaC[0], sigmaC[1]);
  ASSERT_TRUE(run.results.Design.ConcreteConcrete.has_value());
  const TCcSpanStresses& span = run.results.Design.ConcreteConcrete->Serviceability.Spans[0];
  EXPECT_NEAR(span.SigmaS, sigmaS[1], 1e-12 * sigmaS[1]);
  EXPECT_NEAR(span.SigmaC, sigmaC[0], 1e-12 * sigmaC[0]);
  EXPECT_DOUBLE_EQ(span.Mk, c.MkMax[st]);
}

TEST(CcServiceability, ChecksOfTheDefaultsInOrder) {
  const auto run = RunCc();
  const char* order[] = {
      "#2 Granično stanje uporabljivosti (GSU)",
      "#3 Naprezanja i širina pukotina",
      "Napuknuti presjek (stanje II); mjerodavna je nepovoljnija vrijednost za kratkotrajne "
      "(Ecm) i dugotrajne (Ecm/(1+{phi})) module.",
      "Tlak u betonu (karakt.) polje 1: {sigma}c = ",
      "Naprezanje armature (karakt.) polje 1: {sigma}s = ",
      "Tlak u betonu (nazovistalno) polje 1: {sigma}c = ",
      "Polje 1: {sigma}s,qp = ",
      "Širina pukotina polje 1: wk = ",
      "Tlak u betonu (karakt.) polje 3: ",
      "Širina pukotina polje 3: wk = ",
      "Tlak u betonu (karakt.) ležaj 2: {sigma}c = ",
      "Naprezanje armature (karakt.) ležaj 2: {sigma}s = ",
      "Širina pukotina ležaj 2: wk = ",
      "Širina pukotina ležaj 3: wk = ",
  };
  int last = -1;
  for (const char* prefix : order) {
    const int k = FindLine(run.lines, prefix);
    EXPECT_GT(k, last) << prefix;
    last = k;
  }
  // At supports neither the quasi-permanent concrete check nor the σs,qp line.
  EXPECT_EQ(CountLines(run.lines, "Tlak u betonu (nazovistalno) ležaj"), 0);
  EXPECT_EQ(CountLines(run.lines, "Ležaj 2: {sigma}s,qp"), 0);
  // Limits (EN 1992-1-1, 7.2 and 7.3.1): 0,6·fckP = 0,6·30 in the span, 0,6·fckG = 0,6·40 at
  // the support, 0,45·fckP, 0,8·fyk = 0,8·500 and wmax = 0,3 mm.
  const struct {
    const char* name;
    const char* symbol;
    double Rd;
  } limits[] = {
      {"Tlak u betonu (karakt.) polje 1", "0,6fck", 0.6 * 30},
      {"Tlak u betonu (karakt.) ležaj 2", "0,6fck", 0.6 * 40},
      {"Tlak u betonu (nazovistalno) polje 1", "0,45fck", 0.45 * 30},
      {"Naprezanje armature (karakt.) ležaj 2", "0,8fyk", 0.8 * 500},
      {"Širina pukotina ležaj 3", "wmax", 0.3},
  };
  for (const auto& l : limits) {
    const TCheckValues v = ValuesOf(run.results.Checks, l.name);
    EXPECT_EQ(v.RdSymbol, l.symbol) << l.name;
    EXPECT_DOUBLE_EQ(v.Rd, l.Rd) << l.name;
  }
}

TEST(CcServiceability, HoggingSpanShowsNoSteelStressAndNoCrack) {
  // A short span between two long ones hogs everywhere: the bottom bars are compressed,
  // σs = max(0, compression) = 0 and the negative crack width is reported as 0.
  const auto run = RunCc([](TInput& in) { in.Rasponi = {8, 1.5, 8}; });
  ASSERT_TRUE(run.results.Ok);
  ASSERT_LT(run.ctx.MkMax[run.ctx.SpanMaxSt[1]], 0);
  ASSERT_TRUE(run.results.Design.ConcreteConcrete.has_value());
  const TCcSpanStresses& span = run.results.Design.ConcreteConcrete->Serviceability.Spans[1];
  EXPECT_EQ(span.SigmaS, 0);
  EXPECT_LT(span.SigmaSQp, 0);
  EXPECT_EQ(span.wk, 0);
  EXPECT_EQ(FirstLine(run.lines, "Polje 2: {sigma}s,qp = -").empty(), false);
  EXPECT_EQ(ValuesOf(run.results.Checks, "Širina pukotina polje 2").Ed, 0);
}

TEST(CcServiceability, SupportRecordsOfTheDefaults) {
  // Interior supports 2 and 3 only; the slab bars over beff = 1490 mm:
  // (565 + 393)·1,49 = 1427,42 mm². The characteristic support moment is the hogging
  // envelope next to the support, the quasi-permanent one smaller (ψ2 = 0,3 < 1).
  const auto run = RunCc();
  ASSERT_TRUE(run.results.Ok);
  ASSERT_TRUE(run.results.Design.ConcreteConcrete.has_value());
  const TCcServiceability& rec = run.results.Design.ConcreteConcrete->Serviceability;
  EXPECT_DOUBLE_EQ(rec.wMax, 0.3);
  ASSERT_EQ(rec.Spans.size(), 3u);
  ASSERT_EQ(rec.Supports.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const TCcSupportStresses& s = rec.Supports[k];
    EXPECT_EQ(s.Support, k + 1);
    EXPECT_NEAR(s.As, 1427.42, 1e-9);
    EXPECT_DOUBLE_EQ(s.Mk, SupportMin(run.ctx, run.ctx.MkMin, k + 1));
    EXPECT_LT(s.Mk, s.Mqp);
    EXPECT_LT(s.Mqp, 0);
    EXPECT_GT(s.SigmaS, s.SigmaSQp);
    EXPECT_GT(s.wk, 0);
    // Its check compares the recorded crack width with the limit.
    const TCheckValues w =
        ValuesOf(run.results.Checks, "Širina pukotina ležaj " + std::to_string(k + 2));
    EXPECT_EQ(w.Ed, s.wk);
    EXPECT_EQ(w.Rd, rec.wMax);
  }
}

TEST(CcServiceability, MissingTensionReinforcementStopsWithItsPlace) {
  EXPECT_EQ(ErrorOf([](TInput& in) { in.nBar = 0; }),
            "nema vlačne armature za proračun širine pukotina u polju 1 (broj ili promjer donjih "
            "šipki grede je 0).");
  EXPECT_NE(ErrorOf([](TInput& in) { in.dBar = 0; }).find("u polju 1 "), std::string::npos);
  EXPECT_EQ(ErrorOf([](TInput& in) {
              in.Rasponi = {6};
              in.ClampR = true;
              in.AsTop = 0;
              in.AsBot = 0;
            }),
            "nema vlačne armature za proračun širine pukotina nad ležajem 2 (gornja i donja "
            "armatura ploče su 0).");
}

TEST(CcStiffness, UncrackedBelowTheCrackingMoment) {
  const auto run = RunCc();
  ASSERT_TRUE(run.results.Ok);
  const auto& c = run.ctx;
  // M = 0: ζ = 0 and EI is the uncracked short-term stiffness of the analysis.
  for (int i = 0; i < c.nSpans; ++i)
    EXPECT_NEAR(CcEffectiveEI(run.ctx, i, 0, 1, 1.0), c.SpanEI[i], 1e-9);
  // Long-term: the uncracked section with Ecm/(1 + φ).
  TSec s = c.SpanSec[0];
  SecSetCreep(s, 3.5);
  TSecProps p;
  ElasticProps(s, false, p, 200000);
  EXPECT_NEAR(CcEffectiveEI(run.ctx, 0, 0, 3.5, 0.5), 200000 * p.I * 1e-9, 1e-9);
  EXPECT_LT(CcEffectiveEI(run.ctx, 0, 0, 3.5, 0.5), c.SpanEI[0]);
}

TEST(CcStiffness, InterpolationAboveTheCrackingMoment) {
  // Span 1 of the defaults by hand, in steel units (Eref = 200 000 MPa): beff =
  // 300 + 2·(0,2·1100 + 0,1·0,85·7000) = 1930 mm; precast C40 300×450, slab C30
  // 1930×150 above it; 4Ø20 at 30 + 8 + 10 = 48 mm, slab bars 565 and 393 mm²/m
  // over beff at 600 − 25 − 6 = 569 and 450 + 25 + 6 = 481 mm.
  const double Eref = 200000, nb = ConcreteEcm(40) / Eref, ns = ConcreteEcm(30) / Eref;
  const struct {
    double y, As;
  } bars[] = {{48, 4 * std::numbers::pi * 20 * 20 / 4}, {481, 393 * 1.93}, {569, 565 * 1.93}};
  double A = nb * 300 * 450 + ns * 1930 * 150, S = nb * 300 * 450 * 225 + ns * 1930 * 150 * 525;
  for (const auto& b : bars) A += b.As, S += b.As * b.y;
  const double yI = S / A;  // 421,3 mm
  double II = nb * 300 * (450.0 * 450 * 450 / 12 + 450 * (225 - yI) * (225 - yI)) +
              ns * 1930 * (150.0 * 150 * 150 / 12 + 150 * (525 - yI) * (525 - yI));
  for (const auto& b : bars) II += b.As * (b.y - yI) * (b.y - yI);
  // Cracked: the axis lies in the slab, at depth u below its top, where
  // ns·1930·u²/2 + Σ As·(y − 600 + u) = 0.
  const double k = ns * 1930;
  double sumAs = 0, sumAsY = 0;
  for (const auto& b : bars) sumAs += b.As, sumAsY += b.As * (b.y - 600);
  const double u = (-sumAs + std::sqrt(sumAs * sumAs - 2 * k * sumAsY)) / k;
  const double yII = 600 - u;  // 537,3 mm
  ASSERT_GT(yII, 450);
  double III = k * u * u * u / 3;
  for (const auto& b : bars) III += b.As * (b.y - yII) * (b.y - yII);
  const double EI1 = Eref * II * 1e-9, EI2 = Eref * III * 1e-9;  // 423 827 and 66 079 kNm²
  // Cracking at the bottom fibre of the precast beam: Mcr = fctm·(Eref/Ecm)·II/yI = 100,2 kNm.
  const double Mcr = ConcreteFctm(40) * (Eref / ConcreteEcm(40)) * II / yI * 1e-6;

  const auto run = RunCc();
  ASSERT_TRUE(run.results.Ok);
  EXPECT_NEAR(CcEffectiveEI(run.ctx, 0, 0.99 * Mcr, 1, 1.0), EI1, 1e-9 * EI1);
  EXPECT_NEAR(run.ctx.SpanEI[0], EI1, 1e-9 * EI1);
  // Just above Mcr ζ = 1 − 1/1,01² = 0,0197 is small, yet the cracked flexibility is
  // 6,4 times the uncracked one: EI = 1/(0,0197/EIII + 0,9803/EII) ≈ 0,89·EII.
  const double zeta = 1 - 1 / (1.01 * 1.01);
  EXPECT_NEAR(CcEffectiveEI(run.ctx, 0, 1.01 * Mcr, 1, 1.0), 1 / (zeta / EI2 + (1 - zeta) / EI1),
              1e-9 * EI1);
  // At M = 10·Mcr with β = 1: ζ = 1 − 0,1² = 0,99.
  EXPECT_NEAR(CcEffectiveEI(run.ctx, 0, 10 * Mcr, 1, 1.0), 1 / (0.99 / EI2 + 0.01 / EI1),
              1e-9 * EI2);
  // The sign of the moment does not matter; β = 0,5 (sustained load) leaves less
  // tension stiffening, hence a softer span.
  EXPECT_DOUBLE_EQ(CcEffectiveEI(run.ctx, 0, -3 * Mcr, 1, 1.0),
                   CcEffectiveEI(run.ctx, 0, 3 * Mcr, 1, 1.0));
  EXPECT_LT(CcEffectiveEI(run.ctx, 0, 3 * Mcr, 1, 0.5), CcEffectiveEI(run.ctx, 0, 3 * Mcr, 1, 1.0));
}
