// Every input field alone at an edge value, through kambrel-cli's --set: the
// input is refused with a message naming the key, the report finishes, or the
// calculation stops with a Croatian error. Never "nan" or "inf" in the output.
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <sstream>

#include "cli/cli.h"
#include "core/params.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Calc(int kind, const std::string& key, const std::string& value, const char* format) {
  std::ostringstream out, err;
  const int code = cli::Run({"calc", "--kind", std::to_string(kind), "--decimal", ",", "--format",
                             format, "--set", key + "=" + value},
                            out, err);
  return {code, out.str(), err.str()};
}

}  // namespace

TEST(SingleField, EdgeValuesOfEveryParameter) {
  for (int kind = 0; kind < 3; ++kind) {
    for (const auto& p : ParamTable) {
      for (const char* value : {"0", "-1", "1e300", "-1e300", "1e-300"}) {
        const Outcome o = Calc(kind, p.Key, value, "json");
        const std::string what = std::to_string(kind) + " " + p.Key + "=" + value;
        ASSERT_TRUE(o.code >= 0 && o.code <= 3) << what << ": " << o.err;
        if (o.code <= 1) {
          EXPECT_FALSE(HasNanOrInf(o.out)) << what;
          EXPECT_EQ(o.out.find("null"), std::string::npos) << what;
        } else if (o.code == 2) {
          EXPECT_FALSE(o.err.empty()) << what;
          if (p.PInt) {
            EXPECT_EQ(o.err, "Neispravan cijeli broj: " + std::string(p.Key) + "\n");
          }
        } else {
          EXPECT_EQ(o.err.rfind("Greška u proračunu: ", 0), 0u) << what;
        }
        EXPECT_FALSE(HasNanOrInf(o.err)) << what << ": " << o.err;
      }
    }
  }
}

TEST(SingleField, TextThatIsNoNumberIsRefusedWithItsKey) {
  for (const auto& p : ParamTable) {
    for (const char* value : {"nan", "inf", "-inf", "", "abc", "1,000.5", "0x10"}) {
      const Outcome o = Calc(0, p.Key, value, "markup");
      EXPECT_EQ(o.code, 2) << p.Key << "=" << value;
      const std::string msg = p.PInt ? "Neispravan cijeli broj: " : "Neispravan broj: ";
      EXPECT_EQ(o.err, msg + p.Key + "\n") << value;
      EXPECT_TRUE(o.out.empty());
    }
  }
}

TEST(SingleField, SpansAtTheEdges) {
  for (const char* spans : {"1e300", "0,11", "1e-300", "100000", "8;1e300;8", "0,1", "-5"}) {
    const Outcome o = Calc(0, "Rasponi", spans, "markup");
    ASSERT_TRUE(o.code >= 0 && o.code <= 3) << spans;
    EXPECT_FALSE(HasNanOrInf(o.out + o.err)) << spans << o.err;
  }
}
