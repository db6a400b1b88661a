#include "design/stage_deflection_report.h"

#include "core/report.h"

namespace kambrel {

void WriteStageDeflection(const std::string& heading, const std::string& note,
                          const std::vector<double>& w1, const std::vector<double>& precamber,
                          double w0) {
  RepH3(heading);
  RepRow("Raspon|w1 [mm]|Preporučeno nadvišenje [mm]");
  for (std::size_t i = 0; i < w1.size(); ++i)
    RepRow(std::to_string(i + 1) + "|" + FmtNum(w1[i], 1) + "|" + FmtNum(precamber[i], 0));
  RepEnd();
  RepLine(note);
  if (w0 > 0) RepLine("Izvedeno nadvišenje: w0 = " + FmtNum(w0, 0) + " mm.");
}

}  // namespace kambrel
