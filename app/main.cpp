// Nachlasswaage: starts the application, creates the main window and runs until it closes.
#include <QApplication>

#include "core/random_indices.h"
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  PrepareApplication();
  RandomIndices indices;
  TForm1 Form1(indices);
  ShowMainWindow(Form1);
  return QApplication::exec();
}
