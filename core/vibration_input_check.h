#pragma once
// The rules the floor vibration input must meet before anything is calculated, whichever the
// kind of beam: a value each row allows alone may still not fit the beam it belongs to.
#include "core/deck_input_check.h"
#include "core/input.h"

namespace kambrel {

// The first rule the vibration input breaks; nothing with the check off, nor for a row the
// kind does not read.
TInputFault FirstVibrationFault(const TInput& input);

}  // namespace kambrel
