#include "catalog/steel_decks.h"

#include <array>

namespace kambrel {

namespace {

// Generic shapes, invented to represent the decks of composite floors; they are no
// manufacturer's products, whose sheets differ in stiffeners, embossments and exact widths.
// The widths are of the concrete rib as EN 1994-1-1 measures it: a trapezoidal rib narrows
// downwards (bottom width <= b0, the mean), a re-entrant one widens downwards (bottom width
// >= b0, the least, at the sheet's top). Every rib is as high as its width b0 allows for
// ribs across the beam (hp <= 85 mm, b0 >= hp, EN 1994-1-1, 6.6.4.2(3)). Steel grades
// S280GD, S320GD and S350GD of EN 10346 (fyp = 280, 320, 350 MPa).
constexpr std::array kDecks = {
    TSteelDeck{"trapezni 46/150 t = 0,75", kLimTrapezoidal, 46, 80, 60, 150, 0.75, 280},
    TSteelDeck{"trapezni 60/200 t = 0,88", kLimTrapezoidal, 60, 120, 100, 200, 0.88, 350},
    TSteelDeck{"trapezni 60/200 t = 1,00", kLimTrapezoidal, 60, 120, 100, 200, 1.00, 350},
    TSteelDeck{"trapezni 80/300 t = 1,25", kLimTrapezoidal, 80, 150, 120, 300, 1.25, 320},
    TSteelDeck{"lastin rep 40/150 t = 0,75", kLimReEntrant, 40, 110, 135, 150, 0.75, 280},
    TSteelDeck{"lastin rep 51/150 t = 0,88", kLimReEntrant, 51, 115, 137, 150, 0.88, 320},
    TSteelDeck{"lastin rep 51/150 t = 1,00", kLimReEntrant, 51, 115, 137, 150, 1.00, 350},
};

}  // namespace

std::span<const TSteelDeck> SteelDecks() { return kDecks; }

void ApplySteelDeck(const TSteelDeck& deck, TInput& input) {
  input.Lim = deck.Shape;
  input.hpLim = deck.hp;
  input.b0Lim = deck.b0;
  input.bDnoLim = deck.bDno;
  input.sLim = deck.s;
  input.tLim = deck.t;
  input.fypLim = deck.fyp;
}

// A solid slab is no deck, whatever its unused deck fields hold.
bool MatchesSteelDeck(const TSteelDeck& deck, const TInput& input) {
  return input.Lim == deck.Shape && input.hpLim == deck.hp && input.b0Lim == deck.b0 &&
         input.bDnoLim == deck.bDno && input.sLim == deck.s && input.tLim == deck.t &&
         input.fypLim == deck.fyp;
}

}  // namespace kambrel
