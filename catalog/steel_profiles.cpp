#include "catalog/steel_profiles.h"

#include <array>

#include "catalog/entry_by_name.h"

namespace kambrel {

namespace {

// EN 10365:2017, tables of the IPE, HEA (HE A), HEB (HE B) and HEM (HE M) series:
// h, b, tw, tf, r [mm] and the mass per metre [kg/m], the standard's mass of the
// nominal section at 7850 kg/m³.
constexpr std::array kProfiles = {
    TSteelProfile{"IPE 80", "IPE", 80, 46, 3.8, 5.2, 5, 6},
    TSteelProfile{"IPE 100", "IPE", 100, 55, 4.1, 5.7, 7, 8.1},
    TSteelProfile{"IPE 120", "IPE", 120, 64, 4.4, 6.3, 7, 10.4},
    TSteelProfile{"IPE 140", "IPE", 140, 73, 4.7, 6.9, 7, 12.9},
    TSteelProfile{"IPE 160", "IPE", 160, 82, 5, 7.4, 9, 15.8},
    TSteelProfile{"IPE 180", "IPE", 180, 91, 5.3, 8, 9, 18.8},
    TSteelProfile{"IPE 200", "IPE", 200, 100, 5.6, 8.5, 12, 22.4},
    TSteelProfile{"IPE 220", "IPE", 220, 110, 5.9, 9.2, 12, 26.2},
    TSteelProfile{"IPE 240", "IPE", 240, 120, 6.2, 9.8, 15, 30.7},
    TSteelProfile{"IPE 270", "IPE", 270, 135, 6.6, 10.2, 15, 36.1},
    TSteelProfile{"IPE 300", "IPE", 300, 150, 7.1, 10.7, 15, 42.2},
    TSteelProfile{"IPE 330", "IPE", 330, 160, 7.5, 11.5, 18, 49.1},
    TSteelProfile{"IPE 360", "IPE", 360, 170, 8, 12.7, 18, 57.1},
    TSteelProfile{"IPE 400", "IPE", 400, 180, 8.6, 13.5, 21, 66.3},
    TSteelProfile{"IPE 450", "IPE", 450, 190, 9.4, 14.6, 21, 77.6},
    TSteelProfile{"IPE 500", "IPE", 500, 200, 10.2, 16, 21, 90.7},
    TSteelProfile{"IPE 550", "IPE", 550, 210, 11.1, 17.2, 24, 105.5},
    TSteelProfile{"IPE 600", "IPE", 600, 220, 12, 19, 24, 122.4},
    TSteelProfile{"HEA 100", "HEA", 96, 100, 5, 8, 12, 16.7},
    TSteelProfile{"HEA 120", "HEA", 114, 120, 5, 8, 12, 19.9},
    TSteelProfile{"HEA 140", "HEA", 133, 140, 5.5, 8.5, 12, 24.7},
    TSteelProfile{"HEA 160", "HEA", 152, 160, 6, 9, 15, 30.4},
    TSteelProfile{"HEA 180", "HEA", 171, 180, 6, 9.5, 15, 35.5},
    TSteelProfile{"HEA 200", "HEA", 190, 200, 6.5, 10, 18, 42.3},
    TSteelProfile{"HEA 220", "HEA", 210, 220, 7, 11, 18, 50.5},
    TSteelProfile{"HEA 240", "HEA", 230, 240, 7.5, 12, 21, 60.3},
    TSteelProfile{"HEA 260", "HEA", 250, 260, 7.5, 12.5, 24, 68.2},
    TSteelProfile{"HEA 280", "HEA", 270, 280, 8, 13, 24, 76.4},
    TSteelProfile{"HEA 300", "HEA", 290, 300, 8.5, 14, 27, 88.3},
    TSteelProfile{"HEA 320", "HEA", 310, 300, 9, 15.5, 27, 97.6},
    TSteelProfile{"HEA 340", "HEA", 330, 300, 9.5, 16.5, 27, 104.8},
    TSteelProfile{"HEA 360", "HEA", 350, 300, 10, 17.5, 27, 112.1},
    TSteelProfile{"HEA 400", "HEA", 390, 300, 11, 19, 27, 124.8},
    TSteelProfile{"HEA 450", "HEA", 440, 300, 11.5, 21, 27, 139.8},
    TSteelProfile{"HEA 500", "HEA", 490, 300, 12, 23, 27, 155.1},
    TSteelProfile{"HEA 550", "HEA", 540, 300, 12.5, 24, 27, 166.2},
    TSteelProfile{"HEA 600", "HEA", 590, 300, 13, 25, 27, 177.8},
    TSteelProfile{"HEA 650", "HEA", 640, 300, 13.5, 26, 27, 189.7},
    TSteelProfile{"HEA 700", "HEA", 690, 300, 14.5, 27, 27, 204.5},
    TSteelProfile{"HEA 800", "HEA", 790, 300, 15, 28, 30, 224.4},
    TSteelProfile{"HEA 900", "HEA", 890, 300, 16, 30, 30, 251.6},
    TSteelProfile{"HEA 1000", "HEA", 990, 300, 16.5, 31, 30, 272.3},
    TSteelProfile{"HEB 100", "HEB", 100, 100, 6, 10, 12, 20.4},
    TSteelProfile{"HEB 120", "HEB", 120, 120, 6.5, 11, 12, 26.7},
    TSteelProfile{"HEB 140", "HEB", 140, 140, 7, 12, 12, 33.7},
    TSteelProfile{"HEB 160", "HEB", 160, 160, 8, 13, 15, 42.6},
    TSteelProfile{"HEB 180", "HEB", 180, 180, 8.5, 14, 15, 51.2},
    TSteelProfile{"HEB 200", "HEB", 200, 200, 9, 15, 18, 61.3},
    TSteelProfile{"HEB 220", "HEB", 220, 220, 9.5, 16, 18, 71.5},
    TSteelProfile{"HEB 240", "HEB", 240, 240, 10, 17, 21, 83.2},
    TSteelProfile{"HEB 260", "HEB", 260, 260, 10, 17.5, 24, 93},
    TSteelProfile{"HEB 280", "HEB", 280, 280, 10.5, 18, 24, 103.1},
    TSteelProfile{"HEB 300", "HEB", 300, 300, 11, 19, 27, 117},
    TSteelProfile{"HEB 320", "HEB", 320, 300, 11.5, 20.5, 27, 126.7},
    TSteelProfile{"HEB 340", "HEB", 340, 300, 12, 21.5, 27, 134.2},
    TSteelProfile{"HEB 360", "HEB", 360, 300, 12.5, 22.5, 27, 141.8},
    TSteelProfile{"HEB 400", "HEB", 400, 300, 13.5, 24, 27, 155.3},
    TSteelProfile{"HEB 450", "HEB", 450, 300, 14, 26, 27, 171.1},
    TSteelProfile{"HEB 500", "HEB", 500, 300, 14.5, 28, 27, 187.3},
    TSteelProfile{"HEB 550", "HEB", 550, 300, 15, 29, 27, 199.4},
    TSteelProfile{"HEB 600", "HEB", 600, 300, 15.5, 30, 27, 211.9},
    TSteelProfile{"HEB 650", "HEB", 650, 300, 16, 31, 27, 224.8},
    TSteelProfile{"HEB 700", "HEB", 700, 300, 17, 32, 27, 240.5},
    TSteelProfile{"HEB 800", "HEB", 800, 300, 17.5, 33, 30, 262.3},
    TSteelProfile{"HEB 900", "HEB", 900, 300, 18.5, 35, 30, 291.5},
    TSteelProfile{"HEB 1000", "HEB", 1000, 300, 19, 36, 30, 314},
    TSteelProfile{"HEM 100", "HEM", 120, 106, 12, 20, 12, 41.8},
    TSteelProfile{"HEM 120", "HEM", 140, 126, 12.5, 21, 12, 52.1},
    TSteelProfile{"HEM 140", "HEM", 160, 146, 13, 22, 12, 63.2},
    TSteelProfile{"HEM 160", "HEM", 180, 166, 14, 23, 15, 76.2},
    TSteelProfile{"HEM 180", "HEM", 200, 186, 14.5, 24, 15, 88.9},
    TSteelProfile{"HEM 200", "HEM", 220, 206, 15, 25, 18, 103.1},
    TSteelProfile{"HEM 220", "HEM", 240, 226, 15.5, 26, 18, 117.3},
    TSteelProfile{"HEM 240", "HEM", 270, 248, 18, 32, 21, 156.7},
    TSteelProfile{"HEM 260", "HEM", 290, 268, 18, 32.5, 24, 172.4},
    TSteelProfile{"HEM 280", "HEM", 310, 288, 18.5, 33, 24, 188.5},
    TSteelProfile{"HEM 300", "HEM", 340, 310, 21, 39, 27, 237.9},
    TSteelProfile{"HEM 320", "HEM", 359, 309, 21, 40, 27, 245},
    TSteelProfile{"HEM 340", "HEM", 377, 309, 21, 40, 27, 247.9},
    TSteelProfile{"HEM 360", "HEM", 395, 308, 21, 40, 27, 250.3},
    TSteelProfile{"HEM 400", "HEM", 432, 307, 21, 40, 27, 255.7},
    TSteelProfile{"HEM 450", "HEM", 478, 307, 21, 40, 27, 263.3},
    TSteelProfile{"HEM 500", "HEM", 524, 306, 21, 40, 27, 270.3},
    TSteelProfile{"HEM 550", "HEM", 572, 306, 21, 40, 27, 278.2},
    TSteelProfile{"HEM 600", "HEM", 620, 305, 21, 40, 27, 285.5},
    TSteelProfile{"HEM 650", "HEM", 668, 305, 21, 40, 27, 293.4},
    TSteelProfile{"HEM 700", "HEM", 716, 304, 21, 40, 27, 300.7},
    TSteelProfile{"HEM 800", "HEM", 814, 303, 21, 40, 30, 317.3},
    TSteelProfile{"HEM 900", "HEM", 910, 302, 21, 40, 30, 332.5},
    TSteelProfile{"HEM 1000", "HEM", 1008, 302, 21, 40, 30, 348.7},
};

}  // namespace

std::span<const TSteelProfile> SteelProfiles() { return kProfiles; }

const TSteelProfile* FindSteelProfile(std::string_view name) {
  return EntryByName<TSteelProfile>(kProfiles, name);
}

void ApplySteelProfile(const TSteelProfile& profile, TInput& input) {
  input.ha = profile.h;
  input.bft = input.bfb = profile.b;
  input.tft = input.tfb = profile.tf;
  input.tw = profile.tw;
}

bool MatchesSteelProfile(const TSteelProfile& profile, const TInput& input) {
  return input.ha == profile.h && input.bft == profile.b && input.bfb == profile.b &&
         input.tft == profile.tf && input.tfb == profile.tf && input.tw == profile.tw;
}

}  // namespace kambrel
