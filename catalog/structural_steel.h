#pragma once
// Nominal yield strengths of structural steel, EN 1993-1-1 Table 3.1.
#include <span>
#include <string_view>

#include "core/input.h"

namespace kambrel {

struct TSteelGrade {
  std::string_view Name;  // "S355"
  double fyTo40 = 0;      // fy for t ≤ 40 mm [MPa]
  double fyTo80 = 0;      // fy for 40 mm < t ≤ 80 mm [MPa]
};

// S235, S275, S355, S460, in that order.
std::span<const TSteelGrade> SteelGrades();

// The grade of that name (exact), or nullptr.
const TSteelGrade* FindSteelGrade(std::string_view name);

// The thickest plate of the steel beam, max(tft, tfb, tw) [mm]: it decides the row of Table 3.1.
double GoverningPlateThickness(const TInput& input);

// The grade's fy for a plate of thickness t; false beyond 80 mm, where Table 3.1 ends.
bool GradeYieldStrength(const TSteelGrade& grade, double t, double& fy);

// Writes the grade's fy for the beam's thickest plate; false (input unchanged) beyond 80 mm.
bool ApplySteelGrade(const TSteelGrade& grade, TInput& input);

// True when fy is the grade's fy for the beam's thickest plate.
bool MatchesSteelGrade(const TSteelGrade& grade, const TInput& input);

}  // namespace kambrel
