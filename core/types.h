#pragma once
// Growable arrays of the calculation, indexed from 0.
#include <vector>

namespace kambrel {

using TDoubleArr = std::vector<double>;
using TIntArr = std::vector<int>;

// The beam is analysed with 40 elements per span and two stations per
// element (its start and its end): 80 stations per span, interior nodes twice.
inline constexpr int kElemsPerSpan = 40;
inline constexpr int kStationsPerSpan = 2 * kElemsPerSpan;

}  // namespace kambrel
