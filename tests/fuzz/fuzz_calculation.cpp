// libFuzzer target: the whole calculation of a beam whose every field comes
// from the fuzzer. The outcome must be a refusal, a report without "nan" or
// "inf", or a calculation error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "core/calc_error.h"
#include "core/decimal_separator.h"
#include "core/params.h"
#include "tests/support/finite_text.h"

using kambrel::testing_support::HasNanOrInf;

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  uint8_t Byte() { return i_ < n_ ? d_[i_++] : 0; }
  double Real(double def) {
    switch (Byte() % 8) {
      case 0: return def;
      case 1: return 0;
      case 2: return -def;
      case 3: {
        double v = 0;
        uint8_t raw[8];
        for (auto& b : raw) b = Byte();
        std::memcpy(&v, raw, 8);
        return std::isfinite(v) ? v : def;  // the readers never pass inf or nan
      }
      default: return def * std::ldexp(1.0 + Byte() / 256.0, static_cast<int>(Byte() % 24) - 12);
    }
  }
  int Int(int def) {
    switch (Byte() % 4) {
      case 0: return def;
      case 1: return 1;
      case 2: return 1 + Byte() * Byte();
      default: return 2147483647;
    }
  }

 private:
  const uint8_t* d_;
  size_t n_;
  size_t i_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kambrel;
  Bytes b(data, size);
  SetDecimalSeparator(',');
  TInput in;
  SetDefaults(in, kBeamKinds[b.Byte() % 3]);
  const int nSpans = 1 + b.Byte() % 6;
  in.Rasponi.clear();
  for (int i = 0; i < nSpans; ++i) in.Rasponi.push_back(b.Real(6.0));
  in.ClampL = b.Byte() & 1;
  in.ClampR = b.Byte() & 1;
  in.VlTezina = b.Byte() & 1;
  in.Hrap = b.Byte() % 4;
  for (const auto& p : ParamTable) {
    if (p.PDouble)
      in.*(p.PDouble) = b.Real(in.*(p.PDouble));
    else
      in.*(p.PInt) = b.Int(in.*(p.PInt));
  }
  TResults r;
  std::vector<std::string> lines;
  try {
    RunCalculation(in, r, lines);
  } catch (const CalcError&) {
    return 0;
  }
  if (r.Ok)
    for (const auto& l : lines)
      if (HasNanOrInf(l)) __builtin_trap();
  return 0;
}
