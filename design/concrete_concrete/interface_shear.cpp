#include "design/concrete_concrete/interface_shear.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "analysis/fem.h"
#include "core/calc_error.h"
#include "core/check.h"
#include "core/report.h"
#include "core/zone.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"
#include "design/stations.h"
#include "section/section.h"

namespace kambrel {

const std::array<TJointRoughness, 4> JointRoughness = {{
    {"vrlo glatka", 0.025, 0.5},
    {"glatka", 0.2, 0.6},
    {"hrapava", 0.4, 0.7},
    {"nazubljena", 0.5, 0.9},
}};

const TJointRoughness& JointRoughnessOf(int hrap) { return JointRoughness[std::clamp(hrap, 0, 3)]; }

namespace {

// Joint strengths of the weaker of the two concretes.
struct TJoint {
  TJointRoughness r;
  double fctd = 0;    // fctk,0.05 / γc with αct = 1.0
  double vLimit = 0;  // 0.5·ν·fcd, EN 1992-1-1, (6.25)
};

TJoint JointOf(const TInput& in, const TCcValues& v) {
  TJoint j{JointRoughnessOf(in.Hrap)};
  const double fckMin = std::min(in.fckP, in.fckG);
  j.fctd = ConcreteFctk05(fckMin) * 1.0 / 1.5;
  const double nu = 0.6 * (1 - fckMin / 250);
  j.vLimit = 0.5 * nu * std::min(v.fcdP, v.fcdG);
  return j;
}

// The largest design shear [kN] over the stations of span i inside [x0, x1];
// a station on a border counts in both zones of its span, never in the next span.
double ZoneShear(const TCalcContext& c, int i, double x0, double x1) {
  double V = 0;
  const int first = kStationsPerSpan * i;
  const int last = std::min(first + kStationsPerSpan, c.nStations);
  for (int s = first; s < last; ++s)
    if (c.ResG.span[s] == i && c.ResG.x[s] >= x0 - 1e-9 && c.ResG.x[s] <= x1 + 1e-9)
      V = std::max(V, c.VEdAbs[s]);
  return V;
}

void WriteJointHeader(const TInput& in, const TCcValues& v, const TJoint& j) {
  RepLine("Površina spoja: " + std::string(j.r.Name) + " (c = " + FmtNum(j.r.c, 3) +
          ", {mu} = " + FmtNum(j.r.mu, 2) + "), širina spoja bi = " + FmtNum(in.bw, 0) +
          " mm, z = 0,9d = " + FmtNum(v.z, 0) + " mm, {beta} = 1,0, {sigma}n = 0");
  RepLine(
      "vEdi = {beta}·VEd/(z·bi);   vRdi = c·fctd + {rho}·fyd·({mu}·sin{alpha} + "
      "cos{alpha}) {<=} 0,5{nu}fcd;  {alpha} = 90{deg}");
  RepLine("fctd = " + FmtNum(j.fctd, 3) + " MPa,  0,5{nu}fcd = " + FmtNum(j.vLimit, 2) + " MPa");
  RepLine("Spojna armatura: " + std::to_string(in.nSpojLeg) + "-rezne spone/vilice {fi}" +
          FmtNum(in.dSpoj, 0) + " (B500)");
}

// The spacing of the joint reinforcement goes in steps of 25 mm; below the
// first step the bars cannot be laid closer, and the zone falls short.
constexpr double kSpacingStep = 25;  // [mm]

// Joint reinforcement [mm²/m]: what a zone needs and what its adopted bars give.
struct TJointSteel {
  double Required = 0;
  double Adopted = 0;
};

// Sizes the joint reinforcement of one zone, writes its row and fills the zone.
TJointSteel SizeZone(const TCalcContext& c, const TCcValues& v, const TJoint& j, TZone& zone) {
  const TInput& in = c.Inp;
  const double vEdi = ZoneShear(c, zone.span, zone.x0, zone.x1) * 1000 / (v.z * in.bw);  // β = 1
  // (6.25) with σn = 0 and α = 90°: vRdi = c·fctd + ρ·fyd·μ; minimum ratio of 9.2.2 (9.5N)
  const double rho =
      std::max((vEdi - j.r.c * j.fctd) / (v.fyd * j.r.mu), 0.08 * std::sqrt(in.fckG) / in.fyk);
  const double AsPerM = rho * in.bw * 1000;  // [mm²/m]
  const double AsRow = in.dSpoj * in.dSpoj * in.nSpojLeg * std::numbers::pi / 4;
  const double s = AsRow / (AsPerM / 1000);
  const double sStep = std::max(std::floor(s / kSpacingStep) * kSpacingStep, kSpacingStep);
  const double sAdopted = std::min(sStep, std::min(0.75 * v.d, 400.0));
  const std::string span = std::to_string(zone.span + 1);
  const std::string range = FmtNum(zone.x0, 2) + " – " + FmtNum(zone.x1, 2);
  zone.v = vEdi;
  zone.s = sAdopted;
  zone.n =
      RequireCount(ZoneRows(zone), "broj redova spojne armature u zoni je prevelik za proračun");
  RepRow(span + "|" + range + "|" + FmtNum(vEdi, 3) + "|" + FmtNum(j.r.c * j.fctd, 3) + "|" +
         FmtNum(AsPerM / 100, 2) + "|" + FmtNum(sAdopted, 0));
  if (s < 50)
    RepLine("UPOZORENJE: zona " + FmtNum(zone.x0, 2) +
            " m - premali razmak, povećati promjer/reznost spojne armature!");
  return {AsPerM, AsRow / sAdopted * 1000};
}

double Eta(const TJointSteel& steel) { return Utilisation(steel.Required, steel.Adopted); }
double Shortfall(const TJointSteel& steel) { return steel.Required - steel.Adopted; }

// A span whose joint needs more than its bars give at the closest spacing:
// the check of its worst zone, so that the shortfall fails the beam.
void CheckJointSteel(int span, const TJointSteel& worst) {
  RepCheck("Spojna armatura raspon " + std::to_string(span + 1), "As,i potr.", "As,i usvoj.",
           worst.Required / 100, worst.Adopted / 100, "cm{2}/m", 2);
}

}  // namespace

void WriteInterfaceShear(TCalcContext& c, const TCcValues& v) {
  RepH2("Sprezanje - posmik na spoju betona različite starosti (HRN EN 1992-1-1, 6.2.5)");
  const TJoint j = JointOf(c.Inp, v);
  WriteJointHeader(c.Inp, v, j);
  RepRow("Raspon|Zona x [m]|vEdi [MPa]|c·fctd [MPa]|As,i potr. [cm{2}/m]|s usvoj. [mm]");
  std::vector<TZone> zones;
  zones.reserve(static_cast<std::size_t>(kZonesPerSpan) * c.nSpans);
  double vMax = 0;
  // The zone of each span that falls furthest short, if any does.
  std::vector<std::pair<int, TJointSteel>> shortOf;
  for (int i = 0; i < c.nSpans; ++i) {
    const double xs = XSupport(c, i), L = c.SpanL[i];
    std::optional<TJointSteel> worst;
    for (int k = 0; k < kZonesPerSpan; ++k) {
      TZone& zone = zones.emplace_back();
      zone.span = i;
      zone.x0 = xs + k * L / kZonesPerSpan;
      zone.x1 = xs + (k + 1) * L / kZonesPerSpan;
      const TJointSteel steel = SizeZone(c, v, j, zone);
      vMax = std::max(vMax, zone.v);
      if (!Satisfied(Eta(steel)) && (!worst || Shortfall(steel) > Shortfall(*worst)))
        worst = steel;
    }
    if (worst) shortOf.emplace_back(i, *worst);
  }
  RepEnd();
  for (const auto& [span, worst] : shortOf) CheckJointSteel(span, worst);
  RepCheck("Posmik na spoju - gornja granica", "vEdi,max", "0,5{nu}fcd", vMax, j.vLimit, "MPa", 3);
  RepLine(
      "Spone predgotovljenog elementa koje prolaze kroz spoj i sidre se u ploču mogu se "
      "uračunati u spojnu armaturu; mjerodavna je veća od potrebne armature za poprečnu "
      "silu i za spoj.");
  c.Zones = std::move(zones);
}

}  // namespace kambrel
