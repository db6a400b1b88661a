#pragma once
// What the design of a steel-concrete beam found (EN 1994-1-1), as numbers:
// the report of the design is written from this record.
#include <string>
#include <vector>

namespace kambrel {

// The bending section of one span (sagging) or of one restrained support
// (hogging, analysed mirrored: the bottom flange on top, the cracked slab below).
struct TSteelBendingSection {
  int Index = 0;        // span or support, counted from 0
  double x = 0;         // position along the beam [m]
  int FlangeClass = 1;  // compressed flange (EN 1993-1-1, Table 5.2); 1 in a span, held by the slab
  double FlangeCt = 0;  // c/t of the compressed flange over a support; 0 in a span
  int WebClass = 1;     // web (EN 1993-1-1, Table 5.2)
  double WebAlpha = 0;  // compressed fraction of the web height; 0 when the web is in tension
  int Class = 1;        // the governing class
  bool Elastic = false;  // class 3 or 4: the elastic resistance Mel,Rd governs
  // Plastic neutral axis [mm] from the bottom of the section as analysed: the
  // steel's bottom face in a span, the slab's top face over a support.
  double NeutralAxis = 0;
  double MplRd = 0;               // plastic moment of the full section [kNm]
  double MRd = 0;                 // resistance after the class and the M-V interaction [kNm]
  double MEd = 0;                 // design moment [kNm], negative over a support
  double VEd = 0;                 // shear force at the section [kN]
  bool ShearInteraction = false;  // VEd > 0,5·Vpl,Rd (EN 1993-1-1, 6.2.8)
  double Rho = 0;                 // ρ = (2·VEd/Vpl,Rd − 1)² of the interaction, 0 without
  double Eta = 0;                 // |MEd|/MRd
  // Class 3 or 4 built unpropped: the elastic resistance adds the construction
  // stage's design moment on the bare steel, MaEd [kNm] (EN 1994-1-1, 6.2.1.4(6)).
  bool Staged = false;
  double MaEd = 0;
  // A Class 3 web taken as an effective Class 2 web (EN 1994-1-1, 5.5.2(3)):
  // EffectiveWebPart = 20·ε·tw [mm] kept next to the compression flange and
  // next to the plastic neutral axis; Class is then 2.
  bool EffectiveWeb = false;
  double EffectiveWebPart = 0;
};

// The vertical shear of one span: its largest shear force against Vpl,Rd.
struct TSteelShearCheck {
  double VEd = 0;  // [kN]
  double Eta = 0;  // VEd/Vpl,Rd
};

// Full shear connection between a support and the section of the largest
// sagging moment of a span (EN 1994-1-1, 6.6.1.2).
struct TStudConnectionPart {
  int Span = 0;             // counted from 0
  double x0 = 0, x1 = 0;    // the part along the beam [m]
  double Ncf = 0;           // longitudinal shear force to carry, Nc,f = Fc + As·fsd [kN]
  double nRequired = 0;     // studs required, Nc,f/PRd
  long long nProvided = 0;  // studs of the adopted spacings in the zones of the part
};

// One of the ten zones of a span.
struct TStudZone {
  int Span = 0;           // counted from 0
  double x0 = 0, x1 = 0;  // [m]
  double vL = 0;          // design longitudinal shear flow vL,Ed = VEd·Sc/I0 [kN/m]
  double sRequired = 0;   // spacing required by vL,Ed and by the full connection [mm]
  double sProvided = 0;   // adopted spacing [mm]
  int n = 0;              // studs provided
};

// Transverse reinforcement of the slab of one span (EN 1994-1-1, 6.6.6).
struct TSlabTransverse {
  double hf = 0;           // depth of a shear plane: the slab, above the ribs with a deck [mm]
  // The deck's share across the shear planes, as reinforcement of strength fsd [mm²/m]:
  // Ape·fyp,d of a sheet continuous across the beam (6.6.6.4(4)), Ppb,Rd/s of studs welded
  // through a sheet that ends on the beam (6.6.6.4(5)); 0 otherwise.
  double DeckShare = 0;
  double vEd = 0;          // shear stress of the two shear planes, vL/(2·hf) [MPa]
  double StrutRd = 0;      // ν·fcd·sinθ·cosθ [MPa]
  double AsfRequired = 0;  // [mm²/m]
  double AsfProvided = 0;  // [mm²/m]
};

// Detailing of the headed studs (EN 1994-1-1, 6.6.5), lengths in mm. The
// studs of a row stand symmetric about the web, their spacing across and their
// distance to the flange edges exceeding the least values in equal proportion.
struct TStudDetailing {
  int nStud = 0;            // studs in a transverse row
  double d = 0;             // shank diameter
  bool OverWeb = false;     // a single stud, standing over the web
  double eT = 0;            // spacing of the studs across the row (centres); 0 with one stud
  double eTMin = 0;         // 2,5d in a solid slab, 4d otherwise (6.6.5.7(4))
  double eD = 0;            // clear distance from the shank to the flange edge (6.6.5.6(3))
  double eDMin = 0;         // 20 mm
  double tf = 0;            // top flange thickness
  double dMax = 0;          // 2,5·tf where the studs do not stand over the web (6.6.5.7(5))
  double hsc = 0;           // stud height
  double hscMin = 0;        // 3d (6.6.3.1(1))
  double sMin = 0;          // 5d, least spacing along the beam (6.6.5.7(4))
  double sMinProvided = 0;  // the smallest adopted zone spacing
  double sMax = 0;          // min(6·hc; 800), largest spacing along the beam (6.6.5.5(3))
  double sMaxProvided = 0;  // the largest adopted zone spacing
  bool BottomBars = false;  // the slab has bottom reinforcement (AsBot > 0)
  double HeadHeight = 0;    // height of the stud head (EN ISO 13918)
  // Underside of the head above the top of the bottom bars, and its least value (6.6.5.1(1)).
  double HeadClearance = 0;
  double HeadClearanceMin = 0;
  double hc = 0;             // slab depth: the top of the stud stays within it (6.6.5.2(2))
  double Cover = 0;          // concrete above the top of the stud, hc − hsc
  double CoverRequired = 0;  // where cover is required: max(20; cTop − 5) (6.6.5.2(1))
  bool SolidSlab = true;     // no profiled decking
  double hscDeckMin = 0;     // with a deck: hp + 2d (6.6.5.8(1))
  double RibWidth = 0;       // with a deck: b0 of the concrete rib
  double RibWidthMin = 0;    // 50 mm (6.6.5.8(2))
  double Pitch = 0;          // ribs perpendicular: the rib pitch the spacing steps by; else 0
  // The limits of the row on the flange that it breaks, as words for a list of
  // sizes ("razmak poprečno et = 41,0 mm < 47,5 mm"); empty when the row fits.
  std::string RowMisfit;
};

// The reduction of a stud's resistance for profiled decking (EN 1994-1-1, 6.6.4).
struct TDeckStudReduction {
  bool RibsParallel = false;  // kl of 6.6.4.1; else kt of 6.6.4.2
  int StudsPerRib = 0;        // nr, ribs perpendicular
  double hscUsed = 0;         // hsc in the formula, at most hp + 75 mm [mm]
  double kFormula = 0;        // Eq. (6.22) or (6.23) before the upper limit
  double kMax = 0;            // kt,max of Table 6.2, or 1,0 for kl
  double k = 0;               // the factor used, min(kFormula, kMax)
  double fuUsed = 0;          // fu in PRd,1: at most 450 MPa with ribs perpendicular [MPa]
  double PRdSolid = 0;        // the stud in a solid slab with fuUsed [kN]
};

// The degree of shear connection of one span's sagging region (EN 1994-1-1, 6.2.1.3,
// 6.6.1.2); lengths in m, forces in kN, moments in kNm.
struct TPartialConnection {
  int Span = 0;              // counted from 0
  double Le = 0;             // distance between the points of zero moment (Figure 5.1)
  bool Ductile = true;       // the studs are ductile by 6.6.1.2(1) or (3)
  int EtaMinEquation = 0;    // 12, 14, 16 (or 13, 15, 17: Le too long): the equation of ηmin
  double EtaMin = 0;         // least degree, 1 where the studs are not ductile
  double Ncf = 0;            // Nc,f: the slab's compression with full connection
  double NcRequired = 0;     // kSpojDegree: the compression the span's MEd needs
  double Nc = 0;             // compression the studs provide, the smaller of the two parts
  double Eta = 0;            // Nc/Nc,f, at most 1
  double MplaRd = 0;         // plastic moment of the steel section alone
  double MplRd = 0;          // plastic moment with full connection
  double MRdInterpolation = 0;  // Mpl,a,Rd + η·(Mpl,Rd − Mpl,a,Rd), 6.2.1.3(5)
  double MRdStressBlock = 0;    // plastic stress blocks with Nc in the slab, 6.2.1.3(3)
  bool Interpolation = false;   // MRd taken by 6.2.1.3(5) (6.6.1.2(3) requires it)
  bool ElasticSection = false;  // Class 3 or 4: partial connection is not allowed (ηmin = 1)
  double MRd = 0;               // the resistance used
};

struct TStudConnection {
  bool Deck = false;            // the slab lies on profiled decking
  TDeckStudReduction DeckReduction;  // with a deck
  // Partial connection (TInput::Spoj other than kSpojFull): one per span; empty with full.
  std::vector<TPartialConnection> Partial;
  double Pitch = 0;  // ribs across the beam: the rib pitch the spacing steps by [mm]; else 0
  double PRd1 = 0;                          // failure of the stud steel [kN]
  double PRd2 = 0;                          // failure of the concrete [kN]
  double Alpha = 0;                         // α of PRd,2
  double PRd = 0;                           // resistance of one stud, the smaller [kN]
  double sMin = 0;                          // 5d [mm]
  double sMax = 0;                          // min(6h; 800) [mm]
  std::vector<TStudConnectionPart> Parts;   // two per span
  std::vector<TStudZone> Zones;             // ten per span
  long long Total = 0;                      // studs of all zones
  double sMinProvided = 0;                  // the smallest adopted spacing [mm]
  std::vector<TSlabTransverse> Transverse;  // one per span
  TStudDetailing Detailing;
};

// Stresses of a span under the characteristic combination (EN 1994-1-1, 7.2).
struct TSteelSpanStresses {
  int Span = 0;       // counted from 0
  double Mg1 = 0;     // unpropped: the construction stage's permanent moment, on the bare steel [kNm]
  double Mg = 0;      // permanent moment, on the long-term section (nL) [kNm]
  double Mq = 0;      // variable moment, on the short-term section (n0) [kNm]
  double SigmaA = 0;  // steel at the bottom face, tension positive [MPa]; limit fy
  double SigmaC = 0;  // slab concrete at the top face, compression positive [MPa]; limit 0,6·fck
};

// A restrained support: stresses of the cracked section under the
// characteristic combination and the control of cracking without direct
// calculation of the crack width (EN 1994-1-1, 7.4.2 and 7.4.3, wk = 0,3 mm).
struct TSteelSupportStresses {
  int Support = 0;           // counted from 0
  double SigmaS = 0;         // largest reinforcement tension [MPa]; limit 0,8·fyk
  double SigmaA = 0;         // steel at the outer face of the bottom flange [MPa]; limit fy
  double kc = 0;             // EN 1994-1-1, 7.4.2(1)
  double Act = 0;            // tensile area of the slab, beff·hc [mm²]
  double AsMin = 0;          // minimum reinforcement [mm²]
  double AsProvided = 0;     // [mm²]
  double SigmaSQp = 0;       // reinforcement tension, quasi-permanent combination [MPa]
  double SigmaSAllowed = 0;  // permitted stress for the bar diameter (Table 7.1) [MPa]
};

struct TSteelServiceability {
  std::vector<TSteelSpanStresses> Spans;        // one per span
  std::vector<TSteelSupportStresses> Supports;  // the restrained supports only
};

struct TSteelConcreteDesign {
  double VplRd = 0;                            // plastic shear resistance of the web [kN]
  std::vector<TSteelBendingSection> Spans;     // one per span
  std::vector<TSteelBendingSection> Supports;  // the restrained supports only
  std::vector<TSteelShearCheck> SpanShear;     // one per span
  bool ElasticResistanceUsed = false;          // some section is of class 3 or 4
  TStudConnection Connection;
  TSteelServiceability Serviceability;
};

}  // namespace kambrel
