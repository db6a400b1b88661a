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
  double* mult = sys.mult.data();
  for (int i = 0; i < N; ++i) {
    double* row = &K[i * kBand];
    const double piv = row[0];
    if (!std::isfinite(piv) || piv == 0.0) SingularSystem();
    if (i + kBand - 1 < N) {
      // Rows with all three neighbours below, written out: the same
      // operations in the same order as the general loop.
      double* m = mult + i * (kBand - 1);
      double* next = row + kBand;
      if (row[1] != 0.0) {
        const double f = row[1] / piv;
        m[0] = f;
        next[0] -= f * row[1];
        next[1] -= f * row[2];
        next[2] -= f * row[3];
      }
      if (row[2] != 0.0) {
        const double f = row[2] / piv;
        m[1] = f;
        next[kBand] -= f * row[2];
        next[kBand + 1] -= f * row[3];
      }
      if (row[3] != 0.0) {
        const double f = row[3] / piv;
        m[2] = f;
        next[2 * kBand] -= f * row[3];
      }
      continue;
    }
    for (int j = 1; j < kBand && i + j < N; ++j) {
      const double kij = row[j];
      if (kij == 0.0) continue;
      const double f = kij / piv;
      mult[i * (kBand - 1) + j - 1] = f;
      for (int k = j; k < kBand; ++k) K[(i + j) * kBand + (k - j)] -= f * row[k];
    }
  }
}

namespace {

// The nodal displacements of one load case into sys.d; the equivalent nodal
// loads of each span's elements into sys.spanLoad.
void SolveDisplacements(TBeamSystem& sys, const TDoubleArr& loads) {
  const int nSpans = sys.nSpans;
  const int nElem = kElemsPerSpan * nSpans;
  const int nNodes = nElem + 1;
  const int N = sys.N;
  const double* K = sys.K.data();
  const double* mult = sys.mult.data();
  sys.F.resize(N);
  sys.d.resize(N);
  double* F = sys.F.data();
  double* d = sys.d.data();

  // Assembly of the load vector node by node, in the order the elements add to it.
  auto& spanLoad = sys.spanLoad;
  spanLoad.resize(nSpans);
  for (int s = 0; s < nSpans; ++s) spanLoad[s] = ElementLoad(sys.spans[s] / kElemsPerSpan, loads[s]);
  for (int node = 0; node < nNodes; ++node) {
    double fv = 0.0, fr = 0.0;
    if (node > 0) {
      const auto& f = spanLoad[(node - 1) / kElemsPerSpan];
      fv += f[2];
      fr += f[3];
    }
    if (node < nElem) {
      const auto& f = spanLoad[node / kElemsPerSpan];
      fv += f[0];
      fr += f[1];
    }
    F[2 * node] = fv;
    F[2 * node + 1] = fr;
  }
  for (int node = 0; node < nNodes; node += kElemsPerSpan) F[2 * node] = 0;  // supports
  F[N - 2] = 0;  // right end support
  if (sys.clampL) F[1] = 0;
  if (sys.clampR) F[N - 1] = 0;

  // Forward elimination with the stored multipliers; rows of zero load ahead
  // of the first loaded one stay zero and are skipped.
  int first = 0;
  while (first < N && F[first] == 0.0) ++first;
  const int lastFull = N - kBand;  // rows with all three neighbours below
  for (int i = first; i < N; ++i) {
    const double Fi = F[i];
    const double* m = mult + i * (kBand - 1);
    if (i <= lastFull) {
      if (m[0] != 0.0) F[i + 1] -= m[0] * Fi;
      if (m[1] != 0.0) F[i + 2] -= m[1] * Fi;
      if (m[2] != 0.0) F[i + 3] -= m[2] * Fi;
    } else {
      for (int j = 1; i + j < N; ++j)
        if (m[j - 1] != 0.0) F[i + j] -= m[j - 1] * Fi;
    }
  }
  // Back substitution; a non-finite displacement shows in the probe.
  double probe = 0.0;
  for (int i = N - 1; i >= 0; --i) {
    double s = F[i];
    const double* k = K + i * kBand;
    if (i <= lastFull) {
      s -= k[1] * d[i + 1];
      s -= k[2] * d[i + 2];
      s -= k[3] * d[i + 3];
    } else {
      for (int j = 1; i + j < N; ++j) s -= k[j] * d[i + j];
    }
    d[i] = s / k[0];
    probe += d[i] * 0.0;
  }
  if (probe != 0.0 || std::isnan(probe)) SingularSystem();
}

}  // namespace

