#include "calc/calc_workspace.h"

#include "calc/driver.h"
#include "design/context.h"

namespace kambrel {

TCalcWorkspace::TCalcWorkspace() : context_(std::make_unique<TCalcContext>()) {}
TCalcWorkspace::~TCalcWorkspace() = default;
TCalcWorkspace::TCalcWorkspace(TCalcWorkspace&&) noexcept = default;
TCalcWorkspace& TCalcWorkspace::operator=(TCalcWorkspace&&) noexcept = default;

void TCalcWorkspace::Run(const TInput& input, TResults& results,
                         std::vector<std::string>& lines) {
  RunCalculation(input, *context_, results, lines);
}

}  // namespace kambrel
