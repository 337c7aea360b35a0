// Runs GoogleTest inside a QApplication. Without a display, the window tests use Qt's offscreen
// platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/application.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PrepareApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
