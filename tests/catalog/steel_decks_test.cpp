#include "catalog/steel_decks.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "catalog/catalogs.h"
#include "core/deck_input_check.h"

namespace kambrel {
namespace {

// "60/200 t = 0,88": the name states the rib height, the pitch and the thickness.
std::string GeometryText(const TSteelDeck& d) {
  char text[64];
  std::snprintf(text, sizeof text, "%g/%g t = %.2f", d.hp, d.s, d.t);
  std::string s = text;
  s[s.find('.')] = ',';
  return s;
}

// Each deck is one of composite floors (hp 40 ... 80 mm, pitch 150 ... 300 mm, t 0,75 ...
// 1,25 mm, S280GD, S320GD or S350GD of EN 10346), named by its shape and geometry, and is one
// the calculation takes under the default slab of 120 mm, ribs across the beam, with studs
// long enough for the highest rib (hsc >= hp + 2d = 80 + 38 mm, EN 1994-1-1, 6.6.5.8(1)).
TEST(SteelDecks, GenericGeometriesTheCalculationTakes) {
  ASSERT_GE(SteelDecks().size(), 5u);
  ASSERT_LE(SteelDecks().size(), 8u);
  int shapes[3] = {0, 0, 0};
  for (const TSteelDeck& d : SteelDecks()) {
    SCOPED_TRACE(std::string(d.Name));
    ++shapes[d.Shape];
    const char* shapeName = d.Shape == kLimTrapezoidal ? "trapezni " : "lastin rep ";
    EXPECT_EQ(d.Name, shapeName + GeometryText(d));
    EXPECT_GE(d.hp, 40);
    EXPECT_LE(d.hp, 80);
    EXPECT_GE(d.s, 150);
    EXPECT_LE(d.s, 300);
    EXPECT_GE(d.t, 0.75);
    EXPECT_LE(d.t, 1.25);
    EXPECT_TRUE(d.fyp == 280 || d.fyp == 320 || d.fyp == 350);

    TInput in;
    SetDefaults(in, BeamKind::SteelConcrete);
    ASSERT_EQ(in.hc, 120);
    in.hStud = 125;
    ApplySteelDeck(d, in);
    EXPECT_EQ(in.Lim, d.Shape);
    EXPECT_EQ(in.LimSmjer, kLimPerpendicular);
    const TInputFault fault = FirstDeckFault(in);
    EXPECT_FALSE(fault) << fault.Message;
  }
  EXPECT_EQ(shapes[kLimNone], 0);
  EXPECT_GE(shapes[kLimTrapezoidal], 2);
  EXPECT_GE(shapes[kLimReEntrant], 2);
}

// The deck fields of the defaults are the catalogue's 60/200 once a trapezoidal deck is
// chosen; under a solid slab no deck is recognised, whatever its unused fields hold.
TEST(SteelDecks, RecognisedOnlyUnderADeckOfItsShape) {
  const TCatalogDesc* decks = FindCatalog("ProfilLima");
  ASSERT_NE(decks, nullptr);
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  EXPECT_FALSE(RecogniseEntry(*decks, in));
  in.Lim = kLimTrapezoidal;
  const auto index = RecogniseEntry(*decks, in);
  ASSERT_TRUE(index);
  EXPECT_EQ(decks->Name(*index), "trapezni 60/200 t = 0,88");
  in.Lim = kLimReEntrant;  // the same numbers as a re-entrant rib: no entry
  EXPECT_FALSE(RecogniseEntry(*decks, in));
}

}  // namespace
}  // namespace kambrel
