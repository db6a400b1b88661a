#pragma once
// Report lines and their markup: "#1 ", "#2 ", "#3 " headings, "|" table rows,
// "%NAME" picture placeholders, empty lines, text. Tokens in braces stand for
// symbols ("{eta}", "{<=}", "{OK}", ...).
#include <array>
#include <string>
#include <string_view>

#include "core/check.h"

namespace kambrel {

struct TMarkupToken {
  const char* Token;   // "{eta}"
  const char* Plain;   // what the report sheet shows
  const char* Symbol;  // what the Word document shows (UTF-8)
};
inline constexpr int kTokenCount = 27;
extern const std::array<TMarkupToken, kTokenCount> MarkupTokens;

// x with n decimals, the core's decimal separator, no thousands separator;
// scientific notation past 15 integer digits. Raises CalcError for a value
// that is not finite, so that no report ever shows "nan" or "inf".
std::string FmtNum(double x, int n);
std::string MarkupToPlain(std::string_view line);

// Appending to the context's report.
void RepH1(const std::string& text);
void RepH2(const std::string& text);
void RepH3(const std::string& text);
// The text is taken over, not copied: pass the line being built.
void RepLine(std::string text);
void RepRow(std::string cells);
void RepEnd();

// Utilisation verdict: "{OK}" up to kEtaLimit, "{NOK}" above.
const char* VerdictToken(double eta);
// Writes a check line and a summary row, raises EtaMax; returns η = Utilisation(Ed, Rd).
double RepCheck(const std::string& name, const std::string& edSym, const std::string& rdSym,
                double Ed, double Rd, const std::string& unit, int n);
// For checks reported in a table of their own: adds the summary row and raises EtaMax.
void AddCheckRow(const std::string& name, double eta);

const char* SupportWord(bool clamped);

}  // namespace kambrel
