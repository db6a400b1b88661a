#pragma once
// The bottom bars of one row across the precast web (EN 1992-1-1, 8.2(2)).
#include "core/input.h"
#include "design/concrete_concrete_record.h"

namespace kambrel {

TCcBarRow CcBarRow(const TInput& in);

// The report section of the row with its check of the clear distance.
void WriteCcBarRow(const TInput& in, const TCcBarRow& row);

}  // namespace kambrel
