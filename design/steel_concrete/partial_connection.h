#pragma once
// Partial shear connection in the sagging regions of a steel-concrete beam
// (EN 1994-1-1, 6.2.1.3 and 6.6.1.2).
#include "core/input.h"
#include "section/section.h"

namespace kambrel {

struct TMinimumDegree {
  bool Ductile = true;  // the studs may be taken as ductile (6.6.1.2(1) or (3))
  int Equation = 0;     // 12, 13, 14, 15, 16 or 17: the equation of EN 1994-1-1 used
  double EtaMin = 1;    // 1 where the studs are not ductile
  bool Interpolation = false;  // 6.6.1.2(3) used: Nc from 6.2.1.3(5)
  double FlangeRatio = 1;      // area of the bottom flange over that of the top flange
};

// The least degree of shear connection for a sagging region of length Le [m] between
// points of zero moment, from the input's steel (fy, the flanges' areas), studs and deck:
// (6.12)/(6.13) equal flanges, (6.14)/(6.15) a bottom flange of up to three times the top
// flange's area (interpolated between), (6.16)/(6.17) with decking by 6.6.1.2(3).
TMinimumDegree MinimumDegree(const TInput& in, double LeM);

// The plastic moment [N·mm] of a sagging section whose slab carries only the compression
// Nc [N] (6.2.1.3(3)): a concrete stress block at the slab's top, the bars neglected, the
// steel's plastic neutral axis by equilibrium. With Nc = 0 the steel section alone.
double PartialConnectionMoment(const TSec& spanSection, double Nc);

// The degree η that a sagging moment MEd needs by the linear interpolation of 6.2.1.3(5):
// (MEd − Mpl,a,Rd)/(Mpl,Rd − Mpl,a,Rd), between 0 and 1 [any consistent moment unit].
double DegreeForMoment(double MEd, double MplaRd, double MplRd);

}  // namespace kambrel
