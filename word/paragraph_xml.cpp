#include "word/paragraph_xml.h"

#include "word/xml_text.h"

namespace kambrel {

std::string RunPropertiesXml(const TParaFormat& f) {
  std::string p;
  if (f.Bold) p += "<w:b/><w:bCs/>";
  if (f.Italic) p += "<w:i/><w:iCs/>";
  if (f.Red) p += "<w:color w:val=\"FF0000\"/>";
  if (f.HalfPoints > 0) {
    const std::string size = std::to_string(f.HalfPoints);
    p += "<w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/>";
  }
  return p.empty() ? p : "<w:rPr>" + p + "</w:rPr>";
}

void AppendParagraph(std::string& xml, const TParaFormat& f, std::string_view text) {
  const std::string runProps = RunPropertiesXml(f);
  std::string paraProps;
  if (f.Style) paraProps += std::string("<w:pStyle w:val=\"") + f.Style + "\"/>";
  if (f.KeepNext) paraProps += "<w:keepNext/>";
  if (f.KeepLines) paraProps += "<w:keepLines/>";
  if (f.NoSpaceAfter) paraProps += "<w:spacing w:after=\"0\"/>";
  if (f.Centred) paraProps += "<w:jc w:val=\"center\"/>";
  // The paragraph mark carries the run's format too, so that an empty cell
  // or a short line keeps the intended height.
  paraProps += runProps;

  xml += "<w:p>";
  if (!paraProps.empty()) xml += "<w:pPr>" + paraProps + "</w:pPr>";
  if (!text.empty()) {
    xml += "<w:r>";
    xml += runProps;
    xml += RunTextXml(text);
    xml += "</w:r>";
  }
  xml += "</w:p>";
}

}  // namespace kambrel
