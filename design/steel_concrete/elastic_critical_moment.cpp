#include "design/steel_concrete/elastic_critical_moment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "core/bisection.h"

namespace kambrel {

namespace {

constexpr int kDofs = 4;                           // u, u′, φ, φ′ per node
constexpr int kBand = 2 * kDofs - 1;               // half bandwidth: two nodes' free dofs
constexpr int kRow = kBand + 1;                    // stored entries of a row of the band
constexpr std::array<int, 4> kU = {0, 1, 4, 5};    // element dofs of u
constexpr std::array<int, 4> kPhi = {2, 3, 6, 7};  // element dofs of φ

// Elements over the length between the forks. With Hermite cubics the error
// of Mcr falls with the fourth power of the element length: 12 elements give
// about 4·10⁻⁶ under uniform moment, 8·10⁻⁵ for end moments of opposite
// signs (two half-waves) and 6·10⁻⁴ for the hogging end of a span whose top
// flange is held. A bay between top-flange restraints gets its share, but
// never fewer than 3 elements: a compressed top flange may buckle in a
// half-wave between two restraints (1,5·10⁻³). A bay shorter than an eighth
// of the longest gets one: a half-wave in it would need some 64 times the
// load of one in the longest, and splitting it would only spoil the
// conditioning.
constexpr int kElements = 12;
constexpr int kMinPerBay = 3;
// Up to this many nodes the solve needs no heap; beyond it only segments held
// at very many points.
constexpr int kStackNodes = 49;

// Gauss–Legendre, four points on [0, 1]: exact for the products of cubics with
// a parabolic moment that the element integrals hold.
constexpr std::array<double, 4> kGaussXi = {0.0694318442029737, 0.3300094782075719,
                                            0.6699905217924281, 0.9305681557970263};
constexpr std::array<double, 4> kGaussW = {0.1739274225687269, 0.3260725774312731,
                                           0.3260725774312731, 0.1739274225687269};

using TElementMatrix = std::array<std::array<double, 8>, 8>;

// Doubles for the solve, not initialised: on the stack when they fit,
// otherwise on the heap.
template <std::size_t N>
class TScratch {
 public:
  std::span<double> Take(std::size_t n) {
    if (n <= N) return {fixed_.data(), n};
    heap_.resize(n);
    return heap_;
  }

