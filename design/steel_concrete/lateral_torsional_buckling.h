#pragma once
// Lateral-torsional buckling of the bare steel I-beam of a segment
// (EN 1993-1-1, 6.3.2): the beam carrying the wet concrete and the
// construction load before the slab acts with it.
// Lengths along the beam in m, section in mm, forces in N, moments in N·mm.
#include <vector>

#include "design/steel_concrete/steel_i_section.h"

namespace kambrel {

// The way a segment is described:
// - Its ends are forks (lateral deflection and twist prevented, warping free):
//   the supports, and where the caller so decides the lateral restraints of
//   the top flange that bound a sagging segment (the usual assumption when the
//   deck and its fixings also hold the twist there).
// - Lateral restraints of the top flange inside the segment (every Lbok, or
//   continuous) enter Mcr as restraints of that flange only, u − e·φ = 0 at
//   its mid-plane. Where the bottom flange is compressed (hogging near an
//   internal support) they restrain the tension flange: the bottom flange is
//   then free between the forks and buckles about the held top flange. So a
//   region with the bottom flange compressed is passed as the whole length
//   between the forks bounding it (support to support), with its top-flange
//   restraints listed; the point of contraflexure is not taken as a restraint
//   (NCCI SN009: it is not one). The critical factor then refers to the whole
//   moment diagram of that length and Mcr to its largest moment, as the
//   general method of 6.3.4 does (λ = √(αult,k/αcr,op)).
struct TLtbSegment {
  double x0 = 0, x1 = 0;  // the forks along the beam [m]
  // Design moments at equal steps from x0 to x1, sagging positive [N·mm];
  // at least two, three suffice for end moments and a uniform load.
  std::vector<double> M;
  double q = 0;   // uniform design load producing M, downwards [N/mm = kN/m]
  double zg = 0;  // height of its point of application above the shear centre [mm]
  std::vector<double> TopRestraints;  // lateral restraints of the top flange between x0 and x1 [m]
  bool TopContinuous = false;         // the top flange held all along (Lbok = 0)
};

// A segment under end moments M0, M1 [N·mm] and a uniform load q [N/mm]
// applied zg above the shear centre [mm]: M(x) = M0 + (M1 − M0)·x/L + q·x(L − x)/2.
TLtbSegment SegmentOfEndMoments(double x0, double x1, double M0, double M1, double q, double zg);

// Height above the shear centre of a load on the top face of the top flange
// [mm]: the destabilising position of the wet concrete and the construction load.
double TopFlangeLoadHeight(const TSteelIProps& s);

struct TLtbSteel {
  double fy = 0;         // yield strength [MPa]
  double GammaM1 = 1.0;  // EN 1993-1-1, 6.1 (recommended value)
  double E = 210000;     // [MPa], EN 1993-1-1, 3.2.6
  double G = 81000;      // [MPa]
  int Class = 1;         // section class in bending: Wpl,y for 1 and 2, Wel,y for 3
};

enum class LtbFlange { Top, Bottom };
// 6.3.2.2, the general case; 6.3.2.3, rolled sections or equivalent welded.
enum class LtbMethod { General, RolledOrEquivalentWelded };

// Imperfection factor αLT of a buckling curve a, b, c, d (EN 1993-1-1, Table 6.3).
struct TLtbCurve {
  char Name = 'a';
  double Alpha = 0.21;
};

// Buckling curve of Table 6.4 (General) or Table 6.5 (RolledOrEquivalentWelded),
// by the kind of section and h/b.
TLtbCurve LtbCurve(LtbMethod method, bool rolled, double hOverB);

// χLT of EN 1993-1-1, 6.3.2.2 (λLT,0 = 0,2, β = 1) or 6.3.2.3 (λLT,0 = 0,4,
// β = 0,75, χLT ≤ 1/λLT²), never above 1; the factor f of 6.3.2.3(2) is not
// used (f = 1 is on the safe side).
double LtbReduction(LtbMethod method, double alphaLT, double lambdaLT);

// λLT,0 of the method.
double LtbPlateau(LtbMethod method);

struct TLtbResult {
  double x0 = 0, x1 = 0;                  // the segment [m]
  LtbFlange Compressed = LtbFlange::Top;  // compressed flange at the largest moment
  double MEd = 0;                         // largest |M| of the segment [N·mm]
  double Mcr = 0;       // elastic critical moment at that section [N·mm]; +∞ if none
  double Wy = 0;        // Wpl,y or Wel,y by the class [mm³]
  double LambdaLT = 0;  // √(Wy·fy/Mcr)
  LtbMethod Method = LtbMethod::General;
  TLtbCurve Curve;  // curve and αLT
  // False where 6.3.2.2(4) waives the reduction: λLT ≤ λLT,0 or MEd/Mcr ≤ λLT,0².
  bool Reduced = false;
  double ChiLT = 1;
  double MbRd = 0;  // χLT·Wy·fy/γM1 [N·mm]
  double Eta = 0;   // MEd/Mb,Rd
};

// Buckling resistance of the segment: rolled profiles by 6.3.2.3, welded
// sections by 6.3.2.2; the curve by h/b with b the narrower flange (the
// safe side for unequal flanges). Class 4 needs Weff,y and is not covered.
TLtbResult CheckLateralTorsionalBuckling(const TSteelIPlates& plates, const TLtbSteel& steel,
                                         const TLtbSegment& segment);

}  // namespace kambrel
