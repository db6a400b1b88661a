#include "section/resistance.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "section/elastic.h"
#include "section/section.h"

using namespace kambrel;

namespace {

TMat Steel(double fd, int kind = kStructuralSteel, double E = 210000) {
  TMat m;
  MakeSteel(kind, m, fd, 1.0, E);
  return m;
}

TMat Concrete(double fck) {
  TMat m;
  MakeConcrete(m, fck, 1.5, 1.0);
  return m;
}

// Steel rectangle 10 mm wide, 100 mm high, fd = 235 MPa, tagged as a web.
TSec SteelRectangle() {
  TSec s;
  SecAddMat(s, Steel(235));
  SecAddLayer(s, 0, kTagWeb, 0, 100, 10);
  return s;
}

}  // namespace

TEST(PlasticMoment, SteelRectangle) {
  TSec s = SteelRectangle();
  double x, Nc, Ns;
  const double Mpl = PlasticMoment(s, x, Nc, Ns);
  EXPECT_NEAR(x, 50, 1e-9);
  EXPECT_NEAR(Mpl, 235.0 * 10 * 100 * 100 / 4, 1e-6);
  EXPECT_EQ(Nc, 0);
  EXPECT_EQ(Ns, 0);

  SecSetWebFactor(s, 0.5);
  EXPECT_NEAR(PlasticMoment(s), 235.0 * 10 * 100 * 100 / 8, 1e-6);
}

TEST(PlasticMoment, BarAtTheAxisCarriesNothing) {
  TSec s = SteelRectangle();
  SecAddMat(s, Steel(435, kReinforcement));
  SecAddBar(s, 1, 50, 100, 12);
  double x, Nc, Ns;
  const double Mpl = PlasticMoment(s, x, Nc, Ns);
  EXPECT_NEAR(x, 50, 1e-9);
  EXPECT_EQ(Ns, 0);
  EXPECT_NEAR(Mpl, 235.0 * 10 * 100 * 100 / 4, 1e-6);
}

TEST(PlasticForces, CompressionAndTensionOfTheBlocks) {
  // Steel 10×100 (fd 235) under a slab 1000×50 of C30 (0,85·20 MPa), bar below 40.
  TSec s = SteelRectangle();
  SecAddMat(s, Concrete(30));
  SecAddMat(s, Steel(435, kReinforcement));
  SecAddLayer(s, 1, kTagSlab, 100, 150, 1000);
  SecAddBar(s, 2, 30, 100, 12);
  const TPlasticForces f = PlasticForces(s, 40);
  EXPECT_NEAR(f.C, 60 * 10 * 235.0 + 50 * 1000 * 17.0, 1e-6);
  EXPECT_NEAR(f.T, 40 * 10 * 235.0 + 100 * 435.0, 1e-6);
  // Concrete below the axis takes no tension; the bar above the axis no compression.
  const TPlasticForces g = PlasticForces(s, 140);
  EXPECT_NEAR(g.C, 10 * 1000 * 17.0, 1e-6);
  EXPECT_NEAR(g.T, 100 * 10 * 235.0 + 100 * 435.0, 1e-6);
}

TEST(PlasticMoment, AxisInTheSlab) {
  // Steel plate 10×300 (fd 355) under a slab 1000×100 of C30: the whole steel
  // is in tension, T = 3000·355 N; the slab block has depth a = T/(0,85·20·1000).
  TSec s;
  SecAddMat(s, Steel(355));
  SecAddMat(s, Concrete(30));
  SecAddLayer(s, 0, kTagWeb, 0, 300, 10);
  SecAddLayer(s, 1, kTagSlab, 300, 400, 1000);
  const double T = 3000 * 355.0;
  const double a = T / (0.85 * 20 * 1000);
  double x, Nc, Ns;
  const double Mpl = PlasticMoment(s, x, Nc, Ns);
  EXPECT_NEAR(x, 400 - a, 1e-6);
  EXPECT_NEAR(Nc, T, 1e-3);
  EXPECT_EQ(Ns, 0);
  EXPECT_NEAR(Mpl, T * ((400 - a / 2) - 150), 1e-3 * T);
  EXPECT_LT(ElasticMoment(s, false), Mpl);
}

