#pragma once
// The fasteners of one cross row across the timber's width (EN 1995-1-1, 8.7.1).
#include "core/input.h"
#include "design/timber_concrete_record.h"

namespace kambrel {

TTimberFastenerRow TimberFastenerRow(const TInput& in);

// The report section of the row with its check of the timber's width.
void WriteTimberFastenerRow(const TTimberFastenerRow& row);

}  // namespace kambrel
