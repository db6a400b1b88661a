#pragma once
// Texts the user typed (the position's title) on their way into the report:
// shown as they were typed, never read as markup, and unable to disturb the
// layout or the reading direction of the program's own text around them.
#include <string>
#include <string_view>

namespace kambrel {

// The text on one line: line breaks, tabs and the other control characters
// (C0, DEL, C1, U+2028, U+2029) become blanks, and every bidirectional
// embedding, override or isolate left open is closed at the end, so that the
// text after it keeps its own direction.
std::string OneLineText(std::string_view text);

// OneLineText with every "{" escaped (EscapeMarkup): a report line reads it
// back character for character.
std::string ReportText(std::string_view text);

}  // namespace kambrel
