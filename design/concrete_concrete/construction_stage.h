#pragma once
// The construction stage of an unpropped precast beam (EN 1992-1-1): until the
// slab hardens the precast beam alone carries its own weight, the wet slab
// and the construction load, placed simply supported on each span or made
// continuous over the supports.
#include "design/concrete_construction_record.h"

namespace kambrel {

struct TCalcContext;

struct TConcreteConstructionStageInput {
  double qMont = 0.75;  // construction load [kN/m²] (EN 1991-1-6, 4.11.1)
  double w0 = 0;        // precamber made [mm]
  int Montaza = 0;      // kMontazaSimple or kMontazaContinuous
};

// The stage from the state's spans, stations, end fixity and input; of the
// state it uses the beam system and the stage's analysis, and leaves the
// composite beam's analysis as it was.
TConcreteConstructionStage ComputeConcreteConstructionStage(
    TCalcContext& c, const TConcreteConstructionStageInput& in);

// The report section "Faza građenja (nepoduprto)" with its checks.
void WriteConcreteConstructionStage(const TCalcContext& c, const TConcreteConstructionStage& rec);

// Both, and the record kept in the state's design records.
void DesignConcreteConstructionStage(TCalcContext& c, const TConcreteConstructionStageInput& in);

}  // namespace kambrel
