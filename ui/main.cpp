// Kambrel: the window on the defaults, or on the project file given as the one argument.
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "core/atomic_file.h"
#include "core/decimal_separator.h"
#include "ui/main_window.h"
#include "ui/qt_texts.h"

int main(int argc, char** argv) {
  kambrel::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kambrel");
  QGuiApplication::setDesktopFileName("kambrel");
  QApplication::setWindowIcon(QIcon::fromTheme("kambrel", QIcon(":/kambrel.svg")));

  QTranslator qtTexts;
  kambrel::InstallCroatianQtTexts(qtTexts);

  const QString point = QLocale::system().decimalPoint();
  kambrel::SetDecimalSeparator(point == "," ? ',' : '.');

  kambrel::TfrmMain window;
  window.show();
  const QStringList args = QApplication::arguments();
  if (args.size() == 2) window.OpenProject(args.at(1));
  return QApplication::exec();
}
