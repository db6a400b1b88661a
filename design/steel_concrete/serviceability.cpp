// Serviceability of a steel-concrete beam: stresses under the characteristic
// combination and control of cracking over the supports without direct
// calculation (EN 1994-1-1, 7.2 and 7.4).
#include <algorithm>
#include <array>
#include <string>

#include "core/report.h"
#include "design/context.h"
#include "design/stations.h"
#include "design/steel_concrete/steel_concrete.h"
#include "design/steel_concrete/deck_geometry.h"
#include "design/steel_concrete/steel_design.h"
#include "section/elastic.h"

namespace kambrel {

namespace {

// EN 1994-1-1, Table 7.1, wk = 0,3 mm: steel stress [MPa] and the largest bar diameter [mm].
struct TCrackRow {
  double sigma;
  double ds;
};
constexpr std::array<TCrackRow, 8> kCrackTable = {
    {{160, 32}, {200, 25}, {240, 16}, {280, 12}, {320, 10}, {360, 8}, {400, 6}, {450, 5}}};

constexpr double kEa = 210000;  // reference modulus of the structural steel [MPa]

// The hogging section mirrored, short-term, with the slab concrete in tension ignored.
struct TCrackedSupport {
  TSec s;
  TSecProps P;
};

TCrackedSupport CrackedSupport(const TCalcContext& c, int i) {
  TCrackedSupport r;
  SecFlip(c.SupSec[i], r.s);
  SecSetCreep(r.s, 1);
  ElasticProps(r.s, true, r.P, kEa, &c.CrackedAxes);
  return r;
}

// The largest tensile stress in the bar rows of a mirrored section under M; never below 0.
double MaxBarTension(const TCrackedSupport& r, double M) {
  double sigma = 0;
  for (const auto& b : r.s.Bars) sigma = std::max(sigma, -StressAt(r.s, r.P, b.Mat, M, b.y));
  return sigma;
}

// Stress at the bottom face of the bare steel beam under the construction
// stage's permanent moment M1 [kNm], tension positive [MPa]: unpropped, it
// stays in the steel when the composite section takes over (EN 1994-1-1,
// 7.2.1(5)); propped, there is none.
double BareSteelBottomStress(const TCalcContext& c, double M1) {
  if (!Unpropped(c) || !c.Design.SteelConstruction) return 0;
  const TSteelConstructionStage& s = *c.Design.SteelConstruction;
  return M1 * 1e6 * s.zc / s.Ia;
}

TSteelSpanStresses SpanStresses(const TCalcContext& c, int i) {
  const TInput& in = c.Inp;
  const int st = c.SpanMaxSt[i];
  TSteelSpanStresses r;
  r.Span = i;
  r.Mg = c.MgSt[st];
  r.Mq = c.MqPos[st];
  const double Mg = r.Mg * 1e6;
  const double Mq = r.Mq * 1e6;
  // The permanent moment acts on the long-term section, the variable one on the short-term.
  TSec shortTerm = c.SpanSec[i];
  SecSetCreep(shortTerm, 1);
  TSecProps P0;
  ElasticProps(shortTerm, false, P0, kEa);
  TSec longTerm = c.SpanSec[i];
  SecSetCreep(longTerm, LongTermCreepFactor(in.phi));
  TSecProps PL;
  ElasticProps(longTerm, false, PL, kEa);
  r.SigmaA = -(StressAt(shortTerm, P0, 0, Mq, 0) + StressAt(longTerm, PL, 0, Mg, 0));
  if (Unpropped(c)) {
    r.Mg1 = c.Stage.G.M[st];
    r.SigmaA += BareSteelBottomStress(c, r.Mg1);
  }
  const double H = shortTerm.H;
  r.SigmaC = StressAt(shortTerm, P0, 1, Mq, H) + StressAt(longTerm, PL, 1, Mg, H);
  return r;
}

// Stresses of support i under the characteristic combination, minimum
// reinforcement (EN 1994-1-1, 7.4.2) and the stress limit of the bars under
// the quasi-permanent combination (7.4.3).
TSteelSupportStresses SupportStresses(const TCalcContext& c, int i, double sigmaAllowed,
                                      double fctm) {
  const TInput& in = c.Inp;
  TSteelSupportStresses r;
  r.Support = i;
  const TCrackedSupport cracked = CrackedSupport(c, i);
  const double M = -SupportMin(c, c.MkMin, i) * 1e6;
  r.SigmaS = MaxBarTension(cracked, M);
  // The top of the mirrored section: the outer face of the bottom flange,
  // compressed, with the bare beam's compression from the construction stage.
  r.SigmaA = StressAt(cracked.s, cracked.P, 0, M, cracked.s.H);
  if (Unpropped(c)) r.SigmaA -= BareSteelBottomStress(c, SupportMin(c, c.Stage.G.M, i));
  // z0 between the centroids of the uncracked, unreinforced slab and the
  // uncracked, unreinforced composite section, short-term (EN 1994-1-1, 7.4.2(1)).
  TSec s = c.SupSec[i];
  SecSetCreep(s, 1);
  s.Bars.clear();
  TSecProps P0;
  ElasticProps(s, false, P0, kEa);
  double Aslab;
  const double z0 = SlabCentroid(s, Aslab) - P0.z;
  // hc of the flange without the ribs of a deck.
  const double hFlange = SlabDepthAboveRibs(in);
  r.kc = std::min(1 / (1 + hFlange / (2 * std::max(1.0, z0))) + 0.3, 1.0);
  r.Act = c.SupBeff[i] * hFlange;
  r.AsMin = r.kc * 0.9 * 0.8 * fctm * r.Act / sigmaAllowed;  // ks = 0,9, k = 0,8
  r.AsProvided = (in.AsTop + in.AsBot) * c.SupBeff[i] / 1000;
  r.SigmaSQp = MaxBarTension(cracked, -SupportMin(c, c.MqpMin, i) * 1e6);
  r.SigmaSAllowed = sigmaAllowed;
  return r;
}

void WriteSpanStresses(const TInput& in, const TSteelSpanStresses& r) {
  const std::string span = std::to_string(r.Span + 1);
  if (!in.Podupiranje)
    RepLine("Polje " + span + ": Mg1 = " + FmtNum(r.Mg1, 1) + " kNm (čelični nosač), Mg = " +
            FmtNum(r.Mg, 1) + " kNm (nL), Mq = " + FmtNum(r.Mq, 1) + " kNm (n0)");
  else
    RepLine("Polje " + span + ": Mg = " + FmtNum(r.Mg, 1) + " kNm (nL), Mq = " + FmtNum(r.Mq, 1) +
            " kNm (n0)");
  RepCheck("Naprezanje čelika polje " + span, "{sigma}a", "fy", r.SigmaA, in.fy, "MPa", 1);
  RepCheck("Naprezanje betona polje " + span, "{sigma}c", "0,6fck", r.SigmaC, 0.6 * in.fckP, "MPa",
           2);
}

void WriteSupportStresses(const TInput& in, const TSteelSupportStresses& r) {
  const std::string support = std::to_string(r.Support + 1);
  RepCheck("Naprezanje armature ležaj " + support, "{sigma}s", "0,8fyk", r.SigmaS, 0.8 * in.fyk,
           "MPa", 1);
  RepCheck("Naprezanje čelika ležaj " + support, "{sigma}a", "fy", r.SigmaA, in.fy, "MPa", 1);
}

void WriteSupportCrackControl(const TInput& in, const TSteelSupportStresses& r) {
  const std::string support = std::to_string(r.Support + 1);
  RepLine("Ležaj " + support + ": kc = " + FmtNum(r.kc, 3) + ", Act = " + FmtNum(r.Act / 100, 0) +
          " cm{2}, {sigma}s = " + FmtNum(r.SigmaSAllowed, 0) + " MPa ({fi}" + FmtNum(in.dsTop, 0) +
          ", wk = 0,3 mm)");
  RepAmountCheck("Minimalna armatura ploče ležaj " + support, "As,min", "As,prov", r.AsMin / 100,
                 r.AsProvided / 100, "cm{2}", 2);
  RepCheck("Naprezanje armature (nazovistalno) ležaj " + support, "{sigma}s", "{sigma}s,dop",
           r.SigmaSQp, r.SigmaSAllowed, "MPa", 1);
}

}  // namespace

double CrackStressLimit(double ds) {
  double sigma = kCrackTable[0].sigma;
  for (std::size_t k = 0; k < kCrackTable.size(); ++k) {
    const TCrackRow& row = kCrackTable[k];
    if (row.ds >= ds) {
      sigma = row.sigma;
      continue;
    }
    if (k > 0 && kCrackTable[k - 1].ds > ds) {
      const TCrackRow& prev = kCrackTable[k - 1];
      return prev.sigma + (row.sigma - prev.sigma) * (prev.ds - ds) / (prev.ds - row.ds);
    }
  }
  return sigma;
}

void ComputeSteelServiceability(const TCalcContext& c, TSteelServiceability& rec) {
  rec = TSteelServiceability{};
  for (int i = 0; i < c.nSpans; ++i) rec.Spans.push_back(SpanStresses(c, i));
  const double sigmaAllowed = CrackStressLimit(c.Inp.dsTop);
  const double fctm = ConcreteFctm(c.Inp.fckP);
  for (int i = 0; i <= c.nSpans; ++i)
    if (SupportRestrained(c, i)) rec.Supports.push_back(SupportStresses(c, i, sigmaAllowed, fctm));
}

void WriteSteelServiceability(const TInput& in, const TSteelServiceability& rec) {
  RepH2("Granično stanje uporabljivosti (GSU)");
  RepH3("Naprezanja - karakteristična kombinacija");
  for (const auto& r : rec.Spans) WriteSpanStresses(in, r);
  for (const auto& r : rec.Supports) WriteSupportStresses(in, r);
  RepH3("Ograničenje širine pukotina nad ležajevima (HRN EN 1994-1-1, 7.4)");
  for (const auto& r : rec.Supports) WriteSupportCrackControl(in, r);
}

}  // namespace kambrel
