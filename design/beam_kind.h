#pragma once
// Everything that sets one kind of composite beam apart, provided by the
// kind's own folder: the driver, the deflections and the figures ask the
// kind instead of testing which one it is.
#include <string>

#include "core/input.h"
#include "section/section.h"

namespace kambrel {

struct TCalcContext;

// How the cross-section figure draws the connection.
enum class TConnectorDrawing { HeadedStuds, JointStirrups, Fasteners };

// The parts of the cross-section figure that differ between the kinds.
struct TSectionFigureParts {
  TConnectorDrawing Connector = TConnectorDrawing::HeadedStuds;
  double FirstBarCover = 30;    // [mm] side cover of the first bar row (the beam's own bars)
  int WholeDepthLayer = -1;     // layer dimensioned with the beam's whole depth, or -1
  std::string WholeDepthLabel;  // its dimension text
  std::string BeamText;         // written under the section
  std::string BeamLegend;       // legend lines of the beam and of the connection
  std::string ConnectionLegend;
};

// Filled by name; the hooks a kind does not need are left out and keep the
// defaults given here.
struct TBeamKindDesign {
  BeamKind Kind;
  // Input that makes this kind's design meaningless: the message, or "".
  std::string (*CheckInput)(const TInput& in);
  // The report's line of input data that describes the beam.
  std::string (*BeamInputLine)(const TInput& in);
  // Effective slab width [mm] for an effective length LeMm [mm].
  double (*EffectiveWidth)(const TInput& in, double LeMm);
  // The section for a slab of effective width beff [mm]. Materials: 0 beam,
  // 1 slab concrete, 2 reinforcement.
  void (*BuildSection)(TSec& s, const TInput& in, double beff);
  // Self-weight of beam and slab [kN/m]; spanSection is the section of span 1.
  double (*SelfWeight)(const TInput& in, const TSec& spanSection);
  // One-line description of the connection for the connection plan.
  std::string (*ConnectionText)(const TInput& in);
  // Short-term stiffness of span i [kNm²] for the internal forces, from the
  // sections (and the connection) of the state.
  double (*SpanEI)(const TCalcContext& c, int i);
  // The stiffness of span i [kNm²] under a floor's vibration; null: SpanEI.
  double (*DynamicEI)(const TCalcContext& c, int i) = nullptr;
  // For a kind whose stiffness depends on its connection: sizes the
  // connection from the internal forces, after which the beam is analysed
  // again (twice). Null for the others.
  void (*SizeConnectionFromForces)(TCalcContext& c) = nullptr;
  // Stiffnesses of span i [kNm²] for the deflections: short-term, long-term
  // under the permanent load and long-term under the variable load; the
  // envelopes and SpanEI of the state are those of the final analysis.
  void (*DeflectionStiffness)(const TCalcContext& c, int i, double& inst, double& fin,
                              double& finVariable);
  // True when the long-term deflection of the variable load is the line of
  // its own long-term stiffness; otherwise ψ2 of it is long-term and the
  // rest short-term.
  bool VariableLongTermOwnLine = false;
  // Writes the kind's design sections and checks from the analysed state and
  // fills its connection zones.
  void (*Design)(TCalcContext& c);
  // Heading written before the deflection section, or null.
  const char* DeflectionHeading = nullptr;
  // Note written after the deflection checks, or null.
  const char* DeflectionNote = nullptr;
  // Unpropped construction: the construction stage of the bare beam, computed
  // into the state's design records before the composite analysis, and its
  // report section, written before the composite design. A kind without them
  // is calculated propped only.
  void (*ConstructionStage)(TCalcContext& c) = nullptr;
  void (*WriteConstructionStage)(const TCalcContext& c) = nullptr;
  // The deflection note of an unpropped beam, in place of DeflectionNote.
  const char* UnproppedDeflectionNote = nullptr;
  // The factor on the construction stage's deflection w1 in the final
  // deflection: a beam that creeps under the stage's permanent load gives more
  // than 1. Null: w1 stays as it is (1).
  double (*StageCreepFactor)(const TCalcContext& c) = nullptr;
  // The kind's parts of the cross-section figure.
  TSectionFigureParts (*FigureParts)(const TInput& in);
};

}  // namespace kambrel
