#include "design/steel_concrete/steel_i_section.h"

#include <gtest/gtest.h>

#include "support/steel_i_plates.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

struct TExpected {
  const char* name;
  double TSteelIProps::*field;
  double value;
  double relTol;
};

void ExpectProps(const TSteelIProps& s, std::initializer_list<TExpected> cases) {
  for (const TExpected& c : cases)
    EXPECT_NEAR(s.*c.field, c.value, c.relTol * std::abs(c.value) + 1e-9) << c.name;
}

}  // namespace

TEST(SteelISection, DoublySymmetricPlates) {
  // Welded 400 × 200 × 16 / 10 (hw = 368):
  // Iz = 2·16·200³/12 + 368·10³/12 = 21 333 333 + 30 667 = 21 364 000 mm⁴
  // It = (2·200·16³ + 368·10³)/3 = 2 006 400/3 = 668 800 mm⁴
  // Iw = (If/2)·hs², If = 16·200³/12 = 10 666 667, hs = 384: 5 333 333·147 456 = 7,86432e11 mm⁶
  // Iy = 200·400³/12 − 190·368³/12 = 1 066 666 667 − 789 070 507 = 277 596 160 mm⁴
  // Wel = Iy/200 = 1 387 981 mm³; Wpl = 200·16·384 + 10·368²/4 = 1 228 800 + 338 560 = 1 567 360
  // mm³ zs = h/2, zj = 0.
  const TSteelIProps s = SteelIProps(kWelded400);
  ExpectProps(s, {{"A", &TSteelIProps::A, 10080, 1e-12},
                  {"Iz", &TSteelIProps::Iz, 21364000, 1e-12},
                  {"It", &TSteelIProps::It, 668800, 1e-12},
                  {"Iw", &TSteelIProps::Iw, 7.86432e11, 1e-12},
                  {"Iy", &TSteelIProps::Iy, 277596160, 1e-12},
                  {"WelY", &TSteelIProps::WelY, 277596160.0 / 200, 1e-12},
                  {"WplY", &TSteelIProps::WplY, 1567360, 1e-9},
                  {"zs", &TSteelIProps::zs, 200, 1e-12},
                  {"zc", &TSteelIProps::zc, 200, 1e-12}});
  EXPECT_NEAR(s.zj, 0, 1e-9);
}

TEST(SteelISection, MonoSymmetricPlates) {
  // Welded h = 500, top flange 250 × 20, bottom 150 × 12, web 468 × 8.
  // A = 5000 + 1800 + 3744 = 10 544 mm²; zc = (1800·6 + 3744·246 + 5000·490)/10 544 = 320,734
  // Iz = 20·250³/12 + 12·150³/12 + 468·8³/12 = 26 041 667 + 3 375 000 + 19 968 = 29 436 635 mm⁴
  // It = (250·20³ + 150·12³ + 468·8³)/3 = 2 498 816/3 = 832 938,7 mm⁴
  // Ift = 26 041 667, Ifb = 3 375 000, hs = 490 − 6 = 484:
  //   Iw = Ift·Ifb/(Ift + Ifb)·hs² = 2 987 784·234 256 = 6,99906e11 mm⁶
  //   zs = (Ift·490 + Ifb·6)/(Ift + Ifb) = 434,470 mm from the bottom
  // Iy about the centroid, Σ b(z1³ − z0³)/3 = 410,993e6 mm⁴
  // ∫z·y²dA = Σ (b³/12)(z1² − z0²)/2 = 3,3442e9; ∫z³dA = Σ b(z1⁴ − z0⁴)/4 = −48,690e9
  // zj = (434,470 − 320,734) − (3,3442e9 − 48,690e9)/(2·410,993e6) = 113,736 + 55,166 = 168,90 mm
  // (between ENV 1993-1-1 F.2's 0,8·(2βf − 1)·hs/2 = 149,2 and the flanges alone, 186,5).
  const TSteelIProps s = SteelIProps(kMonoSymmetric500);
  ExpectProps(s, {{"A", &TSteelIProps::A, 10544, 1e-12},
                  {"zc", &TSteelIProps::zc, 320.7344, 1e-6},
                  {"Iz", &TSteelIProps::Iz, 29436634.67, 1e-9},
                  {"It", &TSteelIProps::It, 2498816.0 / 3, 1e-12},
                  {"Iw", &TSteelIProps::Iw, 6.99906e11, 1e-5},
                  {"zs", &TSteelIProps::zs, 434.4703, 1e-6},
                  {"Iy", &TSteelIProps::Iy, 410.993e6, 1e-5},
                  {"zj", &TSteelIProps::zj, 168.90, 1e-4}});
  // The plastic axis: half the area, 5272 mm², lies above it; the top flange
  // holds 5000, so it sits 272/8 = 34 mm below the top flange, at 446 mm.
  // Wpl = 5000·(490 − 446) + 8·34²/2 + 8·434²/2 + 1800·(446 − 6) = 220 000 + 4 624 + 753 424 + 792
  // 000
  EXPECT_NEAR(s.WplY, 1770048, 1e-3);
  // Wel by the farther fibre, the bottom at 320,734 mm.
  EXPECT_NEAR(s.WelY, 410.993e6 / 320.7344, 1e-5 * s.WelY);
}

TEST(SteelISection, FlippedMonoSymmetricPlatesChangeTheSignOfZj) {
  // The same plates upside down: the stiffer flange below, so zj changes sign.
  const TSteelIProps up = SteelIProps(kMonoSymmetric500);
  const TSteelIProps down =
      SteelIProps({.h = 500, .bft = 150, .tft = 12, .bfb = 250, .tfb = 20, .tw = 8});
  EXPECT_NEAR(down.zj, -up.zj, 1e-9 * up.zj);
  EXPECT_NEAR(down.zs, 500 - up.zs, 1e-9);
  EXPECT_NEAR(down.WplY, up.WplY, 1e-6 * up.WplY);
}

TEST(SteelISection, RolledProfileWithFilletsMatchesTheProfileTable) {
  // IPE 300 (h 300, b 150, tw 7,1, tf 10,7, r 15), EN 10365 / profile tables:
  // A 53,81 cm², Iy 8356 cm⁴, Wel,y 557,1 cm³, Wpl,y 628,4 cm³, Iz 603,8 cm⁴,
  // It 20,12 cm⁴, Iw 125,9·10³ cm⁶ (the tables round to four digits).
  const TSteelIProps s = SteelIProps(kIpe300);
  ExpectProps(s, {{"A", &TSteelIProps::A, 5381, 1e-3},
                  {"Iy", &TSteelIProps::Iy, 8356e4, 1e-3},
                  {"WelY", &TSteelIProps::WelY, 557.1e3, 1e-3},
                  {"WplY", &TSteelIProps::WplY, 628.4e3, 1e-3},
                  {"Iz", &TSteelIProps::Iz, 603.8e4, 1e-3},
                  {"It", &TSteelIProps::It, 20.12e4, 1e-3},
                  {"Iw", &TSteelIProps::Iw, 125.9e9, 1e-3}});
  EXPECT_NEAR(s.zj, 0, 1e-9);
}
