#pragma once
// The sizes a search tries for each kind of beam, in the order it tries them.
#include <string>
#include <vector>

#include "core/input.h"

namespace kambrel {

struct TCandidateSize {
  std::string Name;
  double Measure = 0;  // [kg/m] or [cm²]
  TInput Input;
};

// The profiles of the series, by ascending mass (catalogue order on equal mass).
std::vector<TCandidateSize> SteelCandidates(const TInput& input,
                                            const std::vector<std::string>& series);

// hp = 200 ... 1500 mm in steps of 50 mm, and for each depth nBar = 2 ... the
// bars of diameter dBar that fit in one row of the web.
std::vector<TCandidateSize> PrecastCandidates(const TInput& input);

// The most bars of diameter dBar in one row of a web bw wide, at least 2.
int MaxBarsInOneRow(const TInput& input);

// Glulam b × h with the standard widths and depths in lamella steps, by
// ascending area, the deeper first on equal area.
std::vector<TCandidateSize> TimberCandidates(const TInput& input);

// Croatian noun after a count: "2 šipke", "5 šipki", "21 šipka".
std::string BarCountText(int n);

}  // namespace kambrel
