#include "analysis/fem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/calc_error.h"

namespace kambrel {

namespace {

constexpr int kBand = 4;  // diagonal + 3 entries to the right (half-bandwidth 3)

struct TElemMatrix {
  std::array<std::array<double, 4>, 4> k;
  std::array<double, 4> f;  // equivalent nodal load of a downward q
};

TElemMatrix ElementMatrix(double Le, double EI, double q) {
  const double c = EI / (Le * Le * Le);
  const double L2 = Le * Le;
  TElemMatrix m;
  m.k = {{{12 * c, 6 * Le * c, -12 * c, 6 * Le * c},
          {6 * Le * c, 4 * L2 * c, -6 * Le * c, 2 * L2 * c},
          {-12 * c, -6 * Le * c, 12 * c, -6 * Le * c},
          {6 * Le * c, 2 * L2 * c, -6 * Le * c, 4 * L2 * c}}};
  m.f = {-q * Le / 2, -q * L2 / 12, -q * Le / 2, q * L2 / 12};
  return m;
}

void SingularSystem() {
  throw CalcError("sustav krutosti nosača je singularan (krutost raspona jednaka nuli ili "
                  "neodređena); provjerite dimenzije i materijale presjeka");
}

}  // namespace

void SolveBeam(const TDoubleArr& spans, const TDoubleArr& EI, const TDoubleArr& loads,
               bool clampL, bool clampR, TBeamResult& r) {
  const int nSpans = static_cast<int>(spans.size());
  const int nElem = kElemsPerSpan * nSpans;
  const int nNodes = nElem + 1;
  const int N = 2 * nNodes;

  // Band storage: K[i*4 + (j-i)] for j >= i.
  thread_local std::vector<double> K, F, d;
  K.assign(static_cast<std::size_t>(N) * kBand, 0.0);
  F.assign(N, 0.0);
  d.assign(N, 0.0);

  for (int s = 0; s < nSpans; ++s) {
    const double Le = spans[s] / kElemsPerSpan;
    const TElemMatrix m = ElementMatrix(Le, EI[s], loads[s]);
    for (int j = 0; j < kElemsPerSpan; ++j) {
      const int e = s * kElemsPerSpan + j;
      const int dof0 = 2 * e;
      for (int a = 0; a < 4; ++a) {
        F[dof0 + a] += m.f[a];
        for (int b = a; b < 4; ++b) K[(dof0 + a) * kBand + (b - a)] += m.k[a][b];
      }
    }
  }

  // Supports and clamped ends by a penalty: rigid, without settlement.
  double maxDiag = 0;
  for (int i = 0; i < N; ++i) maxDiag = std::max(maxDiag, K[i * kBand]);
  const double P = 1e8 * maxDiag;
  auto isSupport = [&](int node) { return node % kElemsPerSpan == 0 || node == nNodes - 1; };
  for (int k = 0; k < nNodes; ++k) {
    if (!isSupport(k)) continue;
    K[2 * k * kBand] += P;
    F[2 * k] = 0;
  }
  if (clampL) {
    K[1 * kBand] += P;
    F[1] = 0;
  }
  if (clampR) {
    K[(N - 1) * kBand] += P;
    F[N - 1] = 0;
  }

  // Gaussian elimination on the band, without pivoting.
  for (int i = 0; i < N; ++i) {
    const double piv = K[i * kBand];
    if (!(std::isfinite(piv)) || piv == 0.0) SingularSystem();
    for (int j = 1; j < kBand && i + j < N; ++j) {
      const double kij = K[i * kBand + j];
      if (kij == 0.0) continue;
      const double f = kij / piv;
      for (int k = j; k < kBand; ++k) K[(i + j) * kBand + (k - j)] -= f * K[i * kBand + k];
      F[i + j] -= f * F[i];
    }
  }
  for (int i = N - 1; i >= 0; --i) {
    double s = F[i];
    for (int j = 1; j < kBand && i + j < N; ++j) s -= K[i * kBand + j] * d[i + j];
    d[i] = s / K[i * kBand];
  }

  const int n = 2 * nElem;
  r.n = n;
  r.x.assign(n, 0.0);
  r.span.assign(n, 0);
  r.M.assign(n, 0.0);
  r.V.assign(n, 0.0);
  r.w.assign(n, 0.0);
  r.R.assign(nSpans + 1, 0.0);
  r.Mend.assign(2, 0.0);

  double xStart = 0;
  for (int s = 0; s < nSpans; ++s) {
    const double Le = spans[s] / kElemsPerSpan;
    const TElemMatrix m = ElementMatrix(Le, EI[s], loads[s]);
    for (int j = 0; j < kElemsPerSpan; ++j) {
      const int e = s * kElemsPerSpan + j;
      const double* de = &d[2 * e];
      std::array<double, 4> f;
      for (int a = 0; a < 4; ++a) {
        double sum = 0;
        for (int b = 0; b < 4; ++b) sum += m.k[a][b] * de[b];
        f[a] = sum - m.f[a];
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
      if (isSupport(e)) r.R[e / kElemsPerSpan] += f[0];
      if (isSupport(e + 1)) r.R[(e + 1) / kElemsPerSpan] += f[2];
      if (e == 0 && clampL) r.Mend[0] = f[1];
      if (e == nElem - 1 && clampR) r.Mend[1] = f[3];
    }
    xStart += spans[s];
  }
  for (int i = 0; i < N; ++i)
    if (!std::isfinite(d[i])) SingularSystem();
}

double SumArr(const TDoubleArr& a) {
  double s = 0;
  for (double v : a) s += v;
  return s;
}

}  // namespace kambrel
