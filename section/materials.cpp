#include <cmath>

#include "section/section.h"

namespace kambrel {

// EN 1992-1-1, Table 3.1
double ConcreteEcm(double fck) { return 22000.0 * std::pow((fck + 8.0) / 10.0, 0.3); }

double ConcreteFctm(double fck) {
  if (fck <= 50) return 0.3 * std::pow(fck, 2.0 / 3.0);
  return 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
}

double ConcreteFctk05(double fck) { return 0.7 * ConcreteFctm(fck); }

void MakeConcrete(TMat& m, double fck, double gammaC, double alphaCC) {
  m = TMat{};
  m.Kind = kConcrete;
  m.fk = fck;
  m.fd = alphaCC * fck / gammaC;
  m.E0 = m.E = ConcreteEcm(fck);
  m.fctm = ConcreteFctm(fck);
  if (fck <= 50) {
    m.epsC2 = 0.002;
    m.epsCu2 = 0.0035;
    m.nPar = 2.0;
  } else {
    // parabola-rectangle parameters of the high strength classes
    const double r = std::pow((90.0 - fck) / 100.0, 4);
    m.epsC2 = (2.0 + 0.085 * std::pow(fck - 50.0, 0.53)) / 1000.0;
    m.epsCu2 = (2.6 + 35.0 * r) / 1000.0;
    m.nPar = 1.4 + 23.4 * r;
  }
}

void MakeSteel(int kind, TMat& m, double fk, double gamma, double E) {
  m = TMat{};
  m.Kind = kind;
  m.fk = fk;
  m.fd = fk / gamma;
  m.E0 = m.E = E;
}

}  // namespace kambrel
