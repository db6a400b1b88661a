#pragma once
// The analysis of the construction stage of an unpropped beam: the bare beam
// under the stage's permanent load and its construction load span by span.
#include "analysis/fem.h"

namespace kambrel {

struct TCalcContext;

struct TStageAnalysis {
  TBeamResult G;  // the permanent load g1 on every span, characteristic
  TBeamResult Q;  // the construction load of the span being summed
  // Σ of the construction load's cases, positive and negative [kNm], [kN]
  TDoubleArr MqPos, MqNeg, VqPos, VqNeg;
  TDoubleArr MEdMax, MEdMin, VEdAbs;  // design envelopes [kNm], [kN]
};

// The loads of the stage [kN/m] and their partial factors.
struct TStageLoads {
  double g1 = 0;
  double q1 = 0;
  double gG = 1, gQ = 1;
};

// The stage on the continuous beam of the state's spans and end fixity with
// the bare beam's stiffness EI [kNm²] in every span, in the state's beam
// system: G, the sums of the construction load's cases and the design
// envelopes of c.Stage.
void AnalyseStageContinuous(TCalcContext& c, double EI, const TStageLoads& loads);

// Σ of the construction load's cases set to zero at n stations.
void ClearStageSums(TStageAnalysis& a, int n);
// Adds a.Q to the sums of the construction load's cases.
void AddStageCase(TStageAnalysis& a);
// The design envelopes from G and the sums as the composite beam's envelopes
// combine them: γG or 1,0 on g1 and γQ on q1 of each span where it is
// unfavourable.
void StageDesignEnvelopes(TStageAnalysis& a, double gG, double gQ);

// The precamber recommended for the deflection w1 [mm]: w1 rounded up to whole
// 5 mm; a deflection within 1 µm of a step keeps it.
double RecommendedPrecamber(double w1);

}  // namespace kambrel
