// The construction stage of an unpropped timber-concrete beam: the bare timber
// beam on a state prepared as the calculation prepares it, against hand calculations.
#include "design/timber_concrete/construction_stage.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "core/report.h"
#include "core/report_state.h"
#include "design/context.h"
#include "support/check_records.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

// The defaults of a timber-concrete beam: timber 160 × 360 mm of 4,2 kN/m³,
// fm,k = 24, fv,k = 3,5, E0,mean = 11 500 MPa, γM = 1,25, kdef = 0,6 (service
// class 1); slab B = 800, hc = 80; γG = 1,35, γQ = 1,5.
// g1 = 0,16·0,36·4,2 + 0,8·0,08·25 = 0,24192 + 1,6 = 1,84192 kN/m;
// W = 160·360²/6 = 3 456 000 mm³, I = 160·360³/12 = 622 080 000 mm⁴,
// E0,mean·I = 7 153,92 kNm².
constexpr double kG1 = 1.84192, kW = 3456000, kI = 622080000, kEI = 7153.92;
// EN 1995-1-1, Table 3.1, service class 1: kmod 0,6 permanent, 0,9 short-term;
// fm,d = kmod·24/1,25, fv,d = kmod·3,5/1,25.
constexpr double kFmdPermanent = 11.52, kFmdShort = 17.28;
constexpr double kFvdPermanent = 1.68, kFvdShort = 2.52;

CalcRun TimberBeam(const TDoubleArr& spans, const std::function<void(TInput&)>& change = {}) {
  return CalculateDefaults(2, [&](TInput& in) {
    in.Rasponi = spans;
    if (change) change(in);
  });
}

TTimberConstructionStageInput Stage(double qMont, int serviceClass = 1) {
  return {.qMont = qMont, .w0 = 0, .ServiceClass = serviceClass};
}

}  // namespace

TEST(TimberConstructionStage, SingleSpanAgainstTheHandCalculation) {
  // L = 6 m simply supported, qMont = 1,5 kN/m²: q1 = 1,5·0,8 = 1,2 kN/m,
  // qd = 1,35·1,84192 + 1,5·1,2 = 4,286592 kN/m.
  // Short-term: MEd = qd·6²/8 = 19,289664 kNm, σm,d = 19,289664e6/3 456 000 = 5,5815 MPa;
  //   VEd = qd·3 = 12,859776 kN, τd = 1,5·12 859,776/(0,67·160·360) = 0,49984 MPa.
  // Permanent: MEd = 1,35·1,84192·4,5 = 11,189664 kNm, σm,d = 3,23775 MPa;
  //   VEd = 1,35·1,84192·3 = 7,459776 kN, τd = 0,28995 MPa.
  // w1 = 5·g1·L⁴/(384·E0,mean·I) = 5·1,84192·1 296/(384·7 153,92) = 4,3448 mm; precamber 5 mm.
  CalcRun run = TimberBeam({6}, [](TInput& in) { in.VlTezina = false; });
  const TTimberConstructionStage s = ComputeTimberConstructionStage(run.ctx, Stage(1.5));
  // The timber and the wet slab weigh on the bare beam even where the composite
  // analysis leaves the self-weight out.
  EXPECT_NEAR(s.gTimber, 0.24192, 1e-12);
  EXPECT_NEAR(s.g1, kG1, 1e-12);
  EXPECT_NEAR(s.q1, 1.2, 1e-12);
  EXPECT_NEAR(s.W, kW, 1e-6);
  EXPECT_NEAR(s.I, kI, 1e-3);
  EXPECT_NEAR(s.EI, kEI, 1e-9);
  EXPECT_DOUBLE_EQ(s.kcr, 0.67);
  EXPECT_NEAR(s.Permanent.fmd, kFmdPermanent, 1e-12);
  EXPECT_NEAR(s.ShortTerm.fmd, kFmdShort, 1e-12);
  EXPECT_NEAR(s.Permanent.fvd, kFvdPermanent, 1e-12);
  EXPECT_NEAR(s.ShortTerm.fvd, kFvdShort, 1e-12);

  ASSERT_EQ(s.Spans.size(), 1u);
  EXPECT_TRUE(s.Supports.empty());
  const TTimberStageCheck& m = s.Spans[0];
  EXPECT_NEAR(m.ShortTerm.Ed, 19.289664, 1e-4);
  EXPECT_NEAR(m.ShortTerm.Stress, 5.5815, 1e-4);
  EXPECT_NEAR(m.ShortTerm.Eta, 5.5815 / kFmdShort, 1e-5);
  EXPECT_NEAR(m.Permanent.Ed, 11.189664, 1e-4);
  EXPECT_NEAR(m.Permanent.Stress, 3.23775, 1e-4);

  ASSERT_EQ(s.Shear.size(), 1u);
  const TTimberStageCheck& v = s.Shear[0];
  EXPECT_NEAR(v.ShortTerm.Ed, 12.859776, 1e-4);
  EXPECT_NEAR(v.ShortTerm.Stress, 0.49984, 1e-5);
  EXPECT_NEAR(v.Permanent.Ed, 7.459776, 1e-4);
  EXPECT_NEAR(v.Permanent.Stress, 0.28995, 1e-5);

  ASSERT_EQ(s.w1.size(), 1u);
  EXPECT_NEAR(s.w1[0], 4.3448, 0.002 * 4.3448);
  EXPECT_DOUBLE_EQ(s.Precamber[0], 5);
}

