#pragma once
// Dates in the Croatian numeric form, as a Croatian report writes them.
#include <string>

namespace kambrel::cli {

// "16.12.2026.": day, month and year without leading zeros, each followed
// by a point (the ordinal point of Croatian dates).
std::string CroatianNumericDate(int day, int month, int year);

// Today's date in that form.
std::string TodayCroatian();

}  // namespace kambrel::cli
