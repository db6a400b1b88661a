#pragma once
// Where a line of the written report must not break.
#include <string>
#include <string_view>

namespace kambrel {

inline constexpr const char* kNoBreakSpace = "\xC2\xA0";  // U+00A0

// The document text with non-breaking spaces where a line break would tear
// apart what is read as one: a number and the unit after it ("312,0 kN",
// "565 mm²/m", "276 kom"), and a check's result, the eta, its value and the
// verdict ("η = 0,779  ZADOVOLJAVA", "NE ZADOVOLJAVA" included). Every other
// character stays as it is; a document shows the same text either way.
std::string WithNonBreakingSpaces(std::string_view text);

}  // namespace kambrel