TEST(TimberConstructionStage, TheCombinationWithTheLargerUtilisationGoverns) {
  // EN 1995-1-1, 3.1.3(2): g1 alone with kmod = 0,6 against g1 + q1 with kmod = 0,9.
  // Bending on 6 m, permanent η = 3,23775/11,52 = 0,28105 either way;
  //   qMont = 0,1: q1 = 0,08, MEd = 2,606592·4,5 = 11,729664 kNm, σ = 3,394, η = 0,19641;
  //   qMont = 1,5: η = 5,5815/17,28 = 0,32300.
  // Shear, permanent η = 0,28995/1,68 = 0,17259 either way;
  //   qMont = 0,1: VEd = 7,819776 kN, τ = 0,30394, η = 0,12061;
  //   qMont = 1,5: η = 0,49984/2,52 = 0,19835.
  struct TCase {
    double qMont;
    bool permanentGoverns;
    double etaBending, etaShear;
  };
  CalcRun run = TimberBeam({6});
  for (const TCase k : {TCase{0.1, true, 0.28105, 0.17259}, TCase{1.5, false, 0.32300, 0.19835}}) {
    SCOPED_TRACE(k.qMont);
    const TTimberConstructionStage s = ComputeTimberConstructionStage(run.ctx, Stage(k.qMont));
    for (const TTimberStageCheck& c : {s.Spans[0], s.Shear[0]}) {
      EXPECT_EQ(c.PermanentGoverns, k.permanentGoverns);
      EXPECT_DOUBLE_EQ(c.Eta, k.permanentGoverns ? c.Permanent.Eta : c.ShortTerm.Eta);
    }
    EXPECT_NEAR(s.Spans[0].Eta, k.etaBending, 1e-5);
    EXPECT_NEAR(s.Shear[0].Eta, k.etaShear, 1e-5);

    // The check line compares the governing combination with its own strength.
    ReportState() = TReportState{};
    WriteTimberConstructionStage(run.ctx, s);
    const auto checks = ReportState().Checks;
    ReportState() = TReportState{};
    EXPECT_DOUBLE_EQ(ValuesOf(checks, "Faza građenja: savijanje polje 1").Rd,
                     k.permanentGoverns ? kFmdPermanent : kFmdShort);
    EXPECT_DOUBLE_EQ(ValuesOf(checks, "Faza građenja: posmik raspon 1").Rd,
                     k.permanentGoverns ? kFvdPermanent : kFvdShort);
    EXPECT_NEAR(CheckNamed(checks, "Faza građenja: savijanje polje 1").Eta, k.etaBending, 1e-5);
  }
}

TEST(TimberConstructionStage, ServiceClassSetsTheKmodOfBothCombinations) {
  // EN 1995-1-1, Table 3.1 (permanent, short-term): classes 1 and 2 0,6 / 0,9,
  // class 3 0,5 / 0,7. The service class is the one of the input's kdef
  // (Table 3.2: 0,6 / 0,8 / 2,0); a kdef between two takes the moister class.
  struct TCase {
    double kdef;
    int serviceClass;
    double kmodPermanent, kmodShort;
  };
  for (const TCase k : {TCase{0.6, 1, 0.6, 0.9}, TCase{0.7, 2, 0.6, 0.9}, TCase{0.8, 2, 0.6, 0.9},
                        TCase{2.0, 3, 0.5, 0.7}}) {
    SCOPED_TRACE(k.kdef);
    CalcRun run = TimberBeam({6}, [&](TInput& in) { in.kdef = k.kdef; });
    const TTimberConstructionStageInput in = TimberConstructionStageInput(run.ctx.Inp);
    EXPECT_EQ(in.ServiceClass, k.serviceClass);
    EXPECT_DOUBLE_EQ(in.qMont, run.ctx.Inp.qMont);
    const TTimberConstructionStage s = ComputeTimberConstructionStage(run.ctx, in);
    EXPECT_EQ(s.ServiceClass, k.serviceClass);
    EXPECT_DOUBLE_EQ(s.kdef, k.kdef);
    EXPECT_DOUBLE_EQ(s.Permanent.kmod, k.kmodPermanent);
    EXPECT_DOUBLE_EQ(s.ShortTerm.kmod, k.kmodShort);
    EXPECT_NEAR(s.ShortTerm.fmd, k.kmodShort * 24 / 1.25, 1e-12);
  }
}

