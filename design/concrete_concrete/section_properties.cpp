#include <string>

#include "core/report.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"
#include "section/elastic.h"
#include "section/section.h"

namespace kambrel {

// The elastic properties of every span section at the short-term modulus,
// uncracked and cracked (state I and II).
void ComputeCcSectionProperties(const TCalcContext& c, std::vector<TCcSectionProperties>& rec) {
  rec.clear();
  rec.reserve(c.nSpans);
  for (int i = 0; i < c.nSpans; ++i) {
    TSecProps uncracked, cracked;
    ElasticProps(c.SpanSec[i], false, uncracked, 200000);
    ElasticProps(c.SpanSec[i], true, cracked, 200000, &c.CrackedAxes);
    rec.push_back({.Span = i,
                   .beff = c.SpanBeff[i],
                   .yUncracked = uncracked.z,
                   .IUncracked = uncracked.I,
                   .yCracked = cracked.z,
                   .ICracked = cracked.I,
                   .EI0 = c.SpanEI[i]});
  }
}

// Materials, bottom reinforcement and the property table of the spans.
void WriteCcSectionProperties(const TInput& in, const TCcValues& v,
                              const std::vector<TCcSectionProperties>& rec) {
  RepH2("Karakteristike poprečnog presjeka");
  RepLine("Predgotovljeni element: beton C" + FmtNum(in.fckG, 0) +
          ", Ecm = " + FmtNum(ConcreteEcm(in.fckG), 0) + " MPa;  ploča (dobetonirani dio): C" +
          FmtNum(in.fckP, 0) + ", Ecm = " + FmtNum(ConcreteEcm(in.fckP), 0) + " MPa");
  RepLine("Donja armatura: " + std::to_string(in.nBar) + "{fi}" + FmtNum(in.dBar, 0) + " = " +
          FmtNum(v.As / 100, 2) + " cm{2};  statička visina d = " + FmtNum(v.d, 1) + " mm");
  RepRow("Raspon|beff [mm]|yNA,I [mm]|II [cm4]|yNA,II [mm]|III [cm4]|EI0 [MNm2]");
  for (const TCcSectionProperties& p : rec)
    RepRow(std::to_string(p.Span + 1) + "|" + FmtNum(p.beff, 0) + "|" + FmtNum(p.yUncracked, 1) +
           "|" + FmtNum(p.IUncracked / 1e4, 0) + "|" + FmtNum(p.yCracked, 1) + "|" +
           FmtNum(p.ICracked / 1e4, 0) + "|" + FmtNum(p.EI0 / 1000, 1));
  RepEnd();
  RepLine("(karakteristike svedene na Es = 200000 MPa)");
}

}  // namespace kambrel
