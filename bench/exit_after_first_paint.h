// Ends the application's event loop right after a top-level window is painted for the first
// time; installed on the application, it sees every window without touching its code.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

class ExitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      // Queued, so that the children finish painting in the same pass first.
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
    }
    return false;
  }
};
