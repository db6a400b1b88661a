#include <string>

#include "core/report.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"
#include "section/elastic.h"
#include "section/section.h"

namespace kambrel {

// Materials, bottom reinforcement and the elastic properties of every span
// section at the short-term modulus, uncracked and cracked (state I and II).
void WriteSectionProperties(const TCalcContext& c, const TCcValues& v) {
  const TInput& in = c.Inp;
  RepH2("Karakteristike poprečnog presjeka");
  RepLine("Predgotovljeni element: beton C" + FmtNum(in.fckG, 0) +
          ", Ecm = " + FmtNum(ConcreteEcm(in.fckG), 0) + " MPa;  ploča (dobetonirani dio): C" +
          FmtNum(in.fckP, 0) + ", Ecm = " + FmtNum(ConcreteEcm(in.fckP), 0) + " MPa");
  RepLine("Donja armatura: " + std::to_string(in.nBar) + "{fi}" + FmtNum(in.dBar, 0) + " = " +
          FmtNum(v.As / 100, 2) + " cm{2};  statička visina d = " + FmtNum(v.d, 1) + " mm");
  RepRow("Raspon|beff [mm]|yNA,I [mm]|II [cm4]|yNA,II [mm]|III [cm4]|EI0 [MNm2]");
  for (int i = 0; i < c.nSpans; ++i) {
    TSecProps uncracked, cracked;
    ElasticProps(c.SpanSec[i], false, uncracked, 200000);
    ElasticProps(c.SpanSec[i], true, cracked, 200000, &c.CrackedAxes);
    RepRow(std::to_string(i + 1) + "|" + FmtNum(c.SpanBeff[i], 0) + "|" + FmtNum(uncracked.z, 1) +
           "|" + FmtNum(uncracked.I / 1e4, 0) + "|" + FmtNum(cracked.z, 1) + "|" +
           FmtNum(cracked.I / 1e4, 0) + "|" + FmtNum(c.SpanEI[i] / 1000, 1));
  }
  RepEnd();
  RepLine("(karakteristike svedene na Es = 200000 MPa)");
}

}  // namespace kambrel
