#pragma once
// The fonts of the PDF report: those of the Word report (Arial, where it is
// missing a font with Arial's widths), at the same sizes.
#include <QFont>

namespace kambrel {

enum class TReportFont {
  Normal,      // 10 pt
  Heading1,    // 16 pt bold
  Heading2,    // 13 pt bold
  Heading3,    // 11 pt bold
  Cell,        // 9 pt
  HeaderCell,  // 9 pt bold
  Caption,     // 10 pt italic
  Small,       // 8 pt: the closing line, the running header and the footer
};

QFont ReportFont(TReportFont kind);

}  // namespace kambrel
