#include "sizing/candidate_search.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <thread>

#include "calc/driver.h"
#include "calc/results.h"
#include "core/calc_error.h"
#include "core/check.h"
#include "core/decimal_separator.h"
#include "core/report.h"

namespace kambrel {

namespace {

// One thread's calculations: the results and the report lines are kept
// between candidates, so that a calculation reuses what the last one allocated.
struct TWorkspace {
  TResults Results;
  std::vector<std::string> Lines;
};

void Calculate(TSizingCandidate& c, TWorkspace& w) {
  try {
    RunCalculation(c.Input, w.Results, w.Lines);
  } catch (const CalcError& e) {
    c.State = TCandidateState::CalcError;
    c.Message = std::string("Greška u proračunu: ") + e.what();
    return;
  }
  if (!w.Results.Ok) {
    c.State = TCandidateState::Refused;
    c.Message = w.Results.Msg;
    return;
  }
  c.EtaMax = w.Results.EtaMax;
  const int governing = GoverningCheck(w.Results.Checks);
  if (governing >= 0) c.Governing = MarkupToPlain(w.Results.Checks[governing].Name);
  c.State = Satisfied(c.EtaMax) ? TCandidateState::Passes : TCandidateState::Fails;
}

// The threads take the candidates in order from a shared counter. Once a
// candidate passes, no thread takes one after it; every candidate before it
// has been taken already and is finished before the join.
class TSearch {
 public:
  TSearch(std::vector<TSizingCandidate>& candidates, bool stopAtFirstPass)
      : candidates_(candidates), stopAtFirstPass_(stopAtFirstPass), firstPass_(candidates.size()) {}

  void Work(char decimalSeparator, std::exception_ptr& failure) {
    SetDecimalSeparator(decimalSeparator);
    TWorkspace workspace;
    try {
      for (;;) {
        const std::size_t i = next_.fetch_add(1);
        if (i >= candidates_.size() || (stopAtFirstPass_ && i > firstPass_.load())) return;
        Calculate(candidates_[i], workspace);
        if (candidates_[i].State == TCandidateState::Passes) LowerFirstPass(i);
      }
    } catch (...) {
      failure = std::current_exception();
      next_.store(candidates_.size());
    }
  }

  std::size_t FirstPass() const { return firstPass_.load(); }

 private:
  void LowerFirstPass(std::size_t i) {
    std::size_t seen = firstPass_.load();
    while (i < seen && !firstPass_.compare_exchange_weak(seen, i)) {
    }
  }

  std::vector<TSizingCandidate>& candidates_;
  const bool stopAtFirstPass_;
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> firstPass_;
};

}  // namespace

std::vector<TSizingCandidate> CalculateCandidates(std::vector<TCandidateSize> sizes,
                                                  bool stopAtFirstPass, int threads) {
  std::vector<TSizingCandidate> candidates(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    candidates[i].Name = std::move(sizes[i].Name);
    candidates[i].Measure = sizes[i].Measure;
    candidates[i].Input = std::move(sizes[i].Input);
  }
  TSearch search(candidates, stopAtFirstPass);
  const int count = std::clamp(threads, 1, std::max<int>(1, static_cast<int>(candidates.size())));
  const char separator = DecimalSeparator();
  std::vector<std::exception_ptr> failures(count);
  {
    std::vector<std::jthread> helpers;
    for (int t = 1; t < count; ++t)
      helpers.emplace_back([&, t] { search.Work(separator, failures[t]); });
    search.Work(separator, failures[0]);
  }
  for (const auto& f : failures)
    if (f) std::rethrow_exception(f);
  if (stopAtFirstPass && search.FirstPass() < candidates.size())
    candidates.resize(search.FirstPass() + 1);
  return candidates;
}

}  // namespace kambrel
