#pragma once
// The text form of the span list: "8; 10; 8" (the comma is always the decimal comma).
#include <string>

#include "core/types.h"

namespace kambrel {

// Spans separated by ";" or "/", each read as ParseDecimal reads a number and greater
// than 0; blanks around a span are ignored. `spans` is emptied first and keeps the spans
// before a fault; `fault` (when given) then receives the faulty span text, trimmed.
// False at a fault or when no span is given (`fault` untouched then).
// What the window, the command line and project files say of a span text that
// does not read whole, without its closing full stop.
inline constexpr const char* kSpansFault = "Neispravno zadani rasponi (npr. 6; 7,5; 6)";

bool ParseSpans(const std::string& text, TDoubleArr& spans, std::string* fault = nullptr);
std::string SpansToText(const TDoubleArr& spans);

// One real number, "." or "," as the decimal mark, blanks and control
// characters around it ignored. False when the text is no number.
bool ParseDecimal(const std::string& text, double& value);
// Shortest general text with up to 15 significant digits and the core's separator.
std::string FormatGeneral(double value);

}  // namespace kambrel
