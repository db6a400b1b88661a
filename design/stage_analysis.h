#pragma once
// The analysis of the construction stage of an unpropped beam: the bare beam
// under the stage's permanent load and its construction load span by span.
#include "analysis/fem.h"

namespace kambrel {

struct TStageAnalysis {
  double g1 = 0;  // permanent load of the stage: the beam and the wet slab [kN/m]
  TBeamResult G;  // the permanent load g1 on every span, characteristic
  TBeamResult Q;  // the construction load of the span being summed
  // Σ of the construction load's cases, positive and negative [kNm], [kN]
  TDoubleArr MqPos, MqNeg, VqPos, VqNeg;
  TDoubleArr MEdMax, MEdMin, VEdAbs;  // design envelopes [kNm], [kN]
};

}  // namespace kambrel
