#include "sizing/sizing.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "core/report.h"
#include "sizing/candidate_search.h"
#include "sizing/candidates.h"

namespace kambrel {

namespace {

int ThreadCount(int asked) {
  if (asked > 0) return asked;
  return std::max(1u, std::thread::hardware_concurrency());
}

bool IsSteelSeries(const std::string& name) {
  return std::find(std::begin(kSteelSeries), std::end(kSteelSeries), name) !=
         std::end(kSteelSeries);
}

// A refusal of the request itself, before any calculation.
TSizingResult Refusal(BeamKind kind, std::string message) {
  TSizingResult r;
  r.Kind = kind;
  r.Outcome = TSizingOutcome::Refused;
  r.Message = std::move(message);
  return r;
}

// When no candidate was calculated and all stopped with the same message,
// the input is at fault rather than a size: refused (or failed) once.
bool SameStopForAll(const std::vector<TSizingCandidate>& candidates, TCandidateState state) {
  if (candidates.empty()) return false;
  for (const auto& c : candidates)
    if (c.State != state || c.Message != candidates.front().Message) return false;
  return true;
}

void Conclude(TSizingResult& r) {
  const auto& cs = r.Candidates;
  for (std::size_t i = 0; i < cs.size(); ++i)
    if (cs[i].State == TCandidateState::Passes) {
      r.Outcome = TSizingOutcome::Found;
      r.Chosen = static_cast<int>(i);
      return;
    }
  for (const TCandidateState stop : {TCandidateState::Refused, TCandidateState::CalcError})
    if (SameStopForAll(cs, stop)) {
      r.Outcome =
          stop == TCandidateState::Refused ? TSizingOutcome::Refused : TSizingOutcome::CalcError;
      r.Message = cs.front().Message;
      r.Candidates.clear();
      return;
    }
  r.Outcome = TSizingOutcome::NonePasses;
  for (std::size_t i = 0; i < cs.size(); ++i)
    if (cs[i].State == TCandidateState::Fails &&
        (r.Closest < 0 || cs[i].EtaMax < cs[r.Closest].EtaMax))
      r.Closest = static_cast<int>(i);
}

// The steel grade chosen from the catalogue, or nullptr when fy is the input's own.
const TSteelGrade* ChosenGrade(const TCatalogNames& names) {
  const auto grade = names.find("Celik");
  return grade == names.end() ? nullptr : FindSteelGrade(grade->second);
}

std::string Eta(double eta) { return std::isfinite(eta) ? FmtNum(eta, 3) : "?"; }

std::string Governed(const TSizingCandidate& c) {
  return c.Governing.empty() ? "" : ", mjerodavan dokaz: " + c.Governing;
}

}  // namespace

TSizingResult SizeBeam(const TSizingRequest& request) {
  const TInput& in = request.Input;
  std::vector<TCandidateSize> sizes;
  bool stopAtFirstPass = true;
  if (in.Kind == BeamKind::SteelConcrete) {
    if (request.Series.empty())
      return Refusal(in.Kind, "Odaberite barem jednu seriju profila (IPE, HEA, HEB, HEM).");
    for (const auto& s : request.Series)
      if (!IsSteelSeries(s)) return Refusal(in.Kind, "Nepoznata serija profila: " + s);
    sizes = SteelCandidates(request.Series, ChosenGrade(request.CatalogNames));
    if (sizes.empty()) return Refusal(in.Kind, "U katalogu nema profila odabranih serija.");
    // The whole range is shown, so that the engineer sees the neighbours of the choice.
    stopAtFirstPass = false;
  } else if (in.Kind == BeamKind::ConcreteConcrete) {
    sizes = PrecastCandidates(in);
  } else {
    sizes = TimberCandidates();
  }
  TSizingResult r;
  r.Kind = in.Kind;
  r.Candidates = CalculateCandidates(in, sizes, stopAtFirstPass, ThreadCount(request.Threads));
  Conclude(r);
  return r;
}

const char* MeasureCaption(BeamKind kind) {
  return kind == BeamKind::SteelConcrete ? "Masa [kg/m]" : "Površina [cm²]";
}

std::string MeasureText(BeamKind kind, double measure) {
  return FmtNum(measure, kind == BeamKind::SteelConcrete ? 1 : 0);
}

std::string CandidateVerdict(const TSizingCandidate& c) {
  switch (c.State) {
    case TCandidateState::Passes: return "zadovoljava";
    case TCandidateState::Fails: return "ne zadovoljava";
    default: return c.Message;
  }
}

std::string SizingConclusion(const TSizingResult& r) {
  switch (r.Outcome) {
    case TSizingOutcome::Found: {
      const TSizingCandidate& c = r.Candidates[r.Chosen];
      return "Odabrano: " + c.Name + ", η max = " + Eta(c.EtaMax) + Governed(c) + ".";
    }
    case TSizingOutcome::NonePasses: {
      if (r.Closest < 0) return "Nijedan kandidat ne zadovoljava; nijedan nije proračunat.";
      const TSizingCandidate& c = r.Candidates[r.Closest];
      return "Nijedan kandidat ne zadovoljava. Najmanju iskoristivost ima " + c.Name +
             ": η max = " + Eta(c.EtaMax) + Governed(c) + ".";
    }
    default: return r.Message;
  }
}

}  // namespace kambrel
