// The analysis of the construction stage of an unpropped beam, shared by the
// kinds whose bare beam carries the wet slab.
#include "design/stage_analysis.h"

#include <algorithm>
#include <cmath>

#include "design/context.h"
#include "design/stations.h"

namespace kambrel {

namespace {

int FirstStation(int span) { return kStationsPerSpan * span; }

}  // namespace

void ClearStageSums(TStageAnalysis& a, int n) {
  for (TDoubleArr* v : {&a.MqPos, &a.MqNeg, &a.VqPos, &a.VqNeg}) v->assign(n, 0.0);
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

void AnalyseStage(TCalcContext& c, const TStageLoads& loads) {
  TBeamSystem& sys = c.Beam;
  TStageAnalysis& a = c.Stage;
  a.g1 = loads.g1;
  a.q1 = loads.q1;
  const TDoubleArr EI(c.nSpans, loads.EI);
  FactorBeam(c.SpanL, EI, c.Inp.ClampL, c.Inp.ClampR, sys);
  SolveCases(sys, PermanentAndSpanCases(c.nSpans, loads.g1, loads.q1));
  CaseResult(sys, 0, a.G);
  const int n = a.G.n;
  TDoubleArr &mPos = a.MqPos, &mNeg = a.MqNeg, &vPos = a.VqPos, &vNeg = a.VqNeg;
  for (TDoubleArr* v : {&mPos, &mNeg, &vPos, &vNeg}) v->assign(n, 0.0);
  for (int j = 0; j < c.nSpans; ++j) {
    const TBeamResult& q = a.Q;
    CaseResult(sys, 1 + j, a.Q);
    for (int s = 0; s < n; ++s) {
      mPos[s] += std::max(q.M[s], 0.0);
      mNeg[s] += std::min(q.M[s], 0.0);
      vPos[s] += std::max(q.V[s], 0.0);
      vNeg[s] += std::min(q.V[s], 0.0);
    }
  }
  a.MEdMax.assign(n, 0.0);
  a.MEdMin.assign(n, 0.0);
  a.VEdAbs.assign(n, 0.0);
  const double gG = loads.gG, gQ = loads.gQ;
  for (int s = 0; s < n; ++s) {
    const double Mg = a.G.M[s], Vg = a.G.V[s];
    a.MEdMax[s] = std::max(gG * Mg + gQ * mPos[s], Mg + gQ * mPos[s]);
    a.MEdMin[s] = std::min(gG * Mg + gQ * mNeg[s], Mg + gQ * mNeg[s]);
    const double vMax = std::max(gG * Vg + gQ * vPos[s], Vg + gQ * vPos[s]);
    const double vMin = std::min(gG * Vg + gQ * vNeg[s], Vg + gQ * vNeg[s]);
    a.VEdAbs[s] = std::max(std::fabs(vMax), std::fabs(vMin));
  }
}

TStageSpanExtremes StageSpanExtremes(const TCalcContext& c, int span) {
  const TStageAnalysis& a = c.Stage;
  const int first = FirstStation(span), last = std::min(first + kStationsPerSpan, a.G.n);
  TStageSpanExtremes e;
  e.MaxStation = first;
  for (int k = first; k < last; ++k) {
    if (a.MEdMax[k] > a.MEdMax[e.MaxStation]) e.MaxStation = k;
    e.wMax = std::max(e.wMax, a.G.w[k] * 1000);
    e.VMax = std::max(e.VMax, a.VEdAbs[k]);
  }
  return e;
}

TStageSupportForces StageSupportForces(const TCalcContext& c, int i) {
  const TStageAnalysis& a = c.Stage;
  const int left = i == 0 ? 0 : FirstStation(i) - 1,
            right = i == c.nSpans ? a.G.n - 1 : FirstStation(i);
  return {.MEd = std::min(a.MEdMin[left], a.MEdMin[right]),
          .VEd = std::max(a.VEdAbs[left], a.VEdAbs[right])};
}

double RecommendedPrecamber(double w1) {
  if (w1 <= 0) return 0;
  return 5 * std::ceil(w1 / 5 - 2e-7);
}

}  // namespace kambrel
