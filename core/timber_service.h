#pragma once
// Factors of solid and glued laminated timber by service class and load
// duration, EN 1995-1-1:2004+A1:2008 (the same for solid timber, EN 14081-1,
// and glulam, EN 14080).
#include <algorithm>

namespace kambrel {

// Load-duration classes, EN 1995-1-1, 2.3.1.2, from the longest.
enum class TLoadDuration { Permanent, LongTerm, MediumTerm, ShortTerm, Instantaneous };
inline constexpr int kLoadDurationCount = 5;
inline constexpr int kServiceClassCount = 3;

// kmod, Table 3.1: service class 1, 2, 3 by load-duration class.
inline constexpr double kTimberKmod[kServiceClassCount][kLoadDurationCount] = {
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.5, 0.55, 0.65, 0.7, 0.9},
};
// kdef, Table 3.2: service class 1, 2, 3.
inline constexpr double kTimberKdef[kServiceClassCount] = {0.6, 0.8, 2};

// kmod of service class 1 … 3 (clamped into them) and a load-duration class.
inline double TimberKmod(int serviceClass, TLoadDuration d) {
  const int sc = std::clamp(serviceClass, 1, kServiceClassCount);
  return kTimberKmod[sc - 1][static_cast<int>(d)];
}

// The service class a kdef belongs to: the first whose kdef (Table 3.2) is at
// least that large, so a value between two classes takes the moister one,
// whose kmod is the smaller (on the safe side).
inline int ServiceClassOfKdef(double kdef) {
  for (int sc = 1; sc < kServiceClassCount; ++sc)
    if (kdef <= kTimberKdef[sc - 1] + 1e-9) return sc;
  return kServiceClassCount;
}

}  // namespace kambrel
