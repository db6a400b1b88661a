#include "cli/json_design.h"

#include "cli/json_writer.h"

namespace kambrel::cli {

namespace {

void WriteBendingSections(JsonWriter& w, const char* key,
                          const std::vector<TSteelBendingSection>& sections) {
  w.Key(key);
  w.Open('[');
  for (const auto& s : sections) {
    w.Open('{');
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
    w.Close('}');
  }
  w.Close(']');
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
  w.Key("Parts");
  w.Open('[');
  for (const auto& p : c.Parts) {
    w.Open('{');
    w.Field("Span", p.Span);
    w.Field("x0", p.x0);
    w.Field("x1", p.x1);
    w.Field("Ncf", p.Ncf);
    w.Field("nRequired", p.nRequired);
    w.Field("nProvided", p.nProvided);
    w.Close('}');
  }
  w.Close(']');
  w.Key("Zones");
  w.Open('[');
  for (const auto& z : c.Zones) {
    w.Open('{');
    w.Field("Span", z.Span);
    w.Field("x0", z.x0);
    w.Field("x1", z.x1);
    w.Field("vL", z.vL);
    w.Field("sRequired", z.sRequired);
    w.Field("sProvided", z.sProvided);
    w.Field("n", z.n);
    w.Close('}');
  }
  w.Close(']');
  w.Field("Total", c.Total);
  w.Field("sMinProvided", c.sMinProvided);
  w.Key("Transverse");
  w.Open('[');
  for (const auto& t : c.Transverse) {
    w.Open('{');
    w.Field("vEd", t.vEd);
    w.Field("StrutRd", t.StrutRd);
    w.Field("AsfRequired", t.AsfRequired);
    w.Field("AsfProvided", t.AsfProvided);
    w.Close('}');
  }
  w.Close(']');
  w.Close('}');
}

void WriteServiceability(JsonWriter& w, const TSteelServiceability& s) {
  w.Key("Serviceability");
  w.Open('{');
  w.Key("Spans");
  w.Open('[');
  for (const auto& r : s.Spans) {
    w.Open('{');
    w.Field("Span", r.Span);
    w.Field("Mg", r.Mg);
    w.Field("Mq", r.Mq);
    w.Field("SigmaA", r.SigmaA);
    w.Field("SigmaC", r.SigmaC);
    w.Close('}');
  }
  w.Close(']');
  w.Key("Supports");
  w.Open('[');
  for (const auto& r : s.Supports) {
    w.Open('{');
    w.Field("Support", r.Support);
    w.Field("SigmaS", r.SigmaS);
    w.Field("SigmaA", r.SigmaA);
    w.Field("kc", r.kc);
    w.Field("Act", r.Act);
    w.Field("AsMin", r.AsMin);
    w.Field("AsProvided", r.AsProvided);
    w.Field("SigmaSQp", r.SigmaSQp);
    w.Field("SigmaSAllowed", r.SigmaSAllowed);
    w.Close('}');
  }
  w.Close(']');
  w.Close('}');
}

void WriteSteelConcrete(JsonWriter& w, const TSteelConcreteDesign& d) {
  w.Key("SteelConcrete");
  w.Open('{');
  w.Field("VplRd", d.VplRd);
  WriteBendingSections(w, "Spans", d.Spans);
  WriteBendingSections(w, "Supports", d.Supports);
  w.Key("SpanShear");
  w.Open('[');
  for (const auto& s : d.SpanShear) {
    w.Open('{');
    w.Field("VEd", s.VEd);
    w.Field("Eta", s.Eta);
    w.Close('}');
  }
  w.Close(']');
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
  w.Close('}');
}

}  // namespace kambrel::cli
