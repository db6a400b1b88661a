#pragma once
// The results record as JSON, fields named as in TResults, plus the report's
// markup lines and the name of the governing check (README, "The command-line tool").
#include <string>
#include <vector>

#include "calc/results.h"

namespace kambrel::cli {

class JsonWriter;

// The input as the object "Inp", each field under its project-file key.
void WriteInputJson(JsonWriter& w, const TInput& in);

std::string ResultsToJson(const TResults& r, const std::vector<std::string>& reportLines);

}  // namespace kambrel::cli
