#pragma once
// The utilisation η of a check and its verdict.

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

bool Satisfied(double eta);

}  // namespace kambrel
