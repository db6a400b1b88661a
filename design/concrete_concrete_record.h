#pragma once
// What the design of a precast concrete beam with a cast slab found
// (EN 1992-1-1), as numbers: the report of the design is written from this record.
#include <string>
#include <vector>

namespace kambrel {

// Elastic properties of one span section at the short-term moduli, in steel
// units (Es = 200000 MPa); levels from the bottom of the precast beam.
struct TCcSectionProperties {
  int Span = 0;           // counted from 0
  double beff = 0;        // effective width of the slab [mm]
  double yUncracked = 0;  // neutral axis of state I [mm]
  double IUncracked = 0;  // second moment of area of state I [mm⁴]
  double yCracked = 0;    // neutral axis of state II [mm]
  double ICracked = 0;    // second moment of area of state II [mm⁴]
  double EI0 = 0;         // stiffness of the internal-force analysis [kNm²]
};

// The bending section of one span (sagging) or of one restrained support
// (hogging, analysed mirrored: the bottom of the precast beam on top).
// Strain compatibility with the parabola-rectangle block, EN 1992-1-1, 6.1.
struct TCcBendingSection {
  int Index = 0;  // span or support, counted from 0
  double x = 0;   // position along the beam [m]
  // Depth of the compression zone below the compressed face [mm]: the slab top
  // in a span, the bottom of the precast beam over a support.
  double NeutralAxis = 0;
  // Effective depth of the tension reinforcement [mm]: the precast bottom bars in
  // a span, the slab's top row over a support (0 or less when it has none).
  double d = 0;
  double EpsS1 = 0;            // elongation of the bar row farthest from the compressed face [‰]
  double AsTension = 0;        // bar rows below the neutral axis, which carry the tension [mm²]
  bool Ductile = true;         // x/d ≤ 0,45 (EN 1992-1-1, 5.6.3)
  bool ZoneInPrecast = false;  // a span whose compression zone reaches below the slab
  double MRd = 0;              // [kNm]
  double MEd = 0;              // design moment [kNm], negative over a support
  double Eta = 0;              // |MEd|/MRd
};

struct TCcBending {
  double d = 0;       // effective depth of the precast bottom bars [mm]
  double As = 0;      // precast bottom reinforcement [mm²]
  double AsMin = 0;   // minimum reinforcement, EN 1992-1-1, 9.2.1.1 (9.1N) [mm²]
  double EtaMin = 0;  // AsMin/As
  std::vector<TCcBendingSection> Spans;     // one per span, at its largest sagging moment
  std::vector<TCcBendingSection> Supports;  // the restrained supports only
};

// The stirrups of one span against its largest shear force (EN 1992-1-1, 6.2.3).
struct TCcSpanShear {
  double VEd = 0;          // [kN]
  double CotTheta = 0;     // strut inclination
  double VRdMax = 0;       // strut resistance (6.9) [kN]
  double Eta = 0;          // VEd/VRd,max
  double AswRequired = 0;  // (6.8), at least the minimum [mm²/m]
  double sProvided = 0;    // adopted spacing, in steps of 25 mm, at most min(0,75·d; 300) [mm]
};

struct TCcShear {
  double VRdc = 0;                  // resistance without shear reinforcement (6.2) [kN]
  double k = 0;                     // size factor 1 + √(200/d) ≤ 2
  double RhoL = 0;                  // longitudinal reinforcement ratio ≤ 0,02
  double Nu = 0;                    // strength reduction of cracked concrete (6.6N)
  double AswMin = 0;                // minimum stirrups (9.5N) [mm²/m]
  std::vector<TCcSpanShear> Spans;  // one per span
};

// One of the ten zones of a span: the shear at the joint between the precast
// beam and the slab (EN 1992-1-1, 6.2.5, β = 1, σn = 0, α = 90°).
struct TCcJointZone {
  int Span = 0;               // counted from 0
  double x0 = 0, x1 = 0;      // [m]
  double vEdi = 0;            // VEd/(z·bi) [MPa]
  double vRdi = 0;            // c·fctd + ρ·fyd·μ of the adopted bars, ≤ 0,5·ν·fcd [MPa]
  double AsRequired = 0;      // joint reinforcement, at least the minimum ratio [mm²/m]
  bool CloseSpacing = false;  // AsRequired needs the rows closer than 50 mm
  double sProvided = 0;       // adopted spacing, in steps of 25 mm, at most min(0,75·d; 400) [mm]
  int n = 0;                  // rows of joint reinforcement in the zone
  double Eta = 0;             // AsRequired over the reinforcement of the adopted rows
};

// A span whose joint needs more than its bars give at the closest spacing: its
// zone that falls furthest short.
struct TCcJointShortfall {
  int Span = 0;           // counted from 0
  double AsRequired = 0;  // [mm²/m]
  double AsProvided = 0;  // [mm²/m]
  double Eta = 0;         // AsRequired/AsProvided
};

struct TCcInterfaceShear {
  int Roughness = 0;                // class 0 … 3 of the joint surface, EN 1992-1-1, 6.2.5 (2)
  double c = 0;                     // cohesion factor
  double Mu = 0;                    // friction factor
  double bi = 0;                    // width of the joint [mm]
  double z = 0;                     // lever arm 0,9·d [mm]
  double fctd = 0;                  // of the weaker concrete [MPa]
  double vLimit = 0;                // 0,5·ν·fcd of the weaker concrete [MPa]
  std::vector<TCcJointZone> Zones;  // ten per span
  std::vector<TCcJointShortfall> Shortfalls;  // the spans whose joint falls short
  double vEdiMax = 0;                         // largest vEdi of all zones [MPa]
  double EtaLimit = 0;                        // vEdiMax/vLimit
};

// Stresses of a span on the cracked section (EN 1992-1-1, 7.2) and its crack
// width (7.3.4). The characteristic values are the worse of the short-term and
// the long-term modulus, each its own; the quasi-permanent ones long-term.
// Unpropped, the bar stresses are the sum of the construction stage's on the
// precast section alone and the composite section's.
struct TCcSpanStresses {
  int Span = 0;         // counted from 0
  double Mk = 0;        // characteristic moment at the largest design moment [kNm]
  double Mqp = 0;       // quasi-permanent moment there [kNm]
  double SigmaC = 0;    // slab top, compression positive [MPa]; limit 0,6·fck of the slab
  double SigmaS = 0;    // precast bottom bars, tension positive, at least 0 [MPa]; limit 0,8·fyk
  double SigmaCQp = 0;  // slab top, quasi-permanent [MPa]; limit 0,45·fck of the slab
  double SigmaSQp = 0;  // precast bottom bars, quasi-permanent, tension positive [MPa]
  double srMax = 0;     // maximum crack spacing [mm]
  double wk = 0;        // crack width, 0 when the bars are compressed [mm]
  // Unpropped only: the construction stage's permanent moment there, on the
  // precast section alone (characteristic and quasi-permanent alike) [kNm],
  // and the compression at the top of the precast beam from both stages [MPa];
  // limits 0,6·fck and 0,45·fck of the precast beam.
  double Mg1 = 0;
  double SigmaCPrecast = 0;
  double SigmaCPrecastQp = 0;
};

// A restrained support: the mirrored cracked section at the long-term modulus.
struct TCcSupportStresses {
  int Support = 0;      // counted from 0
  double Mk = 0;        // characteristic support moment [kNm], negative
  double Mqp = 0;       // quasi-permanent support moment [kNm], negative
  double SigmaC = 0;    // bottom face of the precast beam [MPa]; limit 0,6·fck of the beam
  double SigmaS = 0;    // largest tension of the slab bars, 0 without [MPa]; limit 0,8·fyk
  double SigmaSQp = 0;  // the same, quasi-permanent [MPa]
  double As = 0;        // slab reinforcement over the effective width [mm²]
  double srMax = 0;     // [mm]
  double wk = 0;        // [mm]
};

struct TCcServiceability {
  double wMax = 0;                           // crack width limit, EN 1992-1-1, Table 7.1N [mm]
  std::vector<TCcSpanStresses> Spans;        // one per span
  std::vector<TCcSupportStresses> Supports;  // the restrained supports only
};

// The bottom bars of one row across the web and their clear distance (EN 1992-1-1, 8.2(2)).
struct TCcBarRow {
  int nBar = 0;
  double dBar = 0;      // [mm]
  double dg = 0;        // largest aggregate size [mm]
  double Width = 0;     // inside the stirrups, bw − 2·(cBot + dSw) [mm]
  double ClearMin = 0;  // max(k1·Ø; dg + k2; 20 mm), k1 = 1, k2 = 5 mm [mm]
  double Clear = 0;     // (Width − nBar·Ø)/(nBar − 1); 0 with fewer than two bars [mm]
  // The distance the row breaks, "s = 12,8 mm < s,min = 21,0 mm"; empty when it fits.
  std::string RowMisfit;
};

struct TConcreteConcreteDesign {
  std::vector<TCcSectionProperties> Sections;  // one per span
  TCcBending Bending;
  TCcBarRow BarRow;
  TCcShear Shear;
  TCcInterfaceShear Interface;
  TCcServiceability Serviceability;
};

}  // namespace kambrel
