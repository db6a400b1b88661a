#include "core/calc_error.h"

#include <cmath>

namespace kambrel {

double RequireFinite(double x, const char* text) {
  if (!std::isfinite(x)) throw CalcError(text);
  return x;
}

}  // namespace kambrel
