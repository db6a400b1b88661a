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

namespace {

// Beam-wide resistance without shear reinforcement and the strut factor.
struct TConcreteShear {
  double rhoL = 0;
  double k = 0;
  double VRdc = 0;    // [N], EN 1992-1-1, 6.2.2 (6.2)
  double nu = 0;      // strength reduction of cracked concrete, (6.6N)
  double AswMin = 0;  // (Asw/s)min [mm²/mm], 9.2.2 (9.5N)
};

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

void WriteSpanShear(const TCalcContext& c, const TCcValues& v, const TConcreteShear& cs, int i) {
  const TInput& in = c.Inp;
  const std::string n = std::to_string(i + 1);
  const double VEd = ZoneMaxShear(c, i, 0, 1) * 1000;  // [N]
  const double strut = in.bw * v.z * cs.nu * v.fcdG;
  const double cot = StrutCotTheta(strut / std::max(1.0, VEd));
  const double VRdMax = strut / (cot + 1 / cot);  // (6.9) with αcw = 1, ν1 = ν
  // (6.8): stirrups carry the whole shear once the concrete alone does not
  const double asw = VEd > cs.VRdc ? std::max(cs.AswMin, VEd / (v.z * v.fyd * cot)) : cs.AswMin;
  const double s = (in.dSw * in.dSw * in.nLeg * std::numbers::pi / 4) / asw;
  // 9.2.2 (9.6N): sl,max = 0.75·d, and at most 300 mm
  const double sAdopted = std::min(std::floor(s / 25) * 25, std::min(0.75 * v.d, 300.0));
  RepRow(n + "|" + FmtNum(VEd / 1000, 1) + "|" + FmtNum(cot, 2) + "|" + FmtNum(VRdMax / 1000, 1) +
         "|" + FmtNum(asw * 1000 / 100, 2) + "|{fi}" + FmtNum(in.dSw, 0) + "/" +
         FmtNum(sAdopted, 0) + " (" + std::to_string(in.nLeg) + "-rezne)");
  // Reported in the table, with its VEd and VRd,max; VEd is a largest absolute shear.
  AddTableCheck("Tlačna dijagonala raspon " + n, Utilisation(VEd, VRdMax),
                TCheckValues{"VEd", "VRd,max", VEd / 1000, VRdMax / 1000, "kN", 1});
}

}  // namespace

void WriteShear(const TCalcContext& c, const TCcValues& v) {
  RepH3("Poprečna sila (HRN EN 1992-1-1, 6.2)");
  const TConcreteShear cs = ConcreteShear(c.Inp, v);
  RepLine("VRd,c = " + FmtNum(cs.VRdc / 1000, 1) + " kN  (k = " + FmtNum(cs.k, 3) +
          ", {rho}l = " + FmtNum(cs.rhoL, 4) + ")");
  RepRow("Raspon|VEd [kN]|cot{theta}|VRd,max [kN]|Asw/s potr. [cm{2}/m]|Spone usvojeno");
  for (int i = 0; i < c.nSpans; ++i) WriteSpanShear(c, v, cs, i);
  RepEnd();
}

}  // namespace kambrel
