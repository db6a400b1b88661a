#pragma once
// The text form of the span list: "8; 10; 8" (the comma is always the decimal comma).
#include <string>

#include "core/types.h"

namespace kambrel {

bool ParseSpans(const std::string& text, TDoubleArr& spans);
std::string SpansToText(const TDoubleArr& spans);

// One real number, "." or "," as the decimal mark, blanks and control
// characters around it ignored. False when the text is no number.
bool ParseDecimal(const std::string& text, double& value);
// Shortest general text with up to 15 significant digits and the core's separator.
std::string FormatGeneral(double value);

}  // namespace kambrel
