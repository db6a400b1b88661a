#include "word/package_parts.h"

#include "word/header_footer_xml.h"
#include "word/xml_text.h"

namespace kambrel {

namespace {

constexpr const char* kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kOfficeRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

std::string Relationship(const std::string& id, const std::string& type,
                         const std::string& target) {
  return "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"/>";
}

// A built-in heading: addressed by its style id, named with the built-in
// name that every language version of Word recognises.
std::string HeadingStyle(int level, int beforeTwips, int afterTwips, int halfPoints) {
  const std::string n = std::to_string(level);
  const std::string size = std::to_string(halfPoints);
  return "<w:style w:type=\"paragraph\" w:styleId=\"Heading" + n + "\"><w:name w:val=\"heading " +
         n +
         "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:uiPriority w:val=\"9\"/>"
         "<w:qFormat/><w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before=\"" +
         std::to_string(beforeTwips) + "\" w:after=\"" + std::to_string(afterTwips) +
         "\"/><w:outlineLvl w:val=\"" + std::to_string(level - 1) +
         "\"/></w:pPr><w:rPr><w:b/><w:bCs/><w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size +
         "\"/></w:rPr></w:style>";
}

}  // namespace

std::string ContentTypesXml() {
  return std::string(kXmlDeclaration) +
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Default Extension=\"png\" ContentType=\"image/png\"/>"
         "<Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" "
         "ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
         "<Override PartName=\"/word/" +
         kHeaderPart +
         "\" "
         "ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
         "<Override PartName=\"/word/" +
         kFooterPart +
         "\" "
         "ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
         "<Override PartName=\"/word/settings.xml\" "
         "ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/docProps/app.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
         "</Types>";
}

std::string PackageRelsXml() {
  return std::string(kXmlDeclaration) + "<Relationships xmlns=\"" + kRelNs + "\">" +
         Relationship("rId1", std::string(kOfficeRel) + "officeDocument", "word/document.xml") +
         Relationship("rId2",
                      "http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                      "core-properties",
                      "docProps/core.xml") +
         Relationship("rId3", std::string(kOfficeRel) + "extended-properties", "docProps/app.xml") +
         "</Relationships>";
}

std::string DocumentRelsXml(const std::vector<TDocxPicture>& pictures) {
  std::string xml =
      std::string(kXmlDeclaration) + "<Relationships xmlns=\"" + kRelNs + "\">" +
      Relationship("rIdStyles", std::string(kOfficeRel) + "styles", "styles.xml") +
      Relationship("rIdSettings", std::string(kOfficeRel) + "settings", "settings.xml") +
      Relationship(kHeaderRelId, std::string(kOfficeRel) + "header", kHeaderPart) +
      Relationship(kFooterRelId, std::string(kOfficeRel) + "footer", kFooterPart);
  for (const TDocxPicture& p : pictures)
    xml += Relationship(p.RelId, std::string(kOfficeRel) + "image", "media/" + p.FileName);
  return xml + "</Relationships>";
}

std::string StylesXml() {
  const std::string arial =
      "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:eastAsia=\"Arial\" w:cs=\"Arial\"/>";
  return std::string(kXmlDeclaration) + "<w:styles xmlns:w=\"" + kWordNs + "\">" +
         "<w:docDefaults><w:rPrDefault><w:rPr>" + arial +
         "<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/><w:lang w:val=\"hr-HR\" w:eastAsia=\"en-US\" "
         "w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"60\" "
         "w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
         // Normal: Arial 10 pt, 3 pt after
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
         "w:val=\"Normal\"/>"
         "<w:qFormat/><w:pPr><w:spacing w:after=\"60\"/></w:pPr><w:rPr>" +
         arial + "<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/></w:rPr></w:style>" +
         HeadingStyle(1, 240, 120, 32) + HeadingStyle(2, 200, 80, 26) +
         HeadingStyle(3, 160, 60, 22) +
         "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
         "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/>"
         "<w:unhideWhenUsed/></w:style>"
         "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name "
         "w:val=\"Normal Table\"/>"
         "<w:uiPriority w:val=\"99\"/><w:semiHidden/><w:unhideWhenUsed/><w:tblPr><w:tblInd "
         "w:w=\"0\" "
         "w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" "
         "w:type=\"dxa\"/>"
         "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" "
         "w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
         "</w:style></w:styles>";
}

std::string SettingsXml() {
  return std::string(kXmlDeclaration) + "<w:settings xmlns:w=\"" + kWordNs + "\">" +
         "<w:defaultTabStop w:val=\"709\"/><w:characterSpacingControl w:val=\"doNotCompress\"/>"
         "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
         "w:uri=\"http://schemas.microsoft.com/office/word\" "
         "w:val=\"15\"/></w:compat></w:settings>";
}

std::string CorePropertiesXml(const std::string& title) {
  return std::string(kXmlDeclaration) +
         "<cp:coreProperties "
         "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
         "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<dc:title>" +
         XmlEscape(title) +
         "</dc:title><dc:creator>Kambrel</dc:creator>"
         "</cp:coreProperties>";
}

std::string AppPropertiesXml() {
  return std::string(kXmlDeclaration) +
         "<Properties "
         "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
         "<Application>Kambrel</Application></Properties>";
}

}  // namespace kambrel
