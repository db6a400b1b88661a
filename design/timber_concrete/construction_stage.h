#pragma once
// The construction stage of an unpropped timber-concrete beam (EN 1995-1-1):
// until the slab hardens the bare timber beam carries its own weight, the wet
// concrete and the construction load on the continuous system of the beam.
#include "core/input.h"
#include "design/timber_construction_record.h"

namespace kambrel {

struct TCalcContext;

struct TTimberConstructionStageInput {
  double qMont = 0.75;   // construction load [kN/m²]
  double w0 = 0;         // precamber made [mm]
  int ServiceClass = 1;  // EN 1995-1-1, 2.3.1.3: 1, 2 or 3
};

// The stage's input from the beam's: qMont and w0 as given, the service class
// the one the timber's kdef belongs to (EN 1995-1-1, Table 3.2).
TTimberConstructionStageInput TimberConstructionStageInput(const TInput& in);

// The stage from the state's spans, end fixity and input; of the state it uses
// the beam system and the stage's analysis, and leaves the composite beam's
// analysis as it was.
TTimberConstructionStage ComputeTimberConstructionStage(TCalcContext& c,
                                                        const TTimberConstructionStageInput& in);

// The report section "Faza građenja (nepoduprto)" with its checks.
void WriteTimberConstructionStage(const TCalcContext& c, const TTimberConstructionStage& rec);

// Both, and the record kept in the state's design records.
void DesignTimberConstructionStage(TCalcContext& c, const TTimberConstructionStageInput& in);

}  // namespace kambrel
