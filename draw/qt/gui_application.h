#pragma once
// Qt draws text only with its GUI font database, which needs a QGuiApplication.

namespace kambrel {

// Creates a QGuiApplication for the rest of the process when none exists yet,
// on the "offscreen" platform unless QT_QPA_PLATFORM names another, so that
// figures can be drawn into images without a display. Throws std::runtime_error
// when the process already runs a QCoreApplication that is not a GUI one.
void EnsureGuiApplication();

}  // namespace kambrel
