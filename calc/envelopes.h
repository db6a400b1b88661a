#pragma once
// Load cases and envelopes of the calculation state.
namespace kambrel {

struct TCalcContext;

// SpanEI of the state from its kind.
void CalcSpanEI(TCalcContext& c);
// Analyses the beam of the state with its SpanEI and fills the results of the
// load cases and the envelopes.
void CalcEnvelopes(TCalcContext& c);

}  // namespace kambrel
