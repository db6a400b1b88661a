// The construction stage of an unpropped timber-concrete beam: the bare
// timber beam on the continuous system of the beam, checked by EN 1995-1-1.
#include "design/timber_concrete/construction_stage.h"

#include <algorithm>
#include <cmath>

#include "core/check.h"
#include "core/timber_service.h"
#include "design/context.h"
#include "design/stage_analysis.h"
#include "design/stations.h"
#include "design/timber_concrete/timber_design.h"

namespace kambrel {

namespace {

// EN 1995-1-1, 2.4.1: fm,d and fv,d of a combination whose shortest load has
// this kmod; like the composite section's strengths, without kh.
TTimberStageStrengths StrengthsOf(const TInput& in, double kmod) {
  return {.kmod = kmod, .fmd = kmod * in.fmk / in.gMt, .fvd = kmod * in.fvk / in.gMt};
}

// g1 alone at a station, γG or 1,0 as unfavourable [kNm], [kN].
double PermanentSagging(const TStageAnalysis& a, double gG, int s) {
  return std::max(gG * a.G.M[s], a.G.M[s]);
}
double PermanentHogging(const TStageAnalysis& a, double gG, int s) {
  return std::min(gG * a.G.M[s], a.G.M[s]);
}
double PermanentShear(const TStageAnalysis& a, double gG, int s) {
  return std::max(1.0, gG) * std::fabs(a.G.V[s]);
}

// EN 1995-1-1, 6.1.6: σm,d = |MEd|/W.
TTimberStageEffect Bending(const TTimberConstructionStage& r, double MEd, double fmd) {
  const double sigma = std::fabs(MEd) * 1e6 / r.W;
  return {.Ed = MEd, .Stress = sigma, .Eta = Utilisation(sigma, fmd)};
}

// EN 1995-1-1, 6.1.7: τd = 1,5·VEd/(kcr·b·h) of the rectangle.
TTimberStageEffect Shear(const TInput& in, const TTimberConstructionStage& r, double VEd,
                         double fvd) {
  const double tau = 1.5 * VEd * 1e3 / (r.kcr * in.bt * in.ht);
  return {.Ed = VEd, .Stress = tau, .Eta = Utilisation(tau, fvd)};
}

TTimberStageCheck Governing(int index, const TTimberStageEffect& permanent,
                            const TTimberStageEffect& shortTerm) {
  TTimberStageCheck k;
  k.Index = index;
  k.Permanent = permanent;
  k.ShortTerm = shortTerm;
  k.PermanentGoverns = permanent.Eta > shortTerm.Eta;
  k.Eta = std::max(permanent.Eta, shortTerm.Eta);
  return k;
}

int FirstStation(int span) { return kStationsPerSpan * span; }

void CheckSpans(const TCalcContext& c, TTimberConstructionStage& rec) {
  const TInput& inp = c.Inp;
  const TStageAnalysis& a = c.Stage;
  for (int i = 0; i < c.nSpans; ++i) {
    const TStageSpanExtremes e = StageSpanExtremes(c, i);
    const int first = FirstStation(i), last = std::min(first + kStationsPerSpan, a.G.n);
    double mG = 0, vG = 0;
    for (int s = first; s < last; ++s) {
      mG = std::max(mG, PermanentSagging(a, rec.gG, s));
      vG = std::max(vG, PermanentShear(a, rec.gG, s));
    }
    rec.Spans.push_back(Governing(i, Bending(rec, mG, rec.Permanent.fmd),
                                  Bending(rec, a.MEdMax[e.MaxStation], rec.ShortTerm.fmd)));
    rec.Shear.push_back(Governing(i, Shear(inp, rec, vG, rec.Permanent.fvd),
                                  Shear(inp, rec, e.VMax, rec.ShortTerm.fvd)));
    rec.w1.push_back(e.wMax);
    rec.Precamber.push_back(RecommendedPrecamber(e.wMax));
  }
  for (int i = 0; i <= c.nSpans; ++i) {
    if (!SupportRestrained(c, i)) continue;
    const double mG = std::min(PermanentHogging(a, rec.gG, StLeftOfSupport(i)),
                               PermanentHogging(a, rec.gG, StRightOfSupport(c, i)));
    rec.Supports.push_back(
        Governing(i, Bending(rec, mG, rec.Permanent.fmd),
                  Bending(rec, StageSupportForces(c, i).MEd, rec.ShortTerm.fmd)));
  }
}

}  // namespace

TTimberConstructionStageInput TimberConstructionStageInput(const TInput& in) {
  return {.qMont = in.qMont, .w0 = in.w0, .ServiceClass = ServiceClassOfKdef(in.kdef)};
}

TTimberConstructionStage ComputeTimberConstructionStage(TCalcContext& c,
                                                        const TTimberConstructionStageInput& in) {
  const TInput& inp = c.Inp;
  TTimberConstructionStage rec;
  // Before the slab hardens nothing else acts: the timber and the wet concrete
  // weigh what they weigh, so they are taken whether or not the composite
  // beam's analysis adds the self-weight (VlTezina).
  rec.gTimber = TimberBeamWeight(inp);
  rec.gSlab = TimberSlabWeight(inp);
  rec.g1 = rec.gTimber + rec.gSlab;
  rec.qMont = in.qMont;
  rec.q1 = in.qMont * inp.B / 1000;
  rec.gG = inp.gG;
  rec.gQ = inp.gQ;
  rec.w0 = in.w0;

  // EN 1995-1-1, 3.1.3(2): a combination takes the kmod of its shortest
  // load; the wet concrete is permanent, the construction load short-term.
  rec.ServiceClass = std::clamp(in.ServiceClass, 1, kServiceClassCount);
  rec.GammaM = inp.gMt;
  rec.kcr = kKcr;
  rec.kdef = inp.kdef;
  rec.Permanent = StrengthsOf(inp, TimberKmod(rec.ServiceClass, TLoadDuration::Permanent));
  rec.ShortTerm = StrengthsOf(inp, TimberKmod(rec.ServiceClass, TLoadDuration::ShortTerm));

  rec.W = inp.bt * inp.ht * inp.ht / 6;
  rec.I = inp.bt * inp.ht * inp.ht * inp.ht / 12;
  rec.EI = inp.E0mean * rec.I * 1e-9;

  AnalyseStage(c, {.EI = rec.EI, .g1 = rec.g1, .q1 = rec.q1, .gG = rec.gG, .gQ = rec.gQ});
  CheckSpans(c, rec);
  return rec;
}

void DesignTimberConstructionStage(TCalcContext& c, const TTimberConstructionStageInput& in) {
  c.Design.TimberConstruction = ComputeTimberConstructionStage(c, in);
  WriteTimberConstructionStage(c, *c.Design.TimberConstruction);
}

}  // namespace kambrel
