#include <cmath>

#include "core/calc_error.h"
#include "design/context.h"
#include "design/steel_concrete/steel_concrete.h"
#include "design/steel_concrete/steel_design.h"
#include "section/section.h"

namespace kambrel {

double LongTermCreepFactor(double phi) { return 1 + 1.1 * phi; }

TSteelDesign StartSteelDesign(const TInput& in) {
  // A creep factor at or below zero would give an infinite or negative concrete modulus.
  if (!(LongTermCreepFactor(in.phi) > 0))
    throw CalcError(
        "koeficijent puzanja φ daje faktor puzanja 1 + 1,1·φ koji nije veći od 0; "
        "provjerite koeficijent puzanja betona (phi)");
  TSteelDesign d;
  d.fcd = in.fckP / 1.5;
  d.fsd = in.fyk / 1.15;
  d.Ecm = ConcreteEcm(in.fckP);
  d.eps = SteelEps(in.fy);
  d.hw = in.ha - in.tft - in.tfb;
  d.VplRd = d.hw * in.tw * (in.fy / 1.0) / std::sqrt(3.0);
  if (!(d.Ecm > 0))
    throw CalcError("modul elastičnosti betona ploče nije pozitivan; provjerite fck ploče");
  return d;
}

void DesignSteelConcrete(TCalcContext& c) {
  TSteelDesign d = StartSteelDesign(c.Inp);
  WriteSteelSectionProperties(c, d);
  TSteelConcreteDesign& rec = c.Design.SteelConcrete.emplace();
  ComputeSteelUltimateLimitState(c, d, rec);
  // Partial shear connection lowers the spans' resistance before it is reported.
  ComputeStudConnection(c, d, rec);
  WriteSteelUltimateLimitState(c, d, rec);
  WriteStudConnection(c.Inp, rec.Connection);
  ComputeSteelServiceability(c, rec.Serviceability);
  WriteSteelServiceability(c.Inp, rec.Serviceability);
}

}  // namespace kambrel
