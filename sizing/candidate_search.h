#pragma once
// Calculating the candidates of a search, on several threads when asked.
#include <vector>

#include "sizing/candidates.h"
#include "sizing/sizing.h"

namespace kambrel {

// Calculates the input with each size in turn on `threads` threads (at least
// one). With stopAtFirstPass the result ends with the first passing candidate;
// the candidates before it are all there, whatever the number of threads.
std::vector<TSizingCandidate> CalculateCandidates(const TInput& input,
                                                  const std::vector<TCandidateSize>& sizes,
                                                  bool stopAtFirstPass, int threads);

}  // namespace kambrel
