#include "core/vibration_input_check.h"

#include "core/params.h"
#include "core/spans_text.h"

namespace kambrel {

TInputFault FirstVibrationFault(const TInput& in) {
  // EN 1995-1-1, 7.3.3(5): the floor of width Bpod carries the beam's strip of width B and
  // its neighbours'; a floor narrower than one strip is a slip of the unit (B in mm, Bpod in m).
  const double slabWidth = in.B / 1000;
  if (NeedMet(ParamNeed::VibrationTimber, in) && in.Bpod < slabWidth)
    return {"Bpod", "Širina poda Bpod [m]: pod je uži od širine ploče B = " +
                        FormatGeneral(slabWidth) + " m."};
  return {};
}

}  // namespace kambrel
