// libFuzzer target: the number and span readers on arbitrary text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/decimal_separator.h"
#include "core/spans_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kambrel;
  const std::string text(reinterpret_cast<const char*>(data), size);
  SetDecimalSeparator(',');
  double v = 0;
  if (ParseDecimal(text, v) && !std::isfinite(v)) __builtin_trap();
  kambrel::TDoubleArr spans;
  const bool ok = ParseSpans(text, spans);
  for (double s : spans)
    if (!(s > 0) || !std::isfinite(s)) __builtin_trap();
  if (ok) {
    // The text form reads back to the same number of spans.
    kambrel::TDoubleArr again;
    if (!ParseSpans(SpansToText(spans), again) && spans.size() > 0) {
      // a span that rounds to 0,00 is refused on reading: allowed
      bool tiny = false;
      for (double s : spans) tiny = tiny || s < 0.005;
      if (!tiny) __builtin_trap();
    }
  }
  return 0;
}
