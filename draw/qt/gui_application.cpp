#include "draw/qt/gui_application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <stdexcept>

namespace kambrel {

void EnsureGuiApplication() {
  QCoreApplication* app = QCoreApplication::instance();
  if (qobject_cast<QGuiApplication*>(app)) return;
  if (app)
    throw std::runtime_error(
        "slike se ne mogu crtati: program je pokrenut bez grafičkog dijela Qt-a");
  // Only images are drawn through this application, never windows.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char arg0[] = "kambrel";
  static char* argv[] = {arg0, nullptr};
  static const auto guiApp = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace kambrel