 private:
  std::array<double, N> fixed_;
  std::vector<double> heap_;
};

// Symmetric banded matrix, its lower band stored row by row: (i, i − d) at
// Row(i)[d], zero where i − d < 0. kBand rows of zeros follow row n − 1, and
// vectors (TVec) carry kBand zeros before element 0, so that the loops over
// a row's band need no bounds. The loops run over `band`, the band the
// nodes' free dofs really take (a top flange held all along leaves two a
// node, band 3): the entries beyond it stay zero, and so do their products.
struct TBandMatrix {
  double* a = nullptr;  // row 0
  int n = 0;
  int band = kBand;
  double* Row(int i) { return a + i * kRow; }
  const double* Row(int i) const { return a + i * kRow; }
  double& At(int i, int j) { return Row(i)[i - j]; }
};

// A vector of n doubles, at least kBand zeros stored before element 0.
using TVec = double*;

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
  const int i = std::clamp(static_cast<int>(std::floor(s + 0.5)), 1, n - 2);
  const double t = s - i;
  return m[i - 1] * t * (t - 1) / 2 + m[i] * (1 - t * t) + m[i + 1] * t * (t + 1) / 2;
}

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

// Adds the element between nodes a and b, its full 8 × 8 stiffness k and
// geometric matrix g taken to the free dofs.
void Scatter(const TElementMatrix& k, const TElementMatrix& g, const TNodeDofs& a,
             const TNodeDofs& b, TBandMatrix& K, TBandMatrix& Kg) {
  std::array<int, 8> col{};
  std::array<double, 8> f{};
  for (int r = 0; r < kDofs; ++r) {
    col[r] = a.Col[r] < 0 ? -1 : a.First + a.Col[r];
    col[kDofs + r] = b.Col[r] < 0 ? -1 : b.First + b.Col[r];
    f[r] = a.Factor[r];
    f[kDofs + r] = b.Factor[r];
  }
  for (int i = 0; i < 8; ++i) {
    if (col[i] < 0) continue;
    for (int j = 0; j < 8; ++j) {
      if (col[j] < 0 || col[j] > col[i]) continue;
      const double ff = f[i] * f[j];
      K.At(col[i], col[j]) += ff * k[i][j];
      Kg.At(col[i], col[j]) += ff * g[i][j];
    }
  }
}

// The bays between the forks and the top-flange restraints, and their elements.
struct TBays {
  std::span<const double> Ends;  // the far end of each bay [mm]
  double Longest = 0;
  int Elements(int bay, double L) const {
    const double start = bay == 0 ? 0 : Ends[static_cast<std::size_t>(bay - 1)];
    const double length = Ends[static_cast<std::size_t>(bay)] - start;
    if (length < Longest / 8) return 1;
    return std::max(kMinPerBay, static_cast<int>(std::lround(kElements * length / L)));
  }
};

// `ends` receives the sorted restraint points strictly inside the segment,
// then L. Restraints closer than L/10 000 to another or to a fork act as one.
TBays MakeBays(const TCriticalMomentInput& in, std::span<double> ends) {
  const double tol = 1e-4 * in.L;
  std::size_t count = 0;
  for (double r : in.TopRestraints)
    if (r > tol && r < in.L - tol) ends[count++] = r;
  std::sort(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(count));
  count = static_cast<std::size_t>(
      std::unique(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(count),
                  [tol](double a, double b) { return b - a <= tol; }) -
      ends.begin());
  ends[count++] = in.L;
  TBays b{ends.first(count)};
  double start = 0;
  for (double end : b.Ends) {
    b.Longest = std::max(b.Longest, end - start);
    start = end;
  }
  return b;
}

// Factors L·D·Lᵀ of K + α·Kg: L below the diagonal of F, 1/D in Dinv.
struct TFactors {
  TBandMatrix F;
  TVec Dinv = nullptr;
  double Alpha = 0;
};

// The stiffness K, its change per unit of the load factor Kg, two sets of
// factors (Held those of the highest α known to be stable, the other for a
// trial), and the vectors of the inverse iteration with its start load f.
struct TSystem {
  TBandMatrix K, Kg;
  std::array<TFactors, 2> Fac;
  int Held = 0;
  TVec x, g, y, gy, f;
  int n = 0;
  const TFactors& Stable() const { return Fac[static_cast<std::size_t>(Held)]; }
};

constexpr std::size_t kMatrices = 4, kVectors = 7;

constexpr std::size_t SystemDoubles(int n) {
  return static_cast<std::size_t>(n + kBand) * (kMatrices * kRow + kVectors);
}

// Lays the system out over storage of SystemDoubles(n): K and Kg zero, and
// the padding of the vectors.
TSystem MakeSystem(std::span<double> storage, int n, int band) {
  double* next = storage.data();
  const auto matrix = [&next, n, band](bool zero) {
    const std::size_t size = static_cast<std::size_t>(n + kBand) * kRow;
    if (zero) std::fill_n(next, size, 0.0);
    TBandMatrix m{next, n, band};
    next += size;
    return m;
  };
  const auto vector = [&next, n] {
    std::fill_n(next, kBand, 0.0);
    TVec v = next + kBand;
    next += n + kBand;
    return v;
  };
  TSystem s;
  s.n = n;
  s.K = matrix(true);
  s.Kg = matrix(true);
  for (TFactors& f : s.Fac) {
    f.F = matrix(false);
    f.Dinv = vector();
  }
  s.x = vector();
  s.g = vector();
  s.y = vector();
  s.gy = vector();
  s.f = vector();
  std::fill_n(s.f, n, 0.0);
  return s;
}

// Stiffness of an element of length l, the same for all elements of a bay:
// the closed forms of ∫EIz·u″², ∫EIw·φ″² and ∫GIt·φ′² over Hermite cubics.
TElementMatrix ElementStiffness(const TCriticalMomentInput& in, double l) {
  const TSteelIProps& s = in.Sec;
  // ∫N″aN″b dx and ∫N′aN′b dx for the dofs (w0, w0′, w1, w1′).
  const double l2 = l * l, l3 = l2 * l;
  const std::array<std::array<double, 4>, 4> bend = {{{12 / l3, 6 / l2, -12 / l3, 6 / l2},
                                                      {6 / l2, 4 / l, -6 / l2, 2 / l},
                                                      {-12 / l3, -6 / l2, 12 / l3, -6 / l2},
                                                      {6 / l2, 2 / l, -6 / l2, 4 / l}}};
  const std::array<std::array<double, 4>, 4> slope = {{{36, 3 * l, -36, 3 * l},
                                                       {3 * l, 4 * l2, -3 * l, -l2},
                                                       {-36, -3 * l, 36, -3 * l},
                                                       {3 * l, -l2, -3 * l, 4 * l2}}};
  TElementMatrix k{};
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) {
      k[kU[a]][kU[b]] = in.E * s.Iz * bend[a][b];
      k[kPhi[a]][kPhi[b]] = in.E * s.Iw * bend[a][b] + in.G * s.It * slope[a][b] / (30 * l);
    }
  return k;
}

