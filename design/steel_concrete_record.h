#pragma once
// What the design of a steel-concrete beam found (EN 1994-1-1), as numbers:
// the report of the design is written from this record.
#include <vector>

namespace kambrel {

// The bending section of one span (sagging) or of one restrained support
// (hogging, analysed mirrored: the bottom flange on top, the cracked slab below).
struct TSteelBendingSection {
  int Index = 0;           // span or support, counted from 0
  double x = 0;            // position along the beam [m]
  int FlangeClass = 1;     // compressed flange (EN 1993-1-1, Table 5.2); 1 in a span, held by the slab
  double FlangeCt = 0;     // c/t of the compressed flange over a support; 0 in a span
  int WebClass = 1;        // web (EN 1993-1-1, Table 5.2)
  double WebAlpha = 0;     // compressed fraction of the web height; 0 when the web is in tension
  int Class = 1;           // the governing class
  bool Elastic = false;    // class 3 or 4: the elastic resistance Mel,Rd governs
  double NeutralAxis = 0;  // plastic neutral axis [mm] from the bottom of the section as analysed
  double MplRd = 0;        // plastic moment of the full section [kNm]
  double MRd = 0;          // resistance after the class and the M-V interaction [kNm]
  double MEd = 0;          // design moment [kNm], negative over a support
  double VEd = 0;          // shear force at the section [kN]
  bool ShearInteraction = false;  // VEd > 0,5·Vpl,Rd (EN 1993-1-1, 6.2.8)
  double Rho = 0;                 // ρ = (2·VEd/Vpl,Rd − 1)² of the interaction, 0 without
  double Eta = 0;                 // |MEd|/MRd
};

// The vertical shear of one span: its largest shear force against Vpl,Rd.
struct TSteelShearCheck {
  double VEd = 0;  // [kN]
  double Eta = 0;  // VEd/Vpl,Rd
};

struct TSteelConcreteDesign {
  double VplRd = 0;  // plastic shear resistance of the web [kN]
  std::vector<TSteelBendingSection> Spans;     // one per span
  std::vector<TSteelBendingSection> Supports;  // the restrained supports only
  std::vector<TSteelShearCheck> SpanShear;     // one per span
  bool ElasticResistanceUsed = false;          // some section is of class 3 or 4
};

}  // namespace kambrel
