#pragma once
// Report markup turned into the text of a written document (.docx, PDF).
#include <string>
#include <string_view>
#include <vector>

namespace kambrel {

// The UTF-8 character of the token "{name}" ("eta" -> "η", "2" -> "²");
// empty when the name is no symbol. Names compare case-sensitively; the
// verdicts "OK" and "NOK" are words, not symbols, and give empty here.
std::string_view SymbolOf(std::string_view name);

// The line with every symbol token replaced by its character, the verdict
// tokens by "ZADOVOLJAVA" / "NE ZADOVOLJAVA" and the escaped brace
// (kBraceToken) by "{". An unknown token and a "{"
// without a closing "}" stay as they are.
std::string ToDocumentText(std::string_view line);

// The text with what no document can carry taken out: control characters
// other than the tab (a line break too: a report line is one paragraph),
// U+FFFE and U+FFFF dropped, malformed UTF-8 replaced by U+FFFD.
std::string PrintableText(std::string_view text);

// The cells of a table row "|a|b": the leading "|" dropped, the rest split at
// every "|" (a trailing "|" gives an empty last cell). Cells are not trimmed.
std::vector<std::string> SplitCells(std::string_view row);

// Leading and trailing blanks removed.
std::string TrimBlanks(std::string_view text);

}  // namespace kambrel
