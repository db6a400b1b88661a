#include "core/check.h"

#include <cmath>

namespace kambrel {

bool HasResistance(double Rd) { return !(Rd <= 1e-12); }

double Utilisation(double Ed, double Rd) {
  return HasResistance(Rd) ? std::fabs(Ed) / Rd : kEtaWithoutResistance;
}

bool Satisfied(double eta) { return eta <= kEtaLimit; }

double EtaMax(const std::vector<TCheck>& checks) {
  double m = 0;
  for (const auto& c : checks)
    if (c.Eta > m) m = c.Eta;
  return m;
}

int GoverningCheck(const std::vector<TCheck>& checks) {
  int k = -1;
  for (int i = 0; i < static_cast<int>(checks.size()); ++i)
    if (k < 0 || checks[i].Eta > checks[k].Eta) k = i;
  return k;
}

}  // namespace kambrel
