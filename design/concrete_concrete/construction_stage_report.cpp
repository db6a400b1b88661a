// The report section of the construction stage of an unpropped precast beam,
// written from its record.
#include <string>

#include "core/report.h"
#include "design/concrete_concrete/construction_stage.h"
#include "design/context.h"
#include "design/stage_load_report.h"
#include "design/stage_deflection_report.h"
#include "section/section.h"

namespace kambrel {

namespace {

const std::string kStage = "Faza građenja: ";

void WriteLoads(const TCalcContext& c, const TConcreteConstructionStage& r) {
  WriteStageLoads(c, {.Carrier = "Predgotovljena greda bez ploče",
                      .Symbol = "gp",
                      .Beam = "predgotovljene grede",
                      .gBeam = r.gBeam,
                      .gSlab = r.gSlab,
                      .g1 = r.g1,
                      .qMont = r.qMont,
                      .q1 = r.q1,
                      .gG = r.gG,
                      .gQ = r.gQ});
  RepLine(r.Continuous ? "Statički sustav: grede montirane kao kontinuirani nosač zadanih "
                         "raspona i ležajeva."
                       : "Statički sustav: grede montirane kao slobodno oslonjene na svakom "
                         "rasponu (bez momenata nad ležajevima i bez upetosti krajeva).");
}

void WriteSection(const TInput& in, const TConcreteConstructionStage& r) {
  RepH3("Predgotovljeni presjek u fazi građenja");
  RepLine("bw×hp = " + FmtNum(in.bw, 0) + "×" + FmtNum(in.hp, 0) + " mm, C" + FmtNum(in.fckG, 0) +
          ", Ecm = " + FmtNum(r.Ecm, 0) + " MPa; donja armatura " + std::to_string(in.nBar) +
          "{fi}" + FmtNum(in.dBar, 0) + " = " + FmtNum(r.As / 100, 2) +
          " cm{2}, statička visina d = " + FmtNum(r.d, 1) + " mm");
  RepLine("Neraspucani presjek: Ic = " + FmtNum(r.Ic / 1e4, 0) + " cm4, Ecm·Ic = " +
          FmtNum(r.EI, 0) + " kNm{2} (armatura svedena s Es/Ecm).");
  if (!r.Supports.empty())
    RepLine(
        "Predgotovljena greda nema gornje armature: do otvrdnjavanja ploče nad ležajevima "
        "nema nosivosti na negativni moment (MRd = 0); naprezanja i pukotine nad ležajevima "
        "nisu određeni.");
}

void WriteBending(const TConcreteConstructionStage& r) {
  RepH3("Savijanje i poprečna sila predgotovljene grede");
  RepRow("Presjek|x [m]|MEd [kNm]|x [mm]|{eps}s1 [‰]|MRd [kNm]");
  for (const auto& b : r.Spans)
    RepRow("polje " + std::to_string(b.Index + 1) + "|" + FmtNum(b.x, 2) + "|" +
           FmtNum(b.MEd, 1) + "|" + FmtNum(b.NeutralAxis, 1) + "|" + FmtNum(b.EpsS1, 2) + "|" +
           FmtNum(b.MRd, 1));
  for (const auto& b : r.Supports)
    RepRow("ležaj " + std::to_string(b.Index + 1) + "|" + FmtNum(b.x, 2) + "|" +
           FmtNum(b.MEd, 1) + "|-|-|" + FmtNum(b.MRd, 1));
  RepEnd();
  for (const auto& b : r.Spans)
    RepCheck(kStage + "savijanje polje " + std::to_string(b.Index + 1), "MEd", "MRd", b.MEd, b.MRd,
             "kNm", 1, "EN 1992-1-1, 6.1");
  for (const auto& b : r.Supports)
    RepCheck(kStage + "savijanje ležaj " + std::to_string(b.Index + 1), "MEd", "MRd", b.MEd,
             b.MRd, "kNm", 1, "EN 1992-1-1, 6.1");
}

void WriteShear(const TConcreteConstructionStage& r) {
  RepLine("VRd,c = " + FmtNum(r.VRdc, 1) + " kN  (k = " + FmtNum(r.k, 3) +
          ", {rho}l = " + FmtNum(r.RhoL, 4) + ", HRN EN 1992-1-1, 6.2.2)");
  RepRow("Raspon|VEd [kN]|cot{theta}|VRd,max [kN]|Asw/s potr. [cm{2}/m]");
  for (std::size_t i = 0; i < r.Shear.size(); ++i) {
    const TCcSpanShear& v = r.Shear[i];
    RepRow(std::to_string(i + 1) + "|" + FmtNum(v.VEd, 1) + "|" + FmtNum(v.CotTheta, 2) + "|" +
           FmtNum(v.VRdMax, 1) + "|" + FmtNum(v.AswRequired / 100, 2));
  }
  RepEnd();
  for (std::size_t i = 0; i < r.Shear.size(); ++i)
    RepCheck(kStage + "tlačna dijagonala raspon " + std::to_string(i + 1), "VEd", "VRd,max",
             r.Shear[i].VEd, r.Shear[i].VRdMax, "kN", 1, "EN 1992-1-1, 6.2.3");
}

void WriteStresses(const TInput& in, const TConcreteConstructionStage& r) {
  RepH3("Naprezanja i širina pukotina predgotovljene grede");
  RepLine(
      "Napuknuti presjek (stanje II); karakteristično: nepovoljnija vrijednost za kratkotrajni "
      "(Ecm) i dugotrajni (Ecm/(1+{phi})) modul; nazovistalno: g1 ({psi}2 = 0 za montažno "
      "opterećenje).");
  for (const auto& s : r.Stresses) {
    const std::string n = "polje " + std::to_string(s.Span + 1);
    RepCheck(kStage + "tlak u betonu (karakt.) " + n, "{sigma}c", "0,6fck", s.SigmaC,
             0.6 * in.fckG, "MPa", 2, "EN 1992-1-1, 7.2(2)");
    RepCheck(kStage + "tlak u betonu (nazovistalno) " + n, "{sigma}c", "0,45fck", s.SigmaCQp,
             0.45 * in.fckG, "MPa", 2, "EN 1992-1-1, 7.2(3)");
    RepCheck(kStage + "naprezanje armature (karakt.) " + n, "{sigma}s", "0,8fyk", s.SigmaS,
             0.8 * in.fyk, "MPa", 1, "EN 1992-1-1, 7.2(5)");
    RepLine("Polje " + std::to_string(s.Span + 1) + ": {sigma}s,qp = " + FmtNum(s.SigmaSQp, 1) +
            " MPa, sr,max = " + FmtNum(s.srMax, 0) + " mm");
    RepCheck(kStage + "širina pukotina " + n, "wk", "wmax", s.wk, r.wMax, "mm", 3,
             "EN 1992-1-1, 7.3.4");
  }
}

void WriteDeflection(const TConcreteConstructionStage& r) {
  WriteStageDeflection("Progib predgotovljene grede u fazi građenja",
                       "w1: progib predgotovljene grede od g1 (karakteristično, kratkotrajno, "
                       "neraspucani presjek; raspucana greda progiba se više); preporučeno "
                       "nadvišenje je w1 zaokružen naviše na 5 mm.",
                       r.w1, r.Precamber, r.w0);
}

}  // namespace

void WriteConcreteConstructionStage(const TCalcContext& c, const TConcreteConstructionStage& rec) {
  RepH2("Faza građenja (nepoduprto)");
  WriteLoads(c, rec);
  WriteSection(c.Inp, rec);
  WriteBending(rec);
  WriteShear(rec);
  WriteStresses(c.Inp, rec);
  WriteDeflection(rec);
}

}  // namespace kambrel
