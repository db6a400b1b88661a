// The report section of the construction stage of an unpropped timber-concrete
// beam, written from its record.
#include <string>

#include "core/report.h"
#include "design/context.h"
#include "design/stage_load_report.h"
#include "design/timber_concrete/construction_stage.h"

namespace kambrel {

namespace {

const std::string kStage = "Faza građenja: ";

void WriteLoads(const TCalcContext& c, const TTimberConstructionStage& r) {
  WriteStageLoads(c, {.Carrier = "Drvena greda bez spregnute ploče",
                      .Symbol = "gt",
                      .Beam = "drvene grede",
                      .gBeam = r.gTimber,
                      .gSlab = r.gSlab,
                      .g1 = r.g1,
                      .qMont = r.qMont,
                      .q1 = r.q1,
                      .gG = r.gG,
                      .gQ = r.gQ});
  RepLine(
      "Statički sustav: kontinuirani nosač zadanih raspona i ležajeva, krutost drvenog "
      "presjeka E0,mean·I = " +
      FmtNum(c.Inp.E0mean, 0) + "·" + FmtNum(r.I / 1e4, 0) + " cm4 = " + FmtNum(r.EI, 0) +
      " kNm{2}.");
}

std::string StrengthRow(const std::string& combination, const std::string& duration,
                        const TTimberStageStrengths& f) {
  return combination + "|" + duration + "|" + FmtNum(f.kmod, 2) + "|" + FmtNum(f.fmd, 2) + "|" +
         FmtNum(f.fvd, 2);
}

void WriteSection(const TInput& in, const TTimberConstructionStage& r) {
  RepH3("Drveni presjek u fazi građenja");
  RepLine("b×h = " + FmtNum(in.bt, 0) + "×" + FmtNum(in.ht, 0) +
          " mm: W = b·h{2}/6 = " + FmtNum(r.W / 1e3, 1) + " cm{3}; fm,k = " + FmtNum(in.fmk, 1) +
          ", fv,k = " + FmtNum(in.fvk, 2) + " MPa, {gamma}M = " + FmtNum(r.GammaM, 2) +
          ", kcr = " + FmtNum(r.kcr, 2) + ", razred uporabe " + std::to_string(r.ServiceClass));
  RepRow("Kombinacija|Trajanje|kmod|fm,d [MPa]|fv,d [MPa]");
  RepRow(StrengthRow("g1", "stalno", r.Permanent));
  RepRow(StrengthRow("g1 + q1", "kratkotrajno", r.ShortTerm));
  RepEnd();
  RepLine(
      "kmod kombinacije je kmod njezina najkraćeg opterećenja (HRN EN 1995-1-1, 3.1.3(2), "
      "tablica 3.1): svježi beton je stalno, montažno opterećenje kratkotrajno.");
}

std::string CombinationName(bool permanent) { return permanent ? "g1" : "g1 + q1"; }

std::string CheckRow(const std::string& where, const TTimberStageCheck& k, int decimals) {
  return where + "|" + FmtNum(k.Permanent.Ed, decimals) + "|" + FmtNum(k.Permanent.Stress, 2) +
         "|" + FmtNum(k.Permanent.Eta, 3) + "|" + FmtNum(k.ShortTerm.Ed, decimals) + "|" +
         FmtNum(k.ShortTerm.Stress, 2) + "|" + FmtNum(k.ShortTerm.Eta, 3) + "|" +
         CombinationName(k.PermanentGoverns);
}

// The check line of the governing combination, against that combination's strength.
void WriteCheck(const std::string& name, const TTimberStageCheck& k, bool bending,
                const TTimberConstructionStage& r) {
  const TTimberStageEffect& e = k.PermanentGoverns ? k.Permanent : k.ShortTerm;
  const TTimberStageStrengths& f = k.PermanentGoverns ? r.Permanent : r.ShortTerm;
  if (bending)
    RepCheck(kStage + name, "{sigma}m,d", "fm,d", e.Stress, f.fmd, "MPa", 2, "EN 1995-1-1, 6.1.6");
  else
    RepCheck(kStage + name, "{tau}d", "fv,d", e.Stress, f.fvd, "MPa", 2, "EN 1995-1-1, 6.1.7");
}

std::string SpanName(int i) { return "polje " + std::to_string(i + 1); }
std::string SupportName(int i) { return "ležaj " + std::to_string(i + 1); }
std::string ShearName(int i) { return "raspon " + std::to_string(i + 1); }

void WriteBendingAndShear(const TTimberConstructionStage& r) {
  RepH3("Savijanje i posmik drvenog nosača");
  RepRow(
      "Presjek|MEd (g1) [kNm]|{sigma}m,d [MPa]|{eta}|MEd (g1 + q1) [kNm]|{sigma}m,d "
      "[MPa]|{eta}|Mjerodavno");
  for (const auto& k : r.Spans) RepRow(CheckRow(SpanName(k.Index), k, 1));
  for (const auto& k : r.Supports) RepRow(CheckRow(SupportName(k.Index), k, 1));
  RepEnd();
  RepRow(
      "Raspon|VEd (g1) [kN]|{tau}d [MPa]|{eta}|VEd (g1 + q1) [kN]|{tau}d [MPa]|{eta}|"
      "Mjerodavno");
  for (const auto& k : r.Shear) RepRow(CheckRow(std::to_string(k.Index + 1), k, 1));
  RepEnd();
  RepLine(
      "{sigma}m,d = |MEd|/W; {tau}d = 1,5·VEd/(kcr·b·h); g1 s {gamma}G odnosno 1,0 gdje je "
      "nepovoljnije.");
  for (const auto& k : r.Spans) WriteCheck("savijanje " + SpanName(k.Index), k, true, r);
  for (const auto& k : r.Supports) WriteCheck("savijanje " + SupportName(k.Index), k, true, r);
  for (const auto& k : r.Shear) WriteCheck("posmik " + ShearName(k.Index), k, false, r);
}

void WriteDeflection(const TTimberConstructionStage& r) {
  RepH3("Progib drvene grede u fazi građenja");
  RepRow("Raspon|w1 [mm]|Preporučeno nadvišenje [mm]");
  for (std::size_t i = 0; i < r.w1.size(); ++i)
    RepRow(std::to_string(i + 1) + "|" + FmtNum(r.w1[i], 1) + "|" + FmtNum(r.Precamber[i], 0));
  RepEnd();
  RepLine(
      "w1: trenutni progib drvene grede od g1 s E0,mean (karakteristično); puzanje (kdef = " +
      FmtNum(r.kdef, 2) +
      ") ulazi s fazom spregnutog nosača; preporučeno nadvišenje je w1 zaokružen naviše na 5 mm.");
  if (r.w0 > 0) RepLine("Izvedeno nadvišenje: w0 = " + FmtNum(r.w0, 0) + " mm.");
}

}  // namespace

void WriteTimberConstructionStage(const TCalcContext& c, const TTimberConstructionStage& rec) {
  RepH2("Faza građenja (nepoduprto)");
  WriteLoads(c, rec);
  WriteSection(c.Inp, rec);
  WriteBendingAndShear(rec);
  WriteDeflection(rec);
}

}  // namespace kambrel
