// libFuzzer target: project-file bytes through the profile-file reader and the
// loading rules, then written back and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/decimal_separator.h"
#include "core/input.h"
#include "project/deck_keys.h"
#include "project/ini_file.h"
#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kambrel;
  SetDecimalSeparator(size % 2 ? ',' : '.');
  const TIniFile ini = ParseIniText(std::string_view(reinterpret_cast<const char*>(data), size));
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  ReadProjectKeys(ini, in);
  // What was read must survive a save and a load unchanged.
  TIniFile out = ini;
  WriteProjectKeys(out, in);
  const TIniFile again = ParseIniText(IniFileBytes(out));
  TInput back = in;
  SetDefaults(back, BeamKind::ConcreteConcrete);
  ReadProjectKeys(again, back);
  if (KindNumber(back.Kind) < 0 || KindNumber(back.Kind) > 2 || back.Hrap < 0 || back.Hrap > 3 ||
      back.Montaza < 0 || back.Montaza >= kMontazaCount || back.Kombinacija < 0 ||
      back.Kombinacija >= kKombinacijaCount || back.Sile != in.Sile)
    __builtin_trap();
  for (const TChoiceKey& choice : kDeckChoiceKeys)
    if (back.*choice.Field < 0 || back.*choice.Field >= choice.Count) __builtin_trap();
  return 0;
}
