#pragma once
// The running header and the page footer of the Word report
// (word/header1.xml, word/footer1.xml).
#include <string>

namespace kambrel {

// The position's title on the left and "Kambrel" on the right, in 8 pt, on a
// thin rule across the text column.
std::string HeaderXml(const std::string& title);
// "Stranica X od Y", centred in 8 pt, with Word's fields PAGE and NUMPAGES.
std::string FooterXml();

// Their parts in the package and their relationship ids in document.xml.
inline constexpr const char* kHeaderPart = "header1.xml";
inline constexpr const char* kFooterPart = "footer1.xml";
inline constexpr const char* kHeaderRelId = "rIdHeader";
inline constexpr const char* kFooterRelId = "rIdFooter";

}  // namespace kambrel
