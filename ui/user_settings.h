#pragma once
// The engineer's own choices kept between runs in the user's settings, not in
// the project file: they belong to the person at the desk, not to the beam.

#include <QByteArray>

namespace kambrel {

// "Računaj odmah": on unless the engineer turned it off.
bool LiveCalculationSetting();
void SetLiveCalculationSetting(bool on);

// The window's size and place as the engineer left it (QWidget::saveGeometry);
// empty the first time.
QByteArray WindowGeometrySetting();
void SetWindowGeometrySetting(const QByteArray& geometry);

}  // namespace kambrel
