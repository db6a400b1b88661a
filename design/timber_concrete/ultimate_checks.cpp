// Ultimate limit state of a timber-concrete beam for one stiffness state (t = 0 or
// t = ∞): stresses of the gamma method in the spans, the restrained supports, and
// the shear of the timber and the fasteners.
#include <cmath>
#include <string>

#include "core/check.h"
#include "core/report.h"
#include "design/context.h"
#include "design/stations.h"
#include "design/timber_concrete/timber_concrete.h"
#include "design/timber_concrete/timber_design.h"

namespace kambrel {

namespace {

constexpr double kKcr = 0.67;  // EN 1995-1-1, 6.1.7(2), solid timber

std::string StateSuffix(int state) { return " st." + std::to_string(state); }

// A strength that is no resistance fails the check, as in every check line.
double TensionBending(double st, double ft0d, double sm, double fmd) {
  if (!HasResistance(ft0d) || !HasResistance(fmd)) return kEtaWithoutResistance;
  return st / ft0d + sm / fmd;  // EN 1995-1-1, (6.17)
}

double CompressionBending(double sc, double fc0d, double sm, double fmd) {
  if (!HasResistance(fc0d) || !HasResistance(fmd)) return kEtaWithoutResistance;
  return (sc / fc0d) * (sc / fc0d) + sm / fmd;  // EN 1995-1-1, (6.19)
}

// Stresses of the gamma method for a moment M [N·mm], EN 1995-1-1, (B.7) and (B.8).
struct TGammaStresses {
  double s1 = 0;   // slab centroid
  double sm1 = 0;  // slab bending (edge)
  double s2 = 0;   // timber centroid
  double sm2 = 0;  // timber bending (edge)
};

TGammaStresses StressesOf(const TInput& in, const TGammaSec& g, double M) {
  TGammaStresses s;
  s.s1 = g.gamma1 * g.E1 * g.a1 * M / g.EIef;
  s.sm1 = 0.5 * g.E1 * in.hc * M / g.EIef;
  s.s2 = g.E2 * g.a2 * M / g.EIef;
  s.sm2 = 0.5 * g.E2 * in.ht * M / g.EIef;
  return s;
}

void CheckSpan(const TCalcContext& c, int i, int state, const TTimberStrengths& f) {
  const std::string n = std::to_string(i + 1);
  TGammaSec g;
  GammaSection(c, i, state, g, c.sEfSpan[i]);
  const double M = c.MEdMax[c.SpanMaxSt[i]] * 1e6;
  const TGammaStresses s = StressesOf(c.Inp, g, M);

  RepLine("Polje " + n + " (MEd = " + FmtNum(M / 1e6, 1) +
          " kNm): {gamma}1 = " + FmtNum(g.gamma1, 3) + ", a1 = " + FmtNum(g.a1, 1) +
          " mm, a2 = " + FmtNum(g.a2, 1) + " mm, EIef = " + FmtNum(g.EIef * 1e-9, 0) + " kNm{2}");
  RepLine("  beton: {sigma}1 = " + FmtNum(s.s1, 2) + ", {sigma}m,1 = " + FmtNum(s.sm1, 2) +
          " MPa;  drvo: {sigma}t,2 = " + FmtNum(s.s2, 2) + ", {sigma}m,2 = " + FmtNum(s.sm2, 2) +
          " MPa");
  RepCheck("Tlak u betonu polje " + n + StateSuffix(state), "{sigma}c,max", "fcd", s.s1 + s.sm1,
           f.fcd, "MPa", 2);
  if (s.s1 - s.sm1 < -f.fctd)
    RepLine("  NAPOMENA: vlak na donjem rubu ploče " + FmtNum(s.sm1 - s.s1, 2) +
            " MPa > fctd - preporuča se mreža u donjoj zoni ploče.");

  const double eta = TensionBending(s.s2, f.ft0d, s.sm2, f.fmd);
  RepLine("  Drvo: {sigma}t,2/ft,0,d + {sigma}m,2/fm,d = " + FmtNum(s.s2, 2) + "/" +
          FmtNum(f.ft0d, 2) + " + " + FmtNum(s.sm2, 2) + "/" + FmtNum(f.fmd, 2) + " = " +
          FmtNum(eta, 3) + " {<=} 1  " + VerdictToken(eta));
  AddTableCheck("Vlak+savijanje drva polje " + n + StateSuffix(state), eta);
}

// The adjacent span whose stiffness acts over support i: the one with the smaller
// effective spacing (the stiffer connection), the right one on a tie.
int SupportSpan(const TCalcContext& c, int i) {
  if (i >= c.nSpans) return c.nSpans - 1;
  if (i > 0 && c.sEfSpan[i - 1] < c.sEfSpan[i]) return i - 1;
  return i;
}

void CheckSupport(const TCalcContext& c, int i, int state, const TTimberStrengths& f) {
  const TInput& in = c.Inp;
  const std::string n = std::to_string(i + 1);
  const int j = SupportSpan(c, i);
  TGammaSec g;
  GammaSection(c, j, state, g, c.sEfSpan[j]);
  const double M = std::fabs(SupportMin(c, c.MEdMin, i)) * 1e6;
  const TGammaStresses s = StressesOf(in, g, M);  // hogging: slab in tension, timber in compression

  RepLine("Ležaj " + n + " (MEd = -" + FmtNum(M / 1e6, 1) + " kNm): drvo u tlaku {sigma}c,2 = " +
          FmtNum(s.s2, 2) + ", {sigma}m,2 = " + FmtNum(s.sm2, 2) + " MPa; ploča u vlaku");
  const double eta = CompressionBending(s.s2, f.fc0d, s.sm2, f.fmd);
  RepLine("  Drvo: ({sigma}c,2/fc,0,d){2} + {sigma}m,2/fm,d = " + FmtNum(eta, 3) + " {<=} 1  " +
          VerdictToken(eta));
  AddTableCheck("Tlak+savijanje drva ležaj " + n + StateSuffix(state), eta);

  // The slab's tension force is carried by its longitudinal reinforcement alone.
  const double Ns = s.s1 * g.A1;
  const double AsReq = Ns / (in.fyk / 1.15);
  const double AsProv = (in.AsTop + in.AsBot) * c.SupBeff[i] / 1000.0;
  RepCheck("Armatura ploče nad ležajem " + n + StateSuffix(state), "As,potr", "As,prov",
           AsReq / 100.0, AsProv / 100.0, "cm{2}", 2);
}

void CheckShear(const TCalcContext& c, int i, int state, const TTimberStrengths& f) {
  const TInput& in = c.Inp;
  const std::string n = std::to_string(i + 1);
  TGammaSec g;
  GammaSection(c, i, state, g, c.sEfSpan[i]);
  const TSpanShears v = SpanShears(c, i);
  const double V = v.support * 1000.0;

  // EN 1995-1-1, (B.9): largest shear stress at the neutral axis of the timber.
  const double h = in.ht / 2.0 + g.a2;
  const double tau = 0.5 * g.E2 * h * h * V / g.EIef;
  RepCheck("Posmik drva raspon " + n + StateSuffix(state), "{tau}2/kcr", "fv,d", tau / kKcr, f.fvd,
           "MPa", 2);

  const double F1 = ConnectorForce(in, g, V, c.sMinSpan[i]);
  RepCheck("Spajalo ležajna zona raspon " + n + StateSuffix(state), "Fv,Ed", "Fv,Rd", F1 / 1000.0,
           f.FvRd / 1000.0, "kN", 2);
  const double F2 = ConnectorForce(in, g, v.middle * 1000.0, c.sMaxSpan[i]);
  RepCheck("Spajalo srednja zona raspon " + n + StateSuffix(state), "Fv,Ed", "Fv,Rd", F2 / 1000.0,
           f.FvRd / 1000.0, "kN", 2);
}

}  // namespace

std::string UltimateStateText(int state) {
  return state == 0 ? "t = 0 (Ecm, E0,mean, Ku)"
                    : "t = {inf} (moduli reducirani s {psi}2·kdef odnosno {psi}2·{phi})";
}

void WriteUltimateState(const TCalcContext& c, int state, const TTimberStrengths& f) {
  RepH3("Stanje " + UltimateStateText(state));
  for (int i = 0; i < c.nSpans; ++i) CheckSpan(c, i, state, f);
  for (int i = 0; i <= c.nSpans; ++i)
    if (SupportRestrained(c, i)) CheckSupport(c, i, state, f);
  RepH3("Posmik drva i spajala - " + UltimateStateText(state));
  for (int i = 0; i < c.nSpans; ++i) CheckShear(c, i, state, f);
}

}  // namespace kambrel
