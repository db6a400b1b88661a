#pragma once
// Headed studs for arc stud welding, EN ISO 13918 (type SD).
#include <span>
#include <string_view>

#include "core/input.h"

namespace kambrel {

struct THeadedStud {
  std::string_view Name;  // "Ø19 × 100"
  double d = 0;           // shank diameter [mm]
  double h = 0;           // nominal length after welding [mm]
  double fu = 0;          // ultimate tensile strength [MPa]
};

// By diameter 16, 19, 22, 25, each by length, ascending.
std::span<const THeadedStud> HeadedStuds();

// The stud of that name (exact), or nullptr.
const THeadedStud* FindHeadedStud(std::string_view name);

// Writes dStud, hStud and fuStud.
void ApplyHeadedStud(const THeadedStud& stud, TInput& input);
bool MatchesHeadedStud(const THeadedStud& stud, const TInput& input);

}  // namespace kambrel
