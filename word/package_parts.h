#pragma once
// The fixed parts of the .docx package around word/document.xml.
#include <string>
#include <vector>

#include "word/document_xml.h"

namespace kambrel {

std::string ContentTypesXml();
std::string PackageRelsXml();
// Relationships of document.xml: styles, settings, header, footer and one per picture.
std::string DocumentRelsXml(const std::vector<TDocxPicture>& pictures);
// Normal (Arial 10 pt, 3 pt after) and the built-in Heading 1-3 styles.
std::string StylesXml();
std::string SettingsXml();
// Document properties; `title` is the position's title.
std::string CorePropertiesXml(const std::string& title);
std::string AppPropertiesXml();

}  // namespace kambrel
