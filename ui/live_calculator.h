#pragma once
// Calculations of the window's input on a worker thread while the engineer
// types: only the newest input counts. One calculation runs at a time; an
// input that arrives meanwhile waits in a single slot, replaced by any newer
// one, so no queue of stale inputs builds up.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc/calc_workspace.h"
#include "calc/results.h"
#include "core/input.h"

namespace kambrel {

// A finished calculation: results and report, or the text of a calculation error.
struct TLiveOutcome {
  std::uint64_t Id = 0;
  TResults Results;
  std::vector<std::string> Report;
  bool Failed = false;
  std::string Error;
};

class TLiveCalculator {
 public:
  // Called on the worker thread with every finished calculation.
  using TDeliver = std::function<void(TLiveOutcome)>;
  // Called on the worker thread as a calculation starts.
  using TObserver = std::function<void(std::uint64_t id, const TInput& input)>;

  explicit TLiveCalculator(TDeliver deliver);
  // Waits for a running calculation; a waiting input is dropped.
  ~TLiveCalculator();
  TLiveCalculator(const TLiveCalculator&) = delete;
  TLiveCalculator& operator=(const TLiveCalculator&) = delete;

  // Hands over an input, calculated with the given decimal separator in the
  // report; returns its number, larger than every number before it.
  std::uint64_t Submit(const TInput& input, char decimalSeparator);
  void SetObserver(TObserver observer);

 private:
  struct TJob {
    std::uint64_t Id = 0;
    TInput Input;
    char Decimal = ',';
  };

  void Work();
  TLiveOutcome Calculate(const TJob& job);

  TDeliver deliver_;
  TObserver observer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<TJob> waiting_;
  std::uint64_t lastId_ = 0;
  bool stopping_ = false;
  TCalcWorkspace calc_;  // the worker's alone
  std::thread worker_;  // last: started after, and joined before, everything it uses
};

}  // namespace kambrel
