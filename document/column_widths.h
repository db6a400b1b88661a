#pragma once
// How the text width is shared among the columns of a report table.
#include <vector>

namespace kambrel {

// Column widths that add up to `total`. Each column wants room for its
// longest cell on one line (`want`, in the unit of `total`); when the wants
// exceed the total, the columns that want less than an equal share keep
// their want and the others share the rest in proportion to theirs, so that
// short columns never wrap. When everything fits, the spare width goes out
// in proportion to the wants.
std::vector<double> ShareColumnWidths(const std::vector<double>& want, double total);

}  // namespace kambrel
