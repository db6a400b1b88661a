#include "core/calc_error.h"

#include <climits>
#include <cmath>

namespace kambrel {

double RequireFinite(double x, const char* text) {
  if (!std::isfinite(x)) throw CalcError(text);
  return x;
}

int RequireCount(double count, const std::string& text) {
  if (!(count >= INT_MIN && count <= INT_MAX)) throw CalcError(text);
  return static_cast<int>(count);
}

}  // namespace kambrel
