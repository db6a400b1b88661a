// Input that the timber-concrete design refuses before any calculation.
#include <gtest/gtest.h>
#include <string>

#include "core/param_range.h"
#include "design/timber_concrete/timber_concrete.h"
#include "timber_fixture.h"

namespace kambrel {
namespace {

using test::RunTimber;
using test::TimberDefaults;

TEST(CheckTimberConcreteInput, RefusesInputThatLeavesNothingToDesign) {
  const std::string timber =
      "Provjerite dimenzije i modul elastičnosti drvene grede (bt, ht, E0mean).";
  const std::string concrete = "Čvrstoća betona ploče mora biti veća od nule (fckP).";
  const std::string factors =
      "Parcijalni faktori drva i spoja moraju biti veći od nule (gMt, gMc).";
  const std::string creep =
      "Koeficijenti puzanja i faktor kombinacije ne smiju biti negativni (phi, kdef, psi2).";
  const std::string steel = "Granica popuštanja armature ploče mora biti veća od nule (fyk).";
  struct Case {
    const char* what;
    void (*set)(TInput&);
    std::string msg;
  };
  const Case cases[] = {
      {"defaults", [](TInput&) {}, ""},
      {"bt = 0", [](TInput& in) { in.bt = 0; }, timber},
      {"ht < 0", [](TInput& in) { in.ht = -360; }, timber},
      {"E0mean = 0", [](TInput& in) { in.E0mean = 0; }, timber},
      {"fckP = 0", [](TInput& in) { in.fckP = 0; }, concrete},
      {"gMt = 0", [](TInput& in) { in.gMt = 0; }, factors},
      {"gMc = 0", [](TInput& in) { in.gMc = 0; }, factors},
      {"phi < 0", [](TInput& in) { in.phi = -1; }, creep},
      {"kdef < 0", [](TInput& in) { in.kdef = -0.5; }, creep},
      {"psi2 < 0", [](TInput& in) { in.psi2 = -0.3; }, creep},
      {"phi = kdef = 0",
       [](TInput& in) {
         in.phi = 0;
         in.kdef = 0;
       },
       ""},
      {"fyk = 0 over a support", [](TInput& in) { in.fyk = 0; }, steel},
      {"fyk = 0 clamped",
       [](TInput& in) {
         in.Rasponi = {5};
         in.ClampR = true;
         in.fyk = 0;
       },
       steel},
      // A single hinged span has no reinforcement check.
      {"fyk = 0 hinged",
       [](TInput& in) {
         in.Rasponi = {5};
         in.fyk = 0;
       },
       ""},
  };
  for (const Case& c : cases) {
    TInput in = TimberDefaults();
    c.set(in);
    EXPECT_EQ(CheckTimberConcreteInput(in), c.msg) << c.what;
    // The driver returns the refusal with no report; a value outside the range
    // of its parameter is refused before the design looks at it.
    const TRangeFault range = FirstParamOutOfRange(in);
    const std::string msg = range ? range.Message : c.msg;
    const auto run = RunTimber(in);
    EXPECT_EQ(run.r.Ok, msg.empty()) << c.what;
    EXPECT_EQ(run.r.Msg, msg) << c.what;
    if (!c.msg.empty()) {
      EXPECT_TRUE(run.lines.empty()) << c.what;
    }
  }
}

}  // namespace
}  // namespace kambrel
