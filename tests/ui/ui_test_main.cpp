// One application for all the window's test classes, as QTEST_MAIN would make
// it for one: the exit status counts the failed test functions of all.
#include <QApplication>
#include <QtTest>

#include "ui_tests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  int failed = 0;
  for (const auto run : {RunMainWindowTests, RunSizingDialogTests}) failed += run(argc, argv);
  return failed;
}
