#include "document/column_widths.h"

namespace kambrel {

std::vector<double> ShareColumnWidths(const std::vector<double>& want, double total) {
  const std::size_t columns = want.size();
  std::vector<double> width(columns, 0.0);
  std::vector<bool> fixed(columns, false);
  double free = total;
  for (bool changed = true; changed;) {
    changed = false;
    double wanted = 0;
    std::size_t open = 0;
    for (std::size_t c = 0; c < columns; ++c)
      if (!fixed[c]) wanted += want[c], ++open;
    if (open == 0) break;
    if (wanted <= free) {  // everything fits: the spare width goes out in proportion
      for (std::size_t c = 0; c < columns; ++c)
        if (!fixed[c]) width[c] = want[c] * free / wanted;
      break;
    }
    const double share = free / static_cast<double>(open);
    for (std::size_t c = 0; c < columns; ++c) {
      if (fixed[c]) continue;
      if (want[c] <= share) {
        width[c] = want[c];
        free -= want[c];
        fixed[c] = true;
        changed = true;
      } else {
        width[c] = want[c];  // provisional; scaled below if nothing else settles
      }
    }
    if (!changed) {
      for (std::size_t c = 0; c < columns; ++c)
        if (!fixed[c]) width[c] = want[c] * free / wanted;
    }
  }
  return width;
}

}  // namespace kambrel
