#include "catalog/structural_steel.h"

#include <algorithm>
#include <array>

#include "catalog/entry_by_name.h"

namespace kambrel {

namespace {

// EN 1993-1-1:2005, Table 3.1, nominal fy [MPa] for t ≤ 40 mm and 40 mm < t ≤ 80 mm:
// S235, S275, S355 of EN 10025-2; S460 as S460N/NL (EN 10025-3) and S460M/ML (EN 10025-4).
constexpr std::array kGrades = {
    TSteelGrade{"S235", 235, 215},
    TSteelGrade{"S275", 275, 255},
    TSteelGrade{"S355", 355, 335},
    TSteelGrade{"S460", 460, 430},
};

constexpr double kFirstRangeEnd = 40;  // mm
constexpr double kTableEnd = 80;       // mm

}  // namespace

std::span<const TSteelGrade> SteelGrades() { return kGrades; }

const TSteelGrade* FindSteelGrade(std::string_view name) {
  return EntryByName<TSteelGrade>(kGrades, name);
}

double GoverningPlateThickness(const TInput& input) {
  return std::max({input.tft, input.tfb, input.tw});
}

bool GradeYieldStrength(const TSteelGrade& grade, double t, double& fy) {
  if (t > kTableEnd) return false;
  fy = t <= kFirstRangeEnd ? grade.fyTo40 : grade.fyTo80;
  return true;
}

bool ApplySteelGrade(const TSteelGrade& grade, TInput& input) {
  return GradeYieldStrength(grade, GoverningPlateThickness(input), input.fy);
}

bool MatchesSteelGrade(const TSteelGrade& grade, const TInput& input) {
  double fy = 0;
  return GradeYieldStrength(grade, GoverningPlateThickness(input), fy) && input.fy == fy;
}

}  // namespace kambrel
