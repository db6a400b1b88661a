#pragma once
// The sizes a search tries for each kind of beam, in the order it tries them.
// A size is a few numbers, applied to the beam's input when it is calculated,
// so that a list of a few hundred sizes stays small.
#include <string>
#include <vector>

#include "catalog/steel_profiles.h"
#include "catalog/structural_steel.h"
#include "core/input.h"

namespace kambrel {

struct TCandidateSize {
  BeamKind Kind = BeamKind::SteelConcrete;
  const TSteelProfile* Profile = nullptr;  // steel-concrete
  const TSteelGrade* Grade = nullptr;      // steel-concrete: fy from the profile's plates
  int hp = 0, nBar = 0;                    // precast [mm], bottom bars
  int bt = 0, ht = 0;                      // glulam [mm]
  double Measure = 0;                      // [kg/m] or [cm²]
};

// Writes the size into the input's fields of its kind.
void ApplySize(const TCandidateSize& size, TInput& input);

// "IPE 360", "hp = 500 mm, 4 šipke Ø20" (the diameter from the input), "b × h = 160 × 400 mm".
std::string SizeName(const TCandidateSize& size, const TInput& input);

// The profiles of the series, by ascending mass (catalogue order on equal mass).
// With a grade, only the profiles whose plates its table covers, each taking
// the grade's fy for its own thickest plate.
std::vector<TCandidateSize> SteelCandidates(const std::vector<std::string>& series,
                                            const TSteelGrade* grade = nullptr);

// hp = 200 ... 1500 mm in steps of 50 mm, and for each depth nBar = 2 ... the
// bars of diameter dBar that fit in one row of the web.
std::vector<TCandidateSize> PrecastCandidates(const TInput& input);

// The most bars of diameter dBar in one row of a web bw wide, at least 2.
int MaxBarsInOneRow(const TInput& input);

// Glulam b × h with the standard widths and depths in lamella steps, by
// ascending area, the deeper first on equal area.
std::vector<TCandidateSize> TimberCandidates();

// Croatian noun after a count: "2 šipke", "5 šipki", "21 šipka".
std::string BarCountText(int n);

}  // namespace kambrel
