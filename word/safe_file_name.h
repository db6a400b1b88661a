#pragma once
// A file name for the written report, made from the position's title.
#include <string>
#include <string_view>

namespace kambrel {

// naziv + ".docx", with every path separator, control character, character
// that desktop file systems refuse (: * ? " < > |) and invisible direction
// mark replaced by "_"; leading and trailing blanks and dots removed, a
// leading "-" replaced, at most 120 bytes before ".docx" (never cutting a
// character in two). An empty or all-replaced title gives "Kambrel.docx".
std::string SafeDocxFileName(std::string_view naziv);

}  // namespace kambrel
