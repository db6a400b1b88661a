#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc_error.h"
#include "core/report.h"
#include "design/concrete_concrete/crack_width.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"
#include "design/stations.h"
#include "section/elastic.h"
#include "section/section.h"

namespace kambrel {

namespace {

constexpr double kEref = 200000;
constexpr double kWMax = 0.3;  // [mm], EN 1992-1-1, Table 7.1N, XC2–XC4

// Stresses of the cracked section (state II) [MPa], compression positive.
struct TCrackedSection {
  TSec s;
  TSecProps p;
};

void Crack(const TCalcContext& c, TCrackedSection& cs, double creepFactor) {
  SecSetCreep(cs.s, creepFactor);
  ElasticProps(cs.s, true, cs.p, kEref, &c.CrackedAxes);
}

// Tension in the precast bottom bars (row 0) and compression at the slab top.
double BottomBarTension(const TCrackedSection& cs, double M) {
  const TBar& b = cs.s.Bars[0];
  return -StressAt(cs.s, cs.p, b.Mat, M, b.y);
}
double SlabTopCompression(const TCrackedSection& cs, double M) {
  return StressAt(cs.s, cs.p, 1, M, cs.s.H);
}

// The largest tension in the bar rows below the neutral axis, 0 when there is none.
double TensionBarStress(const TCrackedSection& cs, double M) {
  double sigma = 0;
  for (const auto& b : cs.s.Bars)
    if (b.y < cs.p.z) sigma = std::max(sigma, -StressAt(cs.s, cs.p, b.Mat, M, b.y));
  return sigma;
}

TCrackWidth CheckedCrackWidth(const std::string& place, double sigmaS, double As, double phi,
                              double c, double b, double h, double d, double x, double fct,
                              double Ecm) {
  const TCrackWidth w = CrackWidthCC(sigmaS, As, phi, c, b, h, d, x, fct, Ecm);
  if (!std::isfinite(w.wk) || !std::isfinite(w.srMax))
    throw CalcError("širina pukotina " + place +
                    " nije određena: vlačna armatura leži na rubu presjeka "
                    "(provjerite zaštitni sloj i promjer armature).");
  return w;
}

void WriteSpan(const TCalcContext& c, const TCcValues& v, int i) {
  const TInput& in = c.Inp;
  const std::string n = std::to_string(i + 1);
  // The crack width divides by the bottom reinforcement; without it the span has
  // no tension bars (row 0 would then be a slab row).
  if (!(v.As > 0))
    throw CalcError("nema vlačne armature za proračun širine pukotina u polju " + n +
                    " (broj ili promjer donjih šipki grede je 0).");
  const int st = c.SpanMaxSt[i];
  const double Mk = c.MkMax[st] * 1e6, Mqp = c.MqpMax[st] * 1e6;

  // Characteristic: the worse of the short-term and the long-term modulus, each check its own.
  TCrackedSection shortTerm{c.SpanSec[i], {}}, longTerm{c.SpanSec[i], {}};
  Crack(c, shortTerm, 1.0);
  Crack(c, longTerm, 1 + in.phi);
  double sigmaS = 0, sigmaC = 0;
  for (const TCrackedSection* cs : {&shortTerm, &longTerm}) {
    sigmaS = std::max(sigmaS, BottomBarTension(*cs, Mk));
    sigmaC = std::max(sigmaC, SlabTopCompression(*cs, Mk));
  }
  // EN 1992-1-1, 7.2 (2), (3) and (5)
  RepCheck("Tlak u betonu (karakt.) polje " + n, "{sigma}c", "0,6fck", sigmaC, 0.6 * in.fckP, "MPa",
           2);
  RepCheck("Naprezanje armature (karakt.) polje " + n, "{sigma}s", "0,8fyk", sigmaS, 0.8 * in.fyk,
           "MPa", 1);

  const double sigmaCqp = SlabTopCompression(longTerm, Mqp);
  const double sigmaSqp = BottomBarTension(longTerm, Mqp);
  RepCheck("Tlak u betonu (nazovistalno) polje " + n, "{sigma}c", "0,45fck", sigmaCqp,
           0.45 * in.fckP, "MPa", 2);

  const double H = longTerm.s.H;
  const TCrackWidth w =
      CheckedCrackWidth("u polju " + n, sigmaSqp, v.As, in.dBar, in.cBot + in.dSw, in.bw, H, v.d,
                        H - longTerm.p.z, v.fctmG, ConcreteEcm(in.fckG));
  RepLine("Polje " + n + ": {sigma}s,qp = " + FmtNum(sigmaSqp, 1) +
          " MPa, sr,max = " + FmtNum(w.srMax, 0) + " mm");
  RepCheck("Širina pukotina polje " + n, "wk", "wmax", std::max(0.0, w.wk), kWMax, "mm", 3);
}

// Hogging: the flipped section at the long-term modulus only; the slab bars are in tension.
void WriteSupport(const TCalcContext& c, int i) {
  const TInput& in = c.Inp;
  const std::string n = std::to_string(i + 1);
  const double As = (in.AsTop + in.AsBot) * c.SupBeff[i] / 1000;
  if (!(As > 0))
    throw CalcError("nema vlačne armature za proračun širine pukotina nad ležajem " + n +
                    " (gornja i donja armatura ploče su 0).");
  TCrackedSection cs;
  SecFlip(c.SupSec[i], cs.s);
  Crack(c, cs, 1 + in.phi);
  const double Mk = -SupportMin(c, c.MkMin, i) * 1e6, Mqp = -SupportMin(c, c.MqpMin, i) * 1e6;
  const double H = cs.s.H;

  const double sigmaS = TensionBarStress(cs, Mk);
  const double sigmaC = StressAt(cs.s, cs.p, 0, Mk, H);  // bottom face of the precast beam
  RepCheck("Tlak u betonu (karakt.) ležaj " + n, "{sigma}c", "0,6fck", sigmaC, 0.6 * in.fckG, "MPa",
           2);
  RepCheck("Naprezanje armature (karakt.) ležaj " + n, "{sigma}s", "0,8fyk", sigmaS, 0.8 * in.fyk,
           "MPa", 1);

  const double sigmaSqp = TensionBarStress(cs, Mqp);
  const TCrackWidth w = CheckedCrackWidth("nad ležajem " + n, sigmaSqp, As, in.dsTop, in.cTop,
                                          c.SupBeff[i], H, H - (in.dsTop / 2 + in.cTop), H - cs.p.z,
                                          ConcreteFctm(in.fckP), ConcreteEcm(in.fckP));
  RepCheck("Širina pukotina ležaj " + n, "wk", "wmax", std::max(0.0, w.wk), kWMax, "mm", 3);
}

}  // namespace

void WriteStressesAndCracks(const TCalcContext& c, const TCcValues& v) {
  RepH2("Granično stanje uporabljivosti (GSU)");
  RepH3("Naprezanja i širina pukotina");
  RepLine(
      "Napuknuti presjek (stanje II); mjerodavna je nepovoljnija vrijednost za "
      "kratkotrajne (Ecm) i dugotrajne (Ecm/(1+{phi})) module.");
  for (int i = 0; i < c.nSpans; ++i) WriteSpan(c, v, i);
  for (int i = 0; i <= c.nSpans; ++i)
    if (SupportRestrained(c, i)) WriteSupport(c, i);
}

}  // namespace kambrel
