#include <string>

#include "core/report.h"
#include "design/context.h"
#include "design/steel_concrete/steel_design.h"
#include "section/elastic.h"
#include "section/resistance.h"

namespace kambrel {

void WriteSteelSectionProperties(const TCalcContext& c, TSteelDesign& d) {
  const TInput& in = c.Inp;
  const double n0 = 210000 / d.Ecm;
  RepH2("Karakteristike poprečnog presjeka");
  RepLine("Odnos modula: n0 = Ea/Ecm = 210000/" + FmtNum(d.Ecm, 0) + " = " + FmtNum(n0, 2) +
          ";  nL = n0(1 + {psi}L{phi}t) = " + FmtNum(n0 * LongTermCreepFactor(in.phi), 2) +
          "  ({psi}L = 1,1; {phi}t = " + FmtNum(in.phi, 2) + ")");
  RepRow("Raspon|beff [mm]|A0 [cm2]|yNA,0 [mm]|I0 [cm4]|yNA,L [mm]|IL [cm4]|Mpl,Rd+ [kNm]");
  d.NcSpan.assign(c.nSpans, 0.0);
  for (int i = 0; i < c.nSpans; ++i) {
    TSec shortTerm = c.SpanSec[i];
    SecSetCreep(shortTerm, 1);
    TSecProps P0;
    ElasticProps(shortTerm, false, P0, 210000);
    TSec longTerm = c.SpanSec[i];
    SecSetCreep(longTerm, LongTermCreepFactor(in.phi));
    TSecProps PL;
    ElasticProps(longTerm, false, PL, 210000);
    double x, Nc, Ns;
    const double Mpl = PlasticMoment(c.SpanSec[i], x, Nc, Ns);
    d.NcSpan[i] = Nc;
    RepRow(std::to_string(i + 1) + "|" + FmtNum(c.SpanBeff[i], 0) + "|" + FmtNum(P0.A / 100, 1) +
           "|" + FmtNum(P0.z, 1) + "|" + FmtNum(P0.I / 1e4, 0) + "|" + FmtNum(PL.z, 1) + "|" +
           FmtNum(PL.I / 1e4, 0) + "|" + FmtNum(Mpl / 1e6, 1));
  }
  RepEnd();
}

}  // namespace kambrel
