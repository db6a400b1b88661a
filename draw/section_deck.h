#pragma once
// The slab on profiled steel decking in the cross-section figure: the
// concrete ribs and the sheet, the rib height and pitch dimensioned, and the
// deck named in a caption.
#include <string>

#include "core/input.h"
#include "draw/canvas.h"
#include "draw/section_scale.h"

namespace kambrel {

// One concrete rib [mm]: its width at the bottom of the sheet and at the level of
// the sheet's crests.
struct TRibWidths {
  double Bottom = 0;
  double Top = 0;
};
TRibWidths RibWidths(const TInput& in);

// The slab, `width` wide from the steel's top (ha) to ha + hc, cut to `shown`
// like any block of the section. Ribs parallel to the beam are cut across:
// the concrete ribs below the crests at their pitch, one over the beam, the
// sheet along their outline. Ribs perpendicular to the beam are cut along one
// rib, where the studs stand: the concrete goes down to the sheet at the
// bottom, and a dashed line marks the crests behind the cut.
void DrawDeckSlab(TCanvas& c, const TSecScale& S, const TInput& in, double width, double shown);

// Half the width over which the studs of a row spread: the middle half of the
// top flange, and with ribs parallel to the beam no more than the rib over
// the beam holds (a head's width, 1,6 d, inside its narrowest width).
double StudSpreadHalf(const TInput& in);

// The rib height beside the slab's own dimension on the left (column xl, its
// text `slabText` written to the left of it), and with ribs parallel to the
// beam their pitch (`width` and `shown` as for the slab): under the slab
// between the ribs one and two pitches right of the axis, or where the second
// of them is not drawn, over the slab between the ribs on and beside the axis.
// Returns the highest row it used over the slab (the slab's top row if none).
int DrawDeckDimensions(TCanvas& c, const TSecScale& S, const TInput& in, double width,
                       double shown, int xl, const std::string& slabText, int fs);

// "Lim trapezni hp = 60, p = 200, t = 0,88".
std::string DeckCaption(const TInput& in);

// The caption at the top left, where the legend (from column legendX) leaves
// it room; else at the bottom right, beside the footnote `footnote`.
void DrawDeckCaption(TCanvas& c, const TRect& R, const TInput& in, int legendX,
                     const std::string& footnote, int fs);

}  // namespace kambrel
