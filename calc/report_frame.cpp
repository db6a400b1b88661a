#include "calc/report_frame.h"

#include <algorithm>
#include <string>

#include "analysis/fem.h"
#include "calc/beam_kinds.h"
#include "core/load_combination.h"
#include "core/report.h"
#include "core/spans_text.h"
#include "core/user_text.h"
#include "design/context.h"
#include "design/stations.h"

namespace kambrel {

namespace {

std::string F0(double x) { return FmtNum(x, 0); }
std::string F1(double x) { return FmtNum(x, 1); }
std::string F2(double x) { return FmtNum(x, 2); }

// The point loads, with their place in the span and both parts.
// The deck under the slab, as the engineer typed it.
std::string DeckInputLine(const TInput& in) {
  const bool trapezoidal = in.Lim == kLimTrapezoidal;
  return std::string("Profilirani lim: ") + (trapezoidal ? "trapezni" : "lastin rep") +
         ", hp = " + F0(in.hpLim) + " mm, b0 = " + F0(in.b0Lim) + " mm (" +
         (trapezoidal ? "srednja" : "najmanja") + " širina rebra), pri dnu " +
         F0(in.bDnoLim) + " mm, razmak rebara " + F0(in.sLim) + " mm, t = " +
         FmtNum(in.tLim, 2) + " mm, fyp = " + F0(in.fypLim) + " MPa; rebra " +
         (in.LimSmjer == kLimPerpendicular ? "okomita na gredu" : "paralelna s gredom") +
         ", lim " + (in.LimKont ? "kontinuiran preko grede" : "prekinut na gredi") +
         ", moždanici " + (in.LimZav == kLimWeldedThrough ? "zavareni kroz lim" : "u predbušenim rupama");
}

void WritePointLoads(const TInput& in) {
  if (in.Sile.empty()) return;
  RepLine("Koncentrirane sile:");
  RepRow("Sila|Raspon|a [m]|Gk [kN]|Qk [kN]");
  for (std::size_t k = 0; k < in.Sile.size(); ++k) {
    const TPointLoadInput& p = in.Sile[k];
    RepRow(std::to_string(k + 1) + "|" + std::to_string(p.Span) + "|" + F2(p.a) + "|" + F2(p.Gk) +
           "|" + F2(p.Qk));
  }
  RepEnd();
}

// The extra uniform loads span by span; a list not given reads 0 on every span.
void WriteLoadsPerSpan(const TInput& in) {
  if (!LoadsSomeSpan(in.DodatnoG) && !LoadsSomeSpan(in.DodatnoQ)) return;
  RepLine("Dodatno opterećenje po rasponima:");
  RepRow("Raspon|{Delta}g [kN/m]|{Delta}q [kN/m]");
  auto at = [](const TDoubleArr& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; };
  for (std::size_t i = 0; i < std::max(in.DodatnoG.size(), in.DodatnoQ.size()); ++i)
    RepRow(std::to_string(i + 1) + "|" + F2(at(in.DodatnoG, i)) + "|" + F2(at(in.DodatnoQ, i)));
  RepEnd();
}

bool AnyVariablePointLoad(const TInput& in) {
  return std::any_of(in.Sile.begin(), in.Sile.end(),
                     [](const TPointLoadInput& p) { return p.Qk > 0; });
}

}  // namespace

void WriteInputData(const TCalcContext& c, const TResults& results) {
  const TInput& in = c.Inp;
  RepH2("Ulazni podaci");
  RepLine("Statički sustav: kontinuirani nosač, broj raspona n = " + std::to_string(c.nSpans) +
          ", rasponi L = " + SpansToText(c.SpanL) + " m, ukupna duljina " + F2(SumArr(c.SpanL)) +
          " m");
  if (in.ClampL || in.ClampR)
    RepLine(std::string("Rubni uvjeti: lijevi kraj ") + SupportWord(in.ClampL) + ", desni kraj " +
            SupportWord(in.ClampR));
  else
    RepLine("Rubni uvjeti: krajnji ležajevi zglobni");
  RepLine("Opterećenje: dodatno stalno g = " + F2(in.g) + " kN/m, vlastita težina g0 = " +
          F2(results.g0) + " kN/m, ukupno stalno gk = " + F2(results.gk) +
          " kN/m, promjenjivo qk = " + F2(in.q) + " kN/m");
  WritePointLoads(in);
  WriteLoadsPerSpan(in);
  if (Unpropped(c))
    RepLine("Izvedba bez podupiranja: vlastitu težinu nosača i svježe ploče g0 nosi sam nosač "
            "(faza građenja), dodatno stalno g i promjenjivo q spregnuti presjek; granično stanje "
            "nosivosti zbraja obje faze.");
  RepLine("Parcijalni faktori: {gamma}G = " + F2(in.gG) + " (povoljno 1,00), {gamma}Q = " +
          F2(in.gQ) + ", {psi}1 = " + F2(in.psi1) + ", {psi}2 = " + F2(in.psi2));
  if (in.Kombinacija == kKombinacija610ab)
    RepLine("Kombinacija: nepovoljniji od izraza 6.10a i 6.10b (EN 1990, 6.4.3.2), {psi}0 = " +
            F2(in.psi0) + ", {xi} = " + F2(in.xi));
  RepLine(
      "Promjenjivo opterećenje postavljeno je po rasponima u najnepovoljniji raspored "
      "(anvelopa).");
  if (AnyVariablePointLoad(in))
    RepLine("Promjenjivi dio koncentriranih sila djeluje s promjenjivim opterećenjem svog raspona.");
  RepLine("Ploča: hc = " + F0(in.hc) + " mm, beton C" + F0(in.fckP) +
          ", razmak greda B = " + F0(in.B) + " mm, armatura gore " + F0(in.AsTop) +
          " mm{2}/m, dolje " + F0(in.AsBot) + " mm{2}/m ({fi}" + F0(in.dsTop) +
          ", c = " + F0(in.cTop) + " mm), B" + F0(in.fyk) + ", {phi} = " + F2(in.phi));
  RepLine(DesignOf(in).BeamInputLine(in));
  if (HasDeck(in)) RepLine(DeckInputLine(in));
  if (in.Kind == BeamKind::SteelConcrete && in.Spoj == kSpojGivenStuds)
    RepLine("Sprezanje: djelomično, zadani moždanici u redovima na razmaku s = " +
            F0(in.sSpoj) + " mm");
  if (in.Kind == BeamKind::SteelConcrete && in.Spoj == kSpojDegree)
    RepLine("Sprezanje: djelomično, prema MEd" +
            std::string(in.etaSpoj > 0 ? ", najmanje {eta} = " + F2(in.etaSpoj) : ""));
}

namespace {

void WriteEffectiveWidths(const TCalcContext& c) {
  RepLine("%PRESJEK");
  RepLine("Sudjelujuća širina ploče: polja beff = " + F0(c.SpanBeff[0]) +
          " mm (raspon 1), nad ležajevima prema 0,25(L1+L2).");
  RepRow("Raspon|L [m]|Le [m]|beff [mm]");
  for (int i = 0; i < c.nSpans; ++i)
    RepRow(std::to_string(i + 1) + "|" + F2(c.SpanL[i]) + "|" + F2(c.SpanLe[i]) + "|" +
           F0(c.SpanBeff[i]));
  RepEnd();
}

void WriteInternalForces(const TCalcContext& c) {
  RepLine("%SUSTAV");
  RepH2("Unutarnje sile i reakcije");
  RepLine("Proračun metodom konačnih elemenata (" + std::to_string(kElemsPerSpan) +
          " elemenata po rasponu), linearno-elastično, krutost raspona prema neraspucanom "
          "spregnutom presjeku (kratkotrajno).");
  RepLine("%MOMENT");
  RepLine("%POPRECNA");
  RepRow("Raspon|MEd,max polje [kNm]|x [m]|MEd,min lijevo [kNm]|MEd,min desno [kNm]|VEd,max [kN]");
  for (int i = 0; i < c.nSpans; ++i) {
    const int m = c.SpanMaxSt[i];
    RepRow(std::to_string(i + 1) + "|" + F1(c.MEdMax[m]) + "|" + F2(c.ResG.x[m]) + "|" +
           F1(c.MEdMin[StRightOfSupport(c, i)]) + "|" + F1(c.MEdMin[StLeftOfSupport(i + 1)]) + "|" +
           F1(ZoneMaxShear(c, i, 0, 1)));
  }
  RepEnd();
}

// The characteristic permanent value at station or support k of a case's
// array: unpropped, the construction stage's on the bare beam added.
double PermanentOf(const TCalcContext& c, const TDoubleArr TBeamResult::*array, int k) {
  double v = (c.ResG.*array)[k];
  if (Unpropped(c)) v += (c.Stage.G.*array)[k];
  return v;
}

void WriteReactions(const TCalcContext& c, TResults& results) {
  const TInput& in = c.Inp;
  const int nSup = c.nSpans + 1;
  for (TDoubleArr* a :
       {&results.Rgk, &results.RqkMax, &results.RqkMin, &results.REdMax, &results.REdMin})
    a->assign(nSup, 0.0);
  RepH3("Reakcije");
  RepRow("Ležaj|x [m]|Rg,k [kN]|Rq,k max [kN]|Rq,k min [kN]|REd,max [kN]|REd,min [kN]");
  for (int i = 0; i < nSup; ++i) {
    const double Rg = PermanentOf(c, &TBeamResult::R, i);
    double qPos = 0, qNeg = 0;
    for (const auto& rq : c.ResQ) {
      qPos += std::max(rq.R[i], 0.0);
      qNeg += std::min(rq.R[i], 0.0);
    }
    const double edMax = DesignMax(UltimateCombination(in), Rg, qPos);
    const double edMin = DesignMin(UltimateCombination(in), Rg, qNeg);
    results.Rgk[i] = Rg;
    results.RqkMax[i] = qPos;
    results.RqkMin[i] = qNeg;
    results.REdMax[i] = edMax;
    results.REdMin[i] = edMin;
    RepRow(std::to_string(i + 1) + "|" + F2(XSupport(c, i)) + "|" + F1(Rg) + "|" + F1(qPos) + "|" +
           F1(qNeg) + "|" + F1(edMax) + "|" + F1(edMin));
  }
  RepEnd();
  // Printed with reversed sign: the usual hogging clamping moment reads positive.
  if (in.ClampL) RepLine("Moment upetosti lijevo: Mg,k = " + F1(-PermanentOf(c, &TBeamResult::M, 0)) + " kNm");
  if (in.ClampR)
    RepLine("Moment upetosti desno: Mg,k = " + F1(-PermanentOf(c, &TBeamResult::M, c.nStations - 1)) + " kNm");
  RepLine("%REAKCIJE");
}

}  // namespace

void WriteReportFrame(const TCalcContext& c, TResults& results) {
  RepH1(ReportText(c.Inp.Naziv) + " - spregnuta greda " + KindName(c.Inp.Kind));
  WriteInputData(c, results);
  WriteEffectiveWidths(c);
  WriteInternalForces(c);
  WriteReactions(c, results);
}

}  // namespace kambrel
