#pragma once
// The guard every written document shares: there must be valid results and a
// way to draw the figures, and a failure while building (memory, a figure
// that cannot be drawn) becomes a Croatian reason instead of an exception.
#include <exception>
#include <new>
#include <string>

#include "calc/results.h"
#include "document/report_document.h"

namespace kambrel {

// Runs `build` (which fills the document's bytes); false with the reason in `error`.
template <typename Build>
bool BuildDocument(const TResults& results, bool canDrawFigures, Build&& build,
                   std::string& error) {
  error.clear();
  if (!results.Ok) {
    error = kNoResultsText;
    return false;
  }
  if (!canDrawFigures) {
    error = "nema načina da se nacrtaju slike";
    return false;
  }
  try {
    build();
    return true;
  } catch (const std::bad_alloc&) {
    error = "nema dovoljno memorije";
  } catch (const std::exception& e) {
    error = e.what();
  }
  return false;
}

}  // namespace kambrel
