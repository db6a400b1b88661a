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
  int HalfPoints = 0;           // font size in half-points; 0 keeps the style's
};

// Appends <w:p> with one run of `text` (already in Word text, see ToWordText).
void AppendParagraph(std::string& xml, const TParaFormat& format, std::string_view text);

// Appends the report line (markup, see ToWordText) as one paragraph of the
// style (nullptr for Normal); a line holding "{NOK}" or "UPOZORENJE" is red
// from its first to its last character.
void WriteParagraph(std::string& xml, std::string_view line, const char* styleId);

// The run properties of the format (<w:rPr>...</w:rPr>, or nothing).
std::string RunPropertiesXml(const TParaFormat& format);

}  // namespace kambrel