// The matrices shared by the elements of a bay, of length l: the stiffness,
// and the change of the stiffness per unit α as the sum of Load (q at zg) and
// M(x₀ + ξp·l)·PerMoment[p] over the Gauss points p.
struct TBayMatrices {
  TElementMatrix K, Load;
  std::array<TElementMatrix, 4> PerMoment;
};

TBayMatrices BayMatrices(const TCriticalMomentInput& in, double l) {
  TBayMatrices m{ElementStiffness(in, l), {}, {}};
  for (int p = 0; p < 4; ++p) {
    const THermite h = HermiteAt(kGaussXi[p], l);
    const double w = kGaussW[p] * l, wLoad = w * in.q * in.zg;
    TElementMatrix& g = m.PerMoment[static_cast<std::size_t>(p)];
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b) {
        g[kU[a]][kPhi[b]] = g[kPhi[b]][kU[a]] = -w * h.d2[a] * h.N[b];
        g[kPhi[a]][kPhi[b]] = 2 * w * in.Sec.zj * h.d1[a] * h.d1[b];
        m.Load[kPhi[a]][kPhi[b]] -= wLoad * h.N[a] * h.N[b];
      }
  }
  return m;
}

// Change of the stiffness per unit α of the element from x0 to x0 + l.
TElementMatrix ElementGeometric(const TCriticalMomentInput& in, const TBayMatrices& bay, double x0,
                                double l) {
  TElementMatrix g = bay.Load;
  for (int p = 0; p < 4; ++p) {
    const double M = MomentAt(in.M, in.L, x0 + kGaussXi[p] * l);
    const TElementMatrix& per = bay.PerMoment[static_cast<std::size_t>(p)];
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j) g[i][j] += M * per[i][j];
  }
  return g;
}

// Free dofs of the segment's nodes, bay by bay; `visit(node, dofs, bay, element)`.
template <typename Visit>
void ForEachNode(const TCriticalMomentInput& in, const TBays& bays, double e, Visit visit) {
  const int count = static_cast<int>(bays.Ends.size());
  TNodeDofs node = NodeDofs(true, false, in.TopContinuous, e);
  visit(node, -1, 0);
  for (int bay = 0; bay < count; ++bay) {
    const int elements = bays.Elements(bay, in.L);
    for (int j = 0; j < elements; ++j) {
      const bool end = j + 1 == elements;
      const TNodeDofs next =
          NodeDofs(end && bay + 1 == count, end, in.TopContinuous, e);
      visit(next, bay, j);
    }
  }
}

// A lateral load growing along the segment and a torque shrinking along it,
// their share `length` at a node at x = ξ·L: the deflection they cause starts
// the inverse iteration, smooth and, being unsymmetric, not orthogonal to any mode.
void AddStartLoad(const TNodeDofs& node, double xi, double length, double h, TVec f) {
  const std::array<double, 2> load = {(1 + xi) * length, (2 - xi) * h * length};
  for (int r : {0, 2})
    if (node.Col[r] >= 0) f[node.First + node.Col[r]] += node.Factor[r] * load[r / 2];
}

