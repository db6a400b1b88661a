// Ultimate limit state of a steel-concrete beam: plastic shear resistance of the
// web, sagging bending in the spans, hogging bending over the restrained
// supports (EN 1994-1-1, 6.2), vertical shear.
#include <algorithm>
#include <string>

#include "core/report.h"
#include "design/context.h"
#include "design/stations.h"
#include "design/steel_concrete/steel_concrete.h"
#include "design/steel_concrete/steel_design.h"
#include "section/resistance.h"

namespace kambrel {

namespace {

// EN 1993-1-1, 6.2.8: the reduction of the web for shear, ρ = (2·VEd/Vpl,Rd − 1)²,
// when VEd exceeds half of Vpl,Rd; 0 otherwise.
bool ShearReducesMoment(const TSteelDesign& d, double VEdkN) {
  return VEdkN * 1000 > 0.5 * d.VplRd;
}
double ShearRho(const TSteelDesign& d, double VEdkN) {
  const double r = 2 * VEdkN * 1000 / d.VplRd - 1;
  return r * r;
}

// ρ as it reduces the resistance. When VEd exceeds Vpl,Rd, ρ > 1: the web is
// then left with no strength at all, never with a negative one, and a
// resistance never turns negative (the shear check itself fails).
double AppliedRho(double rho) { return std::min(rho, 1.0); }

// Class 1 and 2: the plastic moment with the web strength reduced by (1 − ρ).
double ReducedPlasticMoment(TSec& s, double rho, double& x) {
  SecSetWebFactor(s, 1 - AppliedRho(rho));
  double Nc, Ns;
  return PlasticMoment(s, x, Nc, Ns);
}

// Class 3 and 4: the elastic resistance reduced by (1 − ρ/2).
double ReducedElasticMoment(double Mel, double rho) { return (1 - AppliedRho(rho) / 2) * Mel; }

void WriteShearResistance(const TInput& in, const TSteelDesign& d) {
  RepLine("Plastična posmična otpornost: Vpl,Rd = hw·tw·fy/({sqrt}3·{gamma}M0) = " +
          FmtNum(d.hw, 1) + "·" + FmtNum(in.tw, 1) + "·" + FmtNum(in.fy, 0) +
          "/{sqrt}3 = " + FmtNum(d.VplRd / 1000, 1) + " kN");
  // EN 1993-1-5, 5.1(2) with η = 1
  if (d.hw / in.tw > 72 * d.eps)
    RepLine("UPOZORENJE: hw/tw = " + FmtNum(d.hw / in.tw, 1) +
            " > 72{eps} = " + FmtNum(72 * d.eps, 1) +
            " - potrebna provjera izbočivanja hrpta prema HRN EN 1993-1-5!");
}

void WriteSaggingBending(const TCalcContext& c, TSteelDesign& d) {
  const TInput& in = c.Inp;
  RepH3("Pozitivni momenti savijanja (polja)");
  for (int i = 0; i < c.nSpans; ++i) {
    const int st = c.SpanMaxSt[i];
    const double MEd = c.MEdMax[st];
    const double VEd = c.VEdAbs[st];
    TSec s = c.SpanSec[i];
    double x, Nc, Ns;
    const double Mpl = PlasticMoment(s, x, Nc, Ns);
    // Only the web can be slender: the compressed top flange is held by the slab.
    int cls = 1;
    if (x < in.ha - in.tft) {
      const double alpha = ((in.ha - in.tft) - std::max(in.tfb, x)) / d.hw;
      cls = WebClass(d.hw / in.tw, alpha, d.eps);
    }
    double MRd = Mpl;
    if (cls >= 3) {
      MRd = ElasticMoment(c.SpanSec[i], false);
      d.elasticResistanceUsed = true;
      RepLine("Polje " + std::to_string(i + 1) + ": presjek klase " + std::to_string(cls) +
              " - elastična otpornost Mel,Rd");
    }
    if (ShearReducesMoment(d, VEd)) {
      const double rho = ShearRho(d, VEd);
      if (cls <= 2)
        MRd = ReducedPlasticMoment(s, rho, x);
      else
        MRd = ReducedElasticMoment(MRd, rho);
      RepLine("  M-V interakcija: {rho} = " + FmtNum(rho, 3));
    }
    RepLine("Polje " + std::to_string(i + 1) + " (x = " + FmtNum(c.ResG.x[st], 2) +
            " m): plastična neutralna os y = " + FmtNum(x, 1) + " mm od dna, klasa presjeka " +
            std::to_string(cls));
    RepCheck("Savijanje polje " + std::to_string(i + 1), "MEd", "Mpl,Rd", MEd, MRd / 1e6, "kNm", 1);
  }
}

void WriteHoggingBending(const TCalcContext& c, TSteelDesign& d) {
  const TInput& in = c.Inp;
  RepH3("Negativni momenti savijanja (ležajevi)");
  d.NsSup.assign(c.nSpans + 1, 0.0);
  for (int i = 0; i <= c.nSpans; ++i) {
    if (!SupportRestrained(c, i)) continue;
    const double MEd = SupportMin(c, c.MEdMin, i);
    const double VEd = SupportShear(c, i);
    // Mirrored: the bottom flange on top in compression, the cracked slab below.
    TSec r;
    SecFlip(c.SupSec[i], r);
    double x, Nc, Ns;
    const double Mpl = PlasticMoment(r, x, Nc, Ns);
    d.NsSup[i] = Ns;
    const double ct = (in.bfb - in.tw) / 2 / in.tfb;
    const int flangeClass = FlangeClass(ct, d.eps);
    const double alpha = std::clamp((r.H - x - in.tfb) / d.hw, 0.0, 1.0);
    const int webClass = WebClass(d.hw / in.tw, alpha, d.eps);
    const int cls = std::max(flangeClass, webClass);
    double MRd = Mpl;
    if (cls >= 3) {
      MRd = ElasticMoment(r, true);
      d.elasticResistanceUsed = true;
    }
    if (ShearReducesMoment(d, VEd)) {
      const double rho = ShearRho(d, VEd);
      if (cls <= 2) {
        TSec reduced = r;
        double xr;
        MRd = ReducedPlasticMoment(reduced, rho, xr);
      } else {
        MRd = ReducedElasticMoment(MRd, rho);
      }
      RepLine("  M-V interakcija na ležaju " + std::to_string(i + 1) +
              ": VEd/Vpl,Rd = " + FmtNum(VEd * 1000 / d.VplRd, 3) + ", {rho} = " + FmtNum(rho, 3));
    }
    RepLine("Ležaj " + std::to_string(i + 1) + ": klasa pojasnice " + std::to_string(flangeClass) +
            " (c/t = " + FmtNum(ct, 2) + "), klasa hrpta " + std::to_string(webClass) +
            " ({alpha} = " + FmtNum(alpha, 3) + "), mjerodavna klasa " + std::to_string(cls));
    RepCheck("Savijanje ležaj " + std::to_string(i + 1), "MEd", "M Rd", MEd, MRd / 1e6, "kNm", 1);
  }
  if (d.elasticResistanceUsed)
    RepLine(
        "NAPOMENA: za presjeke klase 3 i 4 korištena je elastična otpornost; za klasu 4 "
        "potrebna je djelotvorna širina prema HRN EN 1993-1-5.");
}

void WriteVerticalShear(const TCalcContext& c, const TSteelDesign& d) {
  RepH3("Poprečna sila");
  for (int i = 0; i < c.nSpans; ++i)
    RepCheck("Poprečna sila raspon " + std::to_string(i + 1), "VEd", "Vpl,Rd",
             ZoneMaxShear(c, i, 0, 1), d.VplRd / 1000, "kN", 1);
}

}  // namespace

void WriteSteelUltimateLimitState(const TCalcContext& c, TSteelDesign& d) {
  RepH2("Granično stanje nosivosti (GSN)");
  WriteShearResistance(c.Inp, d);
  WriteSaggingBending(c, d);
  WriteHoggingBending(c, d);
  WriteVerticalShear(c, d);
}

}  // namespace kambrel
