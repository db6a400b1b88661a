#pragma once
// Whole numbers as the window and the project file read them.
#include <string>

namespace kambrel {

// An optional sign and decimal digits, blanks and control characters around
// them ignored, within 32 bits. False when the text is no such integer.
bool ParseInteger(const std::string& text, int& value);

}  // namespace kambrel
