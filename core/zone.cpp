#include "core/zone.h"

#include <cmath>

namespace kambrel {

double RowsOver(double lengthMm, double s) { return std::ceil(lengthMm / s - 1e-6); }

double ZoneRows(const TZone& zone) { return RowsOver((zone.x1 - zone.x0) * 1000, zone.s); }

}  // namespace kambrel
