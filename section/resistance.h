#pragma once
// Ultimate bending resistance of a layered section whose top is compressed:
// plastic (rectangular stress blocks) and elastic (first fibre at its design
// strength). Levels in mm from the bottom, forces in N, moments in N·mm.
#include "section/section.h"

namespace kambrel {

struct TPlasticForces {
  double C = 0;  // compression above the trial axis [N]
  double T = 0;  // tension below it [N]
};

// Forces of the plastic stress blocks for a trial neutral axis at `level`.
TPlasticForces PlasticForces(const TSec& s, double level);

// Plastic moment about the plastic neutral axis; x is that axis [mm from the
// bottom], Nc the compression in the concrete, Ns the tension in the bar rows.
double PlasticMoment(const TSec& s, double& x, double& Nc, double& Ns);
double PlasticMoment(const TSec& s);

// Moment at which the first checked fibre reaches its design strength
// (0,85·fd for concrete); concrete in tension is ignored when `cracked`.
double ElasticMoment(const TSec& s, bool cracked);

// A stress already in one material when the section starts to act as a
// whole, linear over the height: σ(y) = s0 + slope·y [MPa], compression
// positive (as StressAt gives it). Built unpropped, the bare steel beam keeps
// the construction stage's stresses.
struct TLockedInStress {
  int Mat = -1;  // the material that carries it; −1 none
  double s0 = 0;
  double slope = 0;  // [MPa/mm]
};

// The moment the section can add to a locked-in stress before the first
// checked fibre reaches its design strength (EN 1994-1-1, 6.2.1.4(6) and
// 6.2.1.5(2)): both faces of each layer of the locked material are checked,
// as their stresses no longer grow in proportion; never below 0.
double ElasticMoment(const TSec& s, bool cracked, const TLockedInStress& locked);

}  // namespace kambrel
