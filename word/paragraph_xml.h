#pragma once
// One WordprocessingML paragraph of plain text.
#include <string>
#include <string_view>

namespace kambrel {

struct TParaFormat {
  const char* Style = nullptr;  // paragraph style id; nullptr for Normal
  bool Red = false;
  bool Bold = false;
  bool Italic = false;
  bool Centred = false;
  bool NoSpaceAfter = false;
  bool KeepNext = false;   // on the same page as the next paragraph
  bool KeepLines = false;  // all its lines on one page
  int HalfPoints = 0;      // font size in half-points; 0 keeps the style's
};

// Appends <w:p> with one run of `text` (already in document text, see ReportDocument).
void AppendParagraph(std::string& xml, const TParaFormat& format, std::string_view text);

// The run properties of the format (<w:rPr>...</w:rPr>, or nothing).
std::string RunPropertiesXml(const TParaFormat& format);

}  // namespace kambrel