void SolveFactored(TBeamSystem& sys, const TDoubleArr& loads, TBeamResult& r) {
  SolveDisplacements(sys, loads);
  const int nSpans = sys.nSpans;
  const int nElem = kElemsPerSpan * nSpans;
  const double* d = sys.d.data();
  const auto& spanLoad = sys.spanLoad;
  const int n = 2 * nElem;
  r.n = n;
  r.x.resize(n);
  r.span.resize(n);
  r.M.resize(n);
  r.V.resize(n);
  r.w.resize(n);
  r.R.assign(nSpans + 1, 0.0);
  r.Mend.assign(2, 0.0);

  double* X = r.x.data();
  int* SP = r.span.data();
  double* M = r.M.data();
  double* V = r.V.data();
  double* W = r.w.data();
  double xStart = 0;
  for (int s = 0; s < nSpans; ++s) {
    const double Le = sys.spans[s] / kElemsPerSpan;
    const auto& k = sys.elemK[s];
    const auto& fe = spanLoad[s];
    for (int j = 0; j < kElemsPerSpan; ++j) {
      const int e = s * kElemsPerSpan + j;
      const double d0 = d[2 * e], d1 = d[2 * e + 1], d2 = d[2 * e + 2], d3 = d[2 * e + 3];
      // End forces f = k·d − equivalent nodal load, nodal sign convention;
      // each sum in the order of the matrix row.
      const double f0 = (((0.0 + k[0] * d0) + k[1] * d1) + k[2] * d2) + k[3] * d3 - fe[0];
      const double f1 = (((0.0 + k[4] * d0) + k[5] * d1) + k[6] * d2) + k[7] * d3 - fe[1];
      const double f2 = (((0.0 + k[8] * d0) + k[9] * d1) + k[10] * d2) + k[11] * d3 - fe[2];
      const double f3 = (((0.0 + k[12] * d0) + k[13] * d1) + k[14] * d2) + k[15] * d3 - fe[3];
      const double x0 = xStart + j * Le;
      X[2 * e] = x0;
      X[2 * e + 1] = x0 + Le;
      SP[2 * e] = SP[2 * e + 1] = s;
      M[2 * e] = -f1;
      M[2 * e + 1] = f3;
      V[2 * e] = f0;
      V[2 * e + 1] = -f2;
      W[2 * e] = -d0;
      W[2 * e + 1] = -d2;
    }
    // Supports collect the end forces of the elements on both sides.
    const int e0 = s * kElemsPerSpan, e1 = e0 + kElemsPerSpan - 1;
    r.R[s] += V[2 * e0];
    r.R[s + 1] += -V[2 * e1 + 1];
    if (s == 0 && sys.clampL) r.Mend[0] = -M[0];
    if (s == nSpans - 1 && sys.clampR) r.Mend[1] = M[2 * e1 + 1];
    xStart += sys.spans[s];
  }
}

void SolveDeflection(TBeamSystem& sys, const TDoubleArr& loads, TDoubleArr& w) {
  SolveDisplacements(sys, loads);
  const int nElem = kElemsPerSpan * sys.nSpans;
  const double* d = sys.d.data();
  w.resize(2 * nElem);
  double* W = w.data();
  for (int e = 0; e < nElem; ++e) {
    W[2 * e] = -d[2 * e];
    W[2 * e + 1] = -d[2 * e + 2];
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
