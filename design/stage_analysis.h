#pragma once
// The analysis of the construction stage of an unpropped beam: the bare beam
// under the stage's permanent load and its construction load span by span.
#include "analysis/fem.h"

namespace kambrel {

struct TCalcContext;

struct TStageAnalysis {
  double g1 = 0;  // permanent load of the stage: the beam and the wet slab [kN/m]
  TBeamResult G;  // the permanent load g1 on every span, characteristic
  TBeamResult Q;  // the construction load of the span being summed
  // Σ of the construction load's cases, positive and negative [kNm], [kN]
  TDoubleArr MqPos, MqNeg, VqPos, VqNeg;
  TDoubleArr MEdMax, MEdMin, VEdAbs;  // design envelopes [kNm], [kN]
};

// The loads and the stiffness of the bare beam in the construction stage.
struct TStageLoads {
  double EI = 0;  // of every span [kNm²]
  double g1 = 0;  // permanent, on every span [kN/m]
  double q1 = 0;  // construction load, span by span [kN/m]
  double gG = 0, gQ = 0;
};

// Analyses the bare beam on the state's spans and end fixity into c.Stage:
// γG or 1,0 on g1 and γQ on q1 of each span where it is unfavourable, as the
// composite beam's envelopes combine them. It uses the state's beam system:
// the driver calls it before the composite analysis, which factors the system
// afresh with its own stiffnesses, as the deflections do theirs.
void AnalyseStage(TCalcContext& c, const TStageLoads& loads);

// One span of the stage's analysis.
struct TStageSpanExtremes {
  int MaxStation = 0;  // the station of the largest sagging design moment
  double wMax = 0;     // largest deflection under g1 [mm]
  double VMax = 0;     // largest design shear [kN]
};
TStageSpanExtremes StageSpanExtremes(const TCalcContext& c, int span);

// The design forces over support i: the smaller moment and the larger shear
// of the stations either side.
struct TStageSupportForces {
  double MEd = 0;  // [kNm]
  double VEd = 0;  // [kN]
};
TStageSupportForces StageSupportForces(const TCalcContext& c, int i);

// Σ of the construction load's cases set to zero at n stations.
void ClearStageSums(TStageAnalysis& a, int n);
// The design envelopes from G and the sums as the composite beam's envelopes
// combine them: γG or 1,0 on g1 and γQ on q1 of each span where it is
// unfavourable.
void StageDesignEnvelopes(TStageAnalysis& a, double gG, double gQ);

// The precamber recommended for a deflection w1 [mm]: w1 rounded up to whole
// 5 mm; a deflection within 1 µm of a step keeps it.
double RecommendedPrecamber(double w1);

}  // namespace kambrel
