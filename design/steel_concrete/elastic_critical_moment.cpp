#include "design/steel_concrete/elastic_critical_moment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/bisection.h"

namespace kambrel {

namespace {

constexpr int kDofs = 4;                           // u, u′, φ, φ′ per node
constexpr int kBand = 2 * kDofs - 1;               // half bandwidth: two nodes' free dofs
constexpr int kElements = 16;                      // equal divisions, restraint points added
constexpr std::array<int, 4> kU = {0, 1, 4, 5};    // element dofs of u
constexpr std::array<int, 4> kPhi = {2, 3, 6, 7};  // element dofs of φ

// Gauss–Legendre, four points on [0, 1]: exact for the products of cubics with
// a parabolic moment that the element integrals hold.
constexpr std::array<double, 4> kGaussXi = {0.0694318442029737, 0.3300094782075719,
                                            0.6699905217924281, 0.9305681557970263};
constexpr std::array<double, 4> kGaussW = {0.1739274225687269, 0.3260725774312731,
                                           0.3260725774312731, 0.1739274225687269};

// Symmetric banded matrix, its lower band stored row by row: (i, i − d).
struct TBandMatrix {
  int n = 0;
  std::vector<double> a;
  explicit TBandMatrix(int size) : n(size), a(static_cast<std::size_t>(size) * (kBand + 1), 0.0) {}
  double& At(int i, int j) { return a[static_cast<std::size_t>(i) * (kBand + 1) + (i - j)]; }
  double At(int i, int j) const { return a[static_cast<std::size_t>(i) * (kBand + 1) + (i - j)]; }
};

struct THermite {
  std::array<double, 4> N, d1, d2;  // values, d/dx, d²/dx²
};

THermite HermiteAt(double xi, double l) {
  const double x2 = xi * xi, x3 = x2 * xi;
  THermite h;
  h.N = {1 - 3 * x2 + 2 * x3, l * (xi - 2 * x2 + x3), 3 * x2 - 2 * x3, l * (x3 - x2)};
  h.d1 = {(6 * x2 - 6 * xi) / l, 1 - 4 * xi + 3 * x2, (6 * xi - 6 * x2) / l, 3 * x2 - 2 * xi};
  h.d2 = {(12 * xi - 6) / (l * l), (6 * xi - 4) / l, (6 - 12 * xi) / (l * l), (6 * xi - 2) / l};
  return h;
}

// M(x) through the three samples nearest x (two samples: the straight line).
double MomentAt(std::span<const double> m, double L, double x) {
  const int n = static_cast<int>(m.size());
  const double s = x / L * (n - 1);
  if (n == 2) return m[0] + (m[1] - m[0]) * s;
  const int i = std::clamp(static_cast<int>(std::lround(s)), 1, n - 2);
  const double t = s - i;
  return m[i - 1] * t * (t - 1) / 2 + m[i] * (1 - t * t) + m[i + 1] * t * (t + 1) / 2;
}

// Node positions: equal divisions and every restraint point inside the segment.
std::vector<double> Nodes(const TCriticalMomentInput& in) {
  std::vector<double> x;
  x.reserve(kElements + 1 + in.TopRestraints.size());
  for (int i = 0; i <= kElements; ++i) x.push_back(in.L * i / kElements);
  for (double r : in.TopRestraints)
    if (r > 0 && r < in.L) x.push_back(r);
  std::sort(x.begin(), x.end());
  const double tol = 1e-9 * in.L;
  x.erase(std::unique(x.begin(), x.end(), [tol](double a, double b) { return b - a <= tol; }),
          x.end());
  return x;
}

struct TSystem {
  TBandMatrix K, Kg;  // stiffness; its change per unit of the load factor
};

// The free dofs of a node and how u, u′, φ, φ′ follow from them: a fork holds
// u and φ; a lateral restraint of the top flange, e above the shear centre,
// ties u = e·φ, and a continuous one u′ = e·φ′ as well. Eliminating the held
// dofs keeps K positive definite, so that the pivots count buckling modes only.
struct TNodeDofs {
  int First = 0;  // global number of the first free dof
  int Count = 0;
  // Each of u, u′, φ, φ′ is one free dof times a factor, or held at 0 (Col −1).
  std::array<int, kDofs> Col{-1, -1, -1, -1};
  std::array<double, kDofs> Factor{};
};

TNodeDofs NodeDofs(bool fork, bool point, bool continuous, double e) {
  TNodeDofs n;
  const auto tie = [&n](int dof, int col, double factor) {
    n.Col[dof] = col;
    n.Factor[dof] = factor;
  };
  const int uFree = !fork && !point && !continuous ? n.Count++ : -1;
  const int upFree = !continuous ? n.Count++ : -1;
  const int phiFree = !fork ? n.Count++ : -1;
  const int phipFree = n.Count++;
  if (uFree >= 0)
    tie(0, uFree, 1);
  else if (phiFree >= 0)
    tie(0, phiFree, e);  // at a fork u = 0
  if (upFree >= 0)
    tie(1, upFree, 1);
  else
    tie(1, phipFree, e);
  if (phiFree >= 0) tie(2, phiFree, 1);
  tie(3, phipFree, 1);
  return n;
}

// Adds the element between nodes a and b, its full 8 × 8 matrix taken to the
// free dofs.
void Scatter(const std::array<std::array<double, 8>, 8>& full, const TNodeDofs& a,
             const TNodeDofs& b, TBandMatrix& m) {
  std::array<int, 8> g{};
  std::array<double, 8> f{};
  for (int r = 0; r < kDofs; ++r) {
    g[r] = a.Col[r] < 0 ? -1 : a.First + a.Col[r];
    g[kDofs + r] = b.Col[r] < 0 ? -1 : b.First + b.Col[r];
    f[r] = a.Factor[r];
    f[kDofs + r] = b.Factor[r];
  }
  for (int i = 0; i < 8; ++i) {
    if (g[i] < 0) continue;
    for (int j = 0; j < 8; ++j)
      if (g[j] >= 0 && g[j] <= g[i]) m.At(g[i], g[j]) += f[i] * f[j] * full[i][j];
  }
}

void AddElement(const TCriticalMomentInput& in, double x0, double l, const TNodeDofs& na,
                const TNodeDofs& nb, TSystem& sys) {
  const TSteelIProps& s = in.Sec;
  std::array<std::array<double, 8>, 8> k{}, g{};
  for (int p = 0; p < 4; ++p) {
    const THermite h = HermiteAt(kGaussXi[p], l);
    const double w = kGaussW[p] * l;
    const double M = MomentAt(in.M, in.L, x0 + kGaussXi[p] * l);
    for (int a = 0; a < 4; ++a) {
      for (int b = 0; b < 4; ++b) {
        k[kU[a]][kU[b]] += w * in.E * s.Iz * h.d2[a] * h.d2[b];
        k[kPhi[a]][kPhi[b]] +=
            w * (in.E * s.Iw * h.d2[a] * h.d2[b] + in.G * s.It * h.d1[a] * h.d1[b]);
        const double coupling = -w * M * h.d2[a] * h.N[b];
        g[kU[a]][kPhi[b]] += coupling;
        g[kPhi[b]][kU[a]] += coupling;
        g[kPhi[a]][kPhi[b]] +=
            w * (2 * M * s.zj * h.d1[a] * h.d1[b] - in.q * in.zg * h.N[a] * h.N[b]);
      }
    }
  }
  Scatter(k, na, nb, sys.K);
  Scatter(g, na, nb, sys.Kg);
}

// Negative pivots of the LDLᵀ factorisation of K + α·Kg, the factors left in
// `work` (L below the diagonal) and D.
int NegativePivots(const TSystem& sys, double alpha, TBandMatrix& work, std::vector<double>& D) {
  const int n = sys.K.n;
  for (std::size_t i = 0; i < work.a.size(); ++i) work.a[i] = sys.K.a[i] + alpha * sys.Kg.a[i];
  int negative = 0;
  std::array<double, kBand> w{};  // L(i, j)·D(j) of the row in hand
  for (int i = 0; i < n; ++i) {
    const int j0 = std::max(0, i - kBand);
    double d = work.At(i, i);
    for (int j = j0; j < i; ++j) {
      double v = work.At(i, j);
      for (int k = std::max(j0, j - kBand); k < j; ++k) v -= w[k - j0] * work.At(j, k);
      w[j - j0] = v;
      const double l = v / D[j];
      work.At(i, j) = l;
      d -= v * l;
    }
    // An exactly singular leading minor away from a critical factor: count
    // it as just below zero rather than divide by it.
    if (d == 0) d = -std::numeric_limits<double>::min();
    D[i] = d;
    if (d < 0) ++negative;
  }
  return negative;
}

// y = A·x for the symmetric band A.
void Multiply(const TBandMatrix& A, const std::vector<double>& x, std::vector<double>& y) {
  std::fill(y.begin(), y.end(), 0.0);
  for (int i = 0; i < A.n; ++i) {
    y[i] += A.At(i, i) * x[i];
    for (int j = std::max(0, i - kBand); j < i; ++j) {
      y[i] += A.At(i, j) * x[j];
      y[j] += A.At(i, j) * x[i];
    }
  }
}

// Solves L·D·Lᵀ·x = b in place, the factors as NegativePivots left them.
void Solve(const TBandMatrix& L, const std::vector<double>& D, std::vector<double>& x) {
  const int n = L.n;
  for (int i = 0; i < n; ++i)
    for (int j = std::max(0, i - kBand); j < i; ++j) x[i] -= L.At(i, j) * x[j];
  for (int i = 0; i < n; ++i) x[i] /= D[i];
  for (int i = n - 1; i >= 0; --i)
    for (int j = std::max(0, i - kBand); j < i; ++j) x[j] -= L.At(i, j) * x[i];
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// The critical factor inside [lo, hi], where K + lo·Kg is positive definite
// and K + hi·Kg has one negative pivot: inverse iteration about lo, whose
// factors `L`, `D` hold, then the Rayleigh quotient −xᵀKx/xᵀKg·x, kept
// inside the bracket that the pivot count guarantees.
double Refine(const TSystem& sys, const TBandMatrix& L, const std::vector<double>& D, double lo,
              double hi) {
  constexpr int kIterations = 12;
  const std::size_t n = D.size();
  std::vector<double> x(n), y(n);
  // A start that no symmetry of the segment makes orthogonal to the mode.
  for (std::size_t i = 0; i < n; ++i)
    x[i] = std::fmod(0.6180339887 * static_cast<double>(i + 1), 1.0) - 0.5;
  for (int k = 0; k < kIterations; ++k) {
    Multiply(sys.Kg, x, y);
    Solve(L, D, y);
    const double norm = std::sqrt(Dot(y, y));
    for (std::size_t i = 0; i < n; ++i) x[i] = y[i] / norm;
  }
  Multiply(sys.K, x, y);
  const double xKx = Dot(x, y);
  Multiply(sys.Kg, x, y);
  const double xKgx = Dot(x, y);
  if (!(xKgx < 0)) return (lo + hi) / 2;
  return std::clamp(-xKx / xKgx, lo, hi);
}

}  // namespace

double UniformMomentMcr(const TSteelIProps& s, double E, double G, double L) {
  const double Pz = std::numbers::pi * std::numbers::pi * E * s.Iz / (L * L);
  return Pz * (s.zj + std::sqrt(s.zj * s.zj + s.Iw / s.Iz + G * s.It / Pz));
}

double CriticalMomentFactor(const TCriticalMomentInput& in) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  double mMax = 0;
  for (double m : in.M) mMax = std::max(mMax, std::abs(m));
  if (!(mMax > 0) || !(in.L > 0) || in.M.size() < 2) return kNever;

