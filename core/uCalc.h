#pragma once
// Calculation core: records, context, report conventions, driver.
#include "core/calc_error.h"
#include "core/context.h"
#include "core/driver.h"
#include "core/input.h"
#include "core/params.h"
#include "core/report.h"
#include "core/results.h"
#include "core/spans_text.h"
#include "core/stations.h"
#include "core/types.h"
