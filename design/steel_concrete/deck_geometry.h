#pragma once
// The geometry of a profiled steel deck under a steel-concrete beam's slab: the concrete
// ribs, the sheet's developed length, and what follows for weight and sections. Lengths
// in mm.
#include "core/input.h"

namespace kambrel {

// Width of the concrete rib at its top (against the slab above) and its mean width.
double RibTopWidth(const TInput& in);
double RibMeanWidth(const TInput& in);

// The sheet's developed length over one pitch: the crest, the rib's bottom and its two
// sides (folds and embossments neglected).
double DeckDevelopedLength(const TInput& in);

// Cross-sectional area of the sheet per metre across its ribs, Ape [mm²/m].
double DeckAreaPerMetre(const TInput& in);

// The slab's concrete volume per unit of floor area as a depth [mm]: hc, less the part of
// the ribs' height that is sheet; hc without a deck.
double SlabConcreteDepth(const TInput& in);

// Depth of the slab's concrete above the ribs, hc − hp [mm]; hc without a deck.
double SlabDepthAboveRibs(const TInput& in);

}  // namespace kambrel
