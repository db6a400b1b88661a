#pragma once
// Shear of the precast beam with vertical stirrups (EN 1992-1-1, 6.2.3).
#include "core/input.h"
#include "design/concrete_concrete/design_values.h"
#include "design/concrete_concrete_record.h"

namespace kambrel {

// cot θ of the compression strut for a = bw·z·ν·fcd / VEd: 2.5 when the strut is
// far from its limit (a ≥ 2.9 = 2.5 + 1/2.5), the root of cot θ + 1/cot θ = a
// for 2 ≤ a < 2.9, and 1.0 below (the strut is overloaded whatever θ).
double StrutCotTheta(double a);

// Resistance without shear reinforcement and the strut factor of the precast
// web bw with the bottom bars v.As at the effective depth v.d.
struct TConcreteShear {
  double rhoL = 0;
  double k = 0;
  double VRdc = 0;    // [N], EN 1992-1-1, 6.2.2 (6.2)
  double nu = 0;      // strength reduction of cracked concrete, (6.6N)
  double AswMin = 0;  // (Asw/s)min [mm²/mm], 9.2.2 (9.5N)
};
TConcreteShear ConcreteShear(const TInput& in, const TCcValues& v);

// The strut and the stirrups for the shear force VEd [N].
TCcSpanShear ShearForVEd(const TInput& in, const TCcValues& v, const TConcreteShear& cs,
                         double VEd);

}  // namespace kambrel
