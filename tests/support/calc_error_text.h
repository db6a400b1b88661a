#pragma once
// The text of the CalcError a piece of a test throws, for comparing with the
// message the user is meant to read.
#include <functional>
#include <string>

#include "core/calc_error.h"

namespace kambrel::testing_support {

// The message of the CalcError that `fn` throws; "" when it throws none.
inline std::string CalcErrorText(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const CalcError& e) {
    return e.what();
  }
  return "";
}

}  // namespace kambrel::testing_support
