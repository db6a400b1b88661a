#include "design/stage_analysis.h"

#include <algorithm>
#include <cmath>

#include "design/context.h"

namespace kambrel {

void ClearStageSums(TStageAnalysis& a, int n) {
  for (TDoubleArr* v : {&a.MqPos, &a.MqNeg, &a.VqPos, &a.VqNeg}) v->assign(n, 0.0);
}

void AddStageCase(TStageAnalysis& a) {
  const TBeamResult& q = a.Q;
  for (int s = 0; s < q.n; ++s) {
    a.MqPos[s] += std::max(q.M[s], 0.0);
    a.MqNeg[s] += std::min(q.M[s], 0.0);
    a.VqPos[s] += std::max(q.V[s], 0.0);
    a.VqNeg[s] += std::min(q.V[s], 0.0);
  }
}

void StageDesignEnvelopes(TStageAnalysis& a, double gG, double gQ) {
  const int n = a.G.n;
  a.MEdMax.assign(n, 0.0);
  a.MEdMin.assign(n, 0.0);
  a.VEdAbs.assign(n, 0.0);
  for (int s = 0; s < n; ++s) {
    const double Mg = a.G.M[s], Vg = a.G.V[s];
    a.MEdMax[s] = std::max(gG * Mg + gQ * a.MqPos[s], Mg + gQ * a.MqPos[s]);
    a.MEdMin[s] = std::min(gG * Mg + gQ * a.MqNeg[s], Mg + gQ * a.MqNeg[s]);
    const double vMax = std::max(gG * Vg + gQ * a.VqPos[s], Vg + gQ * a.VqPos[s]);
    const double vMin = std::min(gG * Vg + gQ * a.VqNeg[s], Vg + gQ * a.VqNeg[s]);
    a.VEdAbs[s] = std::max(std::fabs(vMax), std::fabs(vMin));
  }
}

// The stage uses the state's beam system: the composite analysis is done by
// then, and the deflections factor their own stiffnesses.
void AnalyseStageContinuous(TCalcContext& c, double EI, const TStageLoads& loads) {
  TBeamSystem& sys = c.Beam;
  TStageAnalysis& a = c.Stage;
  const TDoubleArr spanEI(c.nSpans, EI);
  FactorBeam(c.SpanL, spanEI, c.Inp.ClampL, c.Inp.ClampR, sys);
  SolveCases(sys, PermanentAndSpanCases(c.nSpans, loads.g1, loads.q1));
  CaseResult(sys, 0, a.G);
  ClearStageSums(a, a.G.n);
  for (int j = 0; j < c.nSpans; ++j) {
    CaseResult(sys, 1 + j, a.Q);
    AddStageCase(a);
  }
  StageDesignEnvelopes(a, loads.gG, loads.gQ);
}

double RecommendedPrecamber(double w1) {
  if (w1 <= 0) return 0;
  return 5 * std::ceil(w1 / 5 - 2e-7);
}

}  // namespace kambrel
