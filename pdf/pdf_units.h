#pragma once
// Lengths on the PDF's pages: the writer's device units, worked out from
// points and centimetres.
namespace kambrel {

// The PDF writer's resolution: fine enough that text positions do not round visibly.
inline constexpr int kPdfResolution = 1200;  // [dpi]

inline constexpr double Pt(double points) { return points * kPdfResolution / 72.0; }
inline constexpr double Cm(double cm) { return cm * kPdfResolution / 2.54; }

}  // namespace kambrel
