#include "cli/size_command.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "catalog/catalogs.h"
#include "cli/exit_codes.h"
#include "cli/json_results.h"
#include "cli/json_writer.h"
#include "core/report.h"
#include "sizing/sizing.h"
#include "project/project_file.h"

namespace kambrel::cli {

namespace {

constexpr const char* kDefaultSeries = "IPE";

// Width of a UTF-8 text in characters, for the columns of the table.
std::size_t Width(const std::string& s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Padded(const std::string& s, std::size_t width, bool right) {
  const std::string fill(width > Width(s) ? width - Width(s) : 0, ' ');
  return right ? fill + s : s + fill;
}

constexpr int kColumns = 5;
using TRow = std::array<std::string, kColumns>;
constexpr std::array<bool, kColumns> kRightAligned = {false, true, true, false, false};

TRow RowOf(BeamKind kind, const TSizingCandidate& c) {
  const bool calculated = c.State == TCandidateState::Passes || c.State == TCandidateState::Fails;
  return {c.Name, MeasureText(kind, c.Measure), calculated ? FmtNum(c.EtaMax, 3) : "",
          calculated ? c.Governing : "", CandidateVerdict(c)};
}

void WriteTable(const TSizingResult& r, std::ostream& out) {
  std::vector<TRow> rows = {
      {"Presjek", MeasureCaption(r.Kind), "η max", "Mjerodavni dokaz", "Ocjena"}};
  for (const auto& c : r.Candidates) rows.push_back(RowOf(r.Kind, c));
  std::array<std::size_t, kColumns> widths{};
  for (const auto& row : rows)
    for (int k = 0; k < kColumns; ++k) widths[k] = std::max(widths[k], Width(row[k]));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string line = static_cast<int>(i) - 1 == r.Chosen && r.Chosen >= 0 ? "* " : "  ";
    for (int k = 0; k < kColumns; ++k) {
      // the last column is not padded, so that no line ends in blanks
      line +=
          k + 1 < kColumns ? Padded(rows[i][k], widths[k], kRightAligned[k]) + "   " : rows[i][k];
    }
    out << line << '\n';
  }
}

std::string Heading(const TInput& in, const std::vector<std::string>& series) {
  std::string s = "Dimenzioniranje: spregnuta greda " + std::string(KindName(in.Kind));
  if (in.Kind != BeamKind::SteelConcrete) return s;
  s += ", serije profila ";
  for (std::size_t i = 0; i < series.size(); ++i) s += (i ? ", " : "") + series[i];
  return s;
}

void WritePlain(const TSizingResult& r, const TInput& in, const std::vector<std::string>& series,
                std::ostream& out) {
  out << Heading(in, series) << "\n\n";
  WriteTable(r, out);
  out << '\n';
  if (r.Chosen >= 0) out << "* odabrani presjek\n";
  out << SizingConclusion(r) << '\n';
}

const char* StateKey(TCandidateState state) {
  switch (state) {
    case TCandidateState::Passes: return "passes";
    case TCandidateState::Fails: return "fails";
    case TCandidateState::Refused: return "refused";
    default: return "error";
  }
}

const char* OutcomeKey(TSizingOutcome outcome) {
  return outcome == TSizingOutcome::Found ? "found" : "none";
}

void WriteJson(const TSizingResult& r, const std::vector<std::string>& series, std::ostream& out) {
  JsonWriter w;
  w.Open('{');
  w.Field("Tip", KindNumber(r.Kind));
  if (r.Kind == BeamKind::SteelConcrete) w.Array("Series", series);
  w.Field("Outcome", std::string(OutcomeKey(r.Outcome)));
  w.Field("MeasureCaption", std::string(MeasureCaption(r.Kind)));
  w.Key("Candidates");
  w.Open('[');
  for (std::size_t i = 0; i < r.Candidates.size(); ++i) {
    const TSizingCandidate& c = r.Candidates[i];
    w.Open('{');
    w.Field("Name", c.Name);
    w.Field("Measure", c.Measure);
    w.Field("State", std::string(StateKey(c.State)));
    if (c.State == TCandidateState::Passes || c.State == TCandidateState::Fails) {
      w.Field("EtaMax", c.EtaMax);
      w.Field("GoverningCheck", c.Governing);
    } else {
      w.Field("Msg", c.Message);
    }
    w.Field("Chosen", static_cast<int>(i) == r.Chosen);
    w.Close('}');
  }
  w.Close(']');
  w.Field("Chosen", r.Chosen);
  w.Field("Closest", r.Closest);
  w.Field("Conclusion", SizingConclusion(r));
  if (r.Chosen >= 0) WriteInputJson(w, r.Candidates[r.Chosen].Input);
  w.Close('}');
  out << w.Take() << '\n';
}

}  // namespace

bool ParseSeries(const std::string& text, std::vector<std::string>& series, std::string& error) {
  series.clear();
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = text.find(',', begin);
    const std::string name = text.substr(begin, comma - begin);
    if (std::find(std::begin(kSteelSeries), std::end(kSteelSeries), name) ==
        std::end(kSteelSeries)) {
      error = "Nepoznata serija profila: " + name + " (IPE, HEA, HEB ili HEM)";
      return false;
    }
    if (std::find(series.begin(), series.end(), name) == series.end()) series.push_back(name);
    if (comma == std::string::npos) return true;
    begin = comma + 1;
  }
}

int RunSize(const TInput& input, const TSizeCommand& command, std::ostream& out,
            std::ostream& err) {
  if (command.SeriesGiven && input.Kind != BeamKind::SteelConcrete) {
    err << "Serije profila (--series) biraju se samo za spregnutu gredu čelik-beton.\n";
    return kInputRefused;
  }
  TSizingRequest request;
  request.Input = input;
  request.Series = command.SeriesGiven ? command.Series : std::vector<std::string>{kDefaultSeries};
  // The command line has no drop-downs: an entry named by --set or in the
  // project stands for as long as the numbers are still its own, as `save` writes it.
  request.CatalogNames = RecogniseCatalogs(input);
  const TSizingResult r = SizeBeam(request);
  if (r.Outcome == TSizingOutcome::Refused || r.Outcome == TSizingOutcome::CalcError) {
    err << r.Message << '\n';
    return r.Outcome == TSizingOutcome::Refused ? kInputRefused : kCalcError;
  }
  if (command.Format == "json")
    WriteJson(r, request.Series, out);
  else
    WritePlain(r, input, request.Series, out);
  if (r.Outcome != TSizingOutcome::Found) return kSomeCheckFails;
  std::string error;
  // The chosen profile (and the other recognised entries) named in the file.
  const TInput& chosen = r.Candidates[r.Chosen].Input;
  if (!command.Out.empty() &&
      !SaveProjectFile(command.Out, chosen, RecogniseCatalogs(chosen, request.CatalogNames),
                       error)) {
    err << error << '\n';
    return kFileError;
  }
  return kAllSatisfied;
}

}  // namespace kambrel::cli
