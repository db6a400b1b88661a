#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc_error.h"
#include "core/report.h"
#include "design/concrete_concrete/crack_width.h"
#include "design/concrete_concrete/cracked_section.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"
#include "design/stations.h"
#include "section/elastic.h"
#include "section/section.h"

namespace kambrel {

namespace {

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

TCcSpanStresses SpanStresses(const TCalcContext& c, const TCcValues& v, int i) {
  const TInput& in = c.Inp;
  // The crack width divides by the bottom reinforcement; without it the span has
  // no tension bars (row 0 would then be a slab row).
  if (!(v.As > 0))
    throw CalcError("nema vlačne armature za proračun širine pukotina u polju " +
                    std::to_string(i + 1) + " (broj ili promjer donjih šipki grede je 0).");
  const int st = c.SpanMaxSt[i];
  TCcSpanStresses r;
  r.Span = i;
  r.Mk = c.MkMax[st];
  r.Mqp = c.MqpMax[st];
  const double Mk = r.Mk * 1e6, Mqp = r.Mqp * 1e6;

  // Characteristic: the worse of the short-term and the long-term modulus, each check its own.
  TCrackedSection shortTerm{c.SpanSec[i], {}}, longTerm{c.SpanSec[i], {}};
  Crack(c, shortTerm, 1.0);
  Crack(c, longTerm, 1 + in.phi);
  for (const TCrackedSection* cs : {&shortTerm, &longTerm}) {
    r.SigmaS = std::max(r.SigmaS, BottomBarTension(*cs, Mk));
    r.SigmaC = std::max(r.SigmaC, SlabTopCompression(*cs, Mk));
  }
  r.SigmaCQp = SlabTopCompression(longTerm, Mqp);
  r.SigmaSQp = BottomBarTension(longTerm, Mqp);

  const double H = longTerm.s.H;
  const TCrackWidth w = CheckedCrackWidth("u polju " + std::to_string(i + 1), r.SigmaSQp, v.As,
                                          in.dBar, in.cBot + in.dSw, in.bw, H, v.d,
                                          H - longTerm.p.z, v.fctmG, ConcreteEcm(in.fckG));
  r.srMax = w.srMax;
  r.wk = std::max(0.0, w.wk);
  return r;
}

// Hogging: the flipped section at the long-term modulus only; the slab bars are in tension.
TCcSupportStresses SupportStresses(const TCalcContext& c, int i) {
  const TInput& in = c.Inp;
  TCcSupportStresses r;
  r.Support = i;
  r.As = (in.AsTop + in.AsBot) * c.SupBeff[i] / 1000;
  if (!(r.As > 0))
    throw CalcError("nema vlačne armature za proračun širine pukotina nad ležajem " +
                    std::to_string(i + 1) + " (gornja i donja armatura ploče su 0).");
  TCrackedSection cs;
  SecFlip(c.SupSec[i], cs.s);
  Crack(c, cs, 1 + in.phi);
  r.Mk = SupportMin(c, c.MkMin, i);
  r.Mqp = SupportMin(c, c.MqpMin, i);
  const double Mk = -r.Mk * 1e6, Mqp = -r.Mqp * 1e6;
  const double H = cs.s.H;

  r.SigmaS = TensionBarStress(cs, Mk);
  r.SigmaC = StressAt(cs.s, cs.p, 0, Mk, H);  // bottom face of the precast beam
  r.SigmaSQp = TensionBarStress(cs, Mqp);
  const TCrackWidth w = CheckedCrackWidth(
      "nad ležajem " + std::to_string(i + 1), r.SigmaSQp, r.As, in.dsTop, in.cTop, c.SupBeff[i], H,
      H - (in.dsTop / 2 + in.cTop), H - cs.p.z, ConcreteFctm(in.fckP), ConcreteEcm(in.fckP));
  r.srMax = w.srMax;
  r.wk = std::max(0.0, w.wk);
  return r;
}

// EN 1992-1-1, 7.2 (2) and (5): the characteristic stresses of a place ("polje 1").
void CheckCharacteristicStresses(const std::string& place, double sigmaC, double fck, double sigmaS,
                                 double fyk) {
  RepCheck("Tlak u betonu (karakt.) " + place, "{sigma}c", "0,6fck", sigmaC, 0.6 * fck, "MPa", 2);
  RepCheck("Naprezanje armature (karakt.) " + place, "{sigma}s", "0,8fyk", sigmaS, 0.8 * fyk, "MPa",
           1);
}

// EN 1992-1-1, 7.3.1
void CheckCrackWidth(const std::string& place, double wk, double wMax) {
  RepCheck("Širina pukotina " + place, "wk", "wmax", wk, wMax, "mm", 3);
}

void WriteSpan(const TInput& in, const TCcSpanStresses& r, double wMax) {
  const std::string n = std::to_string(r.Span + 1);
  CheckCharacteristicStresses("polje " + n, r.SigmaC, in.fckP, r.SigmaS, in.fyk);
  // EN 1992-1-1, 7.2 (3)
  RepCheck("Tlak u betonu (nazovistalno) polje " + n, "{sigma}c", "0,45fck", r.SigmaCQp,
           0.45 * in.fckP, "MPa", 2);
  RepLine("Polje " + n + ": {sigma}s,qp = " + FmtNum(r.SigmaSQp, 1) +
          " MPa, sr,max = " + FmtNum(r.srMax, 0) + " mm");
  CheckCrackWidth("polje " + n, r.wk, wMax);
}

// The support takes the precast concrete's strength: its bottom face is compressed.
void WriteSupport(const TInput& in, const TCcSupportStresses& r, double wMax) {
  const std::string place = "ležaj " + std::to_string(r.Support + 1);
  CheckCharacteristicStresses(place, r.SigmaC, in.fckG, r.SigmaS, in.fyk);
  CheckCrackWidth(place, r.wk, wMax);
}

}  // namespace

void ComputeCcServiceability(const TCalcContext& c, const TCcValues& v, TCcServiceability& rec) {
  rec.wMax = kCrackWidthLimit;
  rec.Spans.clear();
  rec.Spans.reserve(c.nSpans);
  rec.Supports.clear();
  for (int i = 0; i < c.nSpans; ++i) rec.Spans.push_back(SpanStresses(c, v, i));
  for (int i = 0; i <= c.nSpans; ++i)
    if (SupportRestrained(c, i)) rec.Supports.push_back(SupportStresses(c, i));
}

void WriteCcServiceability(const TInput& in, const TCcServiceability& rec) {
  RepH2("Granično stanje uporabljivosti (GSU)");
  RepH3("Naprezanja i širina pukotina");
  RepLine(
      "Napuknuti presjek (stanje II); mjerodavna je nepovoljnija vrijednost za "
      "kratkotrajne (Ecm) i dugotrajne (Ecm/(1+{phi})) module.");
  for (const TCcSpanStresses& r : rec.Spans) WriteSpan(in, r, rec.wMax);
  for (const TCcSupportStresses& r : rec.Supports) WriteSupport(in, r, rec.wMax);
}

}  // namespace kambrel
