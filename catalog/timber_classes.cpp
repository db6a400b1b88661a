#include "catalog/timber_classes.h"

#include <array>

#include "catalog/entry_by_name.h"

namespace kambrel {

namespace {

// fm,k, ft,0,k, fc,0,k, fv,k, E0,mean [MPa] and ρmean [kg/m³]:
// C classes from EN 338:2016, Table 1 (softwood);
// GL h and GL c classes from EN 14080:2013, Tables 5 and 4 (homogeneous and combined glulam).
constexpr std::array kClasses = {
    TTimberClass{"C16", 16, 8.5, 17, 3.2, 8000, 370},
    TTimberClass{"C18", 18, 10, 18, 3.4, 9000, 380},
    TTimberClass{"C20", 20, 11.5, 19, 3.6, 9500, 400},
    TTimberClass{"C22", 22, 13, 20, 3.8, 10000, 410},
    TTimberClass{"C24", 24, 14.5, 21, 4.0, 11000, 420},
    TTimberClass{"C27", 27, 16.5, 22, 4.0, 11500, 430},
    TTimberClass{"C30", 30, 19, 24, 4.0, 12000, 460},
    TTimberClass{"C35", 35, 22.5, 25, 4.0, 13000, 470},
    TTimberClass{"C40", 40, 26, 27, 4.0, 14000, 480},
    TTimberClass{"GL20h", 20, 16, 20, 3.5, 8400, 370},
    TTimberClass{"GL22h", 22, 17.6, 22, 3.5, 10500, 410},
    TTimberClass{"GL24h", 24, 19.2, 24, 3.5, 11500, 420},
    TTimberClass{"GL26h", 26, 20.8, 26, 3.5, 12100, 445},
    TTimberClass{"GL28h", 28, 22.3, 28, 3.5, 12600, 460},
    TTimberClass{"GL30h", 30, 24, 30, 3.5, 13600, 480},
    TTimberClass{"GL32h", 32, 25.6, 32, 3.5, 14200, 490},
    TTimberClass{"GL20c", 20, 15, 18.5, 3.5, 10400, 390},
    TTimberClass{"GL22c", 22, 16, 20, 3.5, 10400, 390},
    TTimberClass{"GL24c", 24, 17, 21.5, 3.5, 11000, 400},
    TTimberClass{"GL26c", 26, 19, 23.5, 3.5, 12000, 420},
    TTimberClass{"GL28c", 28, 19.5, 24, 3.5, 12500, 420},
    TTimberClass{"GL30c", 30, 19.5, 24.5, 3.5, 13000, 430},
    TTimberClass{"GL32c", 32, 19.5, 24.5, 3.5, 13500, 440},
};

}  // namespace

std::span<const TTimberClass> TimberClasses() { return kClasses; }

const TTimberClass* FindTimberClass(std::string_view name) {
  return EntryByName<TTimberClass>(kClasses, name);
}

double TimberWeightDensity(const TTimberClass& cls) { return cls.RhoMean / 100; }

void ApplyTimberClass(const TTimberClass& cls, TInput& input) {
  input.fmk = cls.fmk;
  input.ft0k = cls.ft0k;
  input.fc0k = cls.fc0k;
  input.fvk = cls.fvk;
  input.E0mean = cls.E0mean;
  input.gamDrvo = TimberWeightDensity(cls);
}

bool MatchesTimberClass(const TTimberClass& cls, const TInput& input) {
  return input.fmk == cls.fmk && input.ft0k == cls.ft0k && input.fc0k == cls.fc0k &&
         input.fvk == cls.fvk && input.E0mean == cls.E0mean &&
         input.gamDrvo == TimberWeightDensity(cls);
}

}  // namespace kambrel
