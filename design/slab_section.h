#pragma once
// The slab part every kind's section shares: its concrete and reinforcement
// (material indices 1 and 2) and its two bar rows.
#include "core/input.h"
#include "section/section.h"

namespace kambrel {

// Slab concrete and reinforcement of modulus Es, as materials 1 and 2.
void AddSlabMaterials(TSec& s, const TInput& in, double Es);

// Slab bar rows over the effective width beff [mm]: the top row, then the
// bottom row above ySlabBottom [mm].
void AddSlabBars(TSec& s, const TInput& in, double beff, double ySlabBottom);

}  // namespace kambrel
