#pragma once
// A report table as a real WordprocessingML table.
#include <string>
#include <string_view>
#include <vector>

namespace kambrel {

// Appends <w:tbl> for a run of table rows ("|a|b"): as many columns as the
// widest row, shorter rows padded with empty cells, cells trimmed and in Word
// text; borders, 9 pt, no space after; the first row bold on grey
// (217, 217, 217) and repeated at the top of every page; the table as wide
// as the text column, the columns shared out by their longest cell.
void AppendTable(std::string& xml, const std::vector<std::string_view>& rows);

}  // namespace kambrel
