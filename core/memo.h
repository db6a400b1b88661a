#pragma once
// What one calculation has already worked out, kept for the rest of it: a
// short list of keys and their values, searched in order. A calculation meets
// the same section again (mirrored spans and supports, the short-term
// stiffness after the long-term one), and these few keys are cheaper to
// compare than to work out again. The list belongs to one calculation.
#include <cstddef>
#include <utility>
#include <vector>

namespace kambrel {

template <typename Key, typename Value>
class TMemo {
 public:
  // `capacity` bounds the keys kept; a value beyond it is worked out each time.
  explicit TMemo(std::size_t capacity = 16) : capacity_(capacity) {}

  // The value of the first key kept for which matches(key) holds, or nullptr.
  // The caller compares in place: no key is built for a lookup.
  template <typename Matches>
  const Value* Find(Matches matches) const {
    for (const auto& [known, value] : kept_)
      if (matches(known)) return &value;
    return nullptr;
  }

  // Keeps a value worked out, while there is room.
  void Keep(Key key, Value value) {
    if (kept_.size() < capacity_) kept_.emplace_back(std::move(key), std::move(value));
  }

  void Clear() { kept_.clear(); }

 private:
  std::size_t capacity_;
  std::vector<std::pair<Key, Value>> kept_;
};

}  // namespace kambrel
