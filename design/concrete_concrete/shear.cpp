#include "design/concrete_concrete/shear.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/check.h"
#include "core/report.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"
#include "design/stations.h"

namespace kambrel {

double StrutCotTheta(double a) {
  if (a >= 2.9) return 2.5;
  if (a >= 2) return (a + std::sqrt(a * a - 4)) / 2;
  return 1.0;
}

TConcreteShear ConcreteShear(const TInput& in, const TCcValues& v) {
  TConcreteShear r;
  r.rhoL = std::min(v.As / (in.bw * v.d), 0.02);
  r.k = std::min(1 + std::sqrt(200 / v.d), 2.0);
  const double vMin = 0.035 * std::pow(r.k, 1.5) * std::sqrt(in.fckG);
  // CRd,c = 0.18 / γc = 0.12
  r.VRdc = std::max(vMin, 0.12 * r.k * std::cbrt(100 * r.rhoL * in.fckG)) * in.bw * v.d;
  r.nu = 0.6 * (1 - in.fckG / 250);
  r.AswMin = 0.08 * std::sqrt(in.fckG) / in.fyk * in.bw;
  return r;
}

TCcSpanShear ShearForVEd(const TInput& in, const TCcValues& v, const TConcreteShear& cs,
                         double VEd) {
  const double strut = in.bw * v.z * cs.nu * v.fcdG;
  const double cot = StrutCotTheta(strut / std::max(1.0, VEd));
  const double VRdMax = strut / (cot + 1 / cot);  // (6.9) with αcw = 1, ν1 = ν
  // (6.8): stirrups carry the whole shear once the concrete alone does not
  const double asw = VEd > cs.VRdc ? std::max(cs.AswMin, VEd / (v.z * v.fyd * cot)) : cs.AswMin;
  const double s = (in.dSw * in.dSw * in.nLeg * std::numbers::pi / 4) / asw;
  TCcSpanShear r;
  r.VEd = VEd / 1000;
  r.CotTheta = cot;
  r.VRdMax = VRdMax / 1000;
  r.Eta = Utilisation(VEd, VRdMax);
  r.AswRequired = asw * 1000;
  // 9.2.2 (9.6N): sl,max = 0.75·d, and at most 300 mm
  r.sProvided = std::min(std::floor(s / 25) * 25, std::min(0.75 * v.d, 300.0));
  return r;
}

namespace {

TCcSpanShear SpanShear(const TCalcContext& c, const TCcValues& v, const TConcreteShear& cs, int i) {
  return ShearForVEd(c.Inp, v, cs, ZoneMaxShear(c, i, 0, 1) * 1000);
}

void WriteSpanShear(const TInput& in, const TCcSpanShear& r, int i) {
  const std::string n = std::to_string(i + 1);
  RepRow(n + "|" + FmtNum(r.VEd, 1) + "|" + FmtNum(r.CotTheta, 2) + "|" + FmtNum(r.VRdMax, 1) +
         "|" + FmtNum(r.AswRequired / 100, 2) + "|{fi}" + FmtNum(in.dSw, 0) + "/" +
         FmtNum(r.sProvided, 0) + " (" + std::to_string(in.nLeg) + "-rezne)");
  // Reported in the table, with its VEd and VRd,max; VEd is a largest absolute shear.
  AddTableCheck("Tlačna dijagonala raspon " + n, r.Eta,
                TCheckValues{"VEd", "VRd,max", r.VEd, r.VRdMax, "kN", 1});
}

}  // namespace

void ComputeCcShear(const TCalcContext& c, const TCcValues& v, TCcShear& rec) {
  const TConcreteShear cs = ConcreteShear(c.Inp, v);
  rec.VRdc = cs.VRdc / 1000;
  rec.k = cs.k;
  rec.RhoL = cs.rhoL;
  rec.Nu = cs.nu;
  rec.AswMin = cs.AswMin * 1000;
  rec.Spans.clear();
  rec.Spans.reserve(c.nSpans);
  for (int i = 0; i < c.nSpans; ++i) rec.Spans.push_back(SpanShear(c, v, cs, i));
}

void WriteCcShear(const TInput& in, const TCcShear& rec) {
  RepH3("Poprečna sila (HRN EN 1992-1-1, 6.2)");
  RepLine("VRd,c = " + FmtNum(rec.VRdc, 1) + " kN  (k = " + FmtNum(rec.k, 3) +
          ", {rho}l = " + FmtNum(rec.RhoL, 4) + ")");
  RepRow("Raspon|VEd [kN]|cot{theta}|VRd,max [kN]|Asw/s potr. [cm{2}/m]|Spone usvojeno");
  for (std::size_t i = 0; i < rec.Spans.size(); ++i)
    WriteSpanShear(in, rec.Spans[i], static_cast<int>(i));
  RepEnd();
}

}  // namespace kambrel
