#pragma once
// Hand-built results for the figure tests.
#include <vector>

#include "calc/results.h"
#include "draw/recording_canvas.h"

namespace kambrel::test {

// A results record of a beam on the given spans: 40 elements per span, two
// stations per element, every envelope zero, one support value per support.
inline TResults BeamResults(const std::vector<double>& spans) {
  TResults r;
  r.Ok = true;
  r.Inp.Rasponi = spans;
  r.nSpans = static_cast<int>(spans.size());
  double a = 0;
  for (std::size_t m = 0; m < spans.size(); ++m) {
    for (int e = 0; e < 40; ++e) {
      r.X.push_back(a + spans[m] * e / 40);
      r.X.push_back(a + spans[m] * (e + 1) / 40);
      r.SpanIdx.push_back(static_cast<int>(m));
      r.SpanIdx.push_back(static_cast<int>(m));
    }
    a += spans[m];
  }
  r.Ltot = a;
  r.nStations = static_cast<int>(r.X.size());
  for (auto* v : {&r.MEdMax, &r.MEdMin, &r.VEdMax, &r.VEdMin, &r.wInst, &r.wFin})
    v->assign(r.X.size(), 0.0);
  for (auto* v : {&r.Rgk, &r.RqkMax, &r.RqkMin, &r.REdMax, &r.REdMin})
    v->assign(spans.size() + 1, 0.0);
  return r;
}

// Lines drawn with a pen of this colour.
inline std::vector<TRecord> LinesOf(const TRecordingCanvas& c, TColor color) {
  std::vector<TRecord> out;
  for (const auto& r : c.Of(TRecOp::Line))
    if (r.Pen.Color == color) out.push_back(r);
  return out;
}

inline std::vector<TRecord> TextsIn(const TRecordingCanvas& c, TColor color) {
  std::vector<TRecord> out;
  for (const auto& r : c.Of(TRecOp::Text))
    if (r.Font.Color == color) out.push_back(r);
  return out;
}

}  // namespace kambrel::test
