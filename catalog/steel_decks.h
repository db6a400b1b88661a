#pragma once
// Profiled steel decks for composite slabs, by geometry (EN 1994-1-1, 9.1.1 and Figures 6.12
// and 6.13) and by the steel grade of EN 10346.
#include <span>
#include <string_view>

#include "core/input.h"

namespace kambrel {

struct TSteelDeck {
  std::string_view Name;        // "trapezni 60/200 t = 0,88": rib height / pitch, thickness
  int Shape = kLimTrapezoidal;  // kLimTrapezoidal or kLimReEntrant
  double hp = 0;                // rib height [mm]
  double b0 = 0;    // width of the concrete rib: trapezoidal the mean, re-entrant the least [mm]
  double bDno = 0;  // width of the concrete rib at the bottom of the sheet [mm]
  double s = 0;     // rib pitch [mm]
  double t = 0;     // sheet thickness [mm]
  double fyp = 0;   // yield strength of the sheet [MPa]
};

// Trapezoidal decks by height, then re-entrant ones.
std::span<const TSteelDeck> SteelDecks();

// Writes Lim, hpLim, b0Lim, bDnoLim, sLim, tLim and fypLim.
void ApplySteelDeck(const TSteelDeck& deck, TInput& input);
bool MatchesSteelDeck(const TSteelDeck& deck, const TInput& input);

}  // namespace kambrel