void Assemble(const TCriticalMomentInput& in, const TBays& bays, double e, TSystem& sys) {
  int first = 0;
  TNodeDofs left;
  TBayMatrices matrices{};
  double start = 0, l = 0;
  ForEachNode(in, bays, e, [&](TNodeDofs node, int bay, int element) {
    node.First = first;
    first += node.Count;
    if (bay >= 0) {
      if (element == 0) {
        // A new bay: its elements share one length.
        start = bay == 0 ? 0 : bays.Ends[static_cast<std::size_t>(bay - 1)];
        l = (bays.Ends[static_cast<std::size_t>(bay)] - start) / bays.Elements(bay, in.L);
        matrices = BayMatrices(in, l);
      }
      const double x0 = start + element * l;
      Scatter(matrices.K, ElementGeometric(in, matrices, x0, l), left, node, sys.K, sys.Kg);
      AddStartLoad(left, x0 / in.L, l / 2, in.Sec.h, sys.f);
      AddStartLoad(node, (x0 + l) / in.L, l / 2, in.Sec.h, sys.f);
    }
    left = node;
  });
}

// Row j + a less L(j + a, j)·D(j)·L(j + b, j) for b = 1…a, as the column j
// of the factorisation leaves it; a constant, so that the loop unrolls.
template <int A>
void EliminateRow(double* r, const std::array<double, kBand + 1>& v) {
  const double l = r[A];
  for (int c = 0; c < A; ++c) r[c] -= l * v[kBand - A + c];
}

template <int... A>
void EliminateRows(TBandMatrix& F, int j, const std::array<double, kBand + 1>& v,
                   std::integer_sequence<int, A...>) {
  (EliminateRow<A + 1>(F.Row(j + A + 1), v), ...);
}

// Factors K + α·Kg of band B into `out`; returns the number of negative
// pivots, i.e. of critical factors below α (Sylvester's law of inertia).
template <int B>
int FactorBand(const TSystem& s, double alpha, TFactors& out) {
  const std::size_t size = static_cast<std::size_t>(s.n + kBand) * kRow;
  for (std::size_t i = 0; i < size; ++i) out.F.a[i] = s.K.a[i] + alpha * s.Kg.a[i];
  out.Alpha = alpha;
  int negative = 0;
  for (int j = 0; j < s.n; ++j) {
    double d = out.F.Row(j)[0];
    // An exactly singular leading minor away from a critical factor: count
    // it as just below zero rather than divide by it.
    if (d == 0) d = -std::numeric_limits<double>::min();
    if (d < 0) ++negative;
    const double dInv = 1 / d;
    out.Dinv[j] = dInv;
    // Column j of L, and the rows below updated by it: (j + a, j + b) less
    // L(j + a, j)·D(j)·L(j + b, j), with v[kBand − b] = L(j + b, j)·D(j).
    std::array<double, kBand + 1> v{};
    for (int a = 1; a <= B; ++a) {
      double* r = out.F.Row(j + a);
      v[kBand - a] = r[a];
      r[a] *= dInv;
    }
    EliminateRows(out.F, j, v, std::make_integer_sequence<int, B>{});
  }
  return negative;
}


// y = A·x for the symmetric band A; each y[i] is complete once the rows
// below i have added their share.
template <int B>
void Multiply(const TBandMatrix& A, const double* x, TVec y) {
  for (int i = 0; i < A.n; ++i) {
    const double* r = A.Row(i);
    double yi = r[0] * x[i];
    for (int d = 1; d <= B; ++d) {
      yi += r[d] * x[i - d];
      y[i - d] += r[d] * x[i];
    }
    y[i] = yi;
  }
}

// Solves L·D·Lᵀ·x = b in place.
template <int B>
void Solve(const TFactors& s, TVec x) {
  for (int i = 0; i < s.F.n; ++i) {
    const double* r = s.F.Row(i);
    double xi = x[i];
    for (int d = 1; d <= B; ++d) xi -= r[d] * x[i - d];
    x[i] = xi;
  }
  for (int i = 0; i < s.F.n; ++i) x[i] *= s.Dinv[i];
  for (int i = s.F.n - 1; i >= 0; --i) {
    const double* r = s.F.Row(i);
    for (int d = 1; d <= B; ++d) x[i - d] -= r[d] * x[i];
  }
}

