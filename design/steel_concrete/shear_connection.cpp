// Shear connection of a steel-concrete beam with headed studs (EN 1994-1-1, 6.6):
// the stud resistance, the spacing in ten zones per span from the elastic shear
// flow with full shear connection between the critical sections, the adopted
// spacings and counts, and the transverse reinforcement of the slab (6.6.6).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/fem.h"
#include "core/calc_error.h"
#include "core/report.h"
#include "design/context.h"
#include "design/stations.h"
#include "design/steel_concrete/steel_design.h"
#include "design/steel_concrete/studs.h"
#include "section/elastic.h"

namespace kambrel {

namespace {

struct TStudLimits {
  double PRd = 0;   // [N]
  double smin = 0;  // [mm]
  double smax = 0;  // [mm]
};

TStudLimits WriteStudResistance(const TInput& in, const TSteelDesign& d) {
  RepH2("Sprezanje - moždanici s glavom (HRN EN 1994-1-1, 6.6)");
  const TStudResistance r = StudResistance(in.dStud, in.hStud, in.fuStud, in.fckP, d.Ecm);
  if (!(r.PRd > 0))
    throw CalcError(
        "otpornost moždanika PRd nije veća od 0; provjerite beton ploče (fck) i "
        "podatke moždanika");
  if (in.nStud < 1) throw CalcError("broj moždanika u poprečnom redu mora biti barem 1 (nStud)");
  RepLine("Moždanik {fi}" + FmtNum(in.dStud, 0) + " mm, hsc = " + FmtNum(in.hStud, 0) +
          " mm, fu = " + FmtNum(in.fuStud, 0) + " MPa, " + std::to_string(in.nStud) +
          " kom u poprečnom redu");
  RepLine("PRd,1 = 0,8·fu·{pi}d{2}/4/{gamma}V = " + FmtNum(r.PRd1 / 1000, 2) + " kN");
  RepLine("PRd,2 = 0,29·{alpha}·d{2}·{sqrt}(fck·Ecm)/{gamma}V = " + FmtNum(r.PRd2 / 1000, 2) +
          " kN  ({alpha} = " + FmtNum(r.alpha, 2) + ")");
  RepLine("PRd = " + FmtNum(r.PRd / 1000, 2) + " kN po moždaniku");
  if (3 * in.dStud > in.hStud) RepLine("UPOZORENJE: hsc < 3d - moždanik nije u skladu s 6.6.3.1!");
  TStudLimits lim;
  lim.PRd = r.PRd;
  lim.smax = std::min(6 * in.hc, 800.0);  // EN 1994-1-1, 6.6.5.5(3)
  lim.smin = 5 * in.dStud;                // EN 1994-1-1, 6.6.5.7(4)
  RepLine("Razmak moždanika: smin = 5d = " + FmtNum(lim.smin, 0) +
          " mm, smax = min(6h; 800) = " + FmtNum(lim.smax, 0) + " mm");
  RepLine(
      "Posmični tok prema elastičnoj teoriji: vL,Ed = VEd·Sc/I0 (neraspucani presjek, n0), "
      "uz kontrolu potpunog sprezanja (plastični uvjet: Nc,f = Fc + As·fsd između točke "
      "nultog i maksimalnog momenta).");
  return lim;
}

// Ten zones of span i with the spacing required by the elastic shear flow
// vL = VEd·Sc/I0 of the uncracked short-term section.
void AddSpanZones(const TCalcContext& c, int i, const TStudLimits& lim, std::vector<TZone>& zones) {
  const TInput& in = c.Inp;
  TSec s = c.SpanSec[i];
  SecSetCreep(s, 1);
  TSecProps P0;
  ElasticProps(s, false, P0, 210000);
  const double Sc = FirstMomentAbove(s, P0, false, in.ha);
  const double xs = XSupport(c, i);
  const double L = c.SpanL[i];
  for (int k = 0; k < kZonesPerSpan; ++k) {
    TZone z;
    z.span = i;
    z.x0 = xs + k * L / kZonesPerSpan;
    z.x1 = xs + (k + 1) * L / kZonesPerSpan;
    // Stations on a zone boundary belong to both zones.
    const int first = kStationsPerSpan * i;
    const int last = std::min(first + kStationsPerSpan, c.nStations);
    for (int st = first; st < last; ++st) {
      if (c.ResG.span[st] != i) continue;
      const double x = c.ResG.x[st];
      if (x >= z.x0 - 1e-9 && x <= z.x1 + 1e-9)
        z.v = std::max(z.v, c.VEdAbs[st] * 1000 * Sc / P0.I);
    }
    z.s = z.v > 0 ? in.nStud * lim.PRd / z.v : lim.smax;
    zones.push_back(z);
  }
}

// Full shear connection between a support and the section of the largest
// sagging moment (EN 1994-1-1, 6.6.1.2): the studs of the zones whose midpoint
// lies in [a, b] must carry Ncf; their spacing is reduced when they do not.
void RequireFullConnection(int nStud, int i, double a, double b, double Ncf, const TStudLimits& lim,
                           std::vector<TZone>& zones) {
  const double nreq = Ncf / lim.PRd;
  auto inPart = [&](const TZone& z) {
    const double mid = (z.x0 + z.x1) / 2;
    return z.span == i && mid >= a && mid <= b;
  };
  double nprov = 0;
  for (const auto& z : zones)
    if (inPart(z)) nprov += (z.x1 - z.x0) * 1000 / std::min(lim.smax, z.s) * nStud;
  if (nprov > 0 && nprov < nreq)
    for (auto& z : zones)
      if (inPart(z)) z.s = std::min(lim.smax, z.s) * nprov / nreq;
  RepLine("Raspon " + std::to_string(i + 1) + ", dio " + FmtNum(a, 2) + "–" + FmtNum(b, 2) +
          " m: Nc,f = " + FmtNum(Ncf / 1000, 1) + " kN, potrebno n {>=} " + FmtNum(nreq, 1) +
          " moždanika");
}

void WriteZoneTable(const TInput& in, const TStudLimits& lim, std::vector<TZone>& zones) {
  RepRow("Raspon|Zona x [m]|vL,Ed [kN/m]|s potr. [mm]|s usvoj. [mm]|Broj moždanika");
  long long total = 0;  // many zones of huge counts must not overflow
  double sminProv = 1e9;
  for (auto& z : zones) {
    const double sreq = z.s;
    // An adopted spacing of 0 mm would need infinitely many studs.
    if (!(std::min(lim.smax, sreq) >= 5))
      throw CalcError("razmak moždanika bio bi manji od 5 mm u rasponu " +
                      std::to_string(z.span + 1) +
                      "; potrebno je više ili većih moždanika u poprečnom redu");
    z.s = AdoptedStudSpacing(sreq, lim.smin, lim.smax);
    z.n = ZoneStudCount((z.x1 - z.x0) * 1000, z.s, in.nStud);
    total += z.n;
    sminProv = std::min(sminProv, z.s);
    RepRow(std::to_string(z.span + 1) + "|" + FmtNum(z.x0, 2) + " – " + FmtNum(z.x1, 2) + "|" +
           FmtNum(z.v, 1) + "|" + FmtNum(sreq, 0) + "|" + FmtNum(z.s, 0) + "|" +
           std::to_string(z.n));
  }
  RepEnd();
  RepLine("Ukupno moždanika: " + std::to_string(total) + " kom {fi}" + FmtNum(in.dStud, 0) + "/" +
          FmtNum(in.hStud, 0));
  if (sminProv < lim.smin)
    RepLine("UPOZORENJE: potreban razmak manji od 5d - povećati broj moždanika u redu!");
  RepCheck("Razmak moždanika (min)", "s,min", "s", lim.smin, sminProv, "mm", 0);
}

void WriteTransverseReinforcement(const TCalcContext& c, const TSteelDesign& d,
                                  const std::vector<TZone>& zones) {
  const TInput& in = c.Inp;
  RepH3("Poprečna armatura ploče (HRN EN 1994-1-1, 6.6.6)");
  if (!(d.fsd > 0))
    throw CalcError(
        "granica popuštanja armature fyk mora biti veća od 0 "
        "(poprečna armatura ploče)");
  const double cotTheta = 1.2;
  const double theta = std::atan(1 / cotTheta);
  const double nu = 0.6 * (1 - in.fckP / 250);  // EN 1992-1-1, 6.2.2(6)
  const double strutRd = nu * d.fcd * std::sin(2 * theta) / 2;
  for (int i = 0; i < c.nSpans; ++i) {
    double vL = 0;
    for (const auto& z : zones)
      if (z.span == i) vL = std::max(vL, z.v);
    // Two shear planes through the slab depth hf = hc.
    const double vEd = vL / 2 / in.hc;
    const double Asf = vEd * in.hc / (d.fsd * cotTheta) * 1000;
    RepLine("Raspon " + std::to_string(i + 1) + ": vEd = vL/(2·hf) = " + FmtNum(vEd, 3) +
            " MPa;  Asf/sf = vEd·hf/(fsd·cot{theta}f) = " + FmtNum(Asf, 0) +
            " mm{2}/m  (cot{theta}f = 1,2)");
    RepCheck("Tlačna dijagonala ploče raspon " + std::to_string(i + 1), "vEd",
             "{nu}fcd sin{theta}cos{theta}", vEd, strutRd, "MPa", 3);
    RepCheck("Poprečna armatura ploče raspon " + std::to_string(i + 1), "Asf,potr", "Asf,prov", Asf,
             in.AsTop + in.AsBot, "mm{2}/m", 0);
  }
  RepLine(
      "(Asf,prov = gornja + donja armatura ploče okomito na gredu, pretpostavljeno jednaka "
      "unesenoj.)");
}

}  // namespace

void WriteStudConnection(TCalcContext& c, const TSteelDesign& d) {
  const int nStud = c.Inp.nStud;
  const TStudLimits lim = WriteStudResistance(c.Inp, d);
  std::vector<TZone> zones;
  zones.reserve(static_cast<std::size_t>(c.nSpans) * kZonesPerSpan);
  for (int i = 0; i < c.nSpans; ++i) {
    AddSpanZones(c, i, lim, zones);
    const double xm = c.ResG.x[c.SpanMaxSt[i]];
    RequireFullConnection(nStud, i, XSupport(c, i), xm, d.NcSpan[i] + d.NsSup[i], lim, zones);
    RequireFullConnection(nStud, i, xm, XSupport(c, i + 1), d.NcSpan[i] + d.NsSup[i + 1], lim,
                          zones);
  }
  RepLine("");
  WriteZoneTable(c.Inp, lim, zones);
  c.Zones = zones;
  WriteTransverseReinforcement(c, d, zones);
}

}  // namespace kambrel
