#include "ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kambrel {

bool InstallCroatianQtTexts(QTranslator& translator) {
  const QLocale croatian(QLocale::Croatian, QLocale::Croatia);
  if (!translator.load(croatian, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace kambrel
