#include "design/steel_concrete/stud_detailing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/report.h"
#include "design/steel_concrete/studs.h"

namespace kambrel {

namespace {

// The input describes solid slabs only; a profiled deck would ask 4d across.

constexpr double kEdgeDistanceMin = 20;   // EN 1994-1-1, 6.6.5.6(3)
constexpr double kHeadClearanceMin = 30;  // EN 1994-1-1, 6.6.5.1(1)
constexpr double kCoverMin = 20;          // EN 1994-1-1, 6.6.5.2(1)(a)

const std::string kEn = "EN 1994-1-1, ";

// Where the studs of a row stand. One stud stands over the web. More stand
// symmetric about the web, with the spacing across eT and the clear distance eD
// from the outer shanks to the flange edges exceeding their least values in the
// same proportion λ: bf = d + 2·λ·eDMin + (n − 1)·λ·eTMin. That placement has
// the largest margin on both limits, and the row fits exactly when λ ≥ 1, i.e.
// bf ≥ d + 2·eDMin + (n − 1)·eTMin.
void PlaceRow(double bf, TStudDetailing& r) {
  if (r.nStud == 1) {
    r.OverWeb = true;
    r.eD = (bf - r.d) / 2;
    return;
  }
  const double lambda = (bf - r.d) / (2 * r.eDMin + (r.nStud - 1) * r.eTMin);
  r.eD = lambda * r.eDMin;
  r.eT = lambda * r.eTMin;
}

const char* SpacingAcrossSymbol(const TStudDetailing& r) { return r.SolidSlab ? "2,5d" : "4d"; }

bool HasSpacingAcross(const TStudDetailing& r) { return r.nStud > 1; }

// Stud diameter against the flange: only a stud standing over the web is free of it.
bool LimitsDiameter(const TStudDetailing& r) { return !r.OverWeb; }

std::string Mm(double x) { return FmtNum(x, 1) + " mm"; }

}  // namespace

double StudTransverseSpacingMin(double d, bool solidSlab) { return (solidSlab ? 2.5 : 4) * d; }

TStudDetailing StudRow(const TInput& in) {
  TStudDetailing r;
  r.nStud = std::max(in.nStud, 1);
  r.d = in.dStud;
  r.SolidSlab = !HasDeck(in);
  r.eTMin = StudTransverseSpacingMin(in.dStud, r.SolidSlab);
  r.eDMin = kEdgeDistanceMin;
  r.tf = in.tft;
  r.dMax = 2.5 * in.tft;  // EN 1994-1-1, 6.6.5.7(5)
  PlaceRow(in.bft, r);
  r.RowMisfit = StudRowMisfit(r);
  return r;
}

std::string StudRowMisfit(const TStudDetailing& r) {
  std::vector<std::string> broken;
  if (HasSpacingAcross(r) && r.eT < r.eTMin)
    broken.push_back("razmak poprečno et = " + Mm(r.eT) + " < " + SpacingAcrossSymbol(r) + " = " +
                     Mm(r.eTMin));
  if (r.eD < r.eDMin)
    broken.push_back("udaljenost od ruba pojasnice eD = " + Mm(r.eD) + " < " + Mm(r.eDMin));
  if (LimitsDiameter(r) && r.d > r.dMax)
    broken.push_back("promjer d = " + Mm(r.d) + " > 2,5·tf = " + Mm(r.dMax));
  std::string text;
  for (const auto& b : broken) text += (text.empty() ? "" : "; ") + b;
  return text;
}

TStudDetailing StudDetailing(const TInput& in, const TStudConnection& rec) {
  TStudDetailing r = StudRow(in);
  r.hsc = in.hStud;
  r.hscMin = 3 * in.dStud;  // EN 1994-1-1, 6.6.3.1(1)
  r.sMin = rec.sMin;
  r.sMax = rec.sMax;
  r.sMinProvided = rec.sMinProvided;
  for (const auto& z : rec.Zones) r.sMaxProvided = std::max(r.sMaxProvided, z.sProvided);
  // The stud stands on the flange at the underside of the solid slab; the
  // bottom bars lie at the cover cTop above it, with the bar diameter dsTop of
  // the slab (as the slab's section places them).
  // On a deck the bottom bars lie on the crests, hp above the flange.
  const double barsBase = HasDeck(in) ? in.hpLim : 0;
  r.BottomBars = in.AsBot > 0;
  r.HeadHeight = StudHeadHeight(in.dStud);
  r.HeadClearance = in.hStud - r.HeadHeight - (barsBase + in.cTop + in.dsTop);
  r.HeadClearanceMin = kHeadClearanceMin;
  // Cover above the stud: the slab's bar cover cTop stands for the cover
  // EN 1992-1-1, Table 4.4 asks, so where cover is required the stud needs
  // max(20; cTop − 5) mm (6.6.5.2(1)). Whether the slab's top needs that cover
  // the input does not tell, so the check is that the stud stays within the
  // slab (6.6.5.2(2)), and a smaller cover than (1) asks is noted.
  r.hc = in.hc;
  r.Cover = in.hc - in.hStud;
  r.CoverRequired = std::max(kCoverMin, in.cTop - 5);
  if (HasDeck(in)) {
    r.hscDeckMin = in.hpLim + 2 * in.dStud;  // EN 1994-1-1, 6.6.5.8(1)
    r.RibWidth = in.b0Lim;
    r.RibWidthMin = 50;  // EN 1994-1-1, 6.6.5.8(2)
    if (in.LimSmjer == kLimPerpendicular) r.Pitch = in.sLim;
  }
  return r;
}

namespace {

void WriteRow(const TStudDetailing& r) {
  if (r.OverWeb) {
    RepLine("Jedan moždanik u poprečnom redu, iznad hrpta: eD = (bf − d)/2 = " + Mm(r.eD) +
            "; uvjet d {<=} 2,5·tf ne vrijedi za moždanik iznad hrpta (6.6.5.7(5)).");
  } else {
    RepLine(
        "Moždanici u poprečnom redu simetrično oko hrpta, s razmakom et i udaljenošću eD od "
        "ruba trna do ruba pojasnice jednako većima od najmanjih: bf = d + 2·eD + (n − 1)·et, "
        "et = " +
        Mm(r.eT) + ", eD = " + Mm(r.eD) + ".");
    RepCheck("Razmak moždanika poprečno", SpacingAcrossSymbol(r), "et", r.eTMin, r.eT, "mm", 1,
             kEn + "6.6.5.7(4)");
  }
  RepCheck("Udaljenost moždanika od ruba pojasnice", "eD,min", "eD", r.eDMin, r.eD, "mm", 1,
           kEn + "6.6.5.6(3)");
  if (LimitsDiameter(r))
    RepCheck("Promjer moždanika prema debljini pojasnice", "d", "2,5·tf", r.d, r.dMax, "mm", 1,
             kEn + "6.6.5.7(5)");
}

void WriteSlab(const TStudDetailing& r) {
  if (r.BottomBars) {
    RepLine("Glava moždanika visine k = " + Mm(r.HeadHeight) +
            " (EN ISO 13918): donja ploha glave hsc − k iznad vrha donje armature ploče " +
            std::string(r.SolidSlab ? "(c + {fi})" : "(hp + c + {fi}, armatura na limu)") +
            " za " +
            Mm(r.HeadClearance) + ".");
    RepCheck("Glava moždanika iznad donje armature", "a,min", "a", r.HeadClearanceMin,
             r.HeadClearance, "mm", 1, kEn + "6.6.5.1(1)");
  }
  RepCheck("Moždanik unutar ploče", "hsc", "hc", r.hsc, r.hc, "mm", 0, kEn + "6.6.5.2(2)");
  RepLine("Zaštitni sloj iznad moždanika c = hc − hsc = " + Mm(r.Cover) +
          "; gdje je zaštitni sloj potreban, c {>=} max(20; cnom − 5) = " + Mm(r.CoverRequired) +
          " (6.6.5.2(1)).");
  if (r.Cover < r.CoverRequired)
    RepLine(
        "NAPOMENA: zaštitni sloj iznad moždanika manji je od traženog prema 6.6.5.2(1) - "
        "dopušteno samo gdje zaštitni sloj nije potreban.");
}

// A stud in a slab on profiled decking (EN 1994-1-1, 6.6.5.8).
void WriteDeck(const TStudDetailing& r) {
  RepCheck("Moždanik iznad lima", "hp + 2d", "hsc", r.hscDeckMin, r.hsc, "mm", 0,
           kEn + "6.6.5.8(1)");
  RepCheck("Širina rebra lima", "b0,min", "b0", r.RibWidthMin, r.RibWidth, "mm", 0,
           kEn + "6.6.5.8(2)");
  if (r.Pitch > 0)
    RepLine("Rebra okomita na gredu: moždanici stoje u rebrima, razmak uzduž je višekratnik "
            "razmaka rebara " + Mm(r.Pitch) + ".");
}

}  // namespace

void WriteStudDetailing(const TStudDetailing& r) {
  RepH3("Konstruktivni uvjeti moždanika");
  WriteRow(r);
  RepCheck("Visina moždanika", "3d", "hsc", r.hscMin, r.hsc, "mm", 1, kEn + "6.6.3.1(1)");
  if (!r.SolidSlab) WriteDeck(r);
  RepCheck("Najmanji razmak moždanika uzduž", "5d", "s,usv,min", r.sMin, r.sMinProvided, "mm", 0,
           kEn + "6.6.5.7(4)");
  RepCheck("Najveći razmak moždanika uzduž", "s,usv,max", "min(6hc; 800)", r.sMaxProvided, r.sMax,
           "mm", 0, kEn + "6.6.5.5(3)");
  WriteSlab(r);
}

}  // namespace kambrel
