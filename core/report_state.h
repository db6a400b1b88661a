#pragma once
// What the report writers of the calculation running on this thread have
// written so far: the lines, the rows of the summary of checks and the
// largest utilisation. The driver starts it empty and hands the lines to its
// caller at the end, so nothing refers to the caller's memory afterwards.
#include <string>
#include <vector>

namespace kambrel {

struct TReportState {
  std::vector<std::string> Lines;
  std::vector<std::string> CheckRows;  // rows of "Pregled dokaza": name|eta|verdict
  double EtaMax = 0;
};

TReportState& ReportState();

}  // namespace kambrel
