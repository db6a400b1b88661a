#pragma once
// The working values of one steel-concrete design, shared by its report
// sections in their order: section properties, ultimate limit state, shear
// connection, serviceability.
#include "core/input.h"
#include "core/types.h"
#include "design/steel_concrete_record.h"

namespace kambrel {

struct TCalcContext;

struct TSteelDesign {
  double fcd = 0;     // slab concrete fck/1,5 [MPa]
  double fsd = 0;     // reinforcement fyk/1,15 [MPa]
  double Ecm = 0;     // slab concrete [MPa]
  double eps = 0;     // √(235/fy)
  double hw = 0;      // web height between the flanges [mm]
  double VplRd = 0;   // plastic shear resistance of the web [N]
  TDoubleArr NcSpan;  // concrete compression of the sagging plastic analysis, per span [N]
  TDoubleArr NsSup;   // reinforcement tension of the hogging plastic analysis, per support [N]
};

// Raises CalcError for values that would make the design divide by zero.
TSteelDesign StartSteelDesign(const TInput& in);

void WriteSteelSectionProperties(const TCalcContext& c, TSteelDesign& d);
// Fills the ultimate limit state of the record, and NsSup.
void ComputeSteelUltimateLimitState(const TCalcContext& c, TSteelDesign& d,
                                    TSteelConcreteDesign& rec);
void WriteSteelUltimateLimitState(const TCalcContext& c, const TSteelDesign& d,
                                  const TSteelConcreteDesign& rec);
// Fills the connection of the record and the zones of the state; with partial shear
// connection the spans' sagging resistance and utilisation too.
void ComputeStudConnection(TCalcContext& c, const TSteelDesign& d, TSteelConcreteDesign& rec);
void WriteStudConnection(const TInput& in, const TStudConnection& rec);
void ComputeSteelServiceability(const TCalcContext& c, TSteelServiceability& rec);
void WriteSteelServiceability(const TInput& in, const TSteelServiceability& rec);

// Creep factor of the long-term modulus, 1 + ψL·φ with ψL = 1,1, for the creep coefficient phi.
double LongTermCreepFactor(double phi);

}  // namespace kambrel
