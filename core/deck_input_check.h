#pragma once
// The rules a profiled steel deck and a partial shear connection of a steel-concrete beam
// must meet before anything is calculated (EN 1994-1-1, 6.6.4 and 6.6.5.8): a deck that
// cannot exist, or one the code's rules do not cover, is refused by the field's label.
#include <string>

#include "core/input.h"

namespace kambrel {

struct TInputFault {
  const char* Key = nullptr;  // the parameter-table key of the field to correct
  std::string Message;        // starts with the field's label
  explicit operator bool() const { return Key != nullptr; }
};

// The first rule the input's deck or shear connection breaks; nothing for a solid slab
// with full shear connection, and nothing for the other kinds.
TInputFault FirstDeckFault(const TInput& input);

}  // namespace kambrel
