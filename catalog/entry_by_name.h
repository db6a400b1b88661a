#pragma once
// The entry of a catalogue table by its name.
#include <span>
#include <string_view>

namespace kambrel {

// The entry named `name` (exact), or nullptr.
template <typename Entry>
const Entry* EntryByName(std::span<const Entry> entries, std::string_view name) {
  for (const Entry& e : entries)
    if (e.Name == name) return &e;
  return nullptr;
}

}  // namespace kambrel
