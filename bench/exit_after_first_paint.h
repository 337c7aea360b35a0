// Ends the process right after a top-level window is painted for the first time; installed on
// the application, it sees every window without touching its code. The process ends without
// tearing the window and the application down, which would come after the first paint.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>

class ExitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      // Queued, so that the children finish painting in the same pass first.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }
};
