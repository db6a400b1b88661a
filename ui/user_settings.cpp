#include "ui/user_settings.h"

#include <QSettings>

namespace kambrel {

namespace {

constexpr const char* kLiveKey = "RacunajOdmah";

QSettings UserSettings() { return QSettings("Kambrel", "Kambrel"); }

}  // namespace

bool LiveCalculationSetting() { return UserSettings().value(kLiveKey, true).toBool(); }

void SetLiveCalculationSetting(bool on) { UserSettings().setValue(kLiveKey, on); }

}  // namespace kambrel