TEST(TimberConstructionStage, TwoSpansCheckTheInternalSupport) {
  // 2 × 5,5 m (the defaults), qMont = 0,75: q1 = 0,6, qd = 2,486592 + 0,9 = 3,386592 kN/m.
  // Both spans loaded give the support moment −qd·L²/8 = −12,805551 kNm and the
  // support shear 5/8·qd·L = 11,64141 kN; g1 alone −1,35·1,84192·5,5²/8 = −9,402426 kNm.
  // Without clamped ends the end supports are not checked.
  CalcRun run = TimberBeam({5.5, 5.5});
  const TTimberConstructionStage s = ComputeTimberConstructionStage(run.ctx, Stage(0.75));
  ASSERT_EQ(s.Supports.size(), 1u);
  const TTimberStageCheck& b = s.Supports[0];
  EXPECT_EQ(b.Index, 1);
  EXPECT_NEAR(b.ShortTerm.Ed, -12.805551, 1e-3);
  EXPECT_NEAR(b.ShortTerm.Stress, 12.805551e6 / kW, 1e-3);
  EXPECT_NEAR(b.Permanent.Ed, -9.402426, 1e-3);
  ASSERT_EQ(s.Shear.size(), 2u);
  for (const TTimberStageCheck& v : s.Shear) EXPECT_NEAR(v.ShortTerm.Ed, 11.64141, 1e-3);
  // w1 of a span of two equal spans under g1 on both, the largest deflection of
  // the propped cantilever: 0,005416·g1·L⁴/EI = 0,005416·1,84192·915,0625/7 153,92
  // = 1,2760 mm.
  ASSERT_EQ(s.w1.size(), 2u);
  for (double w : s.w1) EXPECT_NEAR(w, 1.2760, 0.003 * 1.2760);

  // A clamped left end is a restrained support too.
  CalcRun clamped = TimberBeam({5.5, 5.5}, [](TInput& in) { in.ClampL = true; });
  const TTimberConstructionStage c = ComputeTimberConstructionStage(clamped.ctx, Stage(0.75));
  ASSERT_EQ(c.Supports.size(), 2u);
  EXPECT_EQ(c.Supports[0].Index, 0);
  EXPECT_LT(c.Supports[0].ShortTerm.Ed, 0);
}

TEST(TimberConstructionStage, ReportSectionAndRecord) {
  CalcRun done = TimberBeam({5.5, 5.5}, [](TInput& in) { in.VlTezina = false; });
  TCalcContext c = done.ctx;
  ReportState() = TReportState{};
  DesignTimberConstructionStage(c, {.qMont = 0.75, .w0 = 10, .ServiceClass = 1});
  const auto lines = ReportState().Lines;
  const auto checks = ReportState().Checks;
  ReportState() = TReportState{};
  ASSERT_TRUE(c.Design.TimberConstruction.has_value());
  EXPECT_DOUBLE_EQ(c.Design.TimberConstruction->w0, 10);

  EXPECT_EQ(lines.front(), "#2 Faza građenja (nepoduprto)");
  EXPECT_TRUE(HasLine(lines, "Izvedeno nadvišenje: w0 = 10 mm."));
  EXPECT_EQ(CountLines(lines, "NAPOMENA: vlastita težina drvene grede i svježeg betona"), 1);
  // Every check names its clause, in the record and on its line.
  struct TCase {
    std::string name, clause;
  };
  const std::string stage = "Faza građenja: ";
  for (const TCase& k : {TCase{"savijanje polje 1", "EN 1995-1-1, 6.1.6"},
                         TCase{"savijanje polje 2", "EN 1995-1-1, 6.1.6"},
                         TCase{"savijanje ležaj 2", "EN 1995-1-1, 6.1.6"},
                         TCase{"posmik raspon 1", "EN 1995-1-1, 6.1.7"},
                         TCase{"posmik raspon 2", "EN 1995-1-1, 6.1.7"}}) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(CheckNamed(checks, stage + k.name).Clause, k.clause);
    EXPECT_EQ(CountLines(lines, stage + k.name + " (" + k.clause + "): "), 1);
  }
  EXPECT_EQ(checks.size(), 5u);
}
