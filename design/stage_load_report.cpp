#include "design/stage_load_report.h"

#include <string>

#include "core/report.h"
#include "design/context.h"

namespace kambrel {

void WriteStageLoads(const TCalcContext& c, const TStageLoadLine& l) {
  RepLine(std::string(l.Carrier) +
          " nosi vlastitu težinu, svježi beton ploče i montažno opterećenje: g1 = " +
          std::string(l.Symbol) + " + gc = " + FmtNum(l.gBeam, 2) + " + " + FmtNum(l.gSlab, 2) +
          " = " + FmtNum(l.g1, 2) + " kN/m; q1 = qMont·B = " + FmtNum(l.qMont, 2) + "·" +
          FmtNum(c.Inp.B / 1000, 2) + " = " + FmtNum(l.q1, 2) +
          " kN/m (HRN EN 1991-1-6, 4.11.1); {gamma}G = " + FmtNum(l.gG, 2) +
          ", {gamma}Q = " + FmtNum(l.gQ, 2) + ", q1 po rasponima u nepovoljnom rasporedu.");
  if (!c.Inp.VlTezina)
    RepLine("NAPOMENA: vlastita težina " + std::string(l.Beam) +
            " i svježeg betona uzeta je u fazi građenja iako nije uključena u proračun "
            "spregnutog nosača.");
}

}  // namespace kambrel
