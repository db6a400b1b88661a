#pragma once
// A calculation state kept by a caller that calculates beam after beam on one
// thread (sizing's workers, the window's live calculation): each calculation
// reuses the memory of the last instead of allocating its arrays anew.
#include <memory>
#include <string>
#include <vector>

#include "calc/results.h"
#include "core/input.h"

namespace kambrel {

struct TCalcContext;

class TCalcWorkspace {
 public:
  TCalcWorkspace();
  ~TCalcWorkspace();
  TCalcWorkspace(const TCalcWorkspace&) = delete;
  TCalcWorkspace& operator=(const TCalcWorkspace&) = delete;
  TCalcWorkspace(TCalcWorkspace&&) noexcept;
  TCalcWorkspace& operator=(TCalcWorkspace&&) noexcept;

  // RunCalculation in this workspace's state; nothing of one calculation
  // reaches the next but the storage.
  void Run(const TInput& input, TResults& results, std::vector<std::string>& lines);

 private:
  std::unique_ptr<TCalcContext> context_;
};

}  // namespace kambrel
