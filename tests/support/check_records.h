#pragma once
// The records of the checks of a calculation, read by name: the values a test
// compares with a hand calculation, without parsing them back out of the report.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/check.h"

namespace kambrel::testing_support {

// The record of the check named so; a test failure and an empty record unless
// there is exactly one.
inline TCheck CheckNamed(const std::vector<TCheck>& checks, const std::string& name) {
  const TCheck* found = nullptr;
  int count = 0;
  for (const auto& c : checks)
    if (c.Name == name) {
      found = &c;
      ++count;
    }
  EXPECT_EQ(count, 1) << name;
  return found ? *found : TCheck{};
}

// Ed and Rd of the check named so; a test failure and zeros when it has none.
inline TCheckValues ValuesOf(const std::vector<TCheck>& checks, const std::string& name) {
  const TCheck c = CheckNamed(checks, name);
  EXPECT_TRUE(c.Values.has_value()) << name;
  return c.Values.value_or(TCheckValues{});
}

}  // namespace kambrel::testing_support
