// The report of profiled decking's stud reduction and of partial shear connection
// (EN 1994-1-1, 6.2.1.3, 6.6.1.2, 6.6.4).
#include <string>

#include "core/report.h"
#include "design/steel_concrete/partial_connection_design.h"

namespace kambrel {

namespace {

const std::string kEn = "EN 1994-1-1, ";

std::string F2(double v) { return FmtNum(v, 2); }

std::string EtaMinText(const TPartialConnection& p, double fy) {
  switch (p.EtaMinEquation) {
    case 12:
      return "1 − (355/fy)(0,75 − 0,03Le) = 1 − (355/" + FmtNum(fy, 0) + ")(0,75 − 0,03·" +
             F2(p.Le) + "), najmanje 0,4 (6.12)";
    case 14:
      return "jednadžbe (6.12) i (6.14) za nejednake pojasnice, najmanje 0,4";
    case 16:
      return "1 − (355/fy)(1,0 − 0,04Le) = 1 − (355/" + FmtNum(fy, 0) + ")(1,0 − 0,04·" +
             F2(p.Le) + "), najmanje 0,4 (6.16, lim prema 6.6.1.2(3))";
    case 13:
    case 17: return "1 (Le > 25 m)";
    case 15: return "1 (Le > 20 m)";
    default: return "1";
  }
}

}  // namespace

void WriteDeckStudReduction(const TInput& in, const TStudConnection& rec) {
  const TDeckStudReduction& r = rec.DeckReduction;
  const std::string dims = "(b0/hp)·(hsc/hp − 1) = ";
  if (r.RibsParallel) {
    RepLine("Profilirani lim, rebra paralelna s gredom (6.6.4.1): kl = 0,6·" + dims +
            F2(r.kFormula) + " {<=} 1,0 (hsc u izrazu najviše hp + 75 = " +
            FmtNum(r.hscUsed, 0) + " mm)");
  } else {
    RepLine("Profilirani lim, rebra okomita na gredu (6.6.4.2): kt = 0,7/{sqrt}nr·" + dims +
            F2(r.kFormula) + " (nr = " + std::to_string(r.StudsPerRib) + ", hsc u izrazu " +
            FmtNum(r.hscUsed, 0) + " mm)");
    RepLine("kt,max = " + F2(r.kMax) + " (Tablica 6.2: t = " + FmtNum(in.tLim, 2) + " mm, " +
            (in.LimZav == kLimWeldedThrough ? "zavareno kroz lim" : "predbušene rupe") +
            "); fu u PRd,1 najviše 450 MPa: fu = " + FmtNum(r.fuUsed, 0) + " MPa");
  }
  RepLine("k = " + F2(r.k) + ";  PRd = k·min(PRd,1; PRd,2) = " + F2(r.k) + "·" +
          F2(r.PRdSolid) + " = " + F2(rec.PRd) + " kN");
}

void WritePartialConnection(const TInput& in, const TStudConnection& rec) {
  RepH3("Djelomično sprezanje (HRN EN 1994-1-1, 6.2.1.3 i 6.6.1.2)");
  if (in.Spoj == kSpojGivenStuds)
    RepLine("Zadani moždanici: " + std::to_string(in.nStud) + " u redu, razmak redova s = " +
            FmtNum(in.sSpoj, 0) + " mm duž cijelog nosača.");
  else
    RepLine("Moždanici svakog dijela polja određeni za tlačnu silu Nc koju traži MEd "
            "(linearna interpolacija 6.2.1.3(5)), ne manju od {eta}min" +
            std::string(in.etaSpoj > 0 ? " ni od zadanog {eta} = " + F2(in.etaSpoj) : "") + ".");
  RepLine("Nc = najmanja od sila koje moždanici prenose između ležaja i presjeka najvećeg "
          "momenta, umanjena za silu armature nad ležajem; {eta} = Nc/Nc,f.");
  for (const TPartialConnection& p : rec.Partial) {
    const std::string span = std::to_string(p.Span + 1);
    RepLine("Polje " + span + ": Le = " + F2(p.Le) + " m, Nc,f = " + FmtNum(p.Ncf, 1) +
            " kN, Nc = " + FmtNum(p.Nc, 1) + " kN, {eta} = " + F2(p.Eta));
    if (!p.Ductile)
      RepLine("  moždanici nisu duktilni prema 6.6.1.2(1) (16 {<=} d {<=} 25 mm, hsc {>=} 4d, "
              "Af,donja {<=} 3·Af,gornja): potrebno je potpuno sprezanje, {eta}min = 1");
    else if (p.ElasticSection)
      RepLine("  presjek klase 3 ili 4: djelomično sprezanje nije dopušteno (6.6.1.1(14)), "
              "{eta}min = 1");
    else
      RepLine("  {eta}min = " + EtaMinText(p, in.fy) + " = " + F2(p.EtaMin));
    RepLine("  Mpl,a,Rd = " + FmtNum(p.MplaRd, 1) + " kNm, Mpl,Rd = " + FmtNum(p.MplRd, 1) +
            " kNm; MRd interpolacijom (6.2.1.3(5)) = " + FmtNum(p.MRdInterpolation, 1) +
            " kNm, plastičnom raspodjelom s Nc (6.2.1.3(3)) = " + FmtNum(p.MRdStressBlock, 1) +
            " kNm");
    RepCheck("Stupanj sprezanja polje " + span, "{eta}min", "{eta}", p.EtaMin, p.Eta, "", 2,
             kEn + "6.6.1.2");
  }
}

void WritePartialBending(const TPartialConnection& p) {
  if (p.ElasticSection || !(p.Eta < 1)) return;
  RepLine("  djelomično sprezanje {eta} = " + F2(p.Eta) + ": MRd " +
          (p.Interpolation ? "linearnom interpolacijom (6.2.1.3(5), uvjet 6.6.1.2(3))"
                           : "plastičnom raspodjelom s Nc = " + FmtNum(p.Nc, 1) +
                                 " kN (6.2.1.3(3))") +
          " = " + FmtNum(p.MRd, 1) + " kNm");
}

}  // namespace kambrel
