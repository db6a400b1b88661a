#pragma once
// The construction stage of an unpropped precast beam (EN 1992-1-1): until the
// slab hardens the precast beam alone carries its own weight, the wet slab
// and the construction load, placed simply supported on each span or made
// continuous over the supports.
#include "design/concrete_concrete/cracked_section.h"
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

// The precast section alone, cracked (state II) with its concrete modulus
// divided by creepFactor: the section that keeps the construction stage's
// stresses once the slab has hardened.
TCrackedSection CrackedPrecastSection(const TCalcContext& c, double creepFactor);
// Its stresses under a sagging M [N·mm], [MPa]: compression at the top of the
// precast beam, tension in the bottom bars.
double PrecastTopCompression(const TCrackedSection& precast, double M);
double PrecastBarTension(const TCrackedSection& precast, double M);
// Compression at the bottom face of the precast section under a hogging M
// [N·mm], [MPa]: uncracked, at Ecm (no top bars to crack onto).
double PrecastBottomCompression(const TCalcContext& c, double M);

// The report section "Faza građenja (nepoduprto)" with its checks.
void WriteConcreteConstructionStage(const TCalcContext& c, const TConcreteConstructionStage& rec);

// Both, and the record kept in the state's design records.
void DesignConcreteConstructionStage(TCalcContext& c, const TConcreteConstructionStageInput& in);

}  // namespace kambrel
