// The shared main of the window's tests: one QApplication, settings in a
// temporary folder, every registered test class in turn.
#include "ui_test_main.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace kambrel::uitest {

namespace {

std::vector<TTestFactory>& Factories() {
  static std::vector<TTestFactory> factories;
  return factories;
}

}  // namespace

bool RegisterTestClass(TTestFactory factory) {
  Factories().push_back(std::move(factory));
  return true;
}

}  // namespace kambrel::uitest

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  // The engineer's own settings stay untouched: every run starts from the
  // defaults in a folder of its own.
  QStandardPaths::setTestModeEnabled(true);
  const QTemporaryDir settings;
  if (!settings.isValid()) qFatal("no temporary folder for the settings");
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, settings.path());

  std::vector<std::unique_ptr<QObject>> tests;
  for (const auto& make : kambrel::uitest::Factories()) tests.push_back(make());
  // Registration follows the link order; the class names give a fixed one.
  std::sort(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
    return qstrcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
  });
  int failed = 0;
  for (const auto& test : tests) failed += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
  return failed;
}
