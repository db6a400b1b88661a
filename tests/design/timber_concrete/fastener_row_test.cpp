// The fasteners of a cross row across the timber's width (EN 1995-1-1, 8.7.1): a timber
// exactly b,min = (n − 1)·a2 + 2·a4,c wide holds the row, one 1 mm narrower does not.
#include <gtest/gtest.h>
#include <string>

#include "core/check.h"
#include "timber_fixture.h"

namespace kambrel {
namespace {

using test::RunTimber;
using test::TimberDefaults;
using testing_support::CountLines;

TEST(TimberFastenerRow, ATimberAtTheLeastWidthHoldsTheRowAndOneMillimetreLessFails) {
  // d > 6 mm, as bolts (8.7.1(4), Table 8.4): a2 = 4d, a4,c = 3d.
  //   d = 8, n = 2: 32 + 2·24 = 80 mm;  d = 8, n = 3: 2·32 + 2·24 = 112 mm.
  // d ≤ 6 mm, as nails without predrilling (8.7.1(5), Table 8.2): a2 = 5d, a4,c = 5d.
  //   d = 6, n = 2: 30 + 2·30 = 90 mm;  d = 5, n = 1: 2·25 = 50 mm.
  struct Case {
    double d;
    int n;
    double bMin;
    bool bolts;
  };
  const Case cases[] = {{8, 2, 80, true}, {8, 3, 112, true}, {6, 2, 90, false}, {5, 1, 50, false}};
  for (const Case& c : cases) {
    for (const double less : {0.0, 1.0}) {
      TInput in = TimberDefaults();
      in.dConn = c.d;
      in.nConn = c.n;
      in.bt = c.bMin - less;
      const auto run = RunTimber(in);
      const std::string what = "d = " + std::to_string(c.d) + ", n = " + std::to_string(c.n) +
                               ", b = " + std::to_string(in.bt);
      ASSERT_TRUE(run.r.Ok) << what << ": " << run.r.Msg;
      const TTimberFastenerRow& row = run.r.Design.TimberConcrete->FastenerRow;
      EXPECT_EQ(row.AsBolts, c.bolts) << what;
      EXPECT_DOUBLE_EQ(row.bRequired, c.bMin) << what;
      const bool fits = less == 0;
      EXPECT_EQ(row.RowMisfit.empty(), fits) << what << ": " << row.RowMisfit;
      int found = 0;
      for (const TCheck& check : run.r.Checks)
        if (check.Name == "Širina drvenog nosača za spajala u redu") {
          ++found;
          EXPECT_EQ(check.Satisfied, fits) << what;
          EXPECT_EQ(check.Clause, c.bolts ? "EN 1995-1-1, 8.5.1.1" : "EN 1995-1-1, 8.3.1.2");
        }
      EXPECT_EQ(found, 1) << what;
      EXPECT_EQ(CountLines(run.lines, "UPOZORENJE: spajala ne stanu u poprečni red - povećati "
                                      "širinu drvenog nosača bt ili smanjiti broj spajala u redu!"),
                fits ? 0 : 1)
          << what;
    }
  }
}

TEST(TimberFastenerRow, TheMisfitNamesTheWidthAndItsLeastValue) {
  TInput in = TimberDefaults();
  in.dConn = 6;
  in.bt = 89;
  const auto run = RunTimber(in);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  EXPECT_EQ(run.r.Design.TimberConcrete->FastenerRow.RowMisfit, "b = 89,0 mm < b,min = 90,0 mm");
}

}  // namespace
}  // namespace kambrel
