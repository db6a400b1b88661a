// The seven figures of the default beam of each kind, as the window and the
// Word report draw them.
#include <gtest/gtest.h>

#include "calc/driver.h"
#include "core/decimal_separator.h"
#include "core/input.h"
#include "core/report.h"
#include "draw/canvas.h"
#include "draw/connection_plan.h"
#include "draw/diagrams.h"
#include "draw/frame.h"
#include "draw/recording_canvas.h"
#include "draw/section_figure.h"
#include "support/finite_text.h"

namespace kambrel {
namespace {

TEST(DefaultFigures, EveryKindDrawsAllSevenFigures) {
  SetDecimalSeparator(',');
  for (int tip = 0; tip < 3; ++tip) {
    TInput in;
    SetDefaults(in, kBeamKinds[tip]);
    TResults r;
    std::vector<std::string> lines;
    RunCalculation(in, r, lines);
    ASSERT_TRUE(r.Ok) << r.Msg;
    for (int index = 0; index < kFigureCount; ++index) {
      // The Word picture, then the window's band of the sheet "Dijagrami".
      for (const TRect R : {FigurePictureRect(index), TRect{0, 280 * 2, 1000, 280 * 2 + 276}}) {
        TRecordingCanvas c;
        ASSERT_NO_THROW(DrawFigure(c, R, r, index)) << tip << ' ' << index;
        EXPECT_GT(c.Of(TRecOp::Text).size(), index == 0 ? 5u : 1u) << tip << ' ' << index;
        for (const auto& t : c.Of(TRecOp::Text)) {
          EXPECT_FALSE(testing_support::HasNanOrInf(t.Text)) << t.Text;
          EXPECT_EQ(t.Text.find('{'), std::string::npos) << t.Text;
        }
      }
    }
    // The system figure names every span.
    TRecordingCanvas c;
    DrawFigure(c, FigurePictureRect(1), r, 1);
    for (std::size_t i = 0; i < in.Rasponi.size(); ++i)
      EXPECT_EQ(
          c.Texts("L" + std::to_string(i + 1) + " = " + FmtNum(in.Rasponi[i], 2) + " m").size(),
          1u);
  }
}

}  // namespace
}  // namespace kambrel
