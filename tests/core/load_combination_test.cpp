// EN 1990, 6.4.3.2: the design value of an effect, by expression 6.10 or by
// the less favourable of 6.10a and 6.10b.
#include "core/load_combination.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace kambrel;

TEST(LoadCombination, Expression610AndTheLessFavourableOf610aAnd610b) {
  const TCombinationFactors f610{.gG = 1.35, .gQ = 1.5};
  TCombinationFactors split = f610;
  split.Split = true;
  struct Case {
    double G, Q, max610, maxSplit;
  };
  // 6.10: 1,35G + 1,5Q; 6.10a: 1,35G + 0,7·1,5Q; 6.10b: 0,85·1,35G + 1,5Q;
  // a favourable permanent effect (G < 0 against Q > 0) takes 1,0 in each.
  const Case cases[] = {
      {200, 50, 270 + 75, std::max(270 + 52.5, 229.5 + 75)},   // 6.10a governs: 322,5
      {20, 50, 27 + 75, std::max(27 + 52.5, 22.95 + 75)},      // 6.10b governs: 97,95
      {-40, 50, -40 + 75, -40 + 75},                           // favourable G: 1,0·G
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DesignMax(f610, c.G, c.Q), c.max610, 1e-9);
    EXPECT_NEAR(DesignMax(split, c.G, c.Q), c.maxSplit, 1e-9);
    // Mirrored effects: the smallest value of −G with −Q.
    EXPECT_NEAR(DesignMin(f610, -c.G, -c.Q), -c.max610, 1e-9);
    EXPECT_NEAR(DesignMin(split, -c.G, -c.Q), -c.maxSplit, 1e-9);
  }
  // Never above 6.10 (ψ0, ξ ≤ 1).
  EXPECT_LE(DesignMax(split, 100, 50), DesignMax(f610, 100, 50));
}
