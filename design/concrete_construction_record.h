#pragma once
// What the check of the construction stage of an unpropped precast beam found:
// until the slab hardens the precast beam alone carries its own weight, the
// wet slab and the construction load (EN 1992-1-1). The report section is
// written from this record.
#include <vector>

#include "design/concrete_concrete_record.h"

namespace kambrel {

// Bending of one span (sagging, its largest design moment) or of one
// restrained support (hogging) of the precast section (EN 1992-1-1, 6.1).
struct TPrecastStageBending {
  int Index = 0;            // span or support, counted from 0
  double x = 0;             // along the beam [m]
  double MEd = 0;           // design moment [kNm], negative over a support
  double NeutralAxis = 0;   // depth of the compression zone [mm]; 0 without resistance
  double EpsS1 = 0;         // elongation of the tension bars [‰]
  double MRd = 0;           // [kNm]; 0 over a support: no top bars in the precast beam
  double Eta = 0;           // |MEd|/MRd
};

// Stresses of the cracked precast section (state II) at the largest sagging
// moment of a span (EN 1992-1-1, 7.2) and the crack width (7.3.4).
struct TPrecastStageStresses {
  int Span = 0;
  double x = 0;         // [m]
  double Mk = 0;        // characteristic moment [kNm]
  double Mqp = 0;       // quasi-permanent moment: g1 alone (ψ2 = 0 on q1) [kNm]
  double SigmaC = 0;    // top of the precast beam, characteristic [MPa]
  double SigmaS = 0;    // bottom bars, characteristic [MPa]
  double SigmaCQp = 0;  // [MPa]
  double SigmaSQp = 0;  // [MPa]
  double srMax = 0;     // [mm]
  double wk = 0;        // [mm]
};

struct TConcreteConstructionStage {
  // Loads per metre of beam.
  double gBeam = 0;  // precast beam [kN/m]
  double gSlab = 0;  // wet slab concrete [kN/m]
  double g1 = 0;     // permanent load of the stage, gBeam + gSlab [kN/m]
  double qMont = 0;  // construction load [kN/m²] (EN 1991-1-6, 4.11.1)
  double q1 = 0;     // qMont·B [kN/m]
  double gG = 0, gQ = 0;
  double w0 = 0;            // precamber made [mm], for the composite stage
  bool Continuous = false;  // placed continuous; otherwise each span simply supported

  // The precast section alone: its concrete and its bottom bars.
  double d = 0;     // effective depth of the bottom bars [mm]
  double As = 0;    // bottom bars [mm²]
  double Ecm = 0;   // of the precast concrete [MPa]
  double Ic = 0;    // uncracked, bars transformed by Es/Ecm [mm⁴]
  double EI = 0;    // Ecm·Ic [kNm²]
  double VRdc = 0;  // EN 1992-1-1, 6.2.2 (6.2) [kN]
  double k = 0;
  double RhoL = 0;
  double Nu = 0;         // (6.6N)
  double wMax = 0;       // crack width limit [mm]

  std::vector<TPrecastStageBending> Spans;     // one per span
  std::vector<TPrecastStageBending> Supports;  // the restrained supports, when continuous
  // One per span: the compression strut (EN 1992-1-1, 6.2.3 (6.9)) and the
  // stirrups the stage alone needs (6.8, at least 9.5N).
  std::vector<TCcSpanShear> Shear;
  std::vector<TPrecastStageStresses> Stresses;  // one per span

  // Deflection of the precast beam under g1 alone (characteristic, short-term,
  // uncracked).
  std::vector<double> w1;         // largest per span [mm]
  std::vector<double> Precamber;  // recommended per span: w1 rounded up to 5 mm [mm]
};

}  // namespace kambrel
