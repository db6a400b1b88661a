#include "ui/project/project_file.h"

#include <charconv>
#include <optional>

#include "core/params.h"
#include "core/spans_text.h"

namespace kambrel {

namespace {

constexpr int kTipCount = 3;   // steel-concrete, concrete-concrete, timber-concrete
constexpr int kHrapCount = 4;  // very smooth, smooth, rough, indented

// An optional sign and decimal digits with blanks around them, within 32 bits.
std::optional<int> ParseInteger(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  if (b < e && text[b] == '+') ++b;
  int value = 0;
  const auto res = std::from_chars(text.data() + b, text.data() + e, value);
  if (b == e || res.ec != std::errc() || res.ptr != text.data() + e) return std::nullopt;
  return value;
}

void ReadInteger(const TIniFile& ini, const char* key, int& field, int count = 0) {
  const auto text = IniRead(ini, kProjectSection, key);
  if (!text) return;
  const auto value = ParseInteger(*text);
  if (!value) return;
  if (count > 0 && (*value < 0 || *value >= count)) return;
  field = *value;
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
  ReadInteger(ini, "Tip", input.Tip, kTipCount);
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
  Write(ini, "Tip", std::to_string(input.Tip));
  Write(ini, "Naziv", input.Naziv);
  Write(ini, "Rasponi", SpansToText(input.Rasponi));
  Write(ini, "ClampL", input.ClampL ? "1" : "0");
  Write(ini, "ClampR", input.ClampR ? "1" : "0");
  Write(ini, "VlTezina", input.VlTezina ? "1" : "0");
  Write(ini, "Hrap", std::to_string(input.Hrap));
  for (const TParamDesc& p : ParamTable)
    Write(ini, p.Key,
          p.PDouble ? FormatGeneral(input.*p.PDouble) : std::to_string(input.*p.PInt));
}

bool LoadProjectFile(const std::string& path, TInput& input, std::string& error) {
  TIniFile ini;
  if (!ReadIniFile(path, ini, false, error)) return false;
  ReadProjectKeys(ini, input);
  return true;
}

bool SaveProjectFile(const std::string& path, const TInput& input, std::string& error) {
  TIniFile ini;
  if (!ReadIniFile(path, ini, true, error)) return false;
  WriteProjectKeys(ini, input);
  return WriteIniFile(path, ini, error);
}

}  // namespace kambrel
