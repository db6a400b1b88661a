#pragma once
// What a failed file operation tells the engineer: a Croatian text for the
// errno values that saving and opening files meet.
#include <string>

namespace kambrel {

// The reason for `err` (an errno value), lower case, without a full stop.
std::string ErrnoText(int err);

}  // namespace kambrel
