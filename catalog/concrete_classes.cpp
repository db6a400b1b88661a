#include "catalog/concrete_classes.h"

#include <array>

#include "catalog/entry_by_name.h"

namespace kambrel {

namespace {

// EN 1992-1-1:2004, Table 3.1: fck and fck,cube [MPa].
constexpr std::array kClasses = {
    TConcreteClass{"C20/25", 20, 25}, TConcreteClass{"C25/30", 25, 30},
    TConcreteClass{"C30/37", 30, 37}, TConcreteClass{"C35/45", 35, 45},
    TConcreteClass{"C40/50", 40, 50}, TConcreteClass{"C45/55", 45, 55},
    TConcreteClass{"C50/60", 50, 60},
};

}  // namespace

std::span<const TConcreteClass> ConcreteClasses() { return kClasses; }

const TConcreteClass* FindConcreteClass(std::string_view name) {
  return EntryByName<TConcreteClass>(kClasses, name);
}

void ApplySlabConcrete(const TConcreteClass& cls, TInput& input) { input.fckP = cls.fck; }

bool MatchesSlabConcrete(const TConcreteClass& cls, const TInput& input) {
  return input.fckP == cls.fck;
}

void ApplyBeamConcrete(const TConcreteClass& cls, TInput& input) { input.fckG = cls.fck; }

bool MatchesBeamConcrete(const TConcreteClass& cls, const TInput& input) {
  return input.fckG == cls.fck;
}

}  // namespace kambrel
