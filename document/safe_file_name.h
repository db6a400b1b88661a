#pragma once
// A file name for the written report, made from the position's title.
#include <string>
#include <string_view>

namespace kambrel {

// naziv + extension (".docx", ".pdf"), with every path separator, control
// character, character that desktop file systems refuse (: * ? " < > |) and
// invisible direction mark replaced by "_"; leading and trailing blanks and
// dots removed, a leading "-" replaced, at most 120 bytes before the
// extension (never cutting a character in two). An empty or all-replaced
// title gives "Kambrel" + extension.
std::string SafeFileName(std::string_view naziv, std::string_view extension);

}  // namespace kambrel
