#include "design/steel_concrete/steel_concrete.h"

namespace kambrel {

std::string CheckSteelConcreteInput(const TInput&) { return {}; }

void DesignSteelConcrete() {}

}  // namespace kambrel
