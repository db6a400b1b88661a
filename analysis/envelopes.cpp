#include "analysis/envelopes.h"

#include <algorithm>
#include <cmath>

#include "analysis/fem.h"
#include "core/context.h"
#include "design/timber_concrete/timber_concrete.h"
#include "section/elastic.h"

namespace kambrel {

void CalcSpanEI() {
  auto& c = Ctx();
  c.SpanEI.assign(c.nSpans, 0.0);
  for (int i = 0; i < c.nSpans; ++i) {
    if (c.Inp.Tip == 0 || c.Inp.Tip == 1) {
      // Uncracked composite section, short-term concrete modulus.
      const double Eref = c.Inp.Tip == 0 ? 210000.0 : 200000.0;
      TSec s;
      SecCopy(c.SpanSec[i], s);
      SecSetCreep(s, 1.0);
      TSecProps p;
      ElasticProps(s, false, p, Eref);
      c.SpanEI[i] = Eref * p.I * 1e-9;
    } else {
      TGammaSec g;
      GammaSection(i, 0, g, c.sEfSpan[i]);
      c.SpanEI[i] = g.EIef * 1e-9;
    }
  }
}

void CalcEnvelopes() {
  auto& c = Ctx();
  ++c.AnalysisCount;
  const int nSpans = c.nSpans;
  // One stiffness for every load case of the analysis.
  thread_local TBeamSystem sys;
  FactorBeam(c.SpanL, c.SpanEI, c.Inp.ClampL, c.Inp.ClampR, sys);
  TDoubleArr loads(nSpans, c.Inp.g);
  SolveFactored(sys, loads, c.ResG);
  c.ResQ.resize(nSpans);
  std::fill(loads.begin(), loads.end(), 0.0);
  for (int i = 0; i < nSpans; ++i) {
    loads[i] = c.Inp.q;
    SolveFactored(sys, loads, c.ResQ[i]);
    loads[i] = 0.0;
  }

  const int n = c.ResG.n;
  c.nStations = n;
  for (TDoubleArr* a : {&c.MgSt, &c.MqPos, &c.MEdMax, &c.MEdMin, &c.VEdMax, &c.VEdMin, &c.VEdAbs,
                        &c.MkMax, &c.MkMin, &c.MqpMax, &c.MqpMin})
    a->assign(n, 0.0);

  const double gG = c.Inp.gG, gQ = c.Inp.gQ, psi2 = c.Inp.psi2;
  for (int s = 0; s < n; ++s) {
    double mPos = 0, mNeg = 0, vPos = 0, vNeg = 0;
    // Each span's variable load counts only where it is unfavourable.
    for (int j = 0; j < nSpans; ++j) {
      const double m = c.ResQ[j].M[s], v = c.ResQ[j].V[s];
      mPos += std::max(m, 0.0);
      mNeg += std::min(m, 0.0);
      vPos += std::max(v, 0.0);
      vNeg += std::min(v, 0.0);
    }
    const double Mg = c.ResG.M[s], Vg = c.ResG.V[s];
    c.MgSt[s] = Mg;
    c.MqPos[s] = mPos;
    c.MEdMax[s] = std::max(gG * Mg + gQ * mPos, Mg + gQ * mPos);
    c.MEdMin[s] = std::min(gG * Mg + gQ * mNeg, Mg + gQ * mNeg);
    c.VEdMax[s] = std::max(gG * Vg + gQ * vPos, Vg + gQ * vPos);
    c.VEdMin[s] = std::min(gG * Vg + gQ * vNeg, Vg + gQ * vNeg);
    c.VEdAbs[s] = std::max(std::fabs(c.VEdMax[s]), std::fabs(c.VEdMin[s]));
    c.MkMax[s] = Mg + mPos;
    c.MkMin[s] = Mg + mNeg;
    c.MqpMax[s] = Mg + psi2 * mPos;
    c.MqpMin[s] = Mg + psi2 * mNeg;
  }

  c.SpanMaxSt.assign(nSpans, -1);
  for (int s = 0; s < n; ++s) {
    const int i = c.ResG.span[s];
    int& best = c.SpanMaxSt[i];
    if (best < 0 || c.MEdMax[s] > c.MEdMax[best]) best = s;
  }
}

}  // namespace kambrel
