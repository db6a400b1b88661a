// The clear distance of the bottom bars in one row across the web (EN 1992-1-1,
// 8.2(2)), at its limit: the web that holds exactly n bars passes, n + 1 bars fail.
#include <gtest/gtest.h>
#include <string>

#include "cc_run.h"
#include "core/check.h"

namespace kambrel {
namespace {

using test::RunCc;
using testing_support::CountLines;

const TCheck* FindCheck(const TResults& r, const std::string& name) {
  for (const TCheck& c : r.Checks)
    if (c.Name == name) return &c;
  return nullptr;
}

TEST(CcBarRow, AWebThatHoldsExactlyNBarsPassesAndOneBarMoreFails) {
  // Ø20 inside cover 30 and stirrups Ø8: the row has bw − 2·38 = bw − 76 mm.
  // dg = 16: s,min = max(20; 16 + 5; 20) = 21 mm; five bars need 5·20 + 4·21 = 184 mm,
  //   so bw = 260; six bars there leave (184 − 120)/5 = 12,8 mm.
  // dg = 32: s,min = max(20; 32 + 5; 20) = 37 mm; four bars need 4·20 + 3·37 = 191 mm,
  //   so bw = 267; five bars there leave (191 − 100)/4 = 22,75 mm.
  struct Case {
    double dg, bw;
    int nBar;
    double clear, clearMin;
    bool fits;
  };
  const Case cases[] = {
      {16, 260, 5, 21, 21, true},
      {16, 260, 6, 12.8, 21, false},
      {32, 267, 4, 37, 37, true},
      {32, 267, 5, 22.75, 37, false},
  };
  for (const Case& c : cases) {
    const auto run = RunCc([&](TInput& in) {
      in.dg = c.dg;
      in.bw = c.bw;
      in.nBar = c.nBar;
      in.dBar = 20;
      in.cBot = 30;
      in.dSw = 8;
    });
    const std::string what = "dg = " + std::to_string(c.dg) + ", n = " + std::to_string(c.nBar);
    ASSERT_TRUE(run.results.Ok) << what << ": " << run.results.Msg;
    const TCcBarRow& row = run.results.Design.ConcreteConcrete->BarRow;
    EXPECT_NEAR(row.Clear, c.clear, 1e-9) << what;
    EXPECT_EQ(row.ClearMin, c.clearMin) << what;
    EXPECT_EQ(row.RowMisfit.empty(), c.fits) << what << ": " << row.RowMisfit;
    const TCheck* check = FindCheck(run.results, "Čisti razmak donjih šipki");
    ASSERT_NE(check, nullptr) << what;
    EXPECT_EQ(check->Satisfied, c.fits) << what;
    EXPECT_EQ(check->Clause, "EN 1992-1-1, 8.2(2)");
    EXPECT_EQ(CountLines(run.lines, "UPOZORENJE: donje šipke ne stanu u jedan red - smanjiti broj "
                                    "šipki ili povećati širinu hrpta!"),
              c.fits ? 0 : 1)
        << what;
  }
}

TEST(CcBarRow, TheMisfitNamesBothDistancesAndOneBarHasNone) {
  const auto six = RunCc([](TInput& in) {
    in.bw = 260;
    in.nBar = 6;
  });
  EXPECT_EQ(six.results.Design.ConcreteConcrete->BarRow.RowMisfit,
            "s = 12,8 mm < s,min = 21,0 mm");
  const auto one = RunCc([](TInput& in) { in.nBar = 1; });
  EXPECT_TRUE(one.results.Design.ConcreteConcrete->BarRow.RowMisfit.empty());
  EXPECT_EQ(FindCheck(one.results, "Čisti razmak donjih šipki"), nullptr);
}

}  // namespace
}  // namespace kambrel
