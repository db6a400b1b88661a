#pragma once
// What the check of the construction stage of an unpropped timber-concrete
// beam found: until the slab hardens the bare timber beam alone carries its
// own weight, the wet concrete and the construction load (EN 1995-1-1). The
// report section is written from this record.
#include <vector>

namespace kambrel {

// One design combination of the stage with the kmod of its shortest load
// (EN 1995-1-1, 3.1.3(2)): g1 alone is permanent, g1 + q1 short-term.
struct TTimberStageStrengths {
  double kmod = 0;
  double fmd = 0;  // kmod·fm,k/γM [MPa]
  double fvd = 0;  // kmod·fv,k/γM [MPa]
};

// The effect of one combination at a section: the design force, its stress
// and the utilisation against that combination's strength.
struct TTimberStageEffect {
  double Ed = 0;      // MEd [kNm] (negative over a support) or VEd [kN]
  double Stress = 0;  // σm,d = |MEd|/W or τd = 1,5·VEd/(kcr·b·h) [MPa]
  double Eta = 0;     // σm,d/fm,d or τd/fv,d
};

// Bending (EN 1995-1-1, 6.1.6) or shear (6.1.7) at one section under both
// combinations, each at its own largest effect in the span (or over the support).
struct TTimberStageCheck {
  int Index = 0;                  // span or support, counted from 0
  TTimberStageEffect Permanent;   // γG·g1, kmod of permanent load
  TTimberStageEffect ShortTerm;   // g1 + q1 span by span, kmod of short-term load
  bool PermanentGoverns = false;  // Permanent.Eta > ShortTerm.Eta
  double Eta = 0;                 // the larger
};

struct TTimberConstructionStage {
  // Loads per metre of beam.
  double gTimber = 0;  // timber beam [kN/m]
  double gSlab = 0;    // wet slab concrete [kN/m]
  double g1 = 0;       // permanent load of the stage, gTimber + gSlab [kN/m]
  double qMont = 0;    // construction load [kN/m²]
  double q1 = 0;       // qMont·B [kN/m]
  double gG = 0, gQ = 0;
  double w0 = 0;  // precamber made [mm], for the composite stage

  // Timber and its factors.
  int ServiceClass = 1;  // EN 1995-1-1, 2.3.1.3
  double GammaM = 0;     // of the timber
  double kcr = 0;        // EN 1995-1-1, 6.1.7(2)
  double kdef = 0;       // for the creep of the stage's deflection with the composite stage
  TTimberStageStrengths Permanent;  // g1 alone
  TTimberStageStrengths ShortTerm;  // g1 + q1

  // The bare rectangular section bt × ht.
  double W = 0;   // bt·ht²/6 [mm³]
  double I = 0;   // bt·ht³/12 [mm⁴]
  double EI = 0;  // E0,mean·I [kNm²]

  std::vector<TTimberStageCheck> Spans;     // bending at the largest sagging moment, one per span
  std::vector<TTimberStageCheck> Supports;  // bending over the restrained supports only
  std::vector<TTimberStageCheck> Shear;     // the largest shear force, one per span

  // Instantaneous deflection of the bare beam under g1 alone (characteristic, E0,mean).
  std::vector<double> w1;         // largest per span [mm]
  std::vector<double> Precamber;  // recommended per span: w1 rounded up to 5 mm [mm]
};

}  // namespace kambrel
