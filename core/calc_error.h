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

}  // namespace kambrel
