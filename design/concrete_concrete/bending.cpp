#include <algorithm>
#include <string>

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

void WriteMinimumReinforcement(const TInput& in, const TCcValues& v) {
  // EN 1992-1-1, 9.2.1.1 (9.1N)
  const double AsMin = std::max(0.26 * v.fctmG / in.fyk * in.bw * v.d, 0.0013 * in.bw * v.d);
  RepCheck("Minimalna uzdužna armatura", "As,min", "As", AsMin / 100, v.As / 100, "cm{2}", 2);
}

void WriteSpanBending(const TCalcContext& c, const TCcValues& v, int i,
                      TUltimateMomentMemo& resistance) {
  const std::string n = std::to_string(i + 1);
  const int st = c.SpanMaxSt[i];
  const TUltimateMoment u = UltimateMoment(c.SpanSec[i], resistance);
  const double xd = u.x / v.d;
  RepLine("Polje " + n + " (x = " + FmtNum(c.ResG.x[st], 2) +
          " m): visina tlačne zone x = " + FmtNum(u.x, 1) + " mm, x/d = " + FmtNum(xd, 3) +
          ", {eps}s1 = " + FmtNum(u.epsS1 * 1000, 2) + " ‰");
  if (u.x > c.Inp.hc) RepLine("  NAPOMENA: tlačna zona prelazi u predgotovljeni element.");
  if (xd > kXdLimit) RepLine("  UPOZORENJE: x/d > 0,45 - nedovoljna duktilnost.");
  RepCheck("Savijanje polje " + n, "MEd", "MRd", c.MEdMax[st], u.MRd / 1e6, "kNm", 1);
}

// Hogging: the flipped section puts the bottom of the precast beam on top.
void WriteSupportBending(const TCalcContext& c, int i, TUltimateMomentMemo& resistance) {
  const TInput& in = c.Inp;
  const std::string n = std::to_string(i + 1);
  TSec flipped;
  SecFlip(c.SupSec[i], flipped);
  const TUltimateMoment u = UltimateMoment(flipped, resistance);
  RepLine("Ležaj " + n + ": x = " + FmtNum(u.x, 1) +
          " mm (tlačna zona u predgotovljenom elementu)");
  const double ds = flipped.H - (in.dsTop / 2 + in.cTop);
  // A slab row at or above the slab top has no effective depth: no ductility.
  if (!(ds > 0) || u.x / ds > kXdLimit)
    RepLine("  UPOZORENJE: x/d > 0,45 - nedovoljna duktilnost.");
  RepCheck("Savijanje ležaj " + n, "MEd", "MRd", SupportMin(c, c.MEdMin, i), u.MRd / 1e6, "kNm", 1);
}

}  // namespace

void WriteBending(const TCalcContext& c, const TCcValues& v) {
  RepH2("Granično stanje nosivosti (GSN)");
  RepH3("Savijanje");
  WriteMinimumReinforcement(c.Inp, v);
  TUltimateMomentMemo resistance;
  for (int i = 0; i < c.nSpans; ++i) WriteSpanBending(c, v, i, resistance);
  for (int i = 0; i <= c.nSpans; ++i)
    if (SupportRestrained(c, i)) WriteSupportBending(c, i, resistance);
}

}  // namespace kambrel
