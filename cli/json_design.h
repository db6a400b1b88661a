#pragma once
// The records of the design as the JSON object "Design", fields named as in the records.
#include "calc/results.h"

namespace kambrel::cli {

class JsonWriter;

void WriteDesignJson(JsonWriter& w, const TDesignRecords& design);

}  // namespace kambrel::cli
