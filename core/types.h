#pragma once
// Growable arrays of the calculation, indexed from 0.
#include <vector>

namespace kambrel {

using TDoubleArr = std::vector<double>;
using TIntArr = std::vector<int>;

}  // namespace kambrel
