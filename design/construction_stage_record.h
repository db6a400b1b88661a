#pragma once
// What the check of the construction stage of an unpropped steel-concrete beam
// found: until the slab hardens the bare steel beam alone carries its own
// weight, the wet concrete and the construction load (EN 1993-1-1). The
// report section is written from this record.
#include <vector>

namespace kambrel {

// The class of the bare steel section in bending with one flange compressed
// (EN 1993-1-1, Table 5.2).
struct TBareSectionClass {
  double FlangeCt = 0;  // c/t of the compressed outstand
  int FlangeClass = 1;
  double WebCt = 0;     // c/t of the web
  double WebAlpha = 0;  // compressed fraction of c under the plastic distribution
  int WebClass = 1;
  int Class = 1;    // the governing class
  double McRd = 0;  // Wpl·fy/γM0 (class 1, 2) or Wel·fy/γM0 (class 3, 4) [kNm]
};

// Bending of one span (sagging, its largest design moment) or of one
// restrained support (hogging), with the shear at that section.
struct TConstructionBending {
  int Index = 0;                  // span or support, counted from 0
  double x = 0;                   // along the beam [m]
  double MEd = 0;                 // design moment [kNm], negative over a support
  double VEd = 0;                 // shear force at the section [kN]
  bool ShearInteraction = false;  // VEd > 0,5·Vpl,Rd (EN 1993-1-1, 6.2.8)
  double Rho = 0;                 // (2·VEd/Vpl,Rd − 1)², 0 without interaction
  double MRd = 0;                 // Mc,Rd, or MV,Rd with the interaction [kNm]
  double Eta = 0;                 // |MEd|/MRd
};

// The largest shear force of one span against Vpl,Rd (EN 1993-1-1, 6.2.6).
struct TConstructionShear {
  int Span = 0;
  double VEd = 0;  // [kN]
  double Eta = 0;
};

// Lateral-torsional buckling of one segment (EN 1993-1-1, 6.3.2).
struct TConstructionLtb {
  int Span = 0;                   // counted from 0
  int Segment = 0;                // between the restraints of the span, from 0; -1 the whole span
  int Segments = 1;               // segments of the span between its restraints
  bool HoggingRegion = false;     // the span as a whole with its hogging ends (bottom flange)
  double x0 = 0, x1 = 0;          // the forks along the beam [m]
  bool BottomCompressed = false;  // at the largest moment
  double MEd = 0;                 // largest |M| of the segment [kNm]
  double Mcr = 0;                 // [kNm]; +∞ where the segment cannot buckle
  double LambdaLT = 0;
  char Curve = 'a';  // buckling curve (Table 6.4 or 6.5)
  double AlphaLT = 0;
  double ChiLT = 1;
  double MbRd = 0;  // [kNm]
  double Eta = 0;   // MEd/Mb,Rd
};

struct TSteelConstructionStage {
  // Loads per metre of beam.
  double gSteel = 0;  // steel beam [kN/m]
  double gSlab = 0;   // wet slab concrete [kN/m]
  double g1 = 0;      // permanent load of the stage, gSteel + gSlab [kN/m]
  double qMont = 0;   // construction load [kN/m²] (EN 1991-1-6, 4.11.1)
  double q1 = 0;      // qMont·B [kN/m]
  double gG = 0, gQ = 0;
  double GammaM0 = 1, GammaM1 = 1;
  double Lbok = 0;  // distance between lateral restraints of the top flange [m]; 0 continuous
  double w0 = 0;    // precamber made [mm], for the composite stage

  // The bare steel section.
  bool Rolled = false;
  double A = 0;               // [mm²]
  double Ia = 0;              // [mm⁴]
  double zc = 0;              // centroid [mm from the bottom]
  double EIa = 0;             // [kNm²]
  double Wel = 0;             // smaller elastic modulus [mm³]
  double Wpl = 0;             // [mm³]
  double Av = 0;              // shear area (EN 1993-1-1, 6.2.6(3)) [mm²]
  double VplRd = 0;           // Av·fy/(√3·γM0) [kN]
  TBareSectionClass Sagging;  // top flange compressed
  TBareSectionClass Hogging;  // bottom flange compressed

  // Checks of the design envelopes.
  std::vector<TConstructionBending> Spans;     // one per span
  std::vector<TConstructionBending> Supports;  // the restrained supports only
  std::vector<TConstructionShear> SpanShear;   // one per span
  std::vector<TConstructionLtb> Ltb;           // the segments checked

  // Deflection of the bare beam under g1 alone (characteristic, short-term).
  std::vector<double> w1;         // largest per span [mm]
  std::vector<double> Precamber;  // recommended per span: w1 rounded up to 5 mm [mm]
};

}  // namespace kambrel
