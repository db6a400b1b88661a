#pragma once
// Headed studs in a slab on profiled steel decking (EN 1994-1-1, 6.6.4): the reduction
// of the solid slab's resistance by kl (ribs parallel to the beam, Eq. 6.22) or kt (ribs
// perpendicular, Eq. 6.23 with the upper limits of Table 6.2).
#include "core/input.h"
#include "design/steel_concrete_record.h"

namespace kambrel {

// kt,max of Table 6.2 for nr studs per rib (1 or 2), sheet thickness t [mm] and welding
// (through the sheet or in pre-punched holes).
double KtMax(int nr, double t, bool weldedThrough);

// The reduction for the input's deck and studs; Ecm [MPa] of the slab concrete. The
// solid-slab resistance takes fu ≤ 450 MPa with ribs perpendicular (6.6.4.2(1)).
TDeckStudReduction DeckStudReduction(const TInput& in, double Ecm);

}  // namespace kambrel
