#pragma once
// The floor-vibration check of every kind: the first natural frequency of the
// continuous beam from its own finite-element model and the deflection under a
// footstep's 1 kN; for a timber-concrete floor the rules of EN 1995-1-1, 7.3.3.
#include "design/context.h"
#include "design/vibration_record.h"

namespace kambrel {

// The vibration of the analysed beam carrying gk [kN/m] permanent load (its
// self-weight included, the construction stage's too); raises CalcError where no
// mode is found.
TVibration ComputeVibration(const TCalcContext& c, double gk);

// The report section "Vibracije" with its checks.
void WriteVibration(const TInput& in, const TVibration& v);

}  // namespace kambrel
