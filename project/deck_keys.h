#pragma once
// The keys of the profiled deck's and the shear connection's choices, as the project file and
// the command-line tool name them: each an integer field with values 0 ... Count - 1.
#include <array>

#include "core/input.h"

namespace kambrel {

struct TChoiceKey {
  const char* Key;
  int TInput::*Field;
  int Count;
};

// In the order of writing, after the loads' keys.
inline constexpr std::array<TChoiceKey, 5> kDeckChoiceKeys = {{
    {"Lim", &TInput::Lim, kLimCount},
    {"LimSmjer", &TInput::LimSmjer, kLimParallel + 1},
    {"LimKont", &TInput::LimKont, 2},
    {"LimZav", &TInput::LimZav, kLimHoles + 1},
    {"Spoj", &TInput::Spoj, kSpojCount},
}};

}  // namespace kambrel
