// Gamma method of EN 1995-1-1, Annex B, against hand calculations.
#include <cmath>
#include <gtest/gtest.h>

#include "design/context.h"
#include "design/timber_concrete/timber_concrete.h"
#include "timber_fixture.h"

namespace kambrel {
namespace {

using test::RunTimber;
using test::TimberDefaults;

// Default timber-concrete beam on one hinged span of 5.5 m:
//   slab beff = 800 mm (the T-beam rule is bounded by B), hc = 80: A1 = 64 000 mm²,
//   I1 = 800·80³/12 = 34 133 333 mm⁴; timber 160×360: A2 = 57 600 mm², I2 = 622 080 000 mm⁴;
//   E1 = Ecm(C25) = 22 000·(33/10)^0.3 = 31 475.81 MPa; E2 = 11 500 MPa.
TEST(GammaProps, HandCalculationOfOneHingedSpan) {
  TInput in = TimberDefaults();
  in.Rasponi = {5.5};
  const auto run = RunTimber(in);
  ASSERT_TRUE(run.r.Ok);

  // Serviceability, s = 200 mm: K = 2·12 000 = 24 000 N/mm, l = L = 5 500 mm.
  //   γ1 = 1/(1 + π²·31 475.81·64 000·200/(24 000·5 500²)) = 0.154 390
  //   r = 40 + 180 = 220; a2 = γ1·E1·A1·r/(γ1·E1·A1 + E2·A2) = 70.292; a1 = 149.708
  //   EIef = γ1·E1·A1·a1² + E1·I1 + E2·I2 + E2·A2·a2² = 18 471.74 kNm²
  TGammaSec g;
  GammaProps(run.ctx, 0, false, g, 200.0, 1.0, 1.0, 1.0);
  EXPECT_NEAR(g.E1, 31475.806, 1e-3);
  EXPECT_DOUBLE_EQ(g.E2, 11500.0);
  EXPECT_DOUBLE_EQ(g.A1, 64000.0);
  EXPECT_NEAR(g.I1, 34133333.333, 1e-3);
  EXPECT_DOUBLE_EQ(g.A2, 57600.0);
  EXPECT_DOUBLE_EQ(g.I2, 622080000.0);
  EXPECT_NEAR(g.gamma1, 0.1543903, 1e-6);
  EXPECT_NEAR(g.a1, 149.7085, 1e-3);
  EXPECT_NEAR(g.a2, 70.2915, 1e-3);
  EXPECT_NEAR(g.EIef * 1e-9, 18471.736, 1e-2);
}

TEST(GammaProps, UltimateSlipModulusRestrainedLengthAndInterlayer) {
  TInput in = TimberDefaults();
  in.Rasponi = {5.5};
  in.ClampL = true;  // l = 0.8·5 500 = 4 400 mm; beff stays 800 mm
  in.tInter = 30;    // r = 40 + 30 + 180 = 250 mm
  const auto run = RunTimber(in);
  ASSERT_TRUE(run.r.Ok);

  // Ku = 2/3·24 000 = 16 000 N/mm, s = 200:
  //   γ1 = 1/(1 + π²·31 475.81·64 000·200/(16 000·4 400²)) = 0.072 270
  //   a2 = 45.046, a1 = 204.954, EIef = 15 687.87 kNm² (the interlayer adds lever arm only)
  TGammaSec g;
  GammaProps(run.ctx, 0, true, g, 200.0, 1.0, 1.0, 1.0);
  EXPECT_NEAR(g.gamma1, 0.0722704, 1e-6);
  EXPECT_NEAR(g.a1, 204.9543, 1e-3);
  EXPECT_NEAR(g.a2, 45.0457, 1e-3);
  EXPECT_NEAR(g.EIef * 1e-9, 15687.868, 1e-2);
}

TEST(GammaProps, DivisorsScaleModuliAndSlipModulus) {
  TInput in = TimberDefaults();
  in.Rasponi = {5.5};
  const auto run = RunTimber(in);
  ASSERT_TRUE(run.r.Ok);
  TGammaSec a, b;
  GammaProps(run.ctx, 0, false, a, 200.0, 1.0, 1.0, 1.0);
  // Halving every modulus and the slip modulus halves EIef and keeps γ1 and the axis.
  GammaProps(run.ctx, 0, false, b, 200.0, 2.0, 2.0, 2.0);
  EXPECT_DOUBLE_EQ(b.E1, a.E1 / 2);
  EXPECT_DOUBLE_EQ(b.E2, a.E2 / 2);
  EXPECT_NEAR(b.gamma1, a.gamma1, 1e-12);
  EXPECT_NEAR(b.a2, a.a2, 1e-9);
  EXPECT_NEAR(b.EIef, a.EIef / 2, a.EIef * 1e-12);
  // The 2/3 of the ultimate state equals a slip-modulus divisor of 1.5.
  GammaProps(run.ctx, 0, true, a, 200.0, 1.0, 1.0, 1.0);
  GammaProps(run.ctx, 0, false, b, 200.0, 1.0, 1.0, 1.5);
  EXPECT_NEAR(a.gamma1, b.gamma1, 1e-12);
}

TEST(GammaProps, LimitsOfRigidAndLooseConnection) {
  TInput in = TimberDefaults();
  in.Rasponi = {5.5};
  const double E1 = 22000 * std::pow(3.3, 0.3), E2 = 11500;
  const double EA1 = E1 * 64000, EA2 = E2 * 57600;
  const double EI0 = E1 * 34133333.333333 + E2 * 622080000.0;
  const double r = 220;

  in.Kser = 1e15;  // rigid: the full composite section
  auto run = RunTimber(in);
  ASSERT_TRUE(run.r.Ok);
  TGammaSec g;
  GammaProps(run.ctx, 0, false, g, 100.0, 1.0, 1.0, 1.0);
  EXPECT_NEAR(g.gamma1, 1.0, 1e-6);
  EXPECT_NEAR(g.EIef, EI0 + EA1 * EA2 / (EA1 + EA2) * r * r, 1e-5 * g.EIef);

  // Nearly no slip modulus: the two parts bend on their own. (GammaProps alone, since the
  // whole calculation with such a loose connection would size the fasteners at 20 mm.)
  run.ctx.Inp.Kser = 1e-6;
  GammaProps(run.ctx, 0, false, g, 100.0, 1.0, 1.0, 1.0);
  EXPECT_LT(g.gamma1, 1e-9);
  EXPECT_NEAR(g.EIef, EI0, 1e-6 * EI0);
}

TEST(GammaLength, WholeSpanWhenHingedEightTenthsWhenRestrained) {
  struct Case {
    TDoubleArr spans;
    bool clampL, clampR;
    TDoubleArr expected;  // [mm]
  };
  const Case cases[] = {
      {{5.5}, false, false, {5500}},
      {{5.5}, true, false, {4400}},
      {{5.5}, false, true, {4400}},
      {{4.0, 6.0}, false, false, {3200, 4800}},
      {{4.0, 5.0, 6.0}, false, false, {3200, 4000, 4800}},
  };
  for (const Case& c : cases) {
    TInput in = TimberDefaults();
    in.Rasponi = c.spans;
    in.ClampL = c.clampL;
    in.ClampR = c.clampR;
    const auto run = RunTimber(in);
    ASSERT_TRUE(run.r.Ok);
    for (std::size_t i = 0; i < c.spans.size(); ++i)
      EXPECT_DOUBLE_EQ(GammaLength(run.ctx, static_cast<int>(i)), c.expected[i])
          << "spans " << c.spans.size() << " span " << i;
  }
}

TEST(GammaSection, LongTermStatesAreSofterThanShortTermOnes) {
  const auto run = RunTimber(TimberDefaults());
  ASSERT_TRUE(run.r.Ok);
  TGammaSec st[6];
  for (int s = 0; s < 6; ++s) GammaSection(run.ctx, 0, s, st[s], 187.5);

  // Serviceability uses the full Kser, the ultimate state 2/3 of it.
  EXPECT_GT(st[2].gamma1, st[0].gamma1);
  EXPECT_GT(st[2].EIef, st[0].EIef);
  for (int s : {1, 3, 4}) {
    EXPECT_LT(st[s].EIef, st[0].EIef) << "state " << s;
    EXPECT_LT(st[s].E1, st[0].E1) << "state " << s;
    EXPECT_LT(st[s].E2, st[0].E2) << "state " << s;
  }
  // The permanent load creeps with the whole φ and kdef, the variable load with ψ2 of them.
  EXPECT_LT(st[3].EIef, st[4].EIef);
  EXPECT_NEAR(st[3].E1, st[0].E1 / 3.5, 1e-9);   // 1 + φ
  EXPECT_NEAR(st[3].E2, 11500 / 1.6, 1e-9);      // 1 + kdef
  EXPECT_NEAR(st[4].E1, st[0].E1 / 1.75, 1e-9);  // 1 + ψ2·φ
  EXPECT_NEAR(st[4].E2, 11500 / 1.18, 1e-9);     // 1 + ψ2·kdef
  // Any state past 4 is the long-term variable-load state.
  EXPECT_DOUBLE_EQ(st[5].EIef, st[4].EIef);
}

TEST(GammaSection, WithoutCreepTheLongTermStatesEqualTheShortTermOnes) {
  TInput in = TimberDefaults();
  in.phi = 0;
  in.kdef = 0;
  const auto run = RunTimber(in);
  ASSERT_TRUE(run.r.Ok);
  TGammaSec g0, g1, g2, g3, g4;
  GammaSection(run.ctx, 1, 0, g0, 250.0);
  GammaSection(run.ctx, 1, 1, g1, 250.0);
  GammaSection(run.ctx, 1, 2, g2, 250.0);
  GammaSection(run.ctx, 1, 3, g3, 250.0);
  GammaSection(run.ctx, 1, 4, g4, 250.0);
  EXPECT_DOUBLE_EQ(g1.EIef, g0.EIef);
  EXPECT_DOUBLE_EQ(g3.EIef, g2.EIef);
  EXPECT_DOUBLE_EQ(g4.EIef, g2.EIef);
}

TEST(ConnectorForce, ShearFlowOfTheSlabSharedByTheRow) {
  const auto run = RunTimber(TimberDefaults());
  ASSERT_TRUE(run.r.Ok);
  TGammaSec g;
  GammaSection(run.ctx, 0, 0, g, 200.0);
  // EN 1995-1-1, (B.10): F = γ1·E1·A1·a1·s·V/EIef for the row, halved for nConn = 2.
  const double V = 20000;  // [N]
  const double row = g.gamma1 * g.E1 * g.A1 * g.a1 * 200.0 * V / g.EIef;
  EXPECT_NEAR(ConnectorForce(run.ctx.Inp, g, V, 200.0), row / 2, 1e-9 * row);
  EXPECT_DOUBLE_EQ(ConnectorForce(run.ctx.Inp, g, -V, 200.0),
                   ConnectorForce(run.ctx.Inp, g, V, 200.0));
  EXPECT_NEAR(ConnectorForce(run.ctx.Inp, g, V, 400.0), row, 1e-9 * row);
}

}  // namespace
}  // namespace kambrel