  const std::vector<double> x = Nodes(in);
  const int nodes = static_cast<int>(x.size());
  const double e = in.Sec.zTop - in.Sec.zs;  // restraint level above the shear centre
  const double tol = 1e-9 * in.L;
  std::vector<TNodeDofs> dofs(static_cast<std::size_t>(nodes));
  int count = 0;
  for (int i = 0; i < nodes; ++i) {
    const bool point = std::any_of(in.TopRestraints.begin(), in.TopRestraints.end(),
                                   [&](double r) { return std::abs(r - x[i]) <= tol; });
    dofs[i] = NodeDofs(i == 0 || i == nodes - 1, point, in.TopContinuous, e);
    dofs[i].First = count;
    count += dofs[i].Count;
  }
  TSystem sys{TBandMatrix(count), TBandMatrix(count)};
  for (int i = 0; i + 1 < nodes; ++i)
    AddElement(in, x[i], x[i + 1] - x[i], dofs[i], dofs[i + 1], sys);

  TBandMatrix work(count), stableWork(count);
  std::vector<double> D(static_cast<std::size_t>(count)), stableD(D.size());
  // Keeps the factors of the last stable α: inverse iteration starts from them.
  const auto stable = [&](double alpha) {
    if (NegativePivots(sys, alpha, work, D) > 0) return false;
    std::swap(work.a, stableWork.a);
    std::swap(D, stableD);
    return true;
  };
  // Bracket the first critical factor between a stable α and twice it,
  // starting from the uniform-moment value of the largest moment.
  TSteelIProps symmetric = in.Sec;
  symmetric.zj = 0;
  double hi = UniformMomentMcr(symmetric, in.E, in.G, in.L) / mMax;
  constexpr int kDoublings = 64;
  int k = 0;
  if (stable(hi)) {
    while (stable(2 * hi)) {
      hi *= 2;
      if (++k == kDoublings) return kNever;
    }
    hi *= 2;
  } else {
    while (!stable(hi / 2)) {
      hi /= 2;
      // K alone is positive definite: some α > 0 is stable.
      if (++k == kDoublings) return 0;
    }
  }
  // A few halvings isolate the first factor; inverse iteration then gives it
  // to rounding, at a fixed number of steps.
  const TBracket b = Bisect(hi / 2, hi, 8, stable, true);
  return Refine(sys, stableWork, stableD, b.lo, b.hi);
}

}  // namespace kambrel
