#include "ui/project/project_file.h"

#include "core/params.h"
#include "core/spans_text.h"
#include "ui/project/integer_text.h"

namespace kambrel {

namespace {

constexpr int kTipCount = 3;   // steel-concrete, concrete-concrete, timber-concrete
constexpr int kHrapCount = 4;  // very smooth, smooth, rough, indented

void ReadInteger(const TIniFile& ini, const char* key, int& field, int count = 0) {
  const auto text = IniRead(ini, kProjectSection, key);
  if (!text) return;
  int value = 0;
  if (!ParseInteger(*text, value)) return;
  if (count > 0 && (value < 0 || value >= count)) return;
  field = value;
}

void ReadBool(const TIniFile& ini, const char* key, bool& field) {
  int v = field ? 1 : 0;
  ReadInteger(ini, key, v);
  field = v != 0;
}

void Write(TIniFile& ini, const char* key, const std::string& value) {
  IniWrite(ini, kProjectSection, key, value);
}

}  // namespace

void ReadProjectKeys(const TIniFile& ini, TInput& input) {
  int number = KindNumber(input.Kind);
  ReadInteger(ini, "Tip", number, kTipCount);
  KindFromNumber(number, input.Kind);
  if (auto naziv = IniRead(ini, kProjectSection, "Naziv")) input.Naziv = std::move(*naziv);
  const auto spans = IniRead(ini, kProjectSection, "Rasponi");
  ParseSpans(spans ? *spans : SpansToText(input.Rasponi), input.Rasponi);
  ReadBool(ini, "ClampL", input.ClampL);
  ReadBool(ini, "ClampR", input.ClampR);
  ReadBool(ini, "VlTezina", input.VlTezina);
  ReadInteger(ini, "Hrap", input.Hrap, kHrapCount);
  for (const TParamDesc& p : ParamTable) {
    if (p.PDouble) {
      double v = 0;
      const auto text = IniRead(ini, kProjectSection, p.Key);
      if (text && ParseDecimal(*text, v)) input.*p.PDouble = v;
    } else {
      ReadInteger(ini, p.Key, input.*p.PInt);
    }
  }
}

void WriteProjectKeys(TIniFile& ini, const TInput& input) {
  Write(ini, "Tip", std::to_string(KindNumber(input.Kind)));
  Write(ini, "Naziv", input.Naziv);
  Write(ini, "Rasponi", SpansToText(input.Rasponi));
  Write(ini, "ClampL", input.ClampL ? "1" : "0");
  Write(ini, "ClampR", input.ClampR ? "1" : "0");
  Write(ini, "VlTezina", input.VlTezina ? "1" : "0");
  Write(ini, "Hrap", std::to_string(input.Hrap));
  for (const TParamDesc& p : ParamTable)
    Write(ini, p.Key, p.PDouble ? FormatGeneral(input.*p.PDouble) : std::to_string(input.*p.PInt));
}

TCatalogNames ReadCatalogNames(const TIniFile& ini, const TInput& input) {
  TCatalogNames stored;
  for (const TCatalogDesc& catalog : Catalogs())
    if (auto name = IniRead(ini, kProjectSection, catalog.Key))
      stored.emplace(catalog.Key, std::move(*name));
  return RecogniseCatalogs(input, stored);
}

void WriteCatalogNames(TIniFile& ini, const TInput& input, const TCatalogNames& names) {
  const TCatalogNames shown = RecogniseCatalogs(input, names);
  for (const TCatalogDesc& catalog : Catalogs()) {
    const auto given = names.find(catalog.Key);
    const auto recognised = shown.find(catalog.Key);
    // Only a chosen name that still stands for the numbers goes into the file.
    if (given != names.end() && recognised != shown.end() && recognised->second == given->second)
      IniWrite(ini, kProjectSection, catalog.Key, given->second);
    else
      IniErase(ini, kProjectSection, catalog.Key);
  }
}

bool LoadProjectFile(const std::string& path, TInput& input, std::string& error) {
  TCatalogNames names;
  return LoadProjectFile(path, input, names, error);
}

bool SaveProjectFile(const std::string& path, const TInput& input, std::string& error) {
  return SaveProjectFile(path, input, TCatalogNames{}, error);
}

bool LoadProjectFile(const std::string& path, TInput& input, TCatalogNames& names,
                     std::string& error) {
  TIniFile ini;
  if (!ReadIniFile(path, ini, false, error)) return false;
  ReadProjectKeys(ini, input);
  names = ReadCatalogNames(ini, input);
  return true;
}

bool SaveProjectFile(const std::string& path, const TInput& input, const TCatalogNames& names,
                     std::string& error) {
  TIniFile ini;
  if (!ReadIniFile(path, ini, true, error)) return false;
  WriteProjectKeys(ini, input);
  WriteCatalogNames(ini, input, names);
  return WriteIniFile(path, ini, error);
}

}  // namespace kambrel
