#pragma once
// What the report writers of the calculation running on this thread have
// written so far: the lines and the records of the checks, from which the
// summary of checks and the largest utilisation follow. The driver starts it
// empty and hands the lines and the checks to its caller at the end, so
// nothing refers to the caller's memory afterwards.
#include <string>
#include <vector>

#include "core/check.h"

namespace kambrel {

struct TReportState {
  std::vector<std::string> Lines;
  std::vector<TCheck> Checks;  // in the report's order: the rows of "Pregled dokaza"
};

TReportState& ReportState();

}  // namespace kambrel
