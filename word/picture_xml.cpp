#include "word/picture_xml.h"

#include "word/xml_text.h"

namespace kambrel {

void AppendPictureParagraph(std::string& xml, int id, const std::string& relId,
                            const std::string& name, long long widthEmu, long long heightEmu) {
  const std::string ext =
      "cx=\"" + std::to_string(widthEmu) + "\" cy=\"" + std::to_string(heightEmu) + "\"";
  const std::string nameAttr = XmlEscape(name);
  // Kept with the caption that follows it.
  xml +=
      "<w:p><w:pPr><w:keepNext/><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing>"
      "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">";
  xml += "<wp:extent " + ext + "/>";
  xml += "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>";
  xml += "<wp:docPr id=\"" + std::to_string(id) + "\" name=\"" + nameAttr + "\"/>";
  xml +=
      "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
      "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
      "<pic:pic><pic:nvPicPr>";
  xml += "<pic:cNvPr id=\"" + std::to_string(id) + "\" name=\"" + nameAttr + "\"/>";
  xml +=
      "<pic:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></pic:cNvPicPr></pic:nvPicPr>"
      "<pic:blipFill>";
  xml += "<a:blip r:embed=\"" + relId + "\"/>";
  xml +=
      "<a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
      "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>";
  xml += "<a:ext " + ext + "/>";
  xml +=
      "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
      "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

}  // namespace kambrel
