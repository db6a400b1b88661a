#pragma once
// A check of the design as a record: its name, the effect and the resistance
// it compares, the utilisation η and the verdict. The report's check line and
// its row in "Pregled dokaza" are written from it.
#include <optional>
#include <string>
#include <vector>

namespace kambrel {

// Utilisation verdict: satisfied up to η = 1.000000001, so that a check that
// reaches its resistance exactly (η = 1 give or take rounding) is satisfied.
inline constexpr double kEtaLimit = 1.000000001;

// η of a check whose resistance is none: the check fails, plainly visible in
// the summary, and the report goes on instead of dividing by zero.
inline constexpr double kEtaWithoutResistance = 99;

// A resistance at or below 1e-12 (zero, negative or lost to rounding) is none.
// A NaN is not taken for none: it goes on into η, where the report's number
// writer stops the calculation instead of printing a verdict.
bool HasResistance(double Rd);

// η = |Ed|/Rd; kEtaWithoutResistance when Rd is no resistance.
double Utilisation(double Ed, double Rd);

// The verdict of a check of utilisation η: η ≤ kEtaLimit.
bool Satisfied(double eta);

// The effect and the resistance as the report writes them; symbols and unit
// in the report's markup ("{sigma}c", "cm{2}").
struct TCheckValues {
  std::string EdSymbol;
  std::string RdSymbol;
  double Ed = 0;  // |Ed|
  double Rd = 0;
  std::string Unit;
  int Decimals = 0;  // of Ed and Rd in the report
};

struct TCheck {
  std::string Name;  // markup, "Savijanje polje 1"
  // Absent for a check whose η is no single ratio Ed/Rd (an interaction of
  // stresses, EN 1995-1-1 (6.17)).
  std::optional<TCheckValues> Values;
  double Eta = 0;
  bool Satisfied = true;
  // Written as a check line of its own; otherwise the check is reported in a
  // table or formula of its own and the record stands for its summary row.
  bool OwnLine = false;
  // A required amount of which nothing is provided (a minimum reinforcement with no
  // bars): the check fails and its line and summary row show no ratio, "–", where η
  // would be kEtaWithoutResistance.
  bool Unprovided = false;
  // The clause of the standard the check follows, "EN 1993-1-1, 6.3.2.3"; empty
  // where the report names none. Shown after the name only when set.
  std::string Clause;
};

// The largest η of the checks; 0 when there is none, and never below 0.
double EtaMax(const std::vector<TCheck>& checks);

// Index of the check with the largest η, the first one on a tie; -1 when there is none.
int GoverningCheck(const std::vector<TCheck>& checks);

}  // namespace kambrel
