#pragma once
// Bending resistance by strain compatibility (EN 1992-1-1, 6.1 and 3.1.7):
// plane strains with the ultimate strain at the top fibre, the
// parabola-rectangle law for concrete without tension, and an
// elastic-perfectly-plastic law for steel. Strains and stresses are positive
// in compression; a hogging section is passed flipped (SecFlip).
#include <utility>
#include <vector>

#include "core/memo.h"
#include "section/section.h"

namespace kambrel {

// Resultants of a strain state, about the neutral axis.
struct TStrainForces {
  double N = 0;  // axial force [N], compression positive
  double M = 0;  // moment about the neutral axis [N·mm]
};

struct TUltimateMoment {
  double MRd = 0;    // [N·mm]
  double x = 0;      // depth of the neutral axis below the top fibre [mm]
  double epsS1 = 0;  // elongation of the lowest bar row (tension positive)
};

// Parabola-rectangle law of a concrete material, EN 1992-1-1, 3.1.7 (3.17) [MPa].
double ConcreteStressPR(const TMat& mat, double eps);
// Elastic-perfectly-plastic steel, no strain limit [MPa].
double SteelStressEP(const TMat& mat, double eps);
// Ultimate strain of the top fibre: epsCu2 of the concrete reaching the top, else 0.0035.
double SecEpsCu(const TSec& sec);
// Stress resultants for the neutral-axis depth x [mm] and the top strain epsCu.
TStrainForces StrainForces(const TSec& sec, double x, double epsCu);
// Whether the strip sum's axial force for x is positive; decided from a
// closed-form integral where its error bound allows, else from the strips.
bool CompressionExceedsTension(const TSec& sec, double x, double epsCu);
// Bending resistance with compression at the top: bisection on x for N = 0.
TUltimateMoment UltimateMoment(const TSec& sec);

// The bending resistances of one calculation, by section.
using TUltimateMomentMemo = TMemo<TSec, TUltimateMoment>;
// UltimateMoment of a section identical to one already analysed (the mirrored
// spans and supports of a symmetric beam) is taken from the memo.
TUltimateMoment UltimateMoment(const TSec& sec, TUltimateMomentMemo& memo);

}  // namespace kambrel