TEST(ElasticMoment, SteelRectangleReachesFyAtTheEdge) {
  const TSec s = SteelRectangle();
  EXPECT_NEAR(ElasticMoment(s, false), 235.0 * 10 * 100 * 100 / 6, 1e-3);
  EXPECT_NEAR(ElasticMoment(s, true), 235.0 * 10 * 100 * 100 / 6, 1e-3);
}

TEST(ElasticMoment, CrackedReinforcedConcreteRectangle) {
  // Concrete 300×500 (C30) with a bar row As = 1500 at d = 450 (fd = 500/1,15).
  // Cracked section in concrete units: b·x²/2 = αe·As·(d − x),
  // Ic = b·x³/3 + αe·As·(d − x)²; Mel = min(0,85·fcd·Ic/x, fyd·Ic/(αe·(d − x))).
  TSec s;
  SecAddMat(s, Concrete(30));
  TMat rebar;
  MakeSteel(kReinforcement, rebar, 500, 1.15, 200000);
  SecAddMat(s, rebar);
  SecAddLayer(s, 0, kTagBeamBody, 0, 500, 300);
  SecAddBar(s, 1, 50, 1500, 20);
  const double ae = 200000 / ConcreteEcm(30);
  const double b = 300, As = 1500, d = 450;
  const double x = (-ae * As + std::sqrt(ae * ae * As * As + 2 * b * ae * As * d)) / b;
  const double Ic = b * x * x * x / 3 + ae * As * (d - x) * (d - x);
  const double Mel = std::min(0.85 * 20 * Ic / x, 500 / 1.15 * Ic / (ae * (d - x)));
  EXPECT_NEAR(ElasticMoment(s, true), Mel, 1e-6 * Mel);
}

TEST(ElasticMoment, NoCheckableFibreGivesTheStartValue) {
  // A concrete layer entirely in tension is not checked: nothing governs.
  TSec s;
  SecAddMat(s, Concrete(30));
  EXPECT_EQ(ElasticMoment(s, false), 1e30);
}

// The plastic neutral axis is the one 80 plain halvings reach, to the bit,
// although the halvings stop once they no longer move it.
TEST(PlasticMoment, AxisEqualsThePlainBisection) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 300; ++k) {
    TSec s;
    SecAddMat(s, Steel(200 + 300 * u(rng)));
    SecAddMat(s, Concrete(20 + 70 * u(rng)));
    SecAddMat(s, Steel(435, kReinforcement, 200000));
    const double tf = 5 + 30 * u(rng), hw = 100 + 800 * u(rng), hc = 50 + 250 * u(rng);
    SecAddLayer(s, 0, kTagFlange, 0, tf, 100 + 300 * u(rng));
    SecAddLayer(s, 0, kTagWeb, tf, tf + hw, 5 + 15 * u(rng));
    SecAddLayer(s, 0, kTagFlange, tf + hw, 2 * tf + hw, 100 + 300 * u(rng));
    SecAddLayer(s, 1, kTagSlab, 2 * tf + hw, 2 * tf + hw + hc, 500 + 3000 * u(rng));
    SecAddBar(s, 2, 2 * tf + hw + hc - 30, 3000 * u(rng), 12);
    if (k % 2) s.Layers[1].Fac = u(rng);  // a web reduced for shear
    double lo = 0, hi = s.H;
    for (int step = 0; step < 80; ++step) {
      const double mid = (lo + hi) / 2;
      const TPlasticForces f = PlasticForces(s, mid);
      (f.C > f.T ? lo : hi) = mid;
    }
    double x, Nc, Ns;
    PlasticMoment(s, x, Nc, Ns);
    EXPECT_EQ(x, (lo + hi) / 2) << "section " << k;
  }
}
