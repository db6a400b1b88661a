#include "draw/qt/gui_application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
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
  // Qt's start-up notes (such as a missing XDG_RUNTIME_DIR, which the
  // offscreen platform does not need) would only clutter a tool's error output.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
          std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
      });
  static int argc = 1;
  static char arg0[] = "kambrel";
  static char* argv[] = {arg0, nullptr};
  static const auto guiApp = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(previous);
}

}  // namespace kambrel
