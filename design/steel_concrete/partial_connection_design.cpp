#include "design/steel_concrete/partial_connection_design.h"

#include <algorithm>

#include "core/check.h"
#include "design/context.h"
#include "design/steel_concrete/partial_connection.h"
#include "section/resistance.h"

namespace kambrel {

namespace {

// The span's section as its sagging resistance takes it: the web reduced for shear.
TSec SaggingSection(const TCalcContext& c, const TSteelBendingSection& span) {
  TSec s = c.SpanSec[span.Index];
  if (span.ShearInteraction) SecSetWebFactor(s, 1 - std::min(span.Rho, 1.0));
  return s;
}

}  // namespace

std::vector<TSagging> SaggingRegions(const TCalcContext& c, const TSteelDesign& d,
                                     const TSteelConcreteDesign& design) {
  const TInput& in = c.Inp;
  std::vector<TSagging> regions;
  for (int i = 0; i < c.nSpans; ++i) {
    const TSteelBendingSection& span = design.Spans[i];
    TSagging g;
    TPartialConnection& p = g.Rec;
    p.Span = i;
    p.Le = c.SpanLe[i];
    const TMinimumDegree least = MinimumDegree(in, p.Le);
    p.Ductile = least.Ductile;
    p.EtaMinEquation = least.Equation;
    p.EtaMin = least.EtaMin;
    p.Interpolation = least.Interpolation;
    // Partial connection is for Class 1 and 2 sections (EN 1994-1-1, 6.6.1.1(14)).
    p.ElasticSection = span.Elastic;
    if (p.ElasticSection) p.EtaMin = 1;
    p.Ncf = d.NcSpan[i] / 1000;
    const TSec s = SaggingSection(c, span);
    p.MplaRd = PartialConnectionMoment(s, 0) / 1e6;
    // Without the shear's reduction the section is the span's own, already analysed.
    p.MplRd = span.ShearInteraction ? PlasticMoment(s) / 1e6 : span.MplRd;
    double eta = 1;
    if (p.EtaMin < 1)
      eta = std::max({in.etaSpoj, p.EtaMin, DegreeForMoment(span.MEd, p.MplaRd, p.MplRd)});
    g.NcRequired = std::min(eta, 1.0) * d.NcSpan[i];
    p.NcRequired = g.NcRequired / 1000;
    regions.push_back(g);
  }
  return regions;
}

void ProvidedDegrees(const TCalcContext& c, const TSteelDesign& d, double PRd,
                     const std::vector<TSagging>& sagging, TSteelConcreteDesign& design) {
  TStudConnection& con = design.Connection;
  for (int i = 0; i < c.nSpans; ++i) {
    TPartialConnection p = sagging[i].Rec;
    const TStudConnectionPart& left = con.Parts[2 * i];
    const TStudConnectionPart& right = con.Parts[2 * i + 1];
    // The hogging regions' reinforcement is anchored first, in full.
    const double fromLeft = static_cast<double>(left.nProvided) * PRd - d.NsSup[i];
    const double fromRight = static_cast<double>(right.nProvided) * PRd - d.NsSup[i + 1];
    const double Ncf = d.NcSpan[i];
    const double Nc = std::clamp(std::min(fromLeft, fromRight), 0.0, Ncf);
    p.Nc = Nc / 1000;
    p.Eta = Ncf > 0 ? Nc / Ncf : 1;
    p.MRdInterpolation = p.MplaRd + p.Eta * (p.MplRd - p.MplaRd);
    TSteelBendingSection& span = design.Spans[i];
    p.MRdStressBlock =
        p.Eta < 1 ? PartialConnectionMoment(SaggingSection(c, span), Nc) / 1e6 : p.MplRd;
    if (!p.ElasticSection && p.Eta < 1) {
      const double partial = p.Interpolation ? p.MRdInterpolation : p.MRdStressBlock;
      span.MRd = std::min(span.MRd, partial);
      span.Eta = Utilisation(span.MEd, span.MRd);
    }
    p.MRd = span.MRd;
    con.Partial.push_back(p);
  }
}

}  // namespace kambrel