double Dot(const double* a, const double* b, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

// The deflection x under the start load of the stiffness at the stable α,
// and g = Kg·x.
template <int B>
void StartVector(TSystem& s) {
  std::copy_n(s.f, s.n, s.x);
  Solve<B>(s.Stable(), s.x);
  Multiply<B>(s.Kg, s.x, s.g);
}

// Inverse iteration about the stable σ: x ← (K + σ·Kg)⁻¹·(−Kg·x),
// normalised, g = Kg·x kept along. Returns the Rayleigh quotient −yᵀK·y / yᵀKg·y of the last
// iterate y, an upper bound of the first critical factor (the largest 1/α of
// the pencil bounds every quotient); (K + σ·Kg)·y = −Kg·x gives it as
// σ + yᵀ·Kg·x / yᵀ·Kg·y without another product. −∞ when y leans to a mode of
// reversed moments (yᵀKg·y ≥ 0).
template <int B>
double Iterate(TSystem& s, int steps) {
  const double sigma = s.Stable().Alpha;
  double rho = -std::numeric_limits<double>::infinity();
  for (int k = 0; k < steps; ++k) {
    for (int i = 0; i < s.n; ++i) s.y[i] = -s.g[i];
    Solve<B>(s.Stable(), s.y);
    Multiply<B>(s.Kg, s.y, s.gy);
    const double yKgy = Dot(s.y, s.gy, s.n);
    rho = yKgy < 0 ? sigma + Dot(s.y, s.g, s.n) / yKgy : -std::numeric_limits<double>::infinity();
    const double scale = 1 / std::sqrt(Dot(s.y, s.y, s.n));
    for (int i = 0; i < s.n; ++i) {
      s.x[i] = s.y[i] * scale;
      s.g[i] = s.gy[i] * scale;
    }
  }
  return rho;
}

// Critical factor of a length between forks, x0 to x1, by the three-factor
// expression of ENV 1993-1-1, F.1.2: C1 from the quarter-point moments as
// Kirby and Nethercot give it, C2 ≈ 0,45 for the share of the load above the
// shear centre. sign +1: the moments that compress the top flange, −1 the
// bottom one; the latter, with the top flange held all along, buckling about
// it: [GIt + π²E(Iw + Iz·e²)/L²]/2e under uniform moment. +∞ without such
// moments.
double LengthFactor(const TCriticalMomentInput& in, double x0, double x1, double sign, double e) {
  const TSteelIProps& s = in.Sec;
  const double L = x1 - x0;
  std::array<double, 5> m{};
  double mMax = 0;
  for (int k = 0; k < 5; ++k) {
    const double M = MomentAt(in.M, in.L, x0 + L * k / 4);
    m[static_cast<std::size_t>(k)] = std::abs(M);
    mMax = std::max(mMax, sign * M);
  }
  if (!(mMax > 0)) return std::numeric_limits<double>::infinity();
  const double C1 = 12.5 * mMax / (2.5 * mMax + 3 * m[1] + 4 * m[2] + 3 * m[3]);
  const double Pz = std::numbers::pi * std::numbers::pi * in.E * s.Iz / (L * L);
  if (in.TopContinuous && sign < 0)
    return C1 * (in.G * s.It + Pz * (s.Iw / s.Iz + e * e)) / (2 * e) / mMax;
  const double loadShare = std::min(1.0, std::abs(in.q) * L * L / 8 / mMax);
  const double a = 0.45 * loadShare * (in.q < 0 ? -in.zg : in.zg) - sign * s.zj;
  return C1 * Pz * (std::sqrt(a * a + s.Iw / s.Iz + in.G * s.It / Pz) - a) / mMax;
}

// A first guess of the critical factor: the bottom flange buckling over the
// whole length (top-flange restraints hold the tension flange), or the top
// flange between its restraints, whichever comes first.
double EstimatedFactor(const TCriticalMomentInput& in, const TBays& bays, double e) {
  double guess = LengthFactor(in, 0, in.L, -1, e);
  if (!in.TopContinuous) {
    double start = 0;
    for (double end : bays.Ends) {
      guess = std::min(guess, LengthFactor(in, start, end, 1, e));
      start = end;
    }
  }
  return guess;
}

// The critical factor from inverse iteration about the stable α.
template <int B>
double Converged(TSystem& sys, double lo, double hi, int steps) {
  const double rho = Iterate<B>(sys, steps);
  if (!(rho > lo)) return (lo + hi) / 2;
  return std::min(rho, hi);
}

// The smallest α > 0 at which K + α·Kg stops being positive definite.
// Inverse iteration about a stable α below the guess gives an upper bound of
// it; a shift just below that bound, if the pivots find it stable, makes two
// more steps converge to rounding. Where the iteration does not settle (a poor
// guess, modes close together), pivot counts bracket the factor first. Every
// loop runs a fixed number of steps.
template <int B>
double SmallestPositiveFactor(TSystem& sys, double guess) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  constexpr int kDoublings = 64;
  constexpr std::array<int, 3> kRoundSteps = {3, 2, 2};
  constexpr double kGap = 0.05;  // the trial shift below the bound, in parts of the bracket
  // Factors K + α·Kg into the spare set, which becomes the held one if stable.
  const auto stable = [&sys](double alpha) {
    if (FactorBand<B>(sys, alpha, sys.Fac[static_cast<std::size_t>(1 - sys.Held)]) > 0) return false;
    sys.Held = 1 - sys.Held;
    return true;
  };
  double lo = std::isfinite(guess) ? 0.85 * guess : 1;
  for (int k = 0; !stable(lo); ++k) {
    // K alone is positive definite: some α > 0 is stable.
    if (k == kDoublings) return 0;
    lo /= 2;
  }
  StartVector<B>(sys);
  double hi = kNever;
  for (int steps : kRoundSteps) {
    const double rho = Iterate<B>(sys, steps);
    if (!(rho > lo)) continue;  // still leaning to a mode of reversed moments
    hi = std::min(hi, rho);
    const double trial = hi - kGap * (hi - lo);
    if (stable(trial)) return Converged<B>(sys, trial, hi, 2);
    hi = trial;
  }
  // The number of critical factors below α grows with α: if there is none
  // below lo·2⁶⁴ the segment cannot buckle. Otherwise halve the exponent
  // between lo and the bound until the factor lies within a factor of two.
  int above = kDoublings;
  if (hi < kNever)
    above = std::clamp(static_cast<int>(std::ceil(std::log2(hi / lo))), 1, kDoublings);
  else if (stable(std::ldexp(lo, kDoublings)))
    return kNever;
  int below = 0;  // stable at lo·2^below, not at lo·2^above
  while (above - below > 1) {
    const int mid = (below + above) / 2;
    if (stable(std::ldexp(lo, mid)))
      below = mid;
    else
      above = mid;
  }
  hi = std::min(hi, std::ldexp(lo, above));
  lo = std::ldexp(lo, below);
  const TBracket b = Bisect(lo, hi, 8, stable, true);
  StartVector<B>(sys);
  return Converged<B>(sys, b.lo, b.hi, 5);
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

  TScratch<kStackNodes> endStorage;
  const TBays bays = MakeBays(in, endStorage.Take(in.TopRestraints.size() + 1));
  const double e = in.Sec.zTop - in.Sec.zs;  // restraint level above the shear centre
  // The free dofs, and the band two neighbouring nodes' dofs take.
  int dofs = 0, band = 1, previous = 0;
  ForEachNode(in, bays, e, [&](const TNodeDofs& node, int, int) {
    dofs += node.Count;
    band = std::max(band, previous + node.Count - 1);
    previous = node.Count;
  });
  TScratch<SystemDoubles(kDofs * kStackNodes)> storage;
  TSystem sys = MakeSystem(storage.Take(SystemDoubles(dofs)), dofs, std::min(band, kBand));
  Assemble(in, bays, e, sys);
  const double guess = EstimatedFactor(in, bays, e);
  switch (sys.K.band) {
    case 1: return SmallestPositiveFactor<1>(sys, guess);
    case 2: return SmallestPositiveFactor<2>(sys, guess);
    case 3: return SmallestPositiveFactor<3>(sys, guess);
    case 4: return SmallestPositiveFactor<4>(sys, guess);
    case 5: return SmallestPositiveFactor<5>(sys, guess);
    case 6: return SmallestPositiveFactor<6>(sys, guess);
    default: return SmallestPositiveFactor<kBand>(sys, guess);
  }
}

}  // namespace kambrel
