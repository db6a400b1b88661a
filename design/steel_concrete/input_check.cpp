#include "core/deck_input_check.h"
#include "design/steel_concrete/steel_concrete.h"

namespace kambrel {

std::string CheckSteelConcreteInput(const TInput& in) {
  // Written so that a NaN fails as well.
  const bool steelOk = in.ha > in.tft + in.tfb && in.bft > 0 && in.tft > 0 && in.bfb > 0 &&
                       in.tfb > 0 && in.tw > 0 && in.fy > 0;
  if (!steelOk) return "Provjerite dimenzije i čelik nosača (ha, bft, tft, bfb, tfb, tw, fy).";
  if (!(in.dStud > 0 && in.hStud > 0 && in.fuStud > 0))
    return "Provjerite podatke moždanika (dStud, hStud, fuStud).";
  if (const TInputFault fault = FirstDeckFault(in)) return fault.Message;
  return {};
}

}  // namespace kambrel
