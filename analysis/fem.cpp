#include "analysis/fem.h"

#include <algorithm>
#include <cmath>

#include "core/calc_error.h"

namespace kambrel {

namespace {

constexpr int kBand = 4;  // diagonal + 3 entries to the right (half-bandwidth 3)

// Element stiffness in the order (vA, θA, vB, θB), row-major.
std::array<double, 16> ElementStiffness(double Le, double EI) {
  const double c = EI / (Le * Le * Le);
  const double L2 = Le * Le;
  return {12 * c,      6 * Le * c,  -12 * c, 6 * Le * c,   //
          6 * Le * c,  4 * L2 * c,  -6 * Le * c, 2 * L2 * c,  //
          -12 * c,     -6 * Le * c, 12 * c,  -6 * Le * c,  //
          6 * Le * c,  2 * L2 * c,  -6 * Le * c, 4 * L2 * c};
}

// Equivalent nodal load of a downward q.
std::array<double, 4> ElementLoad(double Le, double q) {
  return {-q * Le / 2, -q * Le * Le / 12, -q * Le / 2, q * Le * Le / 12};
}

bool IsSupport(int node, int nNodes) { return node % kElemsPerSpan == 0 || node == nNodes - 1; }

[[noreturn]] void SingularSystem() {
  throw CalcError("sustav krutosti nosača je singularan (krutost raspona jednaka nuli ili "
                  "neodređena); provjerite dimenzije i materijale presjeka");
}

}  // namespace

void FactorBeam(const TDoubleArr& spans, const TDoubleArr& EI, bool clampL, bool clampR,
                TBeamSystem& sys) {
  const int nSpans = static_cast<int>(spans.size());
  const int nNodes = kElemsPerSpan * nSpans + 1;
  const int N = 2 * nNodes;
  sys.nSpans = nSpans;
  sys.N = N;
  sys.clampL = clampL;
  sys.clampR = clampR;
  sys.spans = spans;
  sys.elemK.resize(nSpans);
  auto& K = sys.K;
  K.assign(static_cast<std::size_t>(N) * kBand, 0.0);

  // Assembly of the upper band; the mirror terms are implied.
  for (int s = 0; s < nSpans; ++s) {
    sys.elemK[s] = ElementStiffness(spans[s] / kElemsPerSpan, EI[s]);
    const auto& k = sys.elemK[s];
    for (int j = 0; j < kElemsPerSpan; ++j) {
      const int dof0 = 2 * (s * kElemsPerSpan + j);
      for (int a = 0; a < 4; ++a)
        for (int b = a; b < 4; ++b) K[(dof0 + a) * kBand + (b - a)] += k[a * 4 + b];
    }
  }

  // Supports and clamped ends by a penalty: rigid, without settlement.
  double maxDiag = 0;
  for (int i = 0; i < N; ++i) maxDiag = std::max(maxDiag, K[i * kBand]);
  const double P = 1e8 * maxDiag;
  for (int node = 0; node < nNodes; ++node)
    if (IsSupport(node, nNodes)) K[2 * node * kBand] += P;
  if (clampL) K[1 * kBand] += P;
  if (clampR) K[(N - 1) * kBand] += P;

  // Gaussian elimination on the band, without pivoting.
  sys.mult.assign(static_cast<std::size_t>(N) * (kBand - 1), 0.0);
  for (int i = 0; i < N; ++i) {
    const double piv = K[i * kBand];
    if (!std::isfinite(piv) || piv == 0.0) SingularSystem();
    for (int j = 1; j < kBand && i + j < N; ++j) {
      const double kij = K[i * kBand + j];
      if (kij == 0.0) continue;
      const double f = kij / piv;
      sys.mult[i * (kBand - 1) + j - 1] = f;
      for (int k = j; k < kBand; ++k) K[(i + j) * kBand + (k - j)] -= f * K[i * kBand + k];
    }
  }
}

void SolveFactored(TBeamSystem& sys, const TDoubleArr& loads, TBeamResult& r) {
  const int nSpans = sys.nSpans;
  const int nElem = kElemsPerSpan * nSpans;
  const int nNodes = nElem + 1;
  const int N = sys.N;
  const auto& K = sys.K;
  auto& F = sys.F;
  auto& d = sys.d;
  F.assign(N, 0.0);
  d.resize(N);

  for (int s = 0; s < nSpans; ++s) {
    if (loads[s] == 0.0) continue;  // adds nothing
    const auto f = ElementLoad(sys.spans[s] / kElemsPerSpan, loads[s]);
    for (int j = 0; j < kElemsPerSpan; ++j) {
      const int dof0 = 2 * (s * kElemsPerSpan + j);
      for (int a = 0; a < 4; ++a) F[dof0 + a] += f[a];
    }
  }
  for (int node = 0; node < nNodes; ++node)
    if (IsSupport(node, nNodes)) F[2 * node] = 0;
  if (sys.clampL) F[1] = 0;
  if (sys.clampR) F[N - 1] = 0;

  for (int i = 0; i < N; ++i) {
    const double Fi = F[i];
    for (int j = 1; j < kBand && i + j < N; ++j) {
      const double f = sys.mult[i * (kBand - 1) + j - 1];
      if (f != 0.0) F[i + j] -= f * Fi;
    }
  }
  for (int i = N - 1; i >= 0; --i) {
    double s = F[i];
    for (int j = 1; j < kBand && i + j < N; ++j) s -= K[i * kBand + j] * d[i + j];
    d[i] = s / K[i * kBand];
  }
  for (int i = 0; i < N; ++i)
    if (!std::isfinite(d[i])) SingularSystem();

  const int n = 2 * nElem;
  r.n = n;
  r.x.resize(n);
  r.span.resize(n);
  r.M.resize(n);
  r.V.resize(n);
  r.w.resize(n);
  r.R.assign(nSpans + 1, 0.0);
  r.Mend.assign(2, 0.0);

  double xStart = 0;
  for (int s = 0; s < nSpans; ++s) {
    const double Le = sys.spans[s] / kElemsPerSpan;
    const auto& k = sys.elemK[s];
    const auto fe = ElementLoad(Le, loads[s]);
    for (int j = 0; j < kElemsPerSpan; ++j) {
      const int e = s * kElemsPerSpan + j;
      const double* de = &d[2 * e];
      // End forces f = k·d − equivalent nodal load, nodal sign convention.
      std::array<double, 4> f;
      for (int a = 0; a < 4; ++a) {
        double sum = 0;
        for (int b = 0; b < 4; ++b) sum += k[a * 4 + b] * de[b];
        f[a] = sum - fe[a];
      }
      const double x0 = xStart + j * Le;
      r.x[2 * e] = x0;
      r.x[2 * e + 1] = x0 + Le;
      r.span[2 * e] = r.span[2 * e + 1] = s;
      r.M[2 * e] = -f[1];
      r.M[2 * e + 1] = f[3];
      r.V[2 * e] = f[0];
      r.V[2 * e + 1] = -f[2];
      r.w[2 * e] = -de[0];
      r.w[2 * e + 1] = -de[2];
      if (IsSupport(e, nNodes)) r.R[e / kElemsPerSpan] += f[0];
      if (IsSupport(e + 1, nNodes)) r.R[(e + 1) / kElemsPerSpan] += f[2];
      if (e == 0 && sys.clampL) r.Mend[0] = f[1];
      if (e == nElem - 1 && sys.clampR) r.Mend[1] = f[3];
    }
    xStart += sys.spans[s];
  }
}

void SolveBeam(const TDoubleArr& spans, const TDoubleArr& EI, const TDoubleArr& loads,
               bool clampL, bool clampR, TBeamResult& result) {
  thread_local TBeamSystem sys;
  FactorBeam(spans, EI, clampL, clampR, sys);
  SolveFactored(sys, loads, result);
}

double SumArr(const TDoubleArr& a) {
  double s = 0;
  for (double v : a) s += v;
  return s;
}

}  // namespace kambrel
