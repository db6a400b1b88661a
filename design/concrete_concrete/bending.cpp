#include <algorithm>
#include <string>

#include "core/check.h"
#include "core/report.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"
#include "design/stations.h"
#include "section/section.h"
#include "section/strain_compat.h"

namespace kambrel {

namespace {

// Ductility of the compression zone, EN 1992-1-1, 5.6.3: xu/d ≤ 0.45 (up to C50/60).
constexpr double kXdLimit = 0.45;

// The bar rows below the neutral axis at depth x under the top of s [mm²].
double TensionBars(const TSec& s, double x) {
  double As = 0;
  for (const TBar& b : s.Bars)
    if (b.y < s.H - x) As += b.As;
  return As;
}

TCcBendingSection SectionOf(int i, const TSec& s, const TUltimateMoment& u, double d, double MEd) {
  TCcBendingSection r;
  r.Index = i;
  r.NeutralAxis = u.x;
  r.d = d;
  r.EpsS1 = u.epsS1 * 1000;
  r.AsTension = TensionBars(s, u.x);
  r.MRd = u.MRd / 1e6;
  r.MEd = MEd;
  r.Eta = Utilisation(r.MEd, r.MRd);
  return r;
}

TCcBendingSection SpanSection(const TCalcContext& c, const TCcValues& v, int i,
                              TUltimateMomentMemo& resistance) {
  const int st = c.SpanMaxSt[i];
  const TUltimateMoment u = UltimateMoment(c.SpanSec[i], resistance);
  TCcBendingSection r = SectionOf(i, c.SpanSec[i], u, v.d, c.MEdMax[st]);
  r.x = c.ResG.x[st];
  r.Ductile = !(u.x / v.d > kXdLimit);
  r.ZoneInPrecast = u.x > c.Inp.hc;
  return r;
}

// Hogging: the flipped section puts the bottom of the precast beam on top.
TCcBendingSection SupportSection(const TCalcContext& c, int i, TUltimateMomentMemo& resistance) {
  const TInput& in = c.Inp;
  TSec flipped;
  SecFlip(c.SupSec[i], flipped);
  const TUltimateMoment u = UltimateMoment(flipped, resistance);
  const double ds = flipped.H - (in.dsTop / 2 + in.cTop);
  TCcBendingSection r = SectionOf(i, flipped, u, ds, SupportMin(c, c.MEdMin, i));
  r.x = XSupport(c, i);
  // A slab row at or above the slab top has no effective depth: no ductility.
  r.Ductile = ds > 0 && !(u.x / ds > kXdLimit);
  return r;
}

void WriteSpanBending(const TCcBendingSection& r) {
  const std::string n = std::to_string(r.Index + 1);
  RepLine("Polje " + n + " (x = " + FmtNum(r.x, 2) + " m): visina tlačne zone x = " +
          FmtNum(r.NeutralAxis, 1) + " mm, x/d = " + FmtNum(r.NeutralAxis / r.d, 3) +
          ", {eps}s1 = " + FmtNum(r.EpsS1, 2) + " ‰");
  if (r.ZoneInPrecast) RepLine("  NAPOMENA: tlačna zona prelazi u predgotovljeni element.");
  if (!r.Ductile) RepLine("  UPOZORENJE: x/d > 0,45 - nedovoljna duktilnost.");
  RepCheck("Savijanje polje " + n, "MEd", "MRd", r.MEd, r.MRd, "kNm", 1);
}

void WriteSupportBending(const TCcBendingSection& r) {
  const std::string n = std::to_string(r.Index + 1);
  RepLine("Ležaj " + n + ": x = " + FmtNum(r.NeutralAxis, 1) +
          " mm (tlačna zona u predgotovljenom elementu)");
  if (!r.Ductile) RepLine("  UPOZORENJE: x/d > 0,45 - nedovoljna duktilnost.");
  RepCheck("Savijanje ležaj " + n, "MEd", "MRd", r.MEd, r.MRd, "kNm", 1);
}

}  // namespace

void ComputeCcBending(const TCalcContext& c, const TCcValues& v, TCcBending& rec) {
  const TInput& in = c.Inp;
  rec.d = v.d;
  rec.As = v.As;
  // EN 1992-1-1, 9.2.1.1 (9.1N)
  rec.AsMin = std::max(0.26 * v.fctmG / in.fyk * in.bw * v.d, 0.0013 * in.bw * v.d);
  rec.EtaMin = Utilisation(rec.AsMin / 100, rec.As / 100);
  rec.Spans.clear();
  rec.Spans.reserve(c.nSpans);
  rec.Supports.clear();
  TUltimateMomentMemo resistance;
  for (int i = 0; i < c.nSpans; ++i) rec.Spans.push_back(SpanSection(c, v, i, resistance));
  for (int i = 0; i <= c.nSpans; ++i)
    if (SupportRestrained(c, i)) rec.Supports.push_back(SupportSection(c, i, resistance));
}

void WriteCcBending(const TCcBending& rec) {
  RepH2("Granično stanje nosivosti (GSN)");
  RepH3("Savijanje");
  RepCheck("Minimalna uzdužna armatura", "As,min", "As", rec.AsMin / 100, rec.As / 100, "cm{2}", 2);
  for (const TCcBendingSection& r : rec.Spans) WriteSpanBending(r);
  for (const TCcBendingSection& r : rec.Supports) WriteSupportBending(r);
}

}  // namespace kambrel
