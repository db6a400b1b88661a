#include "catalog/headed_studs.h"

#include <array>

#include "catalog/entry_by_name.h"

namespace kambrel {

namespace {

// EN ISO 13918:2008, headed studs SD of material S235J2+C450 (fu = 450 MPa): the diameters
// used in composite beams and their common nominal lengths after welding [mm].
constexpr double kFu = 450;

constexpr std::array kStuds = {
    THeadedStud{"Ø16 × 75", 16, 75, kFu},   THeadedStud{"Ø16 × 100", 16, 100, kFu},
    THeadedStud{"Ø16 × 125", 16, 125, kFu}, THeadedStud{"Ø16 × 150", 16, 150, kFu},
    THeadedStud{"Ø19 × 75", 19, 75, kFu},   THeadedStud{"Ø19 × 100", 19, 100, kFu},
    THeadedStud{"Ø19 × 125", 19, 125, kFu}, THeadedStud{"Ø19 × 150", 19, 150, kFu},
    THeadedStud{"Ø19 × 175", 19, 175, kFu}, THeadedStud{"Ø19 × 200", 19, 200, kFu},
    THeadedStud{"Ø22 × 100", 22, 100, kFu}, THeadedStud{"Ø22 × 125", 22, 125, kFu},
    THeadedStud{"Ø22 × 150", 22, 150, kFu}, THeadedStud{"Ø22 × 175", 22, 175, kFu},
    THeadedStud{"Ø22 × 200", 22, 200, kFu}, THeadedStud{"Ø25 × 100", 25, 100, kFu},
    THeadedStud{"Ø25 × 125", 25, 125, kFu}, THeadedStud{"Ø25 × 150", 25, 150, kFu},
    THeadedStud{"Ø25 × 175", 25, 175, kFu}, THeadedStud{"Ø25 × 200", 25, 200, kFu},
};

}  // namespace

std::span<const THeadedStud> HeadedStuds() { return kStuds; }

const THeadedStud* FindHeadedStud(std::string_view name) {
  return EntryByName<THeadedStud>(kStuds, name);
}

void ApplyHeadedStud(const THeadedStud& stud, TInput& input) {
  input.dStud = stud.d;
  input.hStud = stud.h;
  input.fuStud = stud.fu;
}

bool MatchesHeadedStud(const THeadedStud& stud, const TInput& input) {
  return input.dStud == stud.d && input.hStud == stud.h && input.fuStud == stud.fu;
}

}  // namespace kambrel
