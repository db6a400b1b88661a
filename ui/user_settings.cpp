#include "ui/user_settings.h"

#include <QSettings>

namespace kambrel {

namespace {

constexpr const char* kLiveKey = "RacunajOdmah";
constexpr const char* kGeometryKey = "ProzorPolozaj";

QSettings UserSettings() { return QSettings("Kambrel", "Kambrel"); }

}  // namespace

bool LiveCalculationSetting() { return UserSettings().value(kLiveKey, true).toBool(); }

void SetLiveCalculationSetting(bool on) { UserSettings().setValue(kLiveKey, on); }

QByteArray WindowGeometrySetting() { return UserSettings().value(kGeometryKey).toByteArray(); }

void SetWindowGeometrySetting(const QByteArray& geometry) {
  UserSettings().setValue(kGeometryKey, geometry);
}

}  // namespace kambrel
