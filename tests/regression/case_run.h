#pragma once
// Running one corpus case through kambrel-cli's entry point, in this process.
#include <map>
#include <string>

#include "regression/case_list.h"

namespace kambrel::regression {

// The files that pin one case, by file name: report.markup (calc --format
// markup), results.json (calc --format json), figure-N.svg (what figures
// --image svg wrote) and outcome.txt (the exit status and stderr of each of
// the three commands). An output that is empty has no file.
using CaseFiles = std::map<std::string, std::string>;

CaseFiles RunCase(const RegressionCase& c);

}  // namespace kambrel::regression
