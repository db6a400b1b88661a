// Effective bending stiffness of a two-part timber-concrete section by the
// gamma method of EN 1995-1-1, Annex B (concrete part 1, timber part 2, γ2 = 1).
#include <cmath>
#include <numbers>
#include <string>

#include "core/calc_error.h"
#include "core/report.h"
#include "design/context.h"
#include "design/stations.h"
#include "design/timber_concrete/timber_concrete.h"
#include "section/section.h"

namespace kambrel {

namespace {

// A row of fasteners without slip modulus has no composite action to compute:
// γ1 and the fastener force would divide by zero.
void RequireSlipModulus(const TInput& in) {
  if (in.Kser > 0 && in.nConn > 0) return;
  throw CalcError("krutost spoja K = nConn·Kser nije veća od nule (Kser = " + FmtNum(in.Kser, 0) +
                  " N/mm, nConn = " + std::to_string(in.nConn) +
                  ") – gama-postupak (HRN EN 1995-1-1, Dodatak B) nije moguć");
}

// Ecm of the slab concrete, EN 1992-1-1 Table 3.1, once per strength.
double SlabEcm(const TCalcContext& c) {
  auto& memo = c.SlabEcm;
  const double fck = c.Inp.fckP;
  if (const double* Ecm = memo.Find([&](double known) { return SameBits(known, fck); }))
    return *Ecm;
  const double Ecm = ConcreteEcm(fck);
  memo.Keep(fck, Ecm);
  return Ecm;
}

}  // namespace

double GammaLength(const TCalcContext& c, int i) {
  // EN 1995-1-1, Annex B: l = L for a simply supported span; for a span continuous or
  // clamped at an end, 0.8 L stands in for the distance between zero moments.
  const double L = c.SpanL[i] * 1000.0;
  return (SpanLeftRestrained(c, i) || SpanRightRestrained(c, i)) ? 0.8 * L : L;
}

void GammaProps(const TCalcContext& c, int i, bool uls, TGammaSec& out, double s, double kc,
                double kt, double kk) {
  const TInput& in = c.Inp;
  RequireSlipModulus(in);

  out.E1 = SlabEcm(c) / kc;
  out.E2 = in.E0mean / kt;
  const double b1 = c.SpanBeff[i];
  out.A1 = b1 * in.hc;
  out.I1 = b1 * in.hc * in.hc * in.hc / 12.0;
  out.A2 = in.bt * in.ht;
  out.I2 = in.bt * in.ht * in.ht * in.ht / 12.0;

  // Slip modulus of one cross row; Ku = 2/3·Kser for the ultimate state (EN 1995-1-1, 2.2.2(2)).
  double K = in.nConn * in.Kser / kk;
  if (uls) K = K * 2.0 / 3.0;
  const double l = GammaLength(c, i);

  // EN 1995-1-1, (B.5)
  const double EA1 = out.E1 * out.A1;
  out.gamma1 = 1.0 / (1.0 + std::numbers::pi * std::numbers::pi * EA1 * s / (K * l * l));

  // EN 1995-1-1, (B.6) with the interlayer widening the distance of the centroids.
  const double r = in.hc / 2.0 + in.tInter + in.ht / 2.0;
  const double EA2 = out.E2 * out.A2;
  out.a2 = out.gamma1 * EA1 * r / (out.gamma1 * EA1 + EA2);
  out.a1 = r - out.a2;

  // EN 1995-1-1, (B.1)
  out.EIef = out.gamma1 * EA1 * out.a1 * out.a1 + out.E1 * out.I1 + out.E2 * out.I2 +
             EA2 * out.a2 * out.a2;
}

void GammaSection(const TCalcContext& c, int i, int state, TGammaSec& out, double s) {
  const TInput& in = c.Inp;
  const double psi2 = in.psi2, phi = in.phi, kdef = in.kdef;
  // Fasteners creep with 2·kdef (EN 1995-1-1, 2.3.2.2(3)); the ultimate state at t = ∞
  // (2.3.2.2(2)) and the variable load take the quasi-permanent share ψ2 of the creep.
  switch (state) {
    case 0: GammaProps(c, i, true, out, s, 1.0, 1.0, 1.0); break;
    case 1:
      GammaProps(c, i, true, out, s, 1.0 + psi2 * phi, 1.0 + psi2 * kdef, 1.0 + 2.0 * psi2 * kdef);
      break;
    case 2: GammaProps(c, i, false, out, s, 1.0, 1.0, 1.0); break;
    case 3: GammaProps(c, i, false, out, s, 1.0 + phi, 1.0 + kdef, 1.0 + 2.0 * kdef); break;
    default:
      GammaProps(c, i, false, out, s, 1.0 + psi2 * phi, 1.0 + psi2 * kdef, 1.0 + 2.0 * psi2 * kdef);
      break;
  }
}

double ConnectorForce(const TInput& in, const TGammaSec& g, double V, double s) {
  // EN 1995-1-1, (B.10), shared by the fasteners of one cross row.
  RequireSlipModulus(in);
  return std::fabs(V) * g.gamma1 * g.E1 * g.A1 * g.a1 * s / g.EIef / in.nConn;
}

}  // namespace kambrel
