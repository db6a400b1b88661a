#pragma once
// One test executable for every test class of the window: each file names
// its class with KAMBREL_UI_TEST, and the shared main runs them all.
#include <QObject>
#include <functional>
#include <memory>

namespace kambrel::uitest {

using TTestFactory = std::function<std::unique_ptr<QObject>()>;
// Always true; the value lets a namespace-scope constant do the registering.
bool RegisterTestClass(TTestFactory factory);

}  // namespace kambrel::uitest

#define KAMBREL_UI_TEST(TestClass)                                             \
  namespace {                                                                  \
  const bool TestClass##Registered = kambrel::uitest::RegisterTestClass(       \
      [] { return std::unique_ptr<QObject>(std::make_unique<TestClass>()); }); \
  }
