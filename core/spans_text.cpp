#include "core/spans_text.h"

#include <charconv>
#include <cstdio>

#include "core/decimal_separator.h"
#include "core/report.h"

namespace kambrel {

namespace {

// Optional sign, digits with at most one decimal point, optional exponent.
// No thousands separators, no "nan" or "inf"; out-of-range values fail.
bool StrictParse(const std::string& s, double& value) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  int digits = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    int expDigits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  const char* first = s.data();
  if (*first == '+') ++first;
  double v = 0;
  const auto res = std::from_chars(first, s.data() + n, v);
  if (res.ec != std::errc() || res.ptr != s.data() + n) return false;
  value = v;
  return true;
}

// Without the blanks and control characters around it.
std::string Trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

}  // namespace

bool ParseSpans(const std::string& text, TDoubleArr& spans, std::string* fault) {
  spans.clear();
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find_first_of(";/", pos);
    if (end == std::string::npos) end = text.size();
    const std::string part = Trimmed(text.substr(pos, end - pos));
    pos = end + 1;
    if (part.empty()) continue;
    // Blanks inside a part are a fault, not dropped: "8 10 8" is no span of 8108 m.
    double v = 0;
    if (!ParseDecimal(part, v) || !(v > 0)) {
      if (fault) *fault = part;
      return false;
    }
    spans.push_back(v);
  }
  return !spans.empty();
}

std::string SpansToText(const TDoubleArr& spans) {
  std::string s;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (i) s += "; ";
    s += FmtNum(spans[i], 2);
  }
  return s;
}

bool ParseDecimal(const std::string& text, double& value) {
  std::string t = Trimmed(text);
  for (char& c : t)
    if (c == ',') c = '.';
  return StrictParse(t, value);
}

std::string FormatGeneral(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string s(buf);
  // "1E+20" -> "1E20", "1E-05" -> "1E-5"
  const auto ePos = s.find('E');
  if (ePos != std::string::npos) {
    std::string mant = s.substr(0, ePos);
    std::string ex = s.substr(ePos + 1);
    bool neg = !ex.empty() && ex[0] == '-';
    if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) ex.erase(0, 1);
    while (ex.size() > 1 && ex[0] == '0') ex.erase(0, 1);
    s = mant + "E" + (neg ? "-" : "") + ex;
  }
  for (char& c : s)
    if (c == '.') c = DecimalSeparator();
  return s;
}

}  // namespace kambrel
