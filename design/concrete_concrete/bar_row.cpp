#include "design/concrete_concrete/bar_row.h"

#include "core/bar_spacing.h"
#include "core/check.h"
#include "core/report.h"

namespace kambrel {

namespace {

std::string Mm(double x) { return FmtNum(x, 1) + " mm"; }

bool HasClearDistance(const TCcBarRow& r) { return r.nBar > 1; }

}  // namespace

TCcBarRow CcBarRow(const TInput& in) {
  TCcBarRow r;
  r.nBar = in.nBar;
  r.dBar = in.dBar;
  r.dg = in.dg;
  r.Width = BarRowWidth(in);
  r.ClearMin = BarClearDistanceMin(in.dBar, in.dg);
  if (!HasClearDistance(r)) return r;
  r.Clear = BarClearDistance(in);
  if (!Satisfied(Utilisation(r.ClearMin, r.Clear)))
    r.RowMisfit = "s = " + Mm(r.Clear) + " < s,min = " + Mm(r.ClearMin);
  return r;
}

void WriteCcBarRow(const TInput& in, const TCcBarRow& r) {
  RepH3("Razmak donjih šipki (HRN EN 1992-1-1, 8.2)");
  if (!HasClearDistance(r)) {
    RepLine("Jedna donja šipka u redu: čisti razmak šipki se ne provjerava.");
    return;
  }
  RepLine("Čisti razmak šipki u redu: s = (bw − 2·(c + {fi}w) − n·{fi})/(n − 1) = (" +
          FmtNum(in.bw, 0) + " − 2·(" + FmtNum(in.cBot, 0) + " + " + FmtNum(in.dSw, 0) + ") − " +
          std::to_string(r.nBar) + "·" + FmtNum(r.dBar, 0) + ")/" + std::to_string(r.nBar - 1) +
          " = " + Mm(r.Clear));
  RepLine("s,min = max(k1·{fi}; dg + k2; 20 mm) = max(" + FmtNum(r.dBar, 0) + "; " +
          FmtNum(r.dg, 0) + " + 5; 20) = " + Mm(r.ClearMin) + "  (k1 = 1, k2 = 5 mm)");
  RepCheck("Čisti razmak donjih šipki", "s,min", "s", r.ClearMin, r.Clear, "mm", 1,
           "EN 1992-1-1, 8.2(2)");
  if (!r.RowMisfit.empty())
    RepLine("UPOZORENJE: donje šipke ne stanu u jedan red - smanjiti broj šipki ili povećati "
            "širinu hrpta!");
}

}  // namespace kambrel
