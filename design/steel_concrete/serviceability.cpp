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

void WriteSpanStresses(const TCalcContext& c, int i) {
  const TInput& in = c.Inp;
  const int st = c.SpanMaxSt[i];
  const double Mg = c.MgSt[st] * 1e6;
  const double Mq = c.MqPos[st] * 1e6;
  // The permanent moment acts on the long-term section, the variable one on the short-term.
  TSec shortTerm = c.SpanSec[i];
  SecSetCreep(shortTerm, 1);
  TSecProps P0;
  ElasticProps(shortTerm, false, P0, kEa);
  TSec longTerm = c.SpanSec[i];
  SecSetCreep(longTerm, LongTermCreepFactor(in.phi));
  TSecProps PL;
  ElasticProps(longTerm, false, PL, kEa);
  const double sigmaA = -(StressAt(shortTerm, P0, 0, Mq, 0) + StressAt(longTerm, PL, 0, Mg, 0));
  const double H = shortTerm.H;
  const double sigmaC = StressAt(shortTerm, P0, 1, Mq, H) + StressAt(longTerm, PL, 1, Mg, H);
  RepLine("Polje " + std::to_string(i + 1) + ": Mg = " + FmtNum(Mg / 1e6, 1) +
          " kNm (nL), Mq = " + FmtNum(Mq / 1e6, 1) + " kNm (n0)");
  RepCheck("Naprezanje čelika polje " + std::to_string(i + 1), "{sigma}a", "fy", sigmaA, in.fy,
           "MPa", 1);
  RepCheck("Naprezanje betona polje " + std::to_string(i + 1), "{sigma}c", "0,6fck", sigmaC,
           0.6 * in.fckP, "MPa", 2);
}

void WriteSupportStresses(const TCalcContext& c, int i) {
  const TInput& in = c.Inp;
  const TCrackedSupport r = CrackedSupport(c, i);
  const double M = -SupportMin(c, c.MkMin, i) * 1e6;
  const double sigmaS = MaxBarTension(r, M);
  // The top of the mirrored section: the outer face of the bottom flange.
  const double sigmaA = StressAt(r.s, r.P, 0, M, r.s.H);
  RepCheck("Naprezanje armature ležaj " + std::to_string(i + 1), "{sigma}s", "0,8fyk", sigmaS,
           0.8 * in.fyk, "MPa", 1);
  RepCheck("Naprezanje čelika ležaj " + std::to_string(i + 1), "{sigma}a", "fy", sigmaA, in.fy,
           "MPa", 1);
}

// Minimum reinforcement (EN 1994-1-1, 7.4.2) and the stress limit of the bars
// under the quasi-permanent combination (7.4.3) over support i.
void WriteSupportCrackControl(const TCalcContext& c, int i, double sigmaAllowed, double fctm) {
  const TInput& in = c.Inp;
  TSec s = c.SupSec[i];
  SecSetCreep(s, 1);
  TSecProps P0;
  ElasticProps(s, false, P0, kEa);
  double Aslab;
  const double z0 = SlabCentroid(s, Aslab) - P0.z;
  const double kc = std::min(1 / (1 + in.hc / (2 * std::max(1.0, z0))) + 0.3, 1.0);
  const double Act = c.SupBeff[i] * in.hc;
  const double AsMin = kc * 0.9 * 0.8 * fctm * Act / sigmaAllowed;  // ks = 0,9, k = 0,8
  const double AsProv = (in.AsTop + in.AsBot) * c.SupBeff[i] / 1000;
  RepLine("Ležaj " + std::to_string(i + 1) + ": kc = " + FmtNum(kc, 3) +
          ", Act = " + FmtNum(Act / 100, 0) + " cm{2}, {sigma}s = " + FmtNum(sigmaAllowed, 0) +
          " MPa ({fi}" + FmtNum(in.dsTop, 0) + ", wk = 0,3 mm)");
  RepCheck("Minimalna armatura ploče ležaj " + std::to_string(i + 1), "As,min", "As,prov",
           AsMin / 100, AsProv / 100, "cm{2}", 2);
  const TCrackedSupport r = CrackedSupport(c, i);
  const double sigmaS = MaxBarTension(r, -SupportMin(c, c.MqpMin, i) * 1e6);
  RepCheck("Naprezanje armature (nazovistalno) ležaj " + std::to_string(i + 1), "{sigma}s",
           "{sigma}s,dop", sigmaS, sigmaAllowed, "MPa", 1);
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

void WriteSteelServiceability(const TCalcContext& c, const TSteelDesign&) {
  const TInput& in = c.Inp;
  RepH2("Granično stanje uporabljivosti (GSU)");
  RepH3("Naprezanja - karakteristična kombinacija");
  for (int i = 0; i < c.nSpans; ++i) WriteSpanStresses(c, i);
  for (int i = 0; i <= c.nSpans; ++i)
    if (SupportRestrained(c, i)) WriteSupportStresses(c, i);

  RepH3("Ograničenje širine pukotina nad ležajevima (HRN EN 1994-1-1, 7.4)");
  const double sigmaAllowed = CrackStressLimit(in.dsTop);
  const double fctm = ConcreteFctm(in.fckP);
  for (int i = 0; i <= c.nSpans; ++i)
    if (SupportRestrained(c, i)) WriteSupportCrackControl(c, i, sigmaAllowed, fctm);
}

}  // namespace kambrel
