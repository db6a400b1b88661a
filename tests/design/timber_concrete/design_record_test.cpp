// The record of the timber-concrete design against hand calculations of EN 1995-1-1
// (2.4.1, 2.4.3, Annex B) and against the equilibrium of the composite section.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "design/timber_concrete_record.h"
#include "timber_fixture.h"

namespace kambrel {
namespace {

using test::RunTimber;
using test::TimberDefaults;

TEST(TimberConcreteRecord, DesignStrengthsOfTheDefaultBeam) {
  const auto run = RunTimber(TimberDefaults());
  ASSERT_TRUE(run.r.Ok);
  ASSERT_TRUE(run.r.Design.TimberConcrete.has_value());
  EXPECT_FALSE(run.r.Design.SteelConcrete.has_value());
  const TTimberConcreteStrengths& f = run.r.Design.TimberConcrete->Strengths;
  // kmod = 0.8, γM = 1.25 (timber), 1.3 (fasteners); C24: fm,k = 24, ft,0,k = 19.2,
  // fc,0,k = 24, fv,k = 3.5 MPa; slab C25/30; Kser = 12 000 N/mm, Fv,Rk = 9 kN.
  const struct {
    const char* what;
    double value, expected;
  } cases[] = {
      {"kmod", f.kmod, 0.8},
      {"gammaM", f.gammaM, 1.25},
      {"gammaMFastener", f.gammaMFastener, 1.3},
      {"kdef", f.kdef, 0.6},
      {"fm,d = 0.8·24/1.25", f.fmd, 15.36},
      {"ft,0,d = 0.8·19.2/1.25", f.ft0d, 12.288},
      {"fc,0,d = 0.8·24/1.25", f.fc0d, 15.36},
      {"fv,d = 0.8·3.5/1.25", f.fvd, 2.24},
      {"fcd = 25/1.5", f.fcd, 16.666667},
      // fctk,0.05 = 0.7·0.3·25^(2/3) = 1.795 MPa (EN 1992-1-1, Table 3.1)
      {"fctd = 1.795/1.5", f.fctd, 1.196983},
      {"Kser", f.Kser, 12000},
      {"Ku = 2/3·Kser", f.Ku, 8000},
      {"Fv,Rd = 0.8·9/1.3 [kN]", f.FvRd, 5.538462},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-6) << c.what;
}

// One hinged span of 5.5 m with the spacing given: smin = 200, smax = 2·200 = 400,
// sef = 0.75·200 + 0.25·400 = 250 mm; l = L = 5 500 mm (EN 1995-1-1, Annex B).
//   Slab beff = 800, hc = 80: A1 = 64 000 mm², I1 = 34 133 333 mm⁴;
//   timber 160×360: A2 = 57 600 mm², I2 = 622 080 000 mm⁴; r = 40 + 180 = 220 mm.
//   Ecm(C25/30) = 22 000·3.3^0.3 = 31 475.8 MPa, E0,mean = 11 500 MPa.
//   Row of 2 fasteners, ultimate slip modulus Ku = 2/3·2·12 000 = 16 000 N/mm.
// t = 0:
//   (B.5) γ1 = 1/(1 + π²·31 475.8·64 000·250/(16 000·5 500²)) = 1/(1 + 10.2695) = 0.088735
//   (B.6) a2 = γ1·E1·A1·r/(γ1·E1·A1 + E2·A2) = 46.752 mm, a1 = 220 − 46.752 = 173.248 mm
//   (B.1) EIef = γ1·E1·A1·a1² + E1·I1 + E2·I2 + E2·A2·a2²
//              = 5 365.22 + 1 074.37 + 7 153.92 + 1 447.83 = 15 041.35 kNm²
// t = ∞ (ψ2 = 0.3, φ = 2.5, kdef = 0.6): E1 = 31 475.8/1.75 = 17 986.17 MPa,
//   E2 = 11 500/1.18 = 9 745.76 MPa, K = 16 000/1.36 = 11 764.71 N/mm:
//   γ1 = 1/(1 + 7.98090) = 0.111347; a2 = 40.895 mm, a1 = 179.105 mm;
//   EIef = 4 111.64 + 613.93 + 6 062.64 + 938.80 = 11 727.02 kNm²
TEST(TimberConcreteRecord, EffectiveStiffnessOfASpanByTheGammaMethod) {
  TInput in = TimberDefaults();
  in.Rasponi = {5.5};
  in.sUser = 200;
  const auto run = RunTimber(in);
  ASSERT_TRUE(run.r.Ok);
  const TTimberConcreteConnection& conn = run.r.Design.TimberConcrete->Connection;
  EXPECT_TRUE(conn.GivenSpacing);
  ASSERT_EQ(conn.Spans.size(), 1u);
  const TTimberConcreteSpan& span = conn.Spans[0];
  EXPECT_DOUBLE_EQ(span.beff, 800.0);
  EXPECT_DOUBLE_EQ(span.sMin, 200.0);
  EXPECT_DOUBLE_EQ(span.sMax, 400.0);
  EXPECT_DOUBLE_EQ(span.sEf, 250.0);

  const struct {
    const char* state;
    const TGammaStiffness& g;
    double gamma1, a1, a2, EIef;
  } cases[] = {
      {"t = 0", span.ShortTerm, 0.0887347, 173.2482, 46.7518, 15041.347},
      {"t = inf", span.LongTerm, 0.1113474, 179.1052, 40.8948, 11727.016},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.g.gamma1, c.gamma1, 1e-6) << c.state;
    EXPECT_NEAR(c.g.a1, c.a1, 1e-3) << c.state;
    EXPECT_NEAR(c.g.a2, c.a2, 1e-3) << c.state;
    EXPECT_NEAR(c.g.EIef, c.EIef, 1e-2) << c.state;
  }
}

// The stresses of the gamma method (B.7), (B.8) must hold the design moment: the
// normal forces of the parts are equal, N = σ1·A1 = σ2·A2, and
// M = N·r + M1 + M2 with Mi = σm,i·b·h²/6 (each part bending about its own axis).
// The fastener force (B.10) is the shear flow V·N/M over the spacing, and (B.9)
// with E2/EIef = σm,2/(0.5·ht·M) and h = ht/2 + a2 = ht/2·(1 + σ2/σm,2) gives
// τ2 = ht/4·(1 + σ2/σm,2)²·σm,2·V/M.
TEST(TimberConcreteRecord, StressesForcesAndShearAreInEquilibrium) {
  struct Case {
    const char* what;
    TDoubleArr spans;
    bool clampR;
    double tInter;
    int nConn;
  };
  const Case cases[] = {
      {"default", {5.5, 5.5}, false, 0, 2},
      {"three spans, clamped, interlayer", {4.5, 6.0, 4.5}, true, 30, 3},
  };
  for (const Case& k : cases) {
    TInput in = TimberDefaults();
    in.Rasponi = k.spans;
    in.ClampR = k.clampR;
    in.tInter = k.tInter;
    in.nConn = k.nConn;
    const auto run = RunTimber(in);
    ASSERT_TRUE(run.r.Ok) << k.what;
    const TTimberConcreteDesign& d = *run.r.Design.TimberConcrete;
    const double A2 = in.bt * in.ht, W2 = in.bt * in.ht * in.ht / 6.0;
    const double r = in.hc / 2.0 + in.tInter + in.ht / 2.0;
    for (const TTimberUltimateState* u : {&d.ShortTerm, &d.LongTerm}) {
      ASSERT_EQ(u->Spans.size(), k.spans.size()) << k.what;
      ASSERT_EQ(u->Shear.size(), k.spans.size()) << k.what;
      for (std::size_t i = 0; i < k.spans.size(); ++i) {
        const TTimberSpanSection& s = u->Spans[i];
        const double beff = d.Connection.Spans[i].beff;
        const double A1 = beff * in.hc, W1 = beff * in.hc * in.hc / 6.0;
        const double N = s.Sigma1 * A1;  // [N]
        const double M = s.MEd * 1e6;    // [N·mm]
        const std::string at = std::string(k.what) + ", span " + std::to_string(i);
        EXPECT_GT(M, 0) << at;
        EXPECT_NEAR(N, s.SigmaT2 * A2, 1e-9 * N) << at;
        EXPECT_NEAR(N * r + s.SigmaM1 * W1 + s.SigmaM2 * W2, M, 1e-9 * M) << at;
        EXPECT_NEAR(s.SigmaCTop, s.Sigma1 + s.SigmaM1, 1e-12) << at;
        EXPECT_NEAR(s.SigmaCBottom, s.Sigma1 - s.SigmaM1, 1e-12) << at;

        const TTimberShearCheck& v = u->Shear[i];
        const double flow = N / M;  // shear flow per unit of shear force [1/mm]
        EXPECT_NEAR(v.FSupportZone * 1000.0 * in.nConn,
                    v.VEd * 1000.0 * flow * d.Connection.Spans[i].sMin, 1e-9 * v.FSupportZone * 1e3)
            << at;
        EXPECT_NEAR(v.FMiddleZone * 1000.0 * in.nConn,
                    v.VEdMiddle * 1000.0 * flow * d.Connection.Spans[i].sMax,
                    1e-9 * v.FMiddleZone * 1e3)
            << at;
        const double q = 1.0 + s.SigmaT2 / s.SigmaM2;
        EXPECT_NEAR(v.Tau2, in.ht / 4.0 * q * q * s.SigmaM2 * v.VEd * 1000.0 / M, 1e-9 * v.Tau2)
            << at;
        EXPECT_NEAR(v.EtaSupportZone, v.FSupportZone / d.Strengths.FvRd, 1e-12) << at;
        EXPECT_NEAR(v.EtaTau, v.Tau2 / 0.67 / d.Strengths.fvd, 1e-12) << at;
      }
      // Over a support the slab's tension, carried by the reinforcement at fyk/1.15,
      // balances the timber's compression.
      for (const TTimberSupportSection& s : u->Supports) {
        const std::string at = std::string(k.what) + ", support " + std::to_string(s.Support);
        EXPECT_LT(s.MEd, 0) << at;
        const double Ns = s.AsRequired * in.fyk / 1.15;
        EXPECT_NEAR(Ns, s.SigmaC2 * A2, 1e-9 * Ns) << at;
        EXPECT_NEAR(s.EtaAs, s.AsRequired / s.AsProvided, 1e-12) << at;
        // (6.19): (σc,2/fc,0,d)² + σm,2/fm,d
        const double c = s.SigmaC2 / d.Strengths.fc0d;
        EXPECT_NEAR(s.EtaTimber, c * c + s.SigmaM2 / d.Strengths.fmd, 1e-12) << at;
      }
    }
    // Restrained supports: the interior ones, and the clamped right end.
    const std::size_t restrained = k.spans.size() - 1 + (k.clampR ? 1 : 0);
    EXPECT_EQ(d.ShortTerm.Supports.size(), restrained) << k.what;
    EXPECT_EQ(d.LongTerm.Supports.size(), restrained) << k.what;
  }
}

}  // namespace
}  // namespace kambrel
