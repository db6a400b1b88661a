#pragma once
// A report table as a real WordprocessingML table.
#include <string>
#include <vector>

namespace kambrel {

// Appends <w:tbl> for the rows of cells (document text, all rows equally
// long, see TDocTable): borders, 9 pt, no space after; the first row bold on
// grey (217, 217, 217) and repeated at the top of every page; the table as
// wide as the text column, the columns shared out by their longest cell.
void AppendTable(std::string& xml, const std::vector<std::vector<std::string>>& rows);

}  // namespace kambrel
