#include "pdf/report_fonts.h"

#include <QStringList>

namespace kambrel {

QFont ReportFont(TReportFont kind) {
  QFont font;
  // Liberation Sans and Arimo share Arial's advance widths.
  font.setFamilies(QStringList{"Arial", "Liberation Sans", "Arimo"});
  font.setStyleHint(QFont::SansSerif);
  double points = 10;
  switch (kind) {
    case TReportFont::Normal: break;
    case TReportFont::Heading1: points = 16, font.setBold(true); break;
    case TReportFont::Heading2: points = 13, font.setBold(true); break;
    case TReportFont::Heading3: points = 11, font.setBold(true); break;
    case TReportFont::Cell: points = 9; break;
    case TReportFont::HeaderCell: points = 9, font.setBold(true); break;
    case TReportFont::Caption: font.setItalic(true); break;
    case TReportFont::Small: points = 8; break;
  }
  font.setPointSizeF(points);
  // Positions as the font designs them, not fitted to a screen's pixels.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace kambrel
