#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "ui/main_window.h"

void PrepareApplication() {
  // The window places every control by the pixel, so it keeps one style on every desktop.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void ShowMainWindow(TForm1& window) {
  window.show();
  window.activateWindow();
}
