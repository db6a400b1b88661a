#pragma once
// Steel I-sections whose properties the tests derive by hand.
#include "design/steel_concrete/steel_i_section.h"

namespace kambrel::testing_support {

// IPE 300 of EN 10365 with its root fillets.
inline constexpr TSteelIPlates kIpe300{
    .h = 300, .bft = 150, .tft = 10.7, .bfb = 150, .tfb = 10.7, .tw = 7.1, .r = 15, .Rolled = true};

// Welded 400 × 200 × 16 / 10: equal flanges.
inline constexpr TSteelIPlates kWelded400{
    .h = 400, .bft = 200, .tft = 16, .bfb = 200, .tfb = 16, .tw = 10};

// Welded, h = 500: top flange 250 × 20, bottom 150 × 12, web 8.
inline constexpr TSteelIPlates kMonoSymmetric500{
    .h = 500, .bft = 250, .tft = 20, .bfb = 150, .tfb = 12, .tw = 8};

}  // namespace kambrel::testing_support
