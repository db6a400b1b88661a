#include "cli/json_design.h"

#include <vector>

#include "cli/json_writer.h"

namespace kambrel::cli {

namespace {

// An array of objects under key, each written by fields.
template <class T, class F>
void WriteObjects(JsonWriter& w, const char* key, const std::vector<T>& items, F fields) {
  w.Key(key);
  w.Open('[');
  for (const T& item : items) {
    w.Open('{');
    fields(item);
    w.Close('}');
  }
  w.Close(']');
}

void WriteBendingSections(JsonWriter& w, const char* key,
                          const std::vector<TSteelBendingSection>& sections) {
  WriteObjects(w, key, sections, [&](const auto& s) {
    w.Field("Index", s.Index);
    w.Field("x", s.x);
    w.Field("FlangeClass", s.FlangeClass);
    w.Field("FlangeCt", s.FlangeCt);
    w.Field("WebClass", s.WebClass);
    w.Field("WebAlpha", s.WebAlpha);
    w.Field("Class", s.Class);
    w.Field("Elastic", s.Elastic);
    w.Field("NeutralAxis", s.NeutralAxis);
    w.Field("MplRd", s.MplRd);
    w.Field("MRd", s.MRd);
    w.Field("MEd", s.MEd);
    w.Field("VEd", s.VEd);
    w.Field("ShearInteraction", s.ShearInteraction);
    w.Field("Rho", s.Rho);
    w.Field("Eta", s.Eta);
  });
}

void WriteConnection(JsonWriter& w, const TStudConnection& c) {
  w.Key("Connection");
  w.Open('{');
  w.Field("PRd1", c.PRd1);
  w.Field("PRd2", c.PRd2);
  w.Field("Alpha", c.Alpha);
  w.Field("PRd", c.PRd);
  w.Field("sMin", c.sMin);
  w.Field("sMax", c.sMax);
  WriteObjects(w, "Parts", c.Parts, [&](const auto& p) {
    w.Field("Span", p.Span);
    w.Field("x0", p.x0);
    w.Field("x1", p.x1);
    w.Field("Ncf", p.Ncf);
    w.Field("nRequired", p.nRequired);
    w.Field("nProvided", p.nProvided);
  });
  WriteObjects(w, "Zones", c.Zones, [&](const auto& z) {
    w.Field("Span", z.Span);
    w.Field("x0", z.x0);
    w.Field("x1", z.x1);
    w.Field("vL", z.vL);
    w.Field("sRequired", z.sRequired);
    w.Field("sProvided", z.sProvided);
    w.Field("n", z.n);
  });
  w.Field("Total", c.Total);
  w.Field("sMinProvided", c.sMinProvided);
  WriteObjects(w, "Transverse", c.Transverse, [&](const auto& t) {
    w.Field("vEd", t.vEd);
    w.Field("StrutRd", t.StrutRd);
    w.Field("AsfRequired", t.AsfRequired);
    w.Field("AsfProvided", t.AsfProvided);
  });
  w.Close('}');
}

void WriteServiceability(JsonWriter& w, const TSteelServiceability& s) {
  w.Key("Serviceability");
  w.Open('{');
  WriteObjects(w, "Spans", s.Spans, [&](const auto& r) {
    w.Field("Span", r.Span);
    w.Field("Mg", r.Mg);
    w.Field("Mq", r.Mq);
    w.Field("SigmaA", r.SigmaA);
    w.Field("SigmaC", r.SigmaC);
  });
  WriteObjects(w, "Supports", s.Supports, [&](const auto& r) {
    w.Field("Support", r.Support);
    w.Field("SigmaS", r.SigmaS);
    w.Field("SigmaA", r.SigmaA);
    w.Field("kc", r.kc);
    w.Field("Act", r.Act);
    w.Field("AsMin", r.AsMin);
    w.Field("AsProvided", r.AsProvided);
    w.Field("SigmaSQp", r.SigmaSQp);
    w.Field("SigmaSAllowed", r.SigmaSAllowed);
  });
  w.Close('}');
}

void WriteSteelConcrete(JsonWriter& w, const TSteelConcreteDesign& d) {
  w.Key("SteelConcrete");
  w.Open('{');
  w.Field("VplRd", d.VplRd);
  WriteBendingSections(w, "Spans", d.Spans);
  WriteBendingSections(w, "Supports", d.Supports);
  WriteObjects(w, "SpanShear", d.SpanShear, [&](const auto& s) {
    w.Field("VEd", s.VEd);
    w.Field("Eta", s.Eta);
  });
  w.Field("ElasticResistanceUsed", d.ElasticResistanceUsed);
  WriteConnection(w, d.Connection);
  WriteServiceability(w, d.Serviceability);
  w.Close('}');
}

}  // namespace

void WriteDesignJson(JsonWriter& w, const TDesignRecords& design) {
  w.Key("Design");
  w.Open('{');
  if (design.SteelConcrete) WriteSteelConcrete(w, *design.SteelConcrete);
  WriteObjects(w, "Deflections", design.Deflections, [&](const auto& d) {
    w.Field("EIInst", d.EIInst);
    w.Field("EIFin", d.EIFin);
    w.Field("wqInst", d.wqInst);
    w.Field("wInst", d.wInst);
    w.Field("wFin", d.wFin);
    w.Field("wqLimit", d.wqLimit);
    w.Field("wFinLimit", d.wFinLimit);
  });
  w.Close('}');
}

}  // namespace kambrel::cli
