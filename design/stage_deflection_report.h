#pragma once
// The deflection table of the construction stage of an unpropped beam: w1 and
// the recommended precamber of each span, and the precamber made.
#include <string>
#include <vector>

namespace kambrel {

// heading: the section's title; note: what w1 is, written under the table;
// w1, precamber: per span [mm]; w0: the precamber made [mm], written when > 0.
void WriteStageDeflection(const std::string& heading, const std::string& note,
                          const std::vector<double>& w1, const std::vector<double>& precamber,
                          double w0);

}  // namespace kambrel
