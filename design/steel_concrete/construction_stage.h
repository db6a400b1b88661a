#pragma once
// The construction stage of an unpropped steel-concrete beam (EN 1993-1-1):
// until the slab hardens the bare steel beam carries its own weight, the wet
// concrete and the construction load on the continuous system of the beam.
#include "design/construction_stage_record.h"

namespace kambrel {

struct TCalcContext;

struct TConstructionStageInput {
  double qMont = 0.75;  // construction load [kN/m²] (EN 1991-1-6, 4.11.1)
  double Lbok = 0;      // lateral restraints of the top flange every Lbok [m]; 0 held all along
  double w0 = 0;        // precamber made [mm]
  // Root radius of the rolled profile whose plates the input gives [mm]; 0 for
  // a welded section (the catalogue knows the profiles, the design does not).
  double r = 0;
  double GammaM0 = 1.0;  // EN 1993-1-1, 6.1 (recommended values)
  double GammaM1 = 1.0;
};

// Restraints of the top flange closer than a span's 64th hold it as if all
// along: the critical moment would otherwise grow a node per restraint for
// no real gain (a continuous restraint differs from them by little).
inline constexpr int kMaxRestraintsPerSpan = 64;
// The top flange of a span of length L [m] counts as held all along: Lbok = 0
// (or not a distance), or restraints more than kMaxRestraintsPerSpan to the span.
bool HeldAllAlong(double L, double Lbok);

// The stage from the state's spans, end fixity, input and sections; of the
// state it uses the beam system and the stage's analysis, and leaves the
// composite beam's analysis as it was.
TSteelConstructionStage ComputeSteelConstructionStage(TCalcContext& c,
                                                      const TConstructionStageInput& in);

// The report section "Faza građenja (nepoduprto)" with its checks.
void WriteSteelConstructionStage(const TCalcContext& c, const TSteelConstructionStage& rec);

// Both, and the record kept in the state's design records.
void DesignSteelConstructionStage(TCalcContext& c, const TConstructionStageInput& in);

}  // namespace kambrel
