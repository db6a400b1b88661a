// Benchmark of the construction stage of an unpropped steel-concrete beam on
// the state of the default beam: its analysis, the checks and the LTB segments.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "calc/results.h"
#include "core/decimal_separator.h"
#include "core/input.h"
#include "core/report_state.h"
#include "design/context.h"
#include "design/steel_concrete/construction_stage.h"

using namespace kambrel;

// Arg: Lbok [m]; 0 the top flange held all along (the hogging regions only).
static void BM_ConstructionStage(benchmark::State& state) {
  SetDecimalSeparator(',');
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  TCalcContext c;
  TResults results;
  std::vector<std::string> lines;
  RunCalculation(in, c, results, lines);
  const TConstructionStageInput stage{
      .qMont = 0.75, .Lbok = static_cast<double>(state.range(0)), .w0 = 0, .r = 0};
  for (auto _ : state) {
    const TSteelConstructionStage rec = ComputeSteelConstructionStage(c, stage);
    benchmark::DoNotOptimize(rec.Ltb.data());
  }
}
BENCHMARK(BM_ConstructionStage)->Arg(0)->Arg(2);
