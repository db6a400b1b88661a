#include "ui/live_calculator.h"

#include <exception>
#include <utility>

#include "calc/driver.h"
#include "core/decimal_separator.h"

namespace kambrel {

TLiveCalculator::TLiveCalculator(TDeliver deliver) : deliver_(std::move(deliver)) {}

TLiveCalculator::~TLiveCalculator() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.reset();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void TLiveCalculator::SetObserver(TObserver observer) {
  const std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

std::uint64_t TLiveCalculator::Submit(const TInput& input, char decimalSeparator) {
  std::uint64_t id = 0;
  {
    const std::lock_guard lock(mutex_);
    id = ++lastId_;
    waiting_ = TJob{id, input, decimalSeparator};
    // The thread starts with the first input: a window that never calculates
    // live never holds one.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
  return id;
}

void TLiveCalculator::Work() {
  for (;;) {
    TJob job;
    TObserver observer;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
      if (stopping_) return;
      job = std::move(*waiting_);
      waiting_.reset();
      observer = observer_;
    }
    if (observer) observer(job.Id, job.Input);
    deliver_(Calculate(job));
  }
}

TLiveOutcome TLiveCalculator::Calculate(const TJob& job) {
  // The report's separator is per thread: this thread writes the window's.
  SetDecimalSeparator(job.Decimal);
  TLiveOutcome outcome;
  outcome.Id = job.Id;
  try {
    calc_.Run(job.Input, outcome.Results, outcome.Report);
  } catch (const std::exception& e) {
    outcome.Failed = true;
    outcome.Error = e.what();
  } catch (...) {
    outcome.Failed = true;
    outcome.Error = "nepoznata greška";
  }
  return outcome;
}

}  // namespace kambrel
