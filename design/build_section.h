#pragma once
// The span and support sections of the beam kind in the calculation context.
#include "section/section.h"

namespace kambrel {

// Builds the section of the calculation context's input for a slab of
// effective width beff [mm]. Materials: 0 beam, 1 slab concrete, 2 reinforcement.
void BuildSection(TSec& s, double beff);

}  // namespace kambrel
