#include "design/timber_concrete/fastener_row.h"

#include <algorithm>

#include "core/check.h"
#include "core/report.h"

namespace kambrel {

namespace {

// Screws are spaced as bolts above a smooth-shank diameter of 6 mm (EN 1995-1-1,
// 8.7.1(4)), as nails up to it (8.7.1(5)).
constexpr double kNailDiameterMax = 6;

// Bolts, Table 8.4: a2 = 4d, a4,c = 3d.
constexpr double kBoltA2 = 4, kBoltA4c = 3;
// Nails, Table 8.2, without predrilled holes in timber of ρk ≤ 420 kg/m³ (the softwood
// and glulam the timber input describes): a2 = 5d, a4,c = 5d.
constexpr double kNailA2 = 5, kNailA4c = 5;

std::string Mm(double x) { return FmtNum(x, 1) + " mm"; }

std::string Factor(double k) { return FmtNum(k, 0) + "d"; }

}  // namespace

TTimberFastenerRow TimberFastenerRow(const TInput& in) {
  TTimberFastenerRow r;
  r.nConn = in.nConn;
  r.d = in.dConn;
  r.AsBolts = in.dConn > kNailDiameterMax;
  r.a2 = (r.AsBolts ? kBoltA2 : kNailA2) * r.d;
  r.a4c = (r.AsBolts ? kBoltA4c : kNailA4c) * r.d;
  r.bRequired = (std::max(r.nConn, 1) - 1) * r.a2 + 2 * r.a4c;
  r.bt = in.bt;
  if (!Satisfied(Utilisation(r.bRequired, r.bt)))
    r.RowMisfit = "b = " + Mm(r.bt) + " < b,min = " + Mm(r.bRequired);
  return r;
}

void WriteTimberFastenerRow(const TTimberFastenerRow& r) {
  RepH3("Razmaci spajala po širini drvenog nosača (HRN EN 1995-1-1, 8.7.1)");
  const double k2 = r.AsBolts ? kBoltA2 : kNailA2;
  const double k4 = r.AsBolts ? kBoltA4c : kNailA4c;
  const std::string rule =
      r.AsBolts ? "d > 6 mm: razmaci kao za svornjake (8.7.1(4), tablica 8.4)"
                : "d {<=} 6 mm: razmaci kao za čavle bez predbušenja, {rho}k {<=} 420 kg/m{3} "
                  "(8.7.1(5), tablica 8.2)";
  RepLine("Spajalo d = " + Mm(r.d) + ", " + rule + ": a2 = " + Factor(k2) + " = " + Mm(r.a2) +
          ", a4,c = " + Factor(k4) + " = " + Mm(r.a4c) + ".");
  RepLine("Potrebna širina: b,min = (n − 1)·a2 + 2·a4,c = (" + std::to_string(r.nConn) +
          " − 1)·" + FmtNum(r.a2, 1) + " + 2·" + FmtNum(r.a4c, 1) + " = " + Mm(r.bRequired));
  RepCheck("Širina drvenog nosača za spajala u redu", "b,min", "b", r.bRequired, r.bt, "mm", 1,
           r.AsBolts ? "EN 1995-1-1, 8.5.1.1" : "EN 1995-1-1, 8.3.1.2");
  if (!r.RowMisfit.empty())
    RepLine("UPOZORENJE: spajala ne stanu u poprečni red - povećati širinu drvenog nosača bt ili "
            "smanjiti broj spajala u redu!");
}

}  // namespace kambrel
