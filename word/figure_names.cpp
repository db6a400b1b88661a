#include "word/figure_names.h"

#include <array>

namespace kambrel {

namespace {

struct TFigureName {
  const char* placeholder;
  const char* title;
};

// Stands in for the drawing module's figure table until that is available.
constexpr std::array<TFigureName, 7> kFigures = {{
    {"%PRESJEK", "Poprečni presjek"},
    {"%SUSTAV", "Statički sustav i opterećenje"},
    {"%MOMENT", "Anvelopa momenata savijanja MEd (GSN)"},
    {"%POPRECNA", "Anvelopa poprečnih sila VEd (GSN)"},
    {"%PROGIB", "Progibna linija (trenutni i konačni progib)"},
    {"%REAKCIJE", "Reakcije ležajeva"},
    {"%SPREZANJE", "Plan sprezanja"},
}};

}  // namespace

int ReportFigureIndex(std::string_view line) {
  for (std::size_t i = 0; i < kFigures.size(); ++i)
    if (line == kFigures[i].placeholder) return static_cast<int>(i);
  return -1;
}

std::string ReportFigureTitle(int index) {
  if (index >= 0 && index < 6) return kFigures[index].title;
  return kFigures[6].title;
}

}  // namespace kambrel
