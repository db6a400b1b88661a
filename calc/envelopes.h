#pragma once
// Load cases and envelopes of the calculation context.
namespace kambrel {

void CalcSpanEI();
void CalcEnvelopes();

}  // namespace kambrel
