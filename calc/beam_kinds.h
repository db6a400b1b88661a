#pragma once
// The design of each kind of beam, by kind.
#include "core/input.h"
#include "design/beam_kind.h"

namespace kambrel {

const TBeamKindDesign& DesignOf(BeamKind kind);

// The design of the input's kind.
inline const TBeamKindDesign& DesignOf(const TInput& in) { return DesignOf(in.Kind); }

}  // namespace kambrel
