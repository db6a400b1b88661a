#pragma once
// The one error type of the calculation: it ends the calculation, and the
// caller shows "Greška u proračunu: " followed by what().
#include <stdexcept>
#include <string>

namespace kambrel {

class CalcError : public std::runtime_error {
 public:
  explicit CalcError(const std::string& croatianText) : std::runtime_error(croatianText) {}
};

// Raises CalcError(text) when x is not finite; returns x otherwise.
double RequireFinite(double x, const char* text);

// A count computed in floating point (rows in a zone, studs in a span) as an
// int; raises CalcError(text) when it is not finite or does not fit.
int RequireCount(double count, const std::string& text);

}  // namespace kambrel
