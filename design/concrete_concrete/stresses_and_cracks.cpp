#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/calc_error.h"
#include "core/report.h"
#include "design/concrete_concrete/construction_stage.h"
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

// Unpropped (EN 1992-1-1, 7.2): the construction stage's permanent load g1
// was carried by the precast beam alone, and its stresses stay locked in it
// when the composite section takes g and q. Each stage on its own section,
// summed at the span's station st: stage 1's moment Mg1 on the cracked precast
// section alone, stage 2's (Mk, Mqp, composite alone) on the cracked composite
// section as above, each pair at the same modulus (short-term, long-term).
// The construction load is gone by then: the characteristic and the
// quasi-permanent combination both take g1 alone. The bottom bars add both
// stages' tension. The slab top has nothing of stage 1 (the slab was wet), so
// its check stays that of stage 2; the top of the precast beam, which carried
// the stage's compression, is checked against the precast concrete: stage 1
// at its top face plus the composite section's compression at that level
// (stage 2 relieving it with tension is not counted on).
void AddConstructionStageStresses(const TCalcContext& c, const TCrackedSection& shortTerm,
                                  const TCrackedSection& longTerm, int st, TCcSpanStresses& r) {
  const TInput& in = c.Inp;
  r.Mg1 = c.Stage.G.M[st];
  const double M1 = r.Mg1 * 1e6, Mk = r.Mk * 1e6, Mqp = r.Mqp * 1e6;
  const TCrackedSection precastShort = CrackedPrecastSection(c, 1.0);
  const TCrackedSection precastLong = CrackedPrecastSection(c, 1 + in.phi);
  const auto precastTop = [&](const TCrackedSection& precast, const TCrackedSection& composite,
                              double M2) {
    return PrecastTopCompression(precast, M1) +
           std::max(0.0, StressAt(composite.s, composite.p, 0, M2, in.hp));
  };
  r.SigmaS = 0;
  r.SigmaCPrecast = 0;
  for (const auto& [precast, composite] :
       {std::pair{&precastShort, &shortTerm}, std::pair{&precastLong, &longTerm}}) {
    r.SigmaS = std::max(r.SigmaS,
                        PrecastBarTension(*precast, M1) + BottomBarTension(*composite, Mk));
    r.SigmaCPrecast = std::max(r.SigmaCPrecast, precastTop(*precast, *composite, Mk));
  }
  r.SigmaSQp = PrecastBarTension(precastLong, M1) + BottomBarTension(longTerm, Mqp);
  r.SigmaCPrecastQp = precastTop(precastLong, longTerm, Mqp);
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
  if (Unpropped(c)) AddConstructionStageStresses(c, shortTerm, longTerm, st, r);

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
  // Unpropped and placed continuous, the precast beam carried the stage's
  // hogging moment alone: its bottom face keeps that compression (the slab
  // bars were not there yet). Placed simply supported the stage has no moment
  // here and adds nothing.
  if (Unpropped(c)) {
    const double M1 = SupportMin(c, c.Stage.G.M, i);
    if (M1 < 0) r.SigmaC += PrecastBottomCompression(c, M1 * 1e6);
  }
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
  if (!in.Podupiranje)
    RepLine("Polje " + n + ": Mg1 = " + FmtNum(r.Mg1, 1) + " kNm (predgotovljena greda), Mk = " +
            FmtNum(r.Mk, 1) + " kNm, Mqp = " + FmtNum(r.Mqp, 1) + " kNm (spregnuti presjek)");
  CheckCharacteristicStresses("polje " + n, r.SigmaC, in.fckP, r.SigmaS, in.fyk);
  // EN 1992-1-1, 7.2 (3)
  RepCheck("Tlak u betonu (nazovistalno) polje " + n, "{sigma}c", "0,45fck", r.SigmaCQp,
           0.45 * in.fckP, "MPa", 2);
  if (!in.Podupiranje) {
    RepCheck("Tlak na vrhu grede (karakt.) polje " + n, "{sigma}c", "0,6fck", r.SigmaCPrecast,
             0.6 * in.fckG, "MPa", 2, "EN 1992-1-1, 7.2(2)");
    RepCheck("Tlak na vrhu grede (nazovistalno) polje " + n, "{sigma}c", "0,45fck",
             r.SigmaCPrecastQp, 0.45 * in.fckG, "MPa", 2, "EN 1992-1-1, 7.2(3)");
  }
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
  if (!in.Podupiranje)
    RepLine(
        "Izvedba bez podupiranja: naprezanja od g1 (Mg1, napuknuti presjek same predgotovljene "
        "grede) zbrajaju se s naprezanjima spregnutog presjeka od g i q; na vrhu predgotovljene "
        "grede tlak od g1 i tlak spregnutog presjeka na toj razini.");
  for (const TCcSpanStresses& r : rec.Spans) WriteSpan(in, r, rec.wMax);
  for (const TCcSupportStresses& r : rec.Supports) WriteSupport(in, r, rec.wMax);
}

}  // namespace kambrel
