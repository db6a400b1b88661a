#pragma once
// The figures as the report names them: placeholder lines and captions.
#include <string>
#include <string_view>

namespace kambrel {

// The figure whose placeholder ("%PRESJEK", ...) is the whole line; -1 when none is.
int ReportFigureIndex(std::string_view line);
// The caption title of a figure.
std::string ReportFigureTitle(int index);

}  // namespace kambrel
